-- Written by generate_update_scripts.py from source/; change it there.
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_IKI_NEWNO]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_IKI_NEWNO]
GO
-- Next number of a second-hand record kind (ARAC, ALIS, SATIS, MASRAF,
-- EXPER); the counter row is created when missing.
CREATE PROCEDURE SP_IKI_NEWNO
  @TIP VARCHAR(10),
  @NO FLOAT OUTPUT
AS
SET NOCOUNT ON
IF @TIP NOT IN ('ARAC', 'ALIS', 'SATIS', 'MASRAF', 'EXPER')
BEGIN
  RAISERROR('Geçersiz numara tipi: %s', 16, 1, @TIP)
  RETURN
END
BEGIN TRAN
IF NOT EXISTS (SELECT * FROM IKI_NEW_ARAC WITH (UPDLOCK, HOLDLOCK) WHERE ID = 1)
  INSERT INTO IKI_NEW_ARAC (ID) VALUES (1)
UPDATE IKI_NEW_ARAC SET
  YENINO_ARAC = YENINO_ARAC + CASE @TIP WHEN 'ARAC' THEN 1 ELSE 0 END,
  YENINO_ALIS = YENINO_ALIS + CASE @TIP WHEN 'ALIS' THEN 1 ELSE 0 END,
  YENINO_SATIS = YENINO_SATIS + CASE @TIP WHEN 'SATIS' THEN 1 ELSE 0 END,
  YENINO_MASRAF = YENINO_MASRAF + CASE @TIP WHEN 'MASRAF' THEN 1 ELSE 0 END,
  YENINO_EXPER = YENINO_EXPER + CASE @TIP WHEN 'EXPER' THEN 1 ELSE 0 END
WHERE ID = 1
SELECT @NO = CASE @TIP WHEN 'ARAC' THEN YENINO_ARAC WHEN 'ALIS' THEN YENINO_ALIS WHEN 'SATIS' THEN YENINO_SATIS
                       WHEN 'MASRAF' THEN YENINO_MASRAF ELSE YENINO_EXPER END - 1
FROM IKI_NEW_ARAC WHERE ID = 1
COMMIT TRAN
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_IKI_ARAC_MALIYET]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_IKI_ARAC_MALIYET]
GO

-- Cost of a vehicle: its purchase price and the expenses whose type adds to
-- the cost; returned as a row, and in @MALIYET for a calling procedure that
-- passes @SONUC 0.
CREATE PROCEDURE SP_IKI_ARAC_MALIYET
  @ARAC_ID FLOAT,
  @MALIYET FLOAT = NULL OUTPUT,
  @SONUC BIT = 1
AS
SET NOCOUNT ON
DECLARE @ALIS FLOAT, @MASRAF FLOAT
SELECT @ALIS = ISNULL(SUM(ISNULL(ALIS_FYT, 0)), 0) FROM IKI_AALIS WHERE ARAC_ID = @ARAC_ID
SELECT @MASRAF = ISNULL(SUM(ISNULL(m.TUTAR, 0)), 0)
FROM IKI_MASRAF m LEFT JOIN IKI_MASRAFTIP t ON t.MASRAF_TIP = m.MASRAF_TIP
WHERE m.ARAC_ID = @ARAC_ID AND ISNULL(t.MALIYETE_EKLE, 'E') = 'E'
SET @MALIYET = @ALIS + @MASRAF
IF @SONUC = 1
  SELECT @ARAC_ID AS ARAC_ID, @ALIS AS ALIS_TUTAR, @MASRAF AS MASRAF_TUTAR, @MALIYET AS MALIYET
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_IKI_STOK_LISTE]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_IKI_STOK_LISTE]
GO

-- Vehicles in stock with the days since their purchase.
CREATE PROCEDURE SP_IKI_STOK_LISTE
AS
SELECT a.ARAC_ID, a.PLAKA, a.MARKA, a.MODEL_ADI, a.MODEL_YILI, a.KM, l.TARIH AS ALIS_TRH, l.ALIS_FYT,
       DATEDIFF(day, l.TARIH, GETDATE()) AS STOK_GUN
FROM IKI_ARAC a
LEFT JOIN IKI_AALIS l ON l.ALIS_ID = a.ALIS_ID
WHERE a.DURUM = 'S'
ORDER BY l.TARIH, a.PLAKA
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_IKI_SATIS_KARZARAR]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_IKI_SATIS_KARZARAR]
GO

-- Profit of a sale: the sale price less the vehicle's cost.
CREATE PROCEDURE SP_IKI_SATIS_KARZARAR
  @SATIS_ID FLOAT
AS
SET NOCOUNT ON
DECLARE @ARAC_ID FLOAT, @SATIS FLOAT, @MALIYET FLOAT
SELECT @ARAC_ID = ARAC_ID, @SATIS = ISNULL(SATIS_FYT, 0) FROM IKI_SATIS WHERE SATIS_ID = @SATIS_ID
EXEC SP_IKI_ARAC_MALIYET @ARAC_ID, @MALIYET OUTPUT, 0
SELECT @SATIS_ID AS SATIS_ID, @ARAC_ID AS ARAC_ID, @SATIS AS SATIS_FYT, @MALIYET AS MALIYET, @SATIS - @MALIYET AS KARZARAR
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_IKI_ARAC_HRK_LISTE]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_IKI_ARAC_HRK_LISTE]
GO

CREATE PROCEDURE SP_IKI_ARAC_HRK_LISTE
  @ARAC_ID FLOAT
AS
SELECT HRK_ID, TARIH, ACIKLAMA FROM IKI_ARAC_HRK WHERE ARAC_ID = @ARAC_ID ORDER BY TARIH, HRK_ID
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_IKI_CEZA_LISTE]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_IKI_CEZA_LISTE]
GO

CREATE PROCEDURE SP_IKI_CEZA_LISTE
  @PLAKA VARCHAR(12)
AS
SELECT CEZA_ID, PLAKA, CEZA_TRH, TUTAR, ACIKLAMA
FROM IKI_CEZA
WHERE REPLACE(PLAKA, ' ', '') = REPLACE(@PLAKA, ' ', '')
ORDER BY CEZA_TRH
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_IKI_PLAKA_ARA]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_IKI_PLAKA_ARA]
GO

-- Vehicles whose plate contains the text, blanks ignored.
CREATE PROCEDURE SP_IKI_PLAKA_ARA
  @PLAKA VARCHAR(12)
AS
SELECT ARAC_ID, PLAKA, SASE_NO, MARKA, MODEL_ADI, MODEL_YILI, DURUM
FROM IKI_ARAC
WHERE REPLACE(PLAKA, ' ', '') LIKE '%' + REPLACE(@PLAKA, ' ', '') + '%'
ORDER BY PLAKA
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_IKI_NOTER_LISTE]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_IKI_NOTER_LISTE]
GO

CREATE PROCEDURE SP_IKI_NOTER_LISTE
  @BAS DATETIME,
  @BIT DATETIME
AS
SELECT d.DETAY_ID, d.TARIH, d.NOTER_ID, n.NOTER_ADI, d.YEVMIYE_NO, d.TUTAR, d.ACIKLAMA
FROM IKI_NOTER_DETAY d
LEFT JOIN IKI_NOTER n ON n.NOTER_ID = d.NOTER_ID
WHERE d.TARIH >= @BAS AND d.TARIH < DATEADD(day, 1, @BIT)
ORDER BY d.TARIH, d.DETAY_ID
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_IKI_MASRAF_LISTE]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_IKI_MASRAF_LISTE]
GO

CREATE PROCEDURE SP_IKI_MASRAF_LISTE
  @ARAC_ID FLOAT
AS
SELECT m.MASRAF_ID, m.TARIH, m.MASRAF_TIP, t.ADI AS MASRAF_ADI, t.MALIYETE_EKLE, m.ACIKLAMA, m.TUTAR, m.KDV_TUTARI
FROM IKI_MASRAF m
LEFT JOIN IKI_MASRAFTIP t ON t.MASRAF_TIP = m.MASRAF_TIP
WHERE m.ARAC_ID = @ARAC_ID
ORDER BY m.TARIH, m.MASRAF_ID
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_IKI_AALIS_INSERT]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_IKI_AALIS_INSERT]
GO

-- A purchase puts its vehicle in stock and records the movement.
CREATE TRIGGER TRG_IKI_AALIS_INSERT ON [dbo].[IKI_AALIS] FOR INSERT AS
SET NOCOUNT ON
UPDATE a SET DURUM = 'S', ALIS_ID = i.ALIS_ID, SATIS_ID = NULL
FROM IKI_ARAC a INNER JOIN inserted i ON i.ARAC_ID = a.ARAC_ID
INSERT INTO IKI_ARAC_HRK (ARAC_ID, TARIH, ACIKLAMA)
SELECT ARAC_ID, TARIH, 'Alış ' + CAST(CAST(ALIS_ID AS DECIMAL(18, 0)) AS VARCHAR(20))
FROM inserted WHERE ARAC_ID IS NOT NULL
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_IKI_AALIS_DELETE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_IKI_AALIS_DELETE]
GO
-- The purchase of a sold vehicle cannot be deleted; otherwise the vehicle
-- leaves the stock and the cancellation is recorded.
CREATE TRIGGER TRG_IKI_AALIS_DELETE ON [dbo].[IKI_AALIS] FOR DELETE AS
SET NOCOUNT ON
IF EXISTS (SELECT * FROM deleted d INNER JOIN IKI_SATIS s ON s.ARAC_ID = d.ARAC_ID)
BEGIN
  RAISERROR('Satılmış aracın alışı silinemez.', 16, 1)
  ROLLBACK TRANSACTION
  RETURN
END
UPDATE a SET DURUM = 'P', ALIS_ID = NULL
FROM IKI_ARAC a INNER JOIN deleted d ON d.ARAC_ID = a.ARAC_ID AND d.ALIS_ID = a.ALIS_ID
INSERT INTO IKI_ARAC_HRK (ARAC_ID, TARIH, ACIKLAMA)
SELECT ARAC_ID, GETDATE(), 'Alış iptal ' + CAST(CAST(ALIS_ID AS DECIMAL(18, 0)) AS VARCHAR(20))
FROM deleted WHERE ARAC_ID IS NOT NULL
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_IKI_SATIS_INSERT]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_IKI_SATIS_INSERT]
GO
-- A sale takes its vehicle out of stock and records the movement; a vehicle
-- that is not in stock cannot be sold.
CREATE TRIGGER TRG_IKI_SATIS_INSERT ON [dbo].[IKI_SATIS] FOR INSERT AS
SET NOCOUNT ON
IF EXISTS (SELECT * FROM inserted i INNER JOIN IKI_ARAC a ON a.ARAC_ID = i.ARAC_ID WHERE ISNULL(a.DURUM, '') <> 'S')
BEGIN
  RAISERROR('Stokta olmayan araç satılamaz.', 16, 1)
  ROLLBACK TRANSACTION
  RETURN
END
UPDATE a SET DURUM = 'T', SATIS_ID = i.SATIS_ID
FROM IKI_ARAC a INNER JOIN inserted i ON i.ARAC_ID = a.ARAC_ID
INSERT INTO IKI_ARAC_HRK (ARAC_ID, TARIH, ACIKLAMA)
SELECT ARAC_ID, TARIH, 'Satış ' + CAST(CAST(SATIS_ID AS DECIMAL(18, 0)) AS VARCHAR(20))
FROM inserted WHERE ARAC_ID IS NOT NULL
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_IKI_SATIS_DELETE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_IKI_SATIS_DELETE]
GO
-- A deleted sale puts its vehicle back in stock and records the cancellation.
CREATE TRIGGER TRG_IKI_SATIS_DELETE ON [dbo].[IKI_SATIS] FOR DELETE AS
SET NOCOUNT ON
UPDATE a SET DURUM = 'S', SATIS_ID = NULL
FROM IKI_ARAC a INNER JOIN deleted d ON d.ARAC_ID = a.ARAC_ID AND d.SATIS_ID = a.SATIS_ID
INSERT INTO IKI_ARAC_HRK (ARAC_ID, TARIH, ACIKLAMA)
SELECT ARAC_ID, GETDATE(), 'Satış iptal ' + CAST(CAST(SATIS_ID AS DECIMAL(18, 0)) AS VARCHAR(20))
FROM deleted WHERE ARAC_ID IS NOT NULL
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_IKI_MASRAF_INSERT]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_IKI_MASRAF_INSERT]
GO
-- An expense that adds to the cost is added to the purchase's expenses.
CREATE TRIGGER TRG_IKI_MASRAF_INSERT ON [dbo].[IKI_MASRAF] FOR INSERT AS
SET NOCOUNT ON
UPDATE l SET MASRAF = ISNULL(l.MASRAF, 0) + x.TUTAR
FROM IKI_AALIS l
INNER JOIN IKI_ARAC a ON a.ALIS_ID = l.ALIS_ID
INNER JOIN (SELECT i.ARAC_ID, SUM(ISNULL(i.TUTAR, 0)) AS TUTAR FROM inserted i
            LEFT JOIN IKI_MASRAFTIP t ON t.MASRAF_TIP = i.MASRAF_TIP
            WHERE ISNULL(t.MALIYETE_EKLE, 'E') = 'E' GROUP BY i.ARAC_ID) x ON x.ARAC_ID = a.ARAC_ID
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_IKI_MASRAF_DELETE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_IKI_MASRAF_DELETE]
GO

CREATE TRIGGER TRG_IKI_MASRAF_DELETE ON [dbo].[IKI_MASRAF] FOR DELETE AS
SET NOCOUNT ON
UPDATE l SET MASRAF = ISNULL(l.MASRAF, 0) - x.TUTAR
FROM IKI_AALIS l
INNER JOIN IKI_ARAC a ON a.ALIS_ID = l.ALIS_ID
INNER JOIN (SELECT d.ARAC_ID, SUM(ISNULL(d.TUTAR, 0)) AS TUTAR FROM deleted d
            LEFT JOIN IKI_MASRAFTIP t ON t.MASRAF_TIP = d.MASRAF_TIP
            WHERE ISNULL(t.MALIYETE_EKLE, 'E') = 'E' GROUP BY d.ARAC_ID) x ON x.ARAC_ID = a.ARAC_ID
