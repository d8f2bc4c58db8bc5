-- case insexec-1.1: INSERT ... EXEC of a procedure: its rows go into the table, its messages still come
CREATE TABLE HEDEF (ID int IDENTITY(1,1) NOT NULL, AD varchar(10) NOT NULL, TUTAR decimal(9,2) NULL)
GO
CREATE PROCEDURE SP_KAYNAK @n int AS
BEGIN
    PRINT 'kaynak'
    SELECT 'bir' AS AD, 1.5 AS TUTAR
    UNION ALL SELECT 'iki', @n
END
GO
INSERT INTO HEDEF (AD, TUTAR) EXEC SP_KAYNAK 7
SELECT ID, AD, TUTAR FROM HEDEF ORDER BY ID
GO
-- case insexec-1.2: INSERT ... EXEC of dynamic SQL, into a table variable too; no result set inserts nothing
INSERT INTO HEDEF (AD) EXEC ('SELECT ''dinamik'' UNION ALL SELECT ''sql''')
DECLARE @t TABLE (AD varchar(10) NOT NULL, TUTAR decimal(9,2) NULL)
INSERT @t EXEC SP_KAYNAK 3
INSERT INTO HEDEF (AD) EXEC ('PRINT ''sonuçsuz''')
SELECT ID, AD, TUTAR FROM HEDEF ORDER BY ID
SELECT AD, TUTAR FROM @t ORDER BY AD
GO
