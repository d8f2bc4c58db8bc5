-- navsql: --server-version 8
-- case modern-v8-1: SQL Server 2000 has no common table expressions
CREATE TABLE K (AD varchar(10) NOT NULL)
GO
WITH D AS (SELECT 1 AS A) SELECT A FROM D
GO
