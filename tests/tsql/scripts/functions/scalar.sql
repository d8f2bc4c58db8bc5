-- case fn-1.1: a scalar function with a local variable, used in a query
CREATE FUNCTION dbo.FN_KDV(@tutar decimal(18,2), @oran int)
RETURNS decimal(18,2)
AS
BEGIN
    DECLARE @sonuc decimal(18,2)
    SET @sonuc = @tutar * @oran / 100
    RETURN @sonuc
END
GO
CREATE TABLE F1 (ID int NOT NULL, TUTAR decimal(18,2) NULL)
INSERT INTO F1 VALUES (1, 100)
INSERT INTO F1 VALUES (2, 250.50)
INSERT INTO F1 VALUES (3, NULL)
GO
SELECT ID, dbo.FN_KDV(TUTAR, 18) AS KDV FROM F1 ORDER BY ID
DECLARE @k decimal(18,2) = dbo.FN_KDV(10, 20)
SELECT @k AS K
GO
-- case fn-1.2: a recursive function; past 32 levels the batch ends with 217
CREATE FUNCTION dbo.FACT(@n int) RETURNS bigint
AS
BEGIN
    IF @n <= 1
        RETURN 1
    RETURN @n * dbo.FACT(@n - 1)
END
GO
SELECT dbo.FACT(10) AS F10
GO
SELECT dbo.FACT(40) AS F40
PRINT 'not reached'
GO
-- case fn-1.3: argument counts, unknown and unqualified names
SELECT dbo.FN_KDV(1) AS X
GO
SELECT dbo.FN_KDV(1, 2, 3) AS X
GO
SELECT dbo.NO_FN(1) AS X
GO
SELECT FN_KDV(1, 2) AS X
GO
-- case fn-1.4: an error inside the function ends only the calling statement
CREATE FUNCTION dbo.BOL(@a int, @b int) RETURNS int AS BEGIN RETURN @a / @b END
GO
SELECT dbo.BOL(10, 2) AS A
SELECT dbo.BOL(1, 0) AS B
PRINT 'next statement runs'
GO
