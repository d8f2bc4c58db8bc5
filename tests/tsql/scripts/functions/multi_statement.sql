-- case mstvf-1.1: a multi-statement table-valued function fills its RETURNS table in a loop;
-- read in FROM, joined, twice in one query and with a variable argument
CREATE TABLE STOK (STOK_KOD varchar(10) NOT NULL, MIKTAR int NULL)
INSERT INTO STOK VALUES ('A1', 5), ('B2', 0), ('C3', 12)
GO
CREATE FUNCTION dbo.FN_SAYILAR(@adet int)
RETURNS @sonuc TABLE (NO int NOT NULL PRIMARY KEY, KARE int NULL, ACIKLAMA varchar(10) NULL DEFAULT 'yok')
AS
BEGIN
    DECLARE @i int = 1
    WHILE @i <= @adet
    BEGIN
        INSERT INTO @sonuc (NO, KARE) VALUES (@i, @i * @i)
        SET @i = @i + 1
    END
    UPDATE @sonuc SET ACIKLAMA = 'tek' WHERE NO % 2 = 1
    RETURN
END
GO
SELECT NO, KARE, ACIKLAMA FROM dbo.FN_SAYILAR(4) ORDER BY NO
DECLARE @n int = 2
SELECT a.NO, b.NO AS NO2 FROM dbo.FN_SAYILAR(@n) a CROSS JOIN dbo.FN_SAYILAR(@n + 1) b WHERE b.NO > a.NO ORDER BY a.NO, b.NO
SELECT s.STOK_KOD, f.KARE FROM STOK s JOIN dbo.FN_SAYILAR(3) f ON f.KARE = s.MIKTAR + 4 ORDER BY s.STOK_KOD
SELECT name, xtype FROM sysobjects WHERE name = 'FN_SAYILAR'
GO
-- case mstvf-1.2: called again in a loop each call starts empty; used by INSERT ... SELECT
CREATE TABLE TOPLAM (N int NULL, T int NULL)
DECLARE @k int = 1
WHILE @k <= 3
BEGIN
    INSERT INTO TOPLAM SELECT @k, SUM(KARE) FROM dbo.FN_SAYILAR(@k)
    SET @k = @k + 1
END
SELECT N, T FROM TOPLAM ORDER BY N
GO
-- case mstvf-1.3: an error inside the body fails the calling statement; wrong argument count
CREATE FUNCTION dbo.FN_HATALI(@b int)
RETURNS @t TABLE (V int NULL)
AS
BEGIN
    INSERT INTO @t VALUES (10 / @b)
    RETURN
END
GO
SELECT V FROM dbo.FN_HATALI(0)
SELECT V FROM dbo.FN_HATALI(5)
GO
SELECT * FROM dbo.FN_SAYILAR(1, 2)
GO
