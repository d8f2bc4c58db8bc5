-- navsql: --server-version 13
-- case modern-v13-1: SQL Server 2016 has STRING_SPLIT but neither STRING_AGG, CONCAT_WS nor TRIM
SELECT value FROM STRING_SPLIT('a,b', ',')
GO
SELECT STRING_AGG(name, ',') AS A FROM sysobjects
GO
SELECT CONCAT_WS(',', 'a', 'b') AS A
GO
SELECT TRIM(' a ') AS A
GO
