-- navsql: --server-version 9
-- case modern-v9-1: SQL Server 2005 has common table expressions and ranking, and names no change tracking in 319
DECLARE @n int
WITH X AS (SELECT 1 AS I) SELECT @n = I FROM X
GO
WITH X AS (SELECT 2 AS I UNION ALL SELECT I - 1 FROM X WHERE I > 1)
SELECT I, ROW_NUMBER() OVER (ORDER BY I) AS N, DENSE_RANK() OVER (ORDER BY I DESC) AS R FROM X ORDER BY I
GO
SELECT TRY_CAST('1' AS int) AS A
GO
-- case modern-v9-le: SQL Server 2005 has no lock escalation option
ALTER TABLE K SET (LOCK_ESCALATION = TABLE)
GO
-- case modern-v9-date: SQL Server 2005 has neither the date and time types of 2008 nor SYSDATETIME
DECLARE @d date
GO
SELECT CAST('2024-01-31' AS datetime2) AS D
GO
CREATE TABLE KT (D time NOT NULL)
GO
SELECT SYSDATETIME() AS D
GO
