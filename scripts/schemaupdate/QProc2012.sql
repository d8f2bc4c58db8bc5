if not exists (select * from sysobjects where id = object_id(N'[dbo].[MESAI]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[MESAI] (
	[GUN] [tinyint] NOT NULL ,
	[BAS_DAKIKA] [smallint] NULL ,
	[BIT_DAKIKA] [smallint] NULL ,
	CONSTRAINT [PK_MESAI] PRIMARY KEY CLUSTERED ([GUN])
) ON [PRIMARY]
GO

-- Working hours by weekday (1 Monday), in minutes of the day: 08:30-18:00
-- on weekdays, 08:30-13:00 on Saturday, Sunday off.
if not exists (select * from MESAI)
begin
  INSERT INTO MESAI (GUN, BAS_DAKIKA, BIT_DAKIKA) VALUES (1, 510, 1080)
  INSERT INTO MESAI (GUN, BAS_DAKIKA, BIT_DAKIKA) VALUES (2, 510, 1080)
  INSERT INTO MESAI (GUN, BAS_DAKIKA, BIT_DAKIKA) VALUES (3, 510, 1080)
  INSERT INTO MESAI (GUN, BAS_DAKIKA, BIT_DAKIKA) VALUES (4, 510, 1080)
  INSERT INTO MESAI (GUN, BAS_DAKIKA, BIT_DAKIKA) VALUES (5, 510, 1080)
  INSERT INTO MESAI (GUN, BAS_DAKIKA, BIT_DAKIKA) VALUES (6, 510, 780)
end
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[TATILGUN]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[TATILGUN] (
	[TARIH] [datetime] NOT NULL ,
	[ACIKLAMA] [varchar] (60) NULL ,
	CONSTRAINT [PK_TATILGUN] PRIMARY KEY CLUSTERED ([TARIH])
) ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[IESURE]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IESURE] (
	[SURE_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[IE_NO] [float] NOT NULL ,
	[ISCI_KOD] [varchar] (11) NULL ,
	[FRT_KODU] [varchar] (15) NULL ,
	[BAS_TRH] [datetime] NULL ,
	[BIT_TRH] [datetime] NULL ,
	[MESAI_SAAT] [float] NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	CONSTRAINT [PK_IESURE] PRIMARY KEY CLUSTERED ([SURE_ID])
) ON [PRIMARY]
GO

if not exists (select * from sysindexes where id = object_id(N'[dbo].[IESURE]') and name = N'IX_IESURE_IE_NO')
CREATE INDEX [IX_IESURE_IE_NO] ON [dbo].[IESURE]([IE_NO]) ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[LOG_IEKAPANIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[LOG_IEKAPANIS] (
	[LOG_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[IE_NO] [float] NULL ,
	[LOG_TIP] [char] (1) NULL ,
	[ESKI_KAPANDI] [char] (1) NULL ,
	[YENI_KAPANDI] [char] (1) NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[PLAKA] [varchar] (12) NULL ,
	[LOG_DATE] [datetime] NULL CONSTRAINT [DF_LOG_IEKAPANIS_LOG_DATE] DEFAULT (getdate()) ,
	[LOG_USER] [varchar] (45) NULL ,
	CONSTRAINT [PK_LOG_IEKAPANIS] PRIMARY KEY CLUSTERED ([LOG_ID])
) ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[RANDSAAT]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[RANDSAAT] (
	[GUN] [tinyint] NOT NULL ,
	[SAAT] [char] (5) NOT NULL ,
	[KAPASITE] [smallint] NULL ,
	CONSTRAINT [PK_RANDSAAT] PRIMARY KEY CLUSTERED ([GUN], [SAAT])
) ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[MUSMEMNUN]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[MUSMEMNUN] (
	[IE_NO] [float] NOT NULL ,
	[SORU_NO] [smallint] NOT NULL ,
	[PUAN] [tinyint] NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	[TARIH] [datetime] NULL ,
	[PER_KOD] [varchar] (11) NULL ,
	CONSTRAINT [PK_MUSMEMNUN] PRIMARY KEY CLUSTERED ([IE_NO], [SORU_NO])
) ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[IEFOTO]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IEFOTO] (
	[FOTO_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[IE_NO] [float] NOT NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[FOTO] [image] NULL ,
	[TARIH] [datetime] NULL CONSTRAINT [DF_IEFOTO_TARIH] DEFAULT (getdate()) ,
	CONSTRAINT [PK_IEFOTO] PRIMARY KEY CLUSTERED ([FOTO_ID])
) ON [PRIMARY] TEXTIMAGE_ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[SATISKANAL]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[SATISKANAL] (
	[KANAL_KOD] [varchar] (11) NOT NULL ,
	[KANAL_ADI] [varchar] (40) NULL ,
	CONSTRAINT [PK_SATISKANAL] PRIMARY KEY CLUSTERED ([KANAL_KOD])
) ON [PRIMARY]
GO

if exists (select * from sysobjects where id = object_id(N'[dbo].[V_SATIS]') and OBJECTPROPERTY(id, N'IsView') = 1)
drop view [dbo].[V_SATIS]
GO

-- Every sales invoice of the company: parts (P), vehicles (A) and service (S).
CREATE VIEW V_SATIS
AS
SELECT 'P' AS KAYNAK, SATIS_NO AS BELGE_NO, TARIH, CARI_KOD, FATURA_NO, NET_TUTAR AS TUTAR, KDV_TUTARI, DOVIZ_KODU
FROM SATIS
UNION ALL
SELECT 'A', SATIS_NO, TARIH, CARI_KOD, FATURA_NO, TUTAR, KDV_TUTARI, DOVIZ_KODU
FROM ASATIS
UNION ALL
SELECT 'S', FATURA_NO, TARIH, CARI_KOD, CAST(CAST(FATURA_NO AS DECIMAL(18, 0)) AS VARCHAR(20)), NET_TUTAR, KDV_TUTARI, NULL
FROM SERFAT
GO

if exists (select * from sysobjects where id = object_id(N'[dbo].[fn_mesaisaat]') and xtype in (N'FN', N'IF', N'TF'))
drop function [dbo].[fn_mesaisaat]
GO

-- Working hours between two moments: the parts of each day that fall in
-- that weekday's MESAI window, holidays of TATILGUN left out.
CREATE FUNCTION fn_mesaisaat (@BAS DATETIME, @BIT DATETIME)
RETURNS FLOAT
AS
BEGIN
  DECLARE @GUN DATETIME, @DAKIKA INT, @B DATETIME, @S DATETIME, @MB SMALLINT, @MS SMALLINT
  SET @DAKIKA = 0
  IF @BAS IS NULL OR @BIT IS NULL OR @BIT <= @BAS
    RETURN 0
  SET @GUN = DATEADD(day, DATEDIFF(day, 0, @BAS), 0)
  WHILE @GUN < @BIT
  BEGIN
    SET @MB = NULL
    SET @MS = NULL
    IF NOT EXISTS (SELECT * FROM TATILGUN WHERE TARIH = @GUN)
      SELECT @MB = BAS_DAKIKA, @MS = BIT_DAKIKA FROM MESAI
      WHERE GUN = (DATEPART(dw, @GUN) + @@DATEFIRST - 2) % 7 + 1
    IF @MS > @MB
    BEGIN
      SET @B = DATEADD(minute, @MB, @GUN)
      SET @S = DATEADD(minute, @MS, @GUN)
      IF @B < @BAS SET @B = @BAS
      IF @S > @BIT SET @S = @BIT
      IF @S > @B SET @DAKIKA = @DAKIKA + DATEDIFF(minute, @B, @S)
    END
    SET @GUN = DATEADD(day, 1, @GUN)
  END
  RETURN @DAKIKA / 60.0
END
GO

if exists (select * from sysobjects where id = object_id(N'[dbo].[TRG_IESURE_INSERT]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_IESURE_INSERT]
GO

CREATE TRIGGER TRG_IESURE_INSERT ON [dbo].[IESURE] FOR INSERT AS
SET NOCOUNT ON
UPDATE s SET MESAI_SAAT = dbo.fn_mesaisaat(s.BAS_TRH, s.BIT_TRH)
FROM IESURE s INNER JOIN inserted i ON i.SURE_ID = s.SURE_ID
GO

if exists (select * from sysobjects where id = object_id(N'[dbo].[TRG_IESURE_UPDATE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_IESURE_UPDATE]
GO

CREATE TRIGGER TRG_IESURE_UPDATE ON [dbo].[IESURE] FOR UPDATE AS
SET NOCOUNT ON
IF UPDATE(BAS_TRH) OR UPDATE(BIT_TRH)
  UPDATE s SET MESAI_SAAT = dbo.fn_mesaisaat(s.BAS_TRH, s.BIT_TRH)
  FROM IESURE s INNER JOIN inserted i ON i.SURE_ID = s.SURE_ID
GO

if exists (select * from sysobjects where id = object_id(N'[dbo].[TRG_ISEMRI_KAPANIS]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_ISEMRI_KAPANIS]
GO

-- A work order that is closed or opened again is logged.
CREATE TRIGGER TRG_ISEMRI_KAPANIS ON [dbo].[ISEMRI] FOR UPDATE AS
SET NOCOUNT ON
IF UPDATE(KAPANDI)
  INSERT INTO LOG_IEKAPANIS (IE_NO, LOG_TIP, ESKI_KAPANDI, YENI_KAPANDI, CARI_KOD, PLAKA, LOG_USER)
  SELECT i.IE_NO, 'K', d.KAPANDI, i.KAPANDI, i.CARI_KOD, i.PLAKA, SUSER_SNAME()
  FROM inserted i INNER JOIN deleted d ON d.IE_NO = i.IE_NO
  WHERE ISNULL(d.KAPANDI, '') <> ISNULL(i.KAPANDI, '')
GO

if exists (select * from sysobjects where id = object_id(N'[dbo].[TRG_ISEMRI_SILINDI]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_ISEMRI_SILINDI]
GO

-- A deleted work order is logged.
CREATE TRIGGER TRG_ISEMRI_SILINDI ON [dbo].[ISEMRI] FOR DELETE AS
SET NOCOUNT ON
INSERT INTO LOG_IEKAPANIS (IE_NO, LOG_TIP, ESKI_KAPANDI, CARI_KOD, PLAKA, LOG_USER)
SELECT IE_NO, 'D', KAPANDI, CARI_KOD, PLAKA, SUSER_SNAME() FROM deleted
GO
