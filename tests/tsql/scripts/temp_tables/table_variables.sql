-- case tvar-1.1: a table variable with identity and key, changed and joined
CREATE TABLE STOK (STOK_KOD varchar(25) NOT NULL, MIKTAR int NULL)
INSERT INTO STOK VALUES ('A1', 5), ('B2', 0)
GO
DECLARE @liste TABLE (SIRA int IDENTITY(1,1) NOT NULL, KOD varchar(25) NOT NULL PRIMARY KEY, ADET int NULL)
INSERT INTO @liste (KOD, ADET) SELECT STOK_KOD, MIKTAR FROM STOK
INSERT INTO @liste (KOD, ADET) VALUES ('C3', 9)
UPDATE @liste SET ADET = ADET + 1 WHERE KOD <> 'C3'
DELETE FROM @liste WHERE ADET = 1
SELECT l.SIRA, l.KOD, l.ADET, s.MIKTAR FROM @liste l LEFT JOIN STOK s ON s.STOK_KOD = l.KOD ORDER BY l.SIRA
GO
-- case tvar-1.2: the variable ends with its batch; an undeclared one stops the batch
SELECT * FROM @liste
SELECT 'not reached'
GO
-- case tvar-1.3: a DECLARE inside a loop keeps the table and its rows
DECLARE @i int = 0
WHILE @i < 3
BEGIN
    DECLARE @sayac TABLE (N int NULL)
    INSERT INTO @sayac VALUES (@i)
    SET @i = @i + 1
END
SELECT COUNT(*) AS ADET, MAX(N) AS SON FROM @sayac
GO
