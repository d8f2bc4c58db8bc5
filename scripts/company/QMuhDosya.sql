CREATE TABLE [dbo].[EKIM] (
	[EKIM_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[FIRMA_ADI] [varchar] (255) NULL ,
	[ADR1] [varchar] (20) NULL ,
	[ADR2] [varchar] (20) NULL ,
	[ADR3] [varchar] (20) NULL ,
	[TLF] [varchar] (11) NULL ,
	[FAKS] [varchar] (11) NULL ,
	[VERGI_DAIRE] [varchar] (20) NULL ,
	[VERGI_NO] [varchar] (15) NULL ,
	[SICIL_NO] [varchar] (15) NULL ,
	[DONEM_BAS] [datetime] NULL ,
	[DONEM_BIT] [datetime] NULL ,
	[YETKILI] [varchar] (35) NULL ,
	[UNVAN2] [varchar] (35) NULL ,
	[ILCE] [varchar] (20) NULL ,
	[IL] [varchar] (20) NULL ,
	[POSTA_KOD] [varchar] (5) NULL ,
	[EMAIL] [varchar] (50) NULL ,
	[ACIKLAMA] [varchar] (100) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[BILPASIF] (
	[SIRA] [smallint] NOT NULL ,
	[ADI] [varchar] (60) NULL ,
	[TUTAR1] [float] CONSTRAINT [DF_BILPASIF_TUTAR1] DEFAULT (0) NULL ,
	[TUTAR2] [float] CONSTRAINT [DF_BILPASIF_TUTAR2] DEFAULT (0) NULL ,
	[KEBIR1] [smallint] NULL ,
	[KEBIR2] [smallint] NULL ,
	CONSTRAINT [PK_BILPASIF] PRIMARY KEY CLUSTERED ([SIRA])
) ON [PRIMARY]

CREATE TABLE [dbo].[BILAKTIF] (
	[SIRA] [smallint] NOT NULL ,
	[ADI] [varchar] (60) NULL ,
	[TUTAR1] [float] CONSTRAINT [DF_BILAKTIF_TUTAR1] DEFAULT (0) NULL ,
	[TUTAR2] [float] CONSTRAINT [DF_BILAKTIF_TUTAR2] DEFAULT (0) NULL ,
	[KEBIR1] [smallint] NULL ,
	[KEBIR2] [smallint] NULL ,
	CONSTRAINT [PK_BILAKTIF] PRIMARY KEY CLUSTERED ([SIRA])
) ON [PRIMARY]

CREATE TABLE [dbo].[BILANCO] (
	[NO] [smallint] NOT NULL ,
	[BASLIK] [varchar] (60) NULL ,
	[DEGER] [varchar] (60) NULL ,
	CONSTRAINT [PK_BILANCO] PRIMARY KEY CLUSTERED ([NO])
) ON [PRIMARY]

CREATE TABLE [dbo].[FIS] (
	[FIS_NO] [float] NOT NULL ,
	[FIS_TIP] [char] (1) NOT NULL ,
	[TARIH] [datetime] NOT NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[BORC_TOP] [float] CONSTRAINT [DF_FIS_BORC_TOP] DEFAULT (0) NULL ,
	[ALACAK_TOP] [float] CONSTRAINT [DF_FIS_ALACAK_TOP] DEFAULT (0) NULL ,
	[YEVMIYE_NO] [float] NULL ,
	[KAYNAK] [char] (1) NULL ,
	[USER_NAME] [varchar] (30) NULL ,
	CONSTRAINT [PK_FIS] PRIMARY KEY CLUSTERED ([FIS_NO], [FIS_TIP], [TARIH])
) ON [PRIMARY]

CREATE TABLE [dbo].[FISAYR] (
	[FIS_NO] [float] NOT NULL ,
	[FIS_TIP] [char] (1) NOT NULL ,
	[SIRA_NO] [int] NOT NULL ,
	[HSPKODU] [varchar] (30) NULL ,
	[MUAVIN] [varchar] (8) NULL ,
	[TALI] [varchar] (8) NULL ,
	[DETAY] [varchar] (8) NULL ,
	[AY] [tinyint] NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[BORC] [float] CONSTRAINT [DF_FISAYR_BORC] DEFAULT (0) NULL ,
	[ALACAK] [float] CONSTRAINT [DF_FISAYR_ALACAK] DEFAULT (0) NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[DOVIZ_TUTAR] [float] NULL ,
	[EVRAK_NO] [varchar] (15) NULL ,
	[EVRAK_TRH] [datetime] NULL ,
	[MASRAFM_KOD] [varchar] (15) NULL ,
	CONSTRAINT [PK_FISAYR] PRIMARY KEY CLUSTERED ([FIS_NO], [FIS_TIP], [SIRA_NO])
) ON [PRIMARY]

CREATE TABLE [dbo].[GELIR] (
	[NO] [smallint] NOT NULL ,
	[ADI] [varchar] (60) NULL ,
	[HKOD1] [varchar] (30) NULL ,
	[HKOD2] [varchar] (30) NULL ,
	[TUTAR] [float] NULL ,
	CONSTRAINT [PK_GELIR] PRIMARY KEY CLUSTERED ([NO])
) ON [PRIMARY]

CREATE TABLE [dbo].[HAZIRACK] (
	[NO] [smallint] NOT NULL ,
	[ADI] [varchar] (60) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	CONSTRAINT [PK_HAZIRACK] PRIMARY KEY CLUSTERED ([NO])
) ON [PRIMARY]

CREATE TABLE [dbo].[HSPLAN] (
	[HKOD] [varchar] (30) NOT NULL ,
	[HESAP_ADI] [varchar] (79) NULL ,
	[HSINIF] [smallint] NULL ,
	[HGRUBU] [smallint] NULL ,
	[KEBIR] [smallint] NULL ,
	[MUAVIN] [varchar] (8) NULL ,
	[TALI] [varchar] (8) NULL ,
	[DETAY] [varchar] (8) NULL ,
	[BAKIYETIP] [varchar] (1) NULL ,
	[BILANCOTIP] [varchar] (1) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[MASRAFM_KOD] [varchar] (15) NULL ,
	[KURFHSP_KOD] [varchar] (30) NULL ,
	[BIRIM] [varchar] (5) NULL ,
	[DEP1] [float] NULL ,
	CONSTRAINT [PK_HSPLAN] PRIMARY KEY CLUSTERED ([HKOD])
) ON [PRIMARY]

CREATE TABLE [dbo].[MASRAFMR] (
	[MASRAFM_KOD] [varchar] (15) NOT NULL ,
	[ADI] [varchar] (40) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	CONSTRAINT [PK_MASRAFMR] PRIMARY KEY CLUSTERED ([MASRAFM_KOD])
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWFIS] (
	[ID] [smallint] NULL ,
	[YENINO] [float] NULL ,
	[TAHSILNO1] [float] NULL ,
	[MAHSUPNO1] [float] NULL ,
	[TEDIYENO1] [float] NULL ,
	[ORTAK_NO] [float] NULL ,
	[OZEL1] [float] NULL ,
	[TIP] [varchar] (1) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[PARAMETRE] (
	[ID] [smallint] NULL ,
	[SEVIYE] [varchar] (1) NULL ,
	[MUAVIN_HANE] [smallint] NULL ,
	[TALI_HANE] [smallint] NULL ,
	[DETAY_HANE] [smallint] NULL ,
	[AB7] [varchar] (1) NULL ,
	[AYRAC] [varchar] (1) NULL ,
	[ALFADURUM] [varchar] (1) NULL ,
	[CALIS_AY_KONT] [smallint] NULL ,
	[DONEM_BAS] [datetime] NULL ,
	[DONEM_BIT] [datetime] NULL ,
	[KASA_HSP] [varchar] (30) NULL ,
	[KDV_HSP] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[PROSES] (
	[PROSES_NO] [int] NOT NULL ,
	[ADI] [varchar] (40) NULL ,
	[TARIH] [datetime] NULL ,
	[DURUM] [char] (1) NULL ,
	CONSTRAINT [PK_PROSES] PRIMARY KEY CLUSTERED ([PROSES_NO])
) ON [PRIMARY]

CREATE TABLE [dbo].[PROSESM] (
	[PROSES_NO] [int] NOT NULL ,
	[SIRA] [smallint] NOT NULL ,
	[HKOD] [varchar] (30) NULL ,
	[ORAN] [float] NULL ,
	CONSTRAINT [PK_PROSESM] PRIMARY KEY CLUSTERED ([PROSES_NO], [SIRA])
) ON [PRIMARY]

CREATE INDEX [PROSESM_HKOD] ON [dbo].[PROSESM]([HKOD]) ON [PRIMARY]

CREATE TABLE [dbo].[SATMAL] (
	[NUMARA] [smallint] NOT NULL ,
	[BAS] [varchar] (5) NULL ,
	[ADI] [varchar] (60) NULL ,
	[DURUM] [varchar] (1) NULL ,
	[KEBIR1] [smallint] NULL ,
	[NUM1] [smallint] NULL ,
	[NUM2] [smallint] NULL ,
	[NUM3] [smallint] NULL ,
	[NUM4] [smallint] NULL ,
	[TUTAR] [float] NULL ,
	CONSTRAINT [PK_SATMAL] PRIMARY KEY CLUSTERED ([NUMARA])
) ON [PRIMARY]

CREATE TABLE [dbo].[USERK] (
	[USER_NO] [varchar] (11) NOT NULL ,
	[HAKLAR] [varchar] (10) NULL ,
	[ACIKLAMA] [varchar] (40) NULL ,
	CONSTRAINT [PK_USERK] PRIMARY KEY CLUSTERED ([USER_NO])
) ON [PRIMARY]

CREATE TABLE [dbo].[GELGIDA] (
	[SIRAKOD] [varchar] (10) NOT NULL ,
	[MUHKOD] [varchar] (30) NOT NULL ,
	[SAYI] [smallint] NULL ,
	CONSTRAINT [PK_GELGIDA] PRIMARY KEY CLUSTERED ([SIRAKOD], [MUHKOD])
) ON [PRIMARY]

CREATE TABLE [dbo].[GELGIDM] (
	[SIRAKOD] [varchar] (10) NOT NULL ,
	[ACIKLAMA] [varchar] (60) NULL ,
	[SINIF] [varchar] (2) NULL ,
	[UGRUP] [varchar] (10) NULL ,
	[AGRUP] [varchar] (10) NULL ,
	[ANA] [varchar] (2) NULL ,
	[TUR] [varchar] (1) NULL ,
	[TIP] [varchar] (1) NULL ,
	[SEVIYE] [varchar] (1) NULL ,
	CONSTRAINT [PK_GELGIDM] PRIMARY KEY CLUSTERED ([SIRAKOD])
) ON [PRIMARY]

CREATE TABLE [dbo].[FISRP] (
	[RP_NO] [int] NOT NULL ,
	[ADI] [varchar] (40) NULL ,
	[FIS_TIP] [char] (1) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	CONSTRAINT [PK_FISRP] PRIMARY KEY CLUSTERED ([RP_NO])
) ON [PRIMARY]

CREATE TABLE [dbo].[FISRPAYR] (
	[RP_NO] [int] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[HKOD] [varchar] (30) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[BORC] [float] NULL ,
	[ALACAK] [float] NULL ,
	CONSTRAINT [PK_FISRPAYR] PRIMARY KEY CLUSTERED ([RP_NO], [SIRA_NO])
) ON [PRIMARY]

CREATE INDEX [FISRPAYR_HKOD] ON [dbo].[FISRPAYR]([HKOD]) ON [PRIMARY]

