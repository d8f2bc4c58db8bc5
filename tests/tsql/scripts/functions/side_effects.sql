-- case fn-2.1: a function body may not change tables, print or run dynamic SQL (443, at CREATE)
CREATE TABLE FLOG (ID int NULL)
GO
CREATE FUNCTION dbo.FN_YAZ() RETURNS int
AS
BEGIN
    INSERT INTO FLOG VALUES (1)
    RETURN 1
END
GO
CREATE FUNCTION dbo.FN_SIL() RETURNS int
AS
BEGIN
    IF 1 = 1
        DELETE FROM FLOG
    RETURN 1
END
GO
CREATE FUNCTION dbo.FN_YAZDIR() RETURNS int
AS
BEGIN
    PRINT 'x'
    RETURN 1
END
GO
CREATE FUNCTION dbo.FN_DINAMIK() RETURNS int
AS
BEGIN
    EXEC('SELECT 1')
    RETURN 1
END
GO
SELECT name FROM sysobjects WHERE xtype = 'FN'
GO
-- case fn-2.2: a table variable of the function may be filled and changed
CREATE FUNCTION dbo.FN_SAY(@n int) RETURNS int
AS
BEGIN
    DECLARE @t TABLE (ID int)
    WHILE @n > 0
    BEGIN
        INSERT INTO @t VALUES (@n)
        SET @n = @n - 1
    END
    UPDATE x SET ID = ID * 10 FROM @t x WHERE ID > 1
    DELETE FROM @t WHERE ID = 1
    RETURN (SELECT SUM(ID) FROM @t)
END
GO
SELECT dbo.FN_SAY(3) AS TOPLAM
GO
-- case fn-2.3: EXEC of a procedure inside a function fails when the function runs (557)
CREATE PROCEDURE SP_BOS AS RETURN 0
GO
CREATE FUNCTION dbo.FN_CAGIR() RETURNS int
AS
BEGIN
    EXEC SP_BOS
    RETURN 1
END
GO
SELECT dbo.FN_CAGIR() AS X
PRINT 'next statement runs'
GO
