-- case tran-xa-1: under XACT_ABORT an error rolls back the transaction and ends the batch
CREATE TABLE T (ID int NOT NULL)
GO
SET XACT_ABORT ON
BEGIN TRAN
INSERT INTO T VALUES (1)
INSERT INTO T VALUES (NULL)
SELECT 'not reached' AS X
GO
SELECT @@TRANCOUNT AS N, (SELECT COUNT(*) FROM T) AS C
GO
-- case tran-xa-2: without a transaction the batch still ends
INSERT INTO T VALUES (NULL)
SELECT 'not reached' AS X
GO
SET XACT_ABORT OFF
INSERT INTO T VALUES (NULL)
SELECT 'reached' AS X
GO
