-- case tvf-1.1: an inline table-valued function in FROM and in a join
CREATE TABLE F2 (ID int NOT NULL, TUTAR decimal(18,2) NULL)
INSERT INTO F2 VALUES (1, 100)
INSERT INTO F2 VALUES (2, 250.50)
GO
CREATE FUNCTION dbo.FN_BUYUK(@sinir decimal(18,2))
RETURNS TABLE
AS
RETURN (SELECT ID, TUTAR FROM F2 WHERE TUTAR > @sinir)
GO
SELECT * FROM dbo.FN_BUYUK(150)
DECLARE @s int = 0
SELECT f.ID, b.TUTAR FROM F2 f JOIN dbo.FN_BUYUK(@s) b ON b.ID = f.ID ORDER BY f.ID
GO
-- case tvf-1.2: catalogue rows, DROP FUNCTION, a missing function in FROM
SELECT name, xtype FROM sysobjects WHERE xtype IN ('FN', 'IF') ORDER BY name
DROP FUNCTION dbo.FN_BUYUK
DROP FUNCTION dbo.FN_BUYUK
GO
SELECT * FROM dbo.FN_BUYUK(1)
GO
