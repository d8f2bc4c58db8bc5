-- navsql: --server-version 8
-- case v8-1: an old server: its version, sp_dbcmptlevel and sp_dboption
SELECT SERVERPROPERTY('productversion') AS V
CREATE DATABASE ESKI
EXEC sp_dbcmptlevel 'ESKI', 80
EXEC sp_dbcmptlevel 'ESKI', 90
EXEC sp_dboption 'ESKI', 'autoclose', 'true'
EXEC sp_dboption 'ESKI', 'nosuch', 'true'
EXEC sp_dboption 'ESKI', 'autoshrink', 'maybe'
SELECT cmptlevel FROM master..sysdatabases WHERE name = 'ESKI'
GO
-- case v8-2: log truncation as the log cleaner sends it
USE ESKI
BACKUP LOG ESKI WITH TRUNCATE_ONLY
DBCC SHRINKFILE(ESKI_log,2)
BACKUP LOG ESKI WITH TRUNCATE_ONLY
DBCC SHRINKFILE(ESKI_log,2)
GO
-- case v8-3: sp_addlogin with a default database and language, then roles
EXEC sp_addlogin 'NAVIRKO', '', 'ESKI', 'Turkish'
EXEC sp_addsrvrolemember 'NAVIRKO', 'sysadmin'
EXEC sp_defaultlanguage 'NAVIRKO', 'Turkish'
SELECT name, dbname, language, sysadmin FROM master..syslogins WHERE name = 'NAVIRKO'
GO
