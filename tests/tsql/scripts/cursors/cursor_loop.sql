-- case cur-1.1: a catalogue cursor over syscolumns widens every STOK_KOD column
-- it finds; the rows were read at OPEN, so the ALTERs do not disturb the loop
CREATE TABLE STOK (STOK_KOD varchar(15) NOT NULL, ADI varchar(30) NULL)
CREATE TABLE ALISAYR (NO int NULL, STOK_KOD varchar(15) NULL)
CREATE TABLE SATISAYR (NO int NULL, STOK_KOD varchar(25) NULL)
INSERT INTO ALISAYR VALUES (1, 'A-15')
GO
DECLARE @tablo varchar(128), @uzunluk int
DECLARE kolonlar CURSOR LOCAL FAST_FORWARD FOR
    SELECT o.name, c.length FROM syscolumns c JOIN sysobjects o ON o.id = c.id
    WHERE o.xtype = 'U' AND c.name = 'STOK_KOD' ORDER BY o.name
OPEN kolonlar
FETCH NEXT FROM kolonlar INTO @tablo, @uzunluk
WHILE @@FETCH_STATUS = 0
BEGIN
    PRINT @tablo + ' ' + CAST(@uzunluk AS varchar(10))
    IF @uzunluk < 25 AND @tablo = 'ALISAYR' ALTER TABLE ALISAYR ALTER COLUMN STOK_KOD varchar(25) NULL
    IF @uzunluk < 25 AND @tablo = 'STOK' ALTER TABLE STOK ALTER COLUMN STOK_KOD varchar(25) NOT NULL
    FETCH NEXT FROM kolonlar INTO @tablo, @uzunluk
END
SELECT @@FETCH_STATUS AS DURUM, CURSOR_STATUS('local', 'kolonlar') AS ACIK
CLOSE kolonlar
SELECT CURSOR_STATUS('local', 'kolonlar') AS KAPALI
DEALLOCATE kolonlar
SELECT o.name, c.length FROM syscolumns c JOIN sysobjects o ON o.id = c.id
WHERE c.name = 'STOK_KOD' ORDER BY o.name
SELECT STOK_KOD FROM ALISAYR
GO
-- case cur-1.2: a LOCAL cursor ends with its batch, a GLOBAL one stays
DECLARE yerel CURSOR LOCAL FOR SELECT NO FROM ALISAYR
DECLARE genel CURSOR GLOBAL FOR SELECT NO FROM ALISAYR
OPEN genel
GO
FETCH NEXT FROM yerel
GO
DECLARE @no int
FETCH NEXT FROM genel INTO @no
SELECT @no AS NO, @@FETCH_STATUS AS DURUM
FETCH NEXT FROM genel INTO @no
SELECT @@FETCH_STATUS AS DURUM
CLOSE genel
DEALLOCATE genel
GO
-- case cur-1.3: the errors of misused cursors
DECLARE c CURSOR FOR SELECT NO, STOK_KOD FROM ALISAYR
DECLARE c CURSOR FOR SELECT NO FROM ALISAYR
FETCH NEXT FROM c
OPEN c
OPEN c
DECLARE @no int
FETCH NEXT FROM c INTO @no
FETCH LAST FROM c
CLOSE c
CLOSE c
DEALLOCATE c
DEALLOCATE c
FETCH NEXT FROM yok
GO
-- case cur-1.4: a SCROLL cursor moves both ways; FETCH without INTO returns the row
INSERT INTO ALISAYR VALUES (2, 'B'), (3, 'C')
DECLARE k CURSOR SCROLL FOR SELECT NO FROM ALISAYR ORDER BY NO
OPEN k
FETCH LAST FROM k
FETCH PRIOR FROM k
FETCH ABSOLUTE 1 FROM k
FETCH PRIOR FROM k
SELECT @@FETCH_STATUS AS DURUM
CLOSE k
DEALLOCATE k
GO
