-- case text-1.1: OBJECT_DEFINITION and syscomments give a module's text as written, comments included;
-- a table has none
CREATE TABLE T (A int NULL, B varchar(5) NULL CONSTRAINT DF_T_B DEFAULT 'x')
GO
-- a view comment
CREATE VIEW V_T
AS
SELECT A FROM T
GO
CREATE PROCEDURE SP_T @a int AS
SELECT @a
GO
SELECT OBJECT_DEFINITION(OBJECT_ID('V_T')) AS D
SELECT OBJECT_DEFINITION(OBJECT_ID('T')) AS D, OBJECT_DEFINITION(NULL) AS N
SELECT o.name, c.number, c.colid, c.text FROM syscomments c JOIN sysobjects o ON o.id = c.id ORDER BY o.name
GO
-- case text-1.2: a text longer than 4000 characters takes several syscomments rows
DECLARE @s varchar(8000) = 'CREATE PROCEDURE SP_UZUN AS' + CHAR(13) + CHAR(10) + 'SELECT ''' + REPLICATE('a', 5000) + ''''
EXEC(@s)
SELECT c.colid, LEN(c.text) AS L FROM syscomments c WHERE c.id = OBJECT_ID('SP_UZUN') ORDER BY c.colid
SELECT LEN(OBJECT_DEFINITION(OBJECT_ID('SP_UZUN'))) AS L
GO
