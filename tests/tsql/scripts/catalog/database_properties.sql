-- navsql: --server-version 8
-- case dp-1: the collation a database was made with; unknown names and properties give NULL
CREATE DATABASE TR COLLATE Turkish_CI_AS
SELECT DATABASEPROPERTYEX('TR', 'Collation') AS C, DATABASEPROPERTYEX('YOK', 'Collation') AS M,
       DATABASEPROPERTYEX('TR', 'NoSuchProperty') AS P
GO
-- case dp-2: sp_dboption and ALTER DATABASE set the same options; the latest setting wins
EXEC sp_dboption 'TR', 'autoclose', 'true'
EXEC sp_dboption 'TR', 'autoclose', 'false'
EXEC sp_dboption 'TR', 'autoshrink', 'TRUE'
EXEC sp_dboption 'TR', 'ANSI null default', 'true'
ALTER DATABASE TR SET CONCAT_NULL_YIELDS_NULL ON
EXEC sp_dboption 'TR', 'concat null yields null', 'FALSE'
SELECT DATABASEPROPERTYEX('TR', 'IsAutoClose') AS AC, DATABASEPROPERTYEX('TR', 'IsAutoShrink') AS ASH,
       DATABASEPROPERTYEX('TR', 'IsAnsiNullDefault') AS AND_, DATABASEPROPERTYEX('TR', 'IsNullConcat') AS NC
GO
-- case dp-3: DB_NAME() names the current database
USE TR
SELECT DB_NAME() AS D, DATABASEPROPERTYEX(DB_NAME(), 'IsAutoShrink') AS ASH
GO
