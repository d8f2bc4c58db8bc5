-- Written by generate_update_scripts.py from source/; change it there.
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[GUNCEL]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[GUNCEL] (
	[ID] [tinyint] NOT NULL CONSTRAINT [DF_GUNCEL_ID] DEFAULT (0) ,
	[STATU] [tinyint] NOT NULL CONSTRAINT [DF_GUNCEL_STATU] DEFAULT (0) ,
	CONSTRAINT [PK_GUNCEL] PRIMARY KEY CLUSTERED ([ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[LOG_ASATIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[LOG_ASATIS] (
	[LOG_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[SATIS_NO] [float] NULL ,
	[LOG_STATE] [tinyint] NULL ,
	[LOG_DATE] [datetime] NULL ,
	[LOG_PROC] [tinyint] CONSTRAINT [DF_LOG_ASATIS_LOG_PROC] DEFAULT (0) NULL ,
	CONSTRAINT [PK_LOG_ASATIS] PRIMARY KEY CLUSTERED ([LOG_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[MOD2MOD]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[MOD2MOD] (
	[EMODEL] [varchar] (15) NOT NULL ,
	[YMODEL] [varchar] (15) NULL ,
	CONSTRAINT [PK_MOD2MOD] PRIMARY KEY CLUSTERED ([EMODEL])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[LOG_SASE]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[LOG_SASE] (
	[LOG_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[PORTFOY_NO] [float] NULL ,
	[SASE_NO] [varchar] (17) NULL ,
	[LOG_STATE] [tinyint] NULL ,
	[LOG_DATE] [datetime] NULL ,
	[LOG_PROC] [tinyint] CONSTRAINT [DF_LOG_SASE_LOG_PROC] DEFAULT (0) NULL ,
	CONSTRAINT [PK_LOG_SASE] PRIMARY KEY CLUSTERED ([LOG_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[LOG_AALIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[LOG_AALIS] (
	[LOG_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[ALIS_NO] [float] NULL ,
	[SASE_NO] [varchar] (17) NULL ,
	[LOG_STATE] [tinyint] NULL ,
	[LOG_DATE] [datetime] NULL ,
	[LOG_PROC] [tinyint] CONSTRAINT [DF_LOG_AALIS_LOG_PROC] DEFAULT (0) NULL ,
	CONSTRAINT [PK_LOG_AALIS] PRIMARY KEY CLUSTERED ([LOG_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[LOG_ISEMRI]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[LOG_ISEMRI] (
	[LOG_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[IE_NO] [float] NULL ,
	[LOG_STATE] [tinyint] NULL ,
	[LOG_DATE] [datetime] NULL ,
	[LOG_PROC] [tinyint] CONSTRAINT [DF_LOG_ISEMRI_LOG_PROC] DEFAULT (0) NULL ,
	CONSTRAINT [PK_LOG_ISEMRI] PRIMARY KEY CLUSTERED ([LOG_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[LOG_CARI]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[LOG_CARI] (
	[LOG_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[LOG_STATE] [tinyint] NULL ,
	[LOG_DATE] [datetime] NULL ,
	[LOG_PROC] [tinyint] CONSTRAINT [DF_LOG_CARI_LOG_PROC] DEFAULT (0) NULL ,
	CONSTRAINT [PK_LOG_CARI] PRIMARY KEY CLUSTERED ([LOG_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[BREKOPARAM]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[BREKOPARAM] (
	[ID] [tinyint] NOT NULL ,
	[BAYI_KOD] [varchar] (11) NULL ,
	[SUNUCU] [varchar] (100) NULL ,
	[KULLANICI] [varchar] (30) NULL ,
	[SON_AKTARIM] [datetime] NULL ,
	CONSTRAINT [PK_BREKOPARAM] PRIMARY KEY CLUSTERED ([ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[BREKOAKTARIM]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[BREKOAKTARIM] (
	[AKTARIM_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[TARIH] [datetime] CONSTRAINT [DF_BREKOAKTARIM_TARIH] DEFAULT (getdate()) NULL ,
	[TABLO] [varchar] (30) NULL ,
	[KAYIT_SAY] [int] CONSTRAINT [DF_BREKOAKTARIM_KAYIT_SAY] DEFAULT (0) NULL ,
	[DURUM] [char] (1) NULL ,
	[HATA] [varchar] (255) NULL ,
	CONSTRAINT [PK_BREKOAKTARIM] PRIMARY KEY CLUSTERED ([AKTARIM_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[BREKOKAMP]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[BREKOKAMP] (
	[KAMP_KOD] [varchar] (15) NOT NULL ,
	[ADI] [varchar] (60) NULL ,
	[BAS_TRH] [datetime] NULL ,
	[BIT_TRH] [datetime] NULL ,
	[ISK_ORAN] [float] NULL ,
	CONSTRAINT [PK_BREKOKAMP] PRIMARY KEY CLUSTERED ([KAMP_KOD])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[BREKOSTOK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[BREKOSTOK] (
	[STOK_KOD_NO] [varchar] (25) NOT NULL ,
	[BREKO_FYT] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[GUNCELLEME] [datetime] NULL ,
	CONSTRAINT [PK_BREKOSTOK] PRIMARY KEY CLUSTERED ([STOK_KOD_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[BREKOSIP]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[BREKOSIP] (
	[SIP_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[ARC_MODEL_KODU] [varchar] (15) NULL ,
	[RENK_KOD] [varchar] (11) NULL ,
	[ADET] [smallint] CONSTRAINT [DF_BREKOSIP_ADET] DEFAULT (1) NULL ,
	[DURUM] [char] (1) NULL ,
	CONSTRAINT [PK_BREKOSIP] PRIMARY KEY CLUSTERED ([SIP_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[MODELESLE]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[MODELESLE] (
	[ARC_MODEL_KODU] [varchar] (15) NOT NULL ,
	[BREKO_MODEL] [varchar] (15) NULL ,
	[ACIKLAMA] [varchar] (60) NULL ,
	CONSTRAINT [PK_MODELESLE] PRIMARY KEY CLUSTERED ([ARC_MODEL_KODU])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysindexes where name = N'IX_LOG_ASATIS' and id = object_id(N'[dbo].[LOG_ASATIS]'))
CREATE INDEX [IX_LOG_ASATIS] ON [dbo].[LOG_ASATIS]([LOG_PROC], [LOG_DATE]) ON [PRIMARY]
GO
IF NOT EXISTS (SELECT * FROM MOD2MOD WHERE EMODEL = 'BR100')
  INSERT INTO MOD2MOD (EMODEL, YMODEL) VALUES ('BR100', 'BR100A')
IF NOT EXISTS (SELECT * FROM MOD2MOD WHERE EMODEL = 'BR110')
  INSERT INTO MOD2MOD (EMODEL, YMODEL) VALUES ('BR110', 'BR110A')
IF NOT EXISTS (SELECT * FROM MOD2MOD WHERE EMODEL = 'BR120')
  INSERT INTO MOD2MOD (EMODEL, YMODEL) VALUES ('BR120', 'BR120A')
IF NOT EXISTS (SELECT * FROM MOD2MOD WHERE EMODEL = 'BR200')
  INSERT INTO MOD2MOD (EMODEL, YMODEL) VALUES ('BR200', 'BR210')
IF NOT EXISTS (SELECT * FROM MOD2MOD WHERE EMODEL = 'BR210S')
  INSERT INTO MOD2MOD (EMODEL, YMODEL) VALUES ('BR210S', 'BR210')
IF NOT EXISTS (SELECT * FROM MOD2MOD WHERE EMODEL = 'BR300')
  INSERT INTO MOD2MOD (EMODEL, YMODEL) VALUES ('BR300', 'BR310')
IF NOT EXISTS (SELECT * FROM MOD2MOD WHERE EMODEL = 'BR400D')
  INSERT INTO MOD2MOD (EMODEL, YMODEL) VALUES ('BR400D', 'BR410D')
IF NOT EXISTS (SELECT * FROM MOD2MOD WHERE EMODEL = 'BR400B')
  INSERT INTO MOD2MOD (EMODEL, YMODEL) VALUES ('BR400B', 'BR410B')
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_LOG_ISLENDI]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_LOG_ISLENDI]
GO
-- Marks the entries of a change log up to @SON_ID as transferred.
CREATE PROCEDURE SP_LOG_ISLENDI @TABLO VARCHAR(30), @SON_ID INT
AS
SET NOCOUNT ON
IF @TABLO = 'LOG_SASE' UPDATE LOG_SASE SET LOG_PROC = 1 WHERE LOG_ID <= @SON_ID AND LOG_PROC = 0
ELSE IF @TABLO = 'LOG_ASATIS' UPDATE LOG_ASATIS SET LOG_PROC = 1 WHERE LOG_ID <= @SON_ID AND LOG_PROC = 0
ELSE IF @TABLO = 'LOG_AALIS' UPDATE LOG_AALIS SET LOG_PROC = 1 WHERE LOG_ID <= @SON_ID AND LOG_PROC = 0
ELSE IF @TABLO = 'LOG_ISEMRI' UPDATE LOG_ISEMRI SET LOG_PROC = 1 WHERE LOG_ID <= @SON_ID AND LOG_PROC = 0
ELSE IF @TABLO = 'LOG_CARI' UPDATE LOG_CARI SET LOG_PROC = 1 WHERE LOG_ID <= @SON_ID AND LOG_PROC = 0
ELSE RAISERROR('Bilinmeyen log tablosu: %s', 16, 1, @TABLO)
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_BREKO_AKTARIM_YAZ]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_BREKO_AKTARIM_YAZ]
GO
-- Records a transfer to the distributor; a finished one (T) moves the time
-- of the last transfer.
CREATE PROCEDURE SP_BREKO_AKTARIM_YAZ @TABLO VARCHAR(30), @KAYIT_SAY INT, @DURUM CHAR(1), @HATA VARCHAR(255) = NULL
AS
SET NOCOUNT ON
INSERT INTO BREKOAKTARIM (TABLO, KAYIT_SAY, DURUM, HATA) VALUES (@TABLO, @KAYIT_SAY, @DURUM, @HATA)
IF @DURUM = 'T'
BEGIN
  IF NOT EXISTS (SELECT * FROM BREKOPARAM WHERE ID = 1)
    INSERT INTO BREKOPARAM (ID) VALUES (1)
  UPDATE BREKOPARAM SET SON_AKTARIM = GETDATE() WHERE ID = 1
END
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_LOG_TEMIZLE]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_LOG_TEMIZLE]
GO
-- Removes transferred log entries older than @GUN days.
CREATE PROCEDURE SP_LOG_TEMIZLE @GUN INT
AS
SET NOCOUNT ON
DECLARE @SINIR DATETIME
SET @SINIR = DATEADD(day, -@GUN, GETDATE())
DELETE FROM LOG_SASE WHERE LOG_PROC = 1 AND LOG_DATE < @SINIR
DELETE FROM LOG_ASATIS WHERE LOG_PROC = 1 AND LOG_DATE < @SINIR
DELETE FROM LOG_AALIS WHERE LOG_PROC = 1 AND LOG_DATE < @SINIR
DELETE FROM LOG_ISEMRI WHERE LOG_PROC = 1 AND LOG_DATE < @SINIR
DELETE FROM LOG_CARI WHERE LOG_PROC = 1 AND LOG_DATE < @SINIR
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[FN_GET_KDVTEVORAN]') and xtype in (N'FN', N'IF', N'TF'))
drop function [dbo].[FN_GET_KDVTEVORAN]
GO
-- VAT withholding share of a rate written in tenths: '9/10' gives 0.9, '5' 0.5;
-- NULL, empty or unreadable text gives 0.
CREATE FUNCTION FN_GET_KDVTEVORAN (@ORAN VARCHAR(10))
RETURNS FLOAT
AS
BEGIN
  DECLARE @TEXT VARCHAR(10), @SLASH INT, @PAY VARCHAR(10), @PAYDA VARCHAR(10)
  SET @TEXT = LTRIM(RTRIM(ISNULL(@ORAN, '')))
  SET @SLASH = CHARINDEX('/', @TEXT)
  IF @SLASH = 0
  BEGIN
    SET @PAY = @TEXT
    SET @PAYDA = '10'
  END
  ELSE
  BEGIN
    SET @PAY = LTRIM(RTRIM(LEFT(@TEXT, @SLASH - 1)))
    SET @PAYDA = LTRIM(RTRIM(SUBSTRING(@TEXT, @SLASH + 1, 10)))
  END
  IF @PAY = '' OR @PAY LIKE '%[^0-9]%' OR @PAYDA = '' OR @PAYDA LIKE '%[^0-9]%'
    RETURN 0
  -- Converted only once known to be digits.
  IF CAST(@PAYDA AS FLOAT) = 0
    RETURN 0
  RETURN CAST(@PAY AS FLOAT) / CAST(@PAYDA AS FLOAT)
END
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_ARCPRTFY_INSERT]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_ARCPRTFY_INSERT]
GO
CREATE TRIGGER TRG_ARCPRTFY_INSERT ON ARCPRTFY FOR INSERT
AS
SET NOCOUNT ON
INSERT INTO LOG_SASE (PORTFOY_NO, SASE_NO, LOG_STATE, LOG_DATE, LOG_PROC)
SELECT PORTFOY_NO, SASE_NO, 1, GETDATE(), 0 FROM inserted
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_ARCPRTFY_UPDATE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_ARCPRTFY_UPDATE]
GO
CREATE TRIGGER TRG_ARCPRTFY_UPDATE ON ARCPRTFY FOR UPDATE
AS
SET NOCOUNT ON
INSERT INTO LOG_SASE (PORTFOY_NO, SASE_NO, LOG_STATE, LOG_DATE, LOG_PROC)
SELECT PORTFOY_NO, SASE_NO, 2, GETDATE(), 0 FROM inserted
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_ARCPRTFY_DELETE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_ARCPRTFY_DELETE]
GO
CREATE TRIGGER TRG_ARCPRTFY_DELETE ON ARCPRTFY FOR DELETE
AS
SET NOCOUNT ON
INSERT INTO LOG_SASE (PORTFOY_NO, SASE_NO, LOG_STATE, LOG_DATE, LOG_PROC)
SELECT PORTFOY_NO, SASE_NO, 3, GETDATE(), 0 FROM deleted
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_ASATIS_INSERT]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_ASATIS_INSERT]
GO
CREATE TRIGGER TRG_ASATIS_INSERT ON ASATIS FOR INSERT
AS
SET NOCOUNT ON
INSERT INTO LOG_ASATIS (SATIS_NO, LOG_STATE, LOG_DATE, LOG_PROC) SELECT SATIS_NO, 1, GETDATE(), 0 FROM inserted
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_ASATIS_UPDATE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_ASATIS_UPDATE]
GO
CREATE TRIGGER TRG_ASATIS_UPDATE ON ASATIS FOR UPDATE
AS
SET NOCOUNT ON
INSERT INTO LOG_ASATIS (SATIS_NO, LOG_STATE, LOG_DATE, LOG_PROC) SELECT SATIS_NO, 2, GETDATE(), 0 FROM inserted
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_ASATIS_DELETE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_ASATIS_DELETE]
GO
CREATE TRIGGER TRG_ASATIS_DELETE ON ASATIS FOR DELETE
AS
SET NOCOUNT ON
INSERT INTO LOG_ASATIS (SATIS_NO, LOG_STATE, LOG_DATE, LOG_PROC) SELECT SATIS_NO, 3, GETDATE(), 0 FROM deleted
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_AALIS_INSERT]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_AALIS_INSERT]
GO
CREATE TRIGGER TRG_AALIS_INSERT ON AALIS FOR INSERT
AS
SET NOCOUNT ON
INSERT INTO LOG_AALIS (ALIS_NO, SASE_NO, LOG_STATE, LOG_DATE, LOG_PROC) SELECT ALIS_NO, SASE_NO, 1, GETDATE(), 0 FROM inserted
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_AALIS_DELETE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_AALIS_DELETE]
GO
CREATE TRIGGER TRG_AALIS_DELETE ON AALIS FOR DELETE
AS
SET NOCOUNT ON
INSERT INTO LOG_AALIS (ALIS_NO, SASE_NO, LOG_STATE, LOG_DATE, LOG_PROC) SELECT ALIS_NO, SASE_NO, 3, GETDATE(), 0 FROM deleted
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_ISEMRI_KAPAT]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_ISEMRI_KAPAT]
GO
-- A work order is logged when it is closed.
CREATE TRIGGER TRG_ISEMRI_KAPAT ON ISEMRI FOR UPDATE
AS
SET NOCOUNT ON
INSERT INTO LOG_ISEMRI (IE_NO, LOG_STATE, LOG_DATE, LOG_PROC)
SELECT I.IE_NO, 2, GETDATE(), 0
FROM inserted I JOIN deleted D ON D.IE_NO = I.IE_NO
WHERE I.KAPANDI = 'E' AND ISNULL(D.KAPANDI, '') <> 'E'
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_CARI_UPDATE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_CARI_UPDATE]
GO
CREATE TRIGGER TRG_CARI_UPDATE ON CARI FOR UPDATE
AS
SET NOCOUNT ON
INSERT INTO LOG_CARI (CARI_KOD, LOG_STATE, LOG_DATE, LOG_PROC) SELECT CARI_KOD, 2, GETDATE(), 0 FROM inserted
GO
-- Marker 5: sales logged as new but already transferred are sent again.
IF NOT EXISTS (SELECT * FROM GUNCEL WHERE ID = 5 AND STATU = 1)
BEGIN
  UPDATE LOG_ASATIS SET LOG_PROC = 0 WHERE LOG_PROC = 1 AND LOG_STATE = 1
  IF EXISTS (SELECT * FROM GUNCEL WHERE ID = 5)
    UPDATE GUNCEL SET STATU = 1 WHERE ID = 5
  ELSE
    INSERT INTO GUNCEL (ID, STATU) VALUES (5, 1)
END
