-- navsql: --server-version 8
-- case modern-v8-1: SQL Server 2000 has no common table expressions
CREATE TABLE K (AD varchar(10) NOT NULL)
GO
WITH D AS (SELECT 1 AS A) SELECT A FROM D
GO
-- case modern-v8-apply: SQL Server 2000 has neither APPLY nor OUTPUT
SELECT 1 AS A FROM K CROSS APPLY (SELECT 1 AS B) AS X
GO
DELETE FROM K OUTPUT deleted.AD WHERE 1 = 0
GO
