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
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IEMTRX]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IEMTRX] (
	[TIP] [char] (1) NOT NULL ,
	[MUSTERI] [tinyint] NULL ,
	[GARANTI] [tinyint] NULL ,
	[IC] [tinyint] NULL ,
	[SIGORTA] [tinyint] NULL ,
	[KAMPANYA] [tinyint] NULL ,
	[DIGER] [tinyint] NULL
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[PMHAVUZ]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[PMHAVUZ] (
	[PM_NO] [float] NOT NULL ,
	[PM_ADI] [varchar] (45) NULL ,
	[PM_ADRES] [varchar] (60) NULL ,
	[PM_SEMT] [varchar] (20) NULL ,
	[PM_IL] [varchar] (20) NULL ,
	[PM_TEL1] [varchar] (17) NULL ,
	[PM_TEL2] [varchar] (17) NULL ,
	[PM_ARC_MODEL] [varchar] (15) NULL ,
	[KAYNAK] [char] (1) NULL ,
	[TARIH] [datetime] NULL ,
	CONSTRAINT [PK_PMHAVUZ] PRIMARY KEY CLUSTERED ([PM_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[ANKET]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[ANKET] (
	[ANKET_ID] [int] NOT NULL ,
	[ADI] [varchar] (60) NULL ,
	[ANKET_TIP] [char] (1) NULL ,
	[BAS_TRH] [datetime] NULL ,
	[BIT_TRH] [datetime] NULL ,
	[AKTIF] [char] (1) CONSTRAINT [DF_ANKET_AKTIF] DEFAULT ('E') NULL ,
	CONSTRAINT [PK_ANKET] PRIMARY KEY CLUSTERED ([ANKET_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[ANKETSORU]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[ANKETSORU] (
	[ANKET_ID] [int] NOT NULL ,
	[SORU_NO] [smallint] NOT NULL ,
	[SORU] [varchar] (255) NULL ,
	[CEVAP_TIP] [char] (1) NULL ,
	CONSTRAINT [PK_ANKETSORU] PRIMARY KEY CLUSTERED ([ANKET_ID], [SORU_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[ANKETSECENEK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[ANKETSECENEK] (
	[ANKET_ID] [int] NOT NULL ,
	[SORU_NO] [smallint] NOT NULL ,
	[SECENEK_NO] [smallint] NOT NULL ,
	[SECENEK] [varchar] (100) NULL ,
	[PUAN] [smallint] NULL ,
	CONSTRAINT [PK_ANKETSECENEK] PRIMARY KEY CLUSTERED ([ANKET_ID], [SORU_NO], [SECENEK_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[STRCEVAP]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[STRCEVAP] (
	[RAP_NO] [int] NOT NULL ,
	[SORU_NO] [smallint] NOT NULL ,
	[SECENEK_NO] [smallint] NULL ,
	[CEVAP] [varchar] (255) NULL ,
	CONSTRAINT [PK_STRCEVAP] PRIMARY KEY CLUSTERED ([RAP_NO], [SORU_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SRRCEVAP]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[SRRCEVAP] (
	[RAP_NO] [int] NOT NULL ,
	[SORU_NO] [smallint] NOT NULL ,
	[SECENEK_NO] [smallint] NULL ,
	[CEVAP] [varchar] (255) NULL ,
	CONSTRAINT [PK_SRRCEVAP] PRIMARY KEY CLUSTERED ([RAP_NO], [SORU_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[OEMPARAM]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[OEMPARAM] (
	[ID] [tinyint] NOT NULL ,
	[BAYI_KOD] [varchar] (11) NULL ,
	[SUNUCU] [varchar] (100) NULL ,
	[KULLANICI] [varchar] (30) NULL ,
	[SON_AKTARIM] [datetime] NULL ,
	CONSTRAINT [PK_OEMPARAM] PRIMARY KEY CLUSTERED ([ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[OEMAKTARIM]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[OEMAKTARIM] (
	[AKTARIM_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[TARIH] [datetime] CONSTRAINT [DF_OEMAKTARIM_TARIH] DEFAULT (getdate()) NULL ,
	[TABLO] [varchar] (30) NULL ,
	[KAYIT_SAY] [int] CONSTRAINT [DF_OEMAKTARIM_KAYIT_SAY] DEFAULT (0) NULL ,
	[DURUM] [char] (1) NULL ,
	[HATA] [varchar] (255) NULL ,
	CONSTRAINT [PK_OEMAKTARIM] PRIMARY KEY CLUSTERED ([AKTARIM_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[GARTALEP]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[GARTALEP] (
	[TALEP_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[IE_NO] [float] NULL ,
	[SASE_NO] [varchar] (17) NULL ,
	[KM] [float] NULL ,
	[ARIZA] [varchar] (255) NULL ,
	[DURUM] [char] (1) CONSTRAINT [DF_GARTALEP_DURUM] DEFAULT ('A') NULL ,
	[TUTAR] [float] CONSTRAINT [DF_GARTALEP_TUTAR] DEFAULT (0) NULL ,
	CONSTRAINT [PK_GARTALEP] PRIMARY KEY CLUSTERED ([TALEP_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[GARTALEPAYR]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[GARTALEPAYR] (
	[TALEP_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[STOK_KOD_NO] [varchar] (25) NULL ,
	[MIKTAR] [float] NULL ,
	[ISCILIK_KOD] [varchar] (15) NULL ,
	[SURE] [float] NULL ,
	[TUTAR] [float] NULL ,
	CONSTRAINT [PK_GARTALEPAYR] PRIMARY KEY CLUSTERED ([TALEP_NO], [SIRA_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[KAMPARAC]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[KAMPARAC] (
	[KAMP_KOD] [varchar] (15) NOT NULL ,
	[SASE_NO] [varchar] (17) NOT NULL ,
	[YAPILDI] [char] (1) CONSTRAINT [DF_KAMPARAC_YAPILDI] DEFAULT ('H') NULL ,
	[IE_NO] [float] NULL ,
	[YAPILIS_TRH] [datetime] NULL ,
	CONSTRAINT [PK_KAMPARAC] PRIMARY KEY CLUSTERED ([KAMP_KOD], [SASE_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[RANDEVUTALEP]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[RANDEVUTALEP] (
	[TALEP_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[TARIH] [datetime] CONSTRAINT [DF_RANDEVUTALEP_TARIH] DEFAULT (getdate()) NULL ,
	[PLAKA] [varchar] (12) NULL ,
	[AD_SOYAD] [varchar] (60) NULL ,
	[TEL] [varchar] (17) NULL ,
	[ISTENEN_TRH] [datetime] NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	[DURUM] [char] (1) CONSTRAINT [DF_RANDEVUTALEP_DURUM] DEFAULT ('B') NULL ,
	CONSTRAINT [PK_RANDEVUTALEP] PRIMARY KEY CLUSTERED ([TALEP_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SIKAYETTIP]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[SIKAYETTIP] (
	[TIP_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (60) NULL ,
	CONSTRAINT [PK_SIKAYETTIP] PRIMARY KEY CLUSTERED ([TIP_KOD])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SIKAYET]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[SIKAYET] (
	[SIKAYET_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[TIP_KOD] [varchar] (11) NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	[SONUC] [varchar] (255) NULL ,
	[KAPANIS_TRH] [datetime] NULL ,
	CONSTRAINT [PK_SIKAYET] PRIMARY KEY CLUSTERED ([SIKAYET_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[BAYIPERFORM]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[BAYIPERFORM] (
	[YIL] [smallint] NOT NULL ,
	[AY] [tinyint] NOT NULL ,
	[ARAC_SATIS] [int] CONSTRAINT [DF_BAYIPERFORM_ARAC_SATIS] DEFAULT (0) NULL ,
	[IE_SAY] [int] CONSTRAINT [DF_BAYIPERFORM_IE_SAY] DEFAULT (0) NULL ,
	[PARCA_CIRO] [float] CONSTRAINT [DF_BAYIPERFORM_PARCA_CIRO] DEFAULT (0) NULL ,
	[MEMNUNIYET] [float] NULL ,
	CONSTRAINT [PK_BAYIPERFORM] PRIMARY KEY CLUSTERED ([YIL], [AY])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[ARACGARANTI]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[ARACGARANTI] (
	[SASE_NO] [varchar] (17) NOT NULL ,
	[BAS_TRH] [datetime] NULL ,
	[BIT_TRH] [datetime] NULL ,
	[KM_SINIR] [float] NULL ,
	[UZATMA_BIT_TRH] [datetime] NULL ,
	CONSTRAINT [PK_ARACGARANTI] PRIMARY KEY CLUSTERED ([SASE_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[YOLYARDIM]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[YOLYARDIM] (
	[YARDIM_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[TARIH] [datetime] NULL ,
	[PLAKA] [varchar] (12) NULL ,
	[SASE_NO] [varchar] (17) NULL ,
	[KONUM] [varchar] (100) NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	[DURUM] [char] (1) NULL ,
	CONSTRAINT [PK_YOLYARDIM] PRIMARY KEY CLUSTERED ([YARDIM_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[MUSTERIIZIN]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[MUSTERIIZIN] (
	[CARI_KOD] [varchar] (11) NOT NULL ,
	[SMS] [char] (1) CONSTRAINT [DF_MUSTERIIZIN_SMS] DEFAULT ('H') NULL ,
	[EMAIL] [char] (1) CONSTRAINT [DF_MUSTERIIZIN_EMAIL] DEFAULT ('H') NULL ,
	[TEL] [char] (1) CONSTRAINT [DF_MUSTERIIZIN_TEL] DEFAULT ('H') NULL ,
	[TARIH] [datetime] NULL ,
	CONSTRAINT [PK_MUSTERIIZIN] PRIMARY KEY CLUSTERED ([CARI_KOD])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[OEMSIP]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[OEMSIP] (
	[SIP_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[SIP_TIP] [char] (1) NULL ,
	[DURUM] [char] (1) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	CONSTRAINT [PK_OEMSIP] PRIMARY KEY CLUSTERED ([SIP_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[OEMSIPAYR]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[OEMSIPAYR] (
	[SIP_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[STOK_KOD_NO] [varchar] (25) NULL ,
	[MIKTAR] [float] NULL ,
	[GELEN] [float] CONSTRAINT [DF_OEMSIPAYR_GELEN] DEFAULT (0) NULL ,
	CONSTRAINT [PK_OEMSIPAYR] PRIMARY KEY CLUSTERED ([SIP_NO], [SIRA_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysindexes where name = N'IX_LOG_ASATIS' and id = object_id(N'[dbo].[LOG_ASATIS]'))
CREATE INDEX [IX_LOG_ASATIS] ON [dbo].[LOG_ASATIS]([LOG_PROC], [LOG_DATE]) ON [PRIMARY]
GO
if not exists (select * from dbo.sysindexes where name = N'xWA_Sys_TIP_4F47C5E3' and id = object_id(N'[dbo].[IEMTRX]'))
CREATE INDEX [xWA_Sys_TIP_4F47C5E3] ON [dbo].[IEMTRX]([TIP]) ON [PRIMARY]
GO
IF NOT EXISTS (SELECT * FROM SIKAYETTIP WHERE TIP_KOD = 'SATIS')
  INSERT INTO SIKAYETTIP (TIP_KOD, ADI) VALUES ('SATIS', 'Satış süreci')
IF NOT EXISTS (SELECT * FROM SIKAYETTIP WHERE TIP_KOD = 'SERVIS')
  INSERT INTO SIKAYETTIP (TIP_KOD, ADI) VALUES ('SERVIS', 'Servis hizmeti')
IF NOT EXISTS (SELECT * FROM SIKAYETTIP WHERE TIP_KOD = 'PARCA')
  INSERT INTO SIKAYETTIP (TIP_KOD, ADI) VALUES ('PARCA', 'Yedek parça')
IF NOT EXISTS (SELECT * FROM SIKAYETTIP WHERE TIP_KOD = 'GARANTI')
  INSERT INTO SIKAYETTIP (TIP_KOD, ADI) VALUES ('GARANTI', 'Garanti işlemleri')
IF NOT EXISTS (SELECT * FROM SIKAYETTIP WHERE TIP_KOD = 'DIGER')
  INSERT INTO SIKAYETTIP (TIP_KOD, ADI) VALUES ('DIGER', 'Diğer')
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_NEW_STR]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_NEW_STR]
GO
-- A sales phone report of a survey: the report row and one empty answer
-- per question.
CREATE PROCEDURE SP_NEW_STR @SATIS_NO FLOAT, @ANKET_ID INT, @RAP_NO INT OUTPUT
AS
SET NOCOUNT ON
BEGIN TRANSACTION
INSERT INTO STTELRAP (SATIS_NO, TARIH) VALUES (@SATIS_NO, GETDATE())
SET @RAP_NO = SCOPE_IDENTITY()
INSERT INTO STRCEVAP (RAP_NO, SORU_NO) SELECT @RAP_NO, SORU_NO FROM ANKETSORU WHERE ANKET_ID = @ANKET_ID
COMMIT TRANSACTION
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_NEW_SRR]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_NEW_SRR]
GO
-- A service phone report of a survey, as SP_NEW_STR for a work order.
CREATE PROCEDURE SP_NEW_SRR @IE_NO FLOAT, @ANKET_ID INT, @RAP_NO INT OUTPUT
AS
SET NOCOUNT ON
BEGIN TRANSACTION
INSERT INTO SRTELRAP (IE_NO, TARIH) VALUES (@IE_NO, GETDATE())
SET @RAP_NO = SCOPE_IDENTITY()
INSERT INTO SRRCEVAP (RAP_NO, SORU_NO) SELECT @RAP_NO, SORU_NO FROM ANKETSORU WHERE ANKET_ID = @ANKET_ID
COMMIT TRANSACTION
