-- case curvar-1.1: a cursor variable gets its cursor from SET, is opened, walked and
-- deallocated; the variable may take a new cursor afterwards
CREATE TABLE FIYAT (STOK_KOD varchar(10) NOT NULL, FIYAT int NULL)
INSERT INTO FIYAT VALUES ('A1', 10), ('B2', 20), ('C3', 30)
GO
DECLARE @c CURSOR, @kod varchar(10), @fiyat int
SET @c = CURSOR LOCAL FAST_FORWARD FOR SELECT STOK_KOD, FIYAT FROM FIYAT WHERE FIYAT > 10 ORDER BY STOK_KOD
OPEN @c
FETCH NEXT FROM @c INTO @kod, @fiyat
WHILE @@FETCH_STATUS = 0
BEGIN
    PRINT @kod + ' ' + CAST(@fiyat AS varchar(10))
    FETCH NEXT FROM @c INTO @kod, @fiyat
END
CLOSE @c
DEALLOCATE @c
SET @c = CURSOR FOR SELECT COUNT(*) FROM FIYAT
OPEN @c
FETCH NEXT FROM @c
DEALLOCATE @c
GO
-- case curvar-1.2: a variable without a cursor, an undeclared one; CURSOR_STATUS of a variable
DECLARE @c CURSOR
SELECT CURSOR_STATUS('variable', '@c') AS BOS
SET @c = CURSOR FOR SELECT 1
SELECT CURSOR_STATUS('variable', '@c') AS KAPALI
DEALLOCATE @c
OPEN @c
GO
SET @yok = CURSOR FOR SELECT 1
GO
-- case curvar-2.1: UPDATE and DELETE ... WHERE CURRENT OF change the row the cursor stands on
DECLARE fiyatlar CURSOR FOR SELECT STOK_KOD, FIYAT FROM FIYAT ORDER BY STOK_KOD
DECLARE @kod varchar(10), @fiyat int
OPEN fiyatlar
FETCH NEXT FROM fiyatlar INTO @kod, @fiyat
WHILE @@FETCH_STATUS = 0
BEGIN
    IF @fiyat = 20
        DELETE FROM FIYAT WHERE CURRENT OF fiyatlar
    ELSE
        UPDATE FIYAT SET FIYAT = @fiyat * 2 WHERE CURRENT OF fiyatlar
    FETCH NEXT FROM fiyatlar INTO @kod, @fiyat
END
UPDATE FIYAT SET FIYAT = 0 WHERE CURRENT OF fiyatlar
CLOSE fiyatlar
DEALLOCATE fiyatlar
SELECT STOK_KOD, FIYAT FROM FIYAT ORDER BY STOK_KOD
GO
-- case curvar-2.2: read-only cursors and cursors over another table refuse positioned changes
CREATE TABLE DIGER (V int NULL)
GO
DECLARE salt CURSOR STATIC FOR SELECT STOK_KOD FROM FIYAT
DECLARE baska CURSOR FOR SELECT STOK_KOD FROM FIYAT
OPEN salt
OPEN baska
FETCH NEXT FROM salt
FETCH NEXT FROM baska
UPDATE FIYAT SET FIYAT = 1 WHERE CURRENT OF salt
DELETE FROM DIGER WHERE CURRENT OF baska
SELECT STOK_KOD, FIYAT FROM FIYAT ORDER BY STOK_KOD
CLOSE salt
CLOSE baska
DEALLOCATE salt
DEALLOCATE baska
GO
