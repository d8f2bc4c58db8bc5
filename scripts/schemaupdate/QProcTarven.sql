-- Written by generate_update_scripts.py from source/; change it there.
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TARVENPARAM]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[TARVENPARAM] (
	[ID] [tinyint] NOT NULL ,
	[BAYI_KOD] [varchar] (11) NULL ,
	[FYT_KUR] [varchar] (5) NULL ,
	[ISK_ORAN] [float] CONSTRAINT [DF_TARVENPARAM_ISK_ORAN] DEFAULT (0) NULL ,
	[SON_FYT_TRH] [datetime] NULL ,
	CONSTRAINT [PK_TARVENPARAM] PRIMARY KEY CLUSTERED ([ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TARVENSTOK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[TARVENSTOK] (
	[STOK_KOD_NO] [varchar] (25) NOT NULL ,
	[STOK_ADI] [varchar] (60) NULL ,
	[GRUP_KOD] [varchar] (11) NULL ,
	[BIRIM] [varchar] (5) NULL ,
	[KDV_ORAN] [float] NULL ,
	[LISTE_FYT] [float] NULL ,
	[FYT_KUR] [varchar] (5) NULL ,
	[GUNCELLEME] [datetime] NULL ,
	CONSTRAINT [PK_TARVENSTOK] PRIMARY KEY CLUSTERED ([STOK_KOD_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TARVENFYT]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[TARVENFYT] (
	[FYT_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[STOK_KOD_NO] [varchar] (25) NULL ,
	[TARIH] [datetime] NULL ,
	[ESKI_FYT] [float] NULL ,
	[YENI_FYT] [float] NULL ,
	[FYT_KUR] [varchar] (5) NULL ,
	CONSTRAINT [PK_TARVENFYT] PRIMARY KEY CLUSTERED ([FYT_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[KCR]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[KCR] (
	[CARI_KOD] [varchar] (11) NOT NULL ,
	[TARVEN_KOD] [varchar] (15) NULL ,
	[KREDI_LIMIT] [float] CONSTRAINT [DF_KCR_KREDI_LIMIT] DEFAULT (0) NULL ,
	[VADE_GUN] [smallint] CONSTRAINT [DF_KCR_VADE_GUN] DEFAULT (0) NULL ,
	[GUNCELLEME] [datetime] NULL ,
	CONSTRAINT [PK_KCR] PRIMARY KEY CLUSTERED ([CARI_KOD])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TARVENSIP]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[TARVENSIP] (
	[SIP_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[DURUM] [char] (1) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	CONSTRAINT [PK_TARVENSIP] PRIMARY KEY CLUSTERED ([SIP_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TARVENSIPAYR]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[TARVENSIPAYR] (
	[SIP_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[STOK_KOD_NO] [varchar] (25) NULL ,
	[MIKTAR] [float] NULL ,
	[FIYAT] [float] NULL ,
	CONSTRAINT [PK_TARVENSIPAYR] PRIMARY KEY CLUSTERED ([SIP_NO], [SIRA_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TARVENAKTARIM]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[TARVENAKTARIM] (
	[AKTARIM_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[TARIH] [datetime] CONSTRAINT [DF_TARVENAKTARIM_TARIH] DEFAULT (getdate()) NULL ,
	[DOSYA] [varchar] (100) NULL ,
	[KAYIT_SAY] [int] CONSTRAINT [DF_TARVENAKTARIM_KAYIT_SAY] DEFAULT (0) NULL ,
	[HATA_SAY] [int] CONSTRAINT [DF_TARVENAKTARIM_HATA_SAY] DEFAULT (0) NULL ,
	CONSTRAINT [PK_TARVENAKTARIM] PRIMARY KEY CLUSTERED ([AKTARIM_ID])
) ON [PRIMARY]
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_STOKINSERT]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_STOKINSERT]
GO
-- Adds a stock card, or updates the given fields of an existing one.
CREATE PROCEDURE SP_STOKINSERT
  @STOK_KOD_NO VARCHAR(25), @STOK_ADI_TR VARCHAR(40), @GRUP_KOD VARCHAR(11) = NULL, @BIRIM VARCHAR(5) = NULL,
  @KDV_ORAN FLOAT = NULL, @ALIS_FYT FLOAT = NULL, @SATIS_FYT FLOAT = NULL, @FYT_KUR VARCHAR(5) = NULL
AS
SET NOCOUNT ON
IF EXISTS (SELECT * FROM STOK WHERE STOK_KOD_NO = @STOK_KOD_NO)
  UPDATE STOK SET STOK_ADI_TR = ISNULL(@STOK_ADI_TR, STOK_ADI_TR), GRUP_KOD = ISNULL(@GRUP_KOD, GRUP_KOD),
         BIRIM = ISNULL(@BIRIM, BIRIM), KDV_ORAN = ISNULL(@KDV_ORAN, KDV_ORAN), ALIS_FYT = ISNULL(@ALIS_FYT, ALIS_FYT),
         SATIS_FYT = ISNULL(@SATIS_FYT, SATIS_FYT), FYT_KUR = ISNULL(@FYT_KUR, FYT_KUR)
  WHERE STOK_KOD_NO = @STOK_KOD_NO
ELSE
  INSERT INTO STOK (STOK_KOD_NO, STOK_ADI_TR, GRUP_KOD, BIRIM, KDV_ORAN, ALIS_FYT, SATIS_FYT, FYT_KUR, KAYNAK)
  VALUES (@STOK_KOD_NO, @STOK_ADI_TR, @GRUP_KOD, @BIRIM, @KDV_ORAN, @ALIS_FYT, @SATIS_FYT, @FYT_KUR, 'D')
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_SET_STOKFYT]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_SET_STOKFYT]
GO
-- A new list price of a part: kept in the price history, set in the
-- distributor's list and as the card's sales price.
CREATE PROCEDURE SP_SET_STOKFYT @STOK_KOD_NO VARCHAR(25), @LISTE_FYT FLOAT, @FYT_KUR VARCHAR(5) = NULL
AS
SET NOCOUNT ON
BEGIN TRANSACTION
INSERT INTO TARVENFYT (STOK_KOD_NO, TARIH, ESKI_FYT, YENI_FYT, FYT_KUR)
SELECT @STOK_KOD_NO, GETDATE(), (SELECT LISTE_FYT FROM TARVENSTOK WHERE STOK_KOD_NO = @STOK_KOD_NO), @LISTE_FYT, @FYT_KUR
UPDATE TARVENSTOK SET LISTE_FYT = @LISTE_FYT, FYT_KUR = ISNULL(@FYT_KUR, FYT_KUR), GUNCELLEME = GETDATE()
WHERE STOK_KOD_NO = @STOK_KOD_NO
UPDATE STOK SET SATIS_FYT = @LISTE_FYT, FYT_KUR = ISNULL(@FYT_KUR, FYT_KUR) WHERE STOK_KOD_NO = @STOK_KOD_NO
COMMIT TRANSACTION
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_KCR_INSUPD]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_KCR_INSUPD]
GO
-- Writes the distributor's credit terms of a customer.
CREATE PROCEDURE SP_KCR_INSUPD @CARI_KOD VARCHAR(11), @TARVEN_KOD VARCHAR(15), @KREDI_LIMIT FLOAT, @VADE_GUN SMALLINT
AS
SET NOCOUNT ON
IF EXISTS (SELECT * FROM KCR WHERE CARI_KOD = @CARI_KOD)
  UPDATE KCR SET TARVEN_KOD = @TARVEN_KOD, KREDI_LIMIT = @KREDI_LIMIT, VADE_GUN = @VADE_GUN, GUNCELLEME = GETDATE()
  WHERE CARI_KOD = @CARI_KOD
ELSE
  INSERT INTO KCR (CARI_KOD, TARVEN_KOD, KREDI_LIMIT, VADE_GUN, GUNCELLEME)
  VALUES (@CARI_KOD, @TARVEN_KOD, @KREDI_LIMIT, @VADE_GUN, GETDATE())
