use master

if not exists(select * from sysdatabases where name=:FirmaDB)
begin
 CREATE DATABASE FirmaDB COLLATE Turkish_CI_AS   --4
 EXEC sp_dbcmptlevel FirmaDB, 80   --5
end
