if not exists(select * from sysdatabases where name=:FirmaDB)
begin
 CREATE DATABASE NAVIRKODB COLLATE Turkish_CI_AS 
exec sp_dbcmptlevel 'NAVIRKODB', 80
end