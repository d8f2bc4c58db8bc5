-- case widen-1: a catalogue cursor widens every STOK_KOD column of every table
-- through dynamic ALTER TABLE statements built from syscolumns, keeping nullability and data
CREATE TABLE STOK (STOK_KOD varchar(15) NOT NULL, ADI varchar(30) NULL)
CREATE TABLE ALISAYR (NO int NULL, STOK_KOD varchar(15) NULL)
CREATE TABLE SATISAYR (NO int NULL, STOK_KOD varchar(25) NULL, ANA_STOK_KOD varchar(15) NULL)
CREATE TABLE [SIPARIS DETAY] (STOK_KOD varchar(20) NULL)
INSERT INTO STOK VALUES ('A-15', 'Vida')
INSERT INTO ALISAYR VALUES (1, 'A-15')
GO
DECLARE @tablo sysname, @kolon sysname, @bos int, @sql nvarchar(4000)
DECLARE kolonlar CURSOR LOCAL FAST_FORWARD FOR
    SELECT o.name, c.name, c.isnullable FROM syscolumns c JOIN sysobjects o ON o.id = c.id
    WHERE o.xtype = 'U' AND c.name = 'STOK_KOD' AND c.length < 35 ORDER BY o.name
OPEN kolonlar
FETCH NEXT FROM kolonlar INTO @tablo, @kolon, @bos
WHILE @@FETCH_STATUS = 0
BEGIN
    SET @sql = 'ALTER TABLE ' + QUOTENAME(@tablo) + ' ALTER COLUMN ' + QUOTENAME(@kolon) + ' varchar(35) '
        + CASE WHEN @bos = 1 THEN 'NULL' ELSE 'NOT NULL' END
    PRINT @sql
    EXEC (@sql)
    FETCH NEXT FROM kolonlar INTO @tablo, @kolon, @bos
END
CLOSE kolonlar
DEALLOCATE kolonlar
SELECT o.name AS TABLO, c.name AS KOLON, c.length, c.isnullable FROM syscolumns c JOIN sysobjects o ON o.id = c.id
WHERE c.name LIKE '%STOK_KOD' ORDER BY o.name, c.name
SELECT s.STOK_KOD, s.ADI, a.NO FROM STOK s JOIN ALISAYR a ON a.STOK_KOD = s.STOK_KOD
INSERT INTO STOK VALUES (NULL, 'x')
GO
