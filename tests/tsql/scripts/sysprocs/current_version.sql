-- case cur-1: a current server no longer has sp_dboption nor TRUNCATE_ONLY,
-- and its sp_dbcmptlevel refuses level 80
SELECT SERVERPROPERTY('productversion') AS V
EXEC sp_dboption 'master', 'autoclose', 'true'
EXEC sp_dbcmptlevel 'master', 80
EXEC sp_dbcmptlevel 'master', 150
EXEC sp_dbcmptlevel 'master'
GO
BACKUP LOG master WITH TRUNCATE_ONLY
SELECT 'not reached' AS X
GO
DBCC SHRINKFILE(master_log, 2)
DBCC SHRINKFILE(nosuch, 2)
GO
-- case cur-2: EXEC argument errors
EXEC sp_nosuch
EXEC sp_addlogin @nosuch = 1
EXEC sp_addlogin
EXEC sp_dbcmptlevel 'master', 150, 1
EXEC sp_dbcmptlevel @dbname = 'master', 150
GO
