-- case compile-1.1: a missing column of an existing table fails the whole batch before anything runs
CREATE TABLE FATURA (NO int NOT NULL, TUTAR int NULL)
GO
PRINT 'not printed'
INSERT INTO FATURA (NO, TUTAR) VALUES (1, 10)
UPDATE FATURA SET KDV = 1
GO
SELECT COUNT(*) AS ADET FROM FATURA
GO
-- case compile-1.2: a script that adds a column and uses it in the same batch fails as on SQL Server
IF NOT EXISTS (SELECT * FROM syscolumns WHERE id = OBJECT_ID('FATURA') AND name = 'KDV')
    ALTER TABLE FATURA ADD KDV int NULL
UPDATE FATURA SET KDV = 0 WHERE KDV IS NULL
GO
SELECT COUNT(*) AS ADET FROM syscolumns WHERE id = OBJECT_ID('FATURA') AND name = 'KDV'
GO
-- case compile-1.3: the same in two batches, or through EXEC, works
IF NOT EXISTS (SELECT * FROM syscolumns WHERE id = OBJECT_ID('FATURA') AND name = 'KDV')
    ALTER TABLE FATURA ADD KDV int NULL
GO
INSERT INTO FATURA (NO, TUTAR) VALUES (1, 10)
UPDATE FATURA SET KDV = 0 WHERE KDV IS NULL
GO
IF NOT EXISTS (SELECT * FROM syscolumns WHERE id = OBJECT_ID('FATURA') AND name = 'ISKONTO')
    ALTER TABLE FATURA ADD ISKONTO int NULL
EXEC ('UPDATE FATURA SET ISKONTO = 0')
GO
SELECT NO, TUTAR, KDV, ISKONTO FROM FATURA
GO
-- case compile-1.4: a table made in the batch is resolved when its statement runs (deferred name resolution)
CREATE TABLE YENI (A int NOT NULL)
INSERT INTO YENI (A) VALUES (1)
SELECT A FROM YENI
SELECT B FROM YENI
PRINT 'not reached'
GO
-- case compile-1.5: a statement with a variable in a branch never taken is compiled as well
DECLARE @n int
SET @n = 1
PRINT 'not printed'
IF @n = 2
    SELECT NOSUCH FROM FATURA WHERE NO = @n
GO
