if not exists (select * from sysobjects where id = object_id(N'[dbo].[EXPERTSIGORTA]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[EXPERTSIGORTA] (
	[SIGORTA_KOD] [varchar] (11) NOT NULL ,
	[SIGORTA_ADI] [varchar] (60) NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[TEL1] [varchar] (17) NULL ,
	[EMAIL] [varchar] (150) NULL ,
	CONSTRAINT [PK_EXPERTSIGORTA] PRIMARY KEY CLUSTERED ([SIGORTA_KOD])
) ON [PRIMARY]

if not exists (select * from sysobjects where id = object_id(N'[dbo].[EXPERTEKSPER]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[EXPERTEKSPER] (
	[EKSPER_KOD] [varchar] (11) NOT NULL ,
	[EKSPER_ADI] [varchar] (45) NULL ,
	[SICIL_NO] [varchar] (15) NULL ,
	[TEL1] [varchar] (17) NULL ,
	[GSM] [varchar] (17) NULL ,
	[EMAIL] [varchar] (150) NULL ,
	CONSTRAINT [PK_EXPERTEKSPER] PRIMARY KEY CLUSTERED ([EKSPER_KOD])
) ON [PRIMARY]

if not exists (select * from sysobjects where id = object_id(N'[dbo].[EXPERTDOSYA]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[EXPERTDOSYA] (
	[DOSYA_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[IE_NO] [float] NULL ,
	[PLAKA] [varchar] (12) NULL ,
	[SIGORTA_KOD] [varchar] (11) NULL ,
	[EKSPER_KOD] [varchar] (11) NULL ,
	[HASAR_DOSYA_NO] [varchar] (30) NULL ,
	[POLICE_NO] [varchar] (30) NULL ,
	[KAZA_TRH] [datetime] NULL ,
	[IHBAR_TRH] [datetime] NULL ,
	[ONAY_TRH] [datetime] NULL ,
	[PARCA_TUTAR] [float] NULL ,
	[ISCILIK_TUTAR] [float] NULL ,
	[MUAFIYET] [float] NULL ,
	[DURUM] [char] (1) NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	CONSTRAINT [PK_EXPERTDOSYA] PRIMARY KEY CLUSTERED ([DOSYA_ID])
) ON [PRIMARY]

if not exists (select * from sysobjects where id = object_id(N'[dbo].[EXPERTEVRAKTIP]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[EXPERTEVRAKTIP] (
	[EVRAK_TIP] [varchar] (11) NOT NULL ,
	[EVRAK_ADI] [varchar] (60) NULL ,
	[ZORUNLU] [char] (1) NULL ,
	CONSTRAINT [PK_EXPERTEVRAKTIP] PRIMARY KEY CLUSTERED ([EVRAK_TIP])
) ON [PRIMARY]

if not exists (select * from sysobjects where id = object_id(N'[dbo].[EXPERTEVRAKLAR]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[EXPERTEVRAKLAR] (
	[EVRAK_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[DOSYA_ID] [int] NOT NULL ,
	[EVRAK_TIP] [varchar] (11) NULL ,
	[TESLIM_TRH] [datetime] NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	[RESIM] [image] NULL ,
	CONSTRAINT [PK_EXPERTEVRAKLAR] PRIMARY KEY CLUSTERED ([EVRAK_ID])
) ON [PRIMARY] TEXTIMAGE_ON [PRIMARY]

if not exists (select * from sysobjects where id = object_id(N'[dbo].[EXPERTNOT]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[EXPERTNOT] (
	[NOT_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[DOSYA_ID] [int] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[PER_KOD] [varchar] (11) NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	CONSTRAINT [PK_EXPERTNOT] PRIMARY KEY CLUSTERED ([NOT_ID])
) ON [PRIMARY]
