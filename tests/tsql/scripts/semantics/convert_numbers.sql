-- case conv-6.1: numbers written as text keep their type's form; an int too long for varchar is '*'
CREATE TABLE C (N int NULL, D decimal(10, 2) NULL)
SELECT CAST(CAST(1.5 AS decimal(10, 2)) AS varchar(10)) AS D, CAST(12345 AS varchar(3)) AS I,
       CAST(CAST(1234.5 AS money) AS varchar(20)) AS M
GO
-- case conv-6.2: text that is no number ends the batch; what ran before stays done
INSERT INTO C (D) VALUES ('2.345')
INSERT INTO C (N) VALUES (CAST('12a' AS int))
SELECT 'not reached' AS X
GO
-- case conv-6.3: the same for a decimal column
INSERT INTO C (D) VALUES ('abc')
GO
SELECT D FROM C
GO
-- case conv-6.4: inside a transaction it rolls the transaction back
BEGIN TRAN
INSERT INTO C (D) VALUES (1)
INSERT INTO C (N) VALUES ('x')
GO
SELECT @@TRANCOUNT AS TRANCOUNT, COUNT(*) AS N FROM C
GO
-- case conv-6.5: in a procedure it ends the calling batch too; TRY sends it to CATCH
CREATE PROCEDURE P_CONV AS
SELECT CAST('x' AS int)
PRINT 'procedure goes on'
GO
EXEC P_CONV
PRINT 'batch goes on'
GO
BEGIN TRY
    EXEC P_CONV
END TRY
BEGIN CATCH
    PRINT 'caught ' + CAST(ERROR_NUMBER() AS varchar(10))
END CATCH
PRINT 'after CATCH'
GO
