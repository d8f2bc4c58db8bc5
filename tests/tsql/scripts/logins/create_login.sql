-- case login-1: CREATE LOGIN with its options, then server roles
CREATE LOGIN [NAVIRKO] WITH PASSWORD='', DEFAULT_DATABASE=[master], DEFAULT_LANGUAGE=[Türkçe], CHECK_EXPIRATION=OFF, CHECK_POLICY=OFF
EXEC sys.sp_addsrvrolemember @loginame = N'NAVIRKO', @rolename = N'sysadmin' 
EXEC sp_addsrvrolemember @loginame = N'NAVIRKO', @rolename = N'diskadmin'
SELECT name, dbname, language, sysadmin, diskadmin, securityadmin FROM master..syslogins ORDER BY name
GO
-- case login-2: taken name, unknown language, role or login
CREATE LOGIN navIrko WITH PASSWORD='x'
CREATE LOGIN YENI WITH PASSWORD='x', DEFAULT_LANGUAGE=Klingon
EXEC sp_addsrvrolemember 'NAVIRKO', 'nosuch'
EXEC sp_addsrvrolemember 'nobody', 'sysadmin'
ALTER LOGIN nobody WITH PASSWORD = 'x'
DROP LOGIN nobody
EXEC sp_defaultlanguage 'nobody', 'Turkish'
GO
-- case login-3: the old procedures and ALTER LOGIN change the same rows
EXEC sp_addlogin @loginame = 'ESKI', @passwd = 'p', @defdb = 'master'
EXEC sp_defaultlanguage 'ESKI', 'Turkish'
EXEC sp_dropsrvrolemember 'NAVIRKO', 'diskadmin'
ALTER LOGIN NAVIRKO WITH NAME = SUITE, DEFAULT_LANGUAGE = us_english
SELECT name, dbname, language, sysadmin, diskadmin FROM master..syslogins ORDER BY name
DROP LOGIN ESKI
EXEC sp_droplogin 'SUITE'
SELECT name FROM master..syslogins
GO
-- case login-4: GRANT is recorded for an existing object only
CREATE TABLE FIRMALAR (ID int NULL)
GRANT ALL PRIVILEGES ON FIRMALAR TO NAVIRKO
GRANT SELECT ON NOSUCH TO NAVIRKO
GO
