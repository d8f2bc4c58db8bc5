-- Written by generate_update_scripts.py from source/; change it there.
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_ARAC]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_ARAC] (
	[ARAC_ID] [float] NOT NULL ,
	[PLAKA] [varchar] (12) NULL ,
	[SASE_NO] [varchar] (17) NULL ,
	[MOTOR_NO] [varchar] (15) NULL ,
	[MARKA] [varchar] (20) NULL ,
	[ARC_MODEL_KODU] [varchar] (15) NULL ,
	[MODEL_ADI] [varchar] (50) NULL ,
	[MODEL_YILI] [smallint] NULL ,
	[RENK_KOD] [varchar] (11) NULL ,
	[KM] [float] CONSTRAINT [DF_IKI_ARAC_KM] DEFAULT (0) NULL ,
	[YAKIT] [char] (1) NULL ,
	[VITES] [char] (1) NULL ,
	[DURUM] [char] (1) CONSTRAINT [DF_IKI_ARAC_DURUM] DEFAULT ('S') NULL ,
	[ALIS_ID] [float] NULL ,
	[SATIS_ID] [float] NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	[KAYIT_TRH] [datetime] NULL ,
	[KAYIT_USR] [varchar] (11) NULL ,
	CONSTRAINT [PK_IKI_ARAC] PRIMARY KEY CLUSTERED ([ARAC_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_AALIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_AALIS] (
	[ALIS_ID] [float] NOT NULL ,
	[ARAC_ID] [float] NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[PLAKA] [varchar] (12) NULL ,
	[ALIS_FYT] [float] CONSTRAINT [DF_IKI_AALIS_ALIS_FYT] DEFAULT (0) NULL ,
	[KDV_ORAN] [float] NULL ,
	[KDV_TUTARI] [float] CONSTRAINT [DF_IKI_AALIS_KDV_TUTARI] DEFAULT (0) NULL ,
	[MASRAF] [float] CONSTRAINT [DF_IKI_AALIS_MASRAF] DEFAULT (0) NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[KUR] [float] NULL ,
	[NET_TUTAR] [float] CONSTRAINT [DF_IKI_AALIS_NET_TUTAR] DEFAULT (0) NULL ,
	[BELGE_NO] [varchar] (15) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[USER_NAME] [varchar] (30) NULL ,
	CONSTRAINT [PK_IKI_AALIS] PRIMARY KEY CLUSTERED ([ALIS_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_SATIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_SATIS] (
	[SATIS_ID] [float] NOT NULL ,
	[ARAC_ID] [float] NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[PLAKA] [varchar] (12) NULL ,
	[SATIS_FYT] [float] CONSTRAINT [DF_IKI_SATIS_SATIS_FYT] DEFAULT (0) NULL ,
	[KDV_ORAN] [float] NULL ,
	[KDV_TUTARI] [float] CONSTRAINT [DF_IKI_SATIS_KDV_TUTARI] DEFAULT (0) NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[KUR] [float] NULL ,
	[NET_TUTAR] [float] CONSTRAINT [DF_IKI_SATIS_NET_TUTAR] DEFAULT (0) NULL ,
	[FATURA_NO] [varchar] (15) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[USER_NAME] [varchar] (30) NULL ,
	CONSTRAINT [PK_IKI_SATIS] PRIMARY KEY CLUSTERED ([SATIS_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_MASRAF]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_MASRAF] (
	[MASRAF_ID] [float] NOT NULL ,
	[ARAC_ID] [float] NULL ,
	[TARIH] [datetime] NULL ,
	[MASRAF_TIP] [varchar] (11) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[TUTAR] [float] CONSTRAINT [DF_IKI_MASRAF_TUTAR] DEFAULT (0) NULL ,
	[KDV_TUTARI] [float] CONSTRAINT [DF_IKI_MASRAF_KDV_TUTARI] DEFAULT (0) NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[BELGE_NO] [varchar] (15) NULL ,
	CONSTRAINT [PK_IKI_MASRAF] PRIMARY KEY CLUSTERED ([MASRAF_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_RESIM]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_RESIM] (
	[RESIM_ID] [float] NOT NULL ,
	[ARAC_ID] [float] NULL ,
	[SIRA] [smallint] NULL ,
	[ACIKLAMA] [varchar] (60) NULL ,
	[RESIM] [image] NULL ,
	CONSTRAINT [PK_IKI_RESIM] PRIMARY KEY CLUSTERED ([RESIM_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_EXMAS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_EXMAS] (
	[EXPER_ID] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[PLAKA] [varchar] (12) NULL ,
	[EKSPER] [varchar] (35) NULL ,
	[KM] [float] NULL ,
	[SONUC] [varchar] (255) NULL ,
	CONSTRAINT [PK_IKI_EXMAS] PRIMARY KEY CLUSTERED ([EXPER_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_EXDET]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_EXDET] (
	[EXPER_ID] [float] NOT NULL ,
	[NO] [smallint] NOT NULL ,
	[DURUM] [char] (1) NULL ,
	[ACIKLAMA] [varchar] (60) NULL ,
	CONSTRAINT [PK_IKI_EXDET] PRIMARY KEY CLUSTERED ([EXPER_ID], [NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_PARAMETRELER]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_PARAMETRELER] (
	[ID] [tinyint] NOT NULL ,
	[MASRAF_MALIYET] [char] (1) CONSTRAINT [DF_IKI_PARAMETRELER_MASRAF_MALIYET] DEFAULT ('E') NULL ,
	[KDV_DAHIL] [char] (1) CONSTRAINT [DF_IKI_PARAMETRELER_KDV_DAHIL] DEFAULT ('H') NULL ,
	[VARSAYILAN_DOVIZ] [varchar] (5) NULL ,
	[STOK_HESAP] [varchar] (30) NULL ,
	[ALIS_HESAP] [varchar] (30) NULL ,
	[SATIS_HESAP] [varchar] (30) NULL ,
	CONSTRAINT [PK_IKI_PARAMETRELER] PRIMARY KEY CLUSTERED ([ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_NEW_ARAC]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_NEW_ARAC] (
	[ID] [tinyint] NOT NULL ,
	[YENINO_ARAC] [float] CONSTRAINT [DF_IKI_NEW_ARAC_YENINO_ARAC] DEFAULT (1) NULL ,
	[YENINO_ALIS] [float] CONSTRAINT [DF_IKI_NEW_ARAC_YENINO_ALIS] DEFAULT (1) NULL ,
	[YENINO_SATIS] [float] CONSTRAINT [DF_IKI_NEW_ARAC_YENINO_SATIS] DEFAULT (1) NULL ,
	[YENINO_MASRAF] [float] CONSTRAINT [DF_IKI_NEW_ARAC_YENINO_MASRAF] DEFAULT (1) NULL ,
	[YENINO_EXPER] [float] CONSTRAINT [DF_IKI_NEW_ARAC_YENINO_EXPER] DEFAULT (1) NULL ,
	CONSTRAINT [PK_IKI_NEW_ARAC] PRIMARY KEY CLUSTERED ([ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_MASRAFTIP]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_MASRAFTIP] (
	[MASRAF_TIP] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (40) NULL ,
	[MALIYETE_EKLE] [char] (1) CONSTRAINT [DF_IKI_MASRAFTIP_MALIYETE_EKLE] DEFAULT ('E') NULL ,
	[MUH_KOD] [varchar] (30) NULL ,
	CONSTRAINT [PK_IKI_MASRAFTIP] PRIMARY KEY CLUSTERED ([MASRAF_TIP])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_CARIHRK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_CARIHRK] (
	[HRK_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[ARAC_ID] [float] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[TARIH] [datetime] NULL ,
	[BELGE_TIP] [char] (1) NULL ,
	[BELGE_ID] [float] NULL ,
	[BORC] [float] CONSTRAINT [DF_IKI_CARIHRK_BORC] DEFAULT (0) NULL ,
	[ALACAK] [float] CONSTRAINT [DF_IKI_CARIHRK_ALACAK] DEFAULT (0) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	CONSTRAINT [PK_IKI_CARIHRK] PRIMARY KEY CLUSTERED ([HRK_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_ASATISM]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_ASATISM] (
	[SATIS_ID] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[ARAC_ID] [float] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[ALICI_ADI] [varchar] (60) NULL ,
	[TUTAR] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	CONSTRAINT [PK_IKI_ASATISM] PRIMARY KEY CLUSTERED ([SATIS_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_ARCALISM]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_ARCALISM] (
	[ALIS_ID] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[ARAC_ID] [float] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[SATICI_ADI] [varchar] (60) NULL ,
	[TUTAR] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	CONSTRAINT [PK_IKI_ARCALISM] PRIMARY KEY CLUSTERED ([ALIS_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_NOTER]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_NOTER] (
	[NOTER_ID] [int] NOT NULL ,
	[NOTER_ADI] [varchar] (65) NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	CONSTRAINT [PK_IKI_NOTER] PRIMARY KEY CLUSTERED ([NOTER_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_NOTER_DETAY]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_NOTER_DETAY] (
	[DETAY_ID] [float] NOT NULL ,
	[NOTER_ID] [int] NULL ,
	[TARIH] [datetime] NULL ,
	[YEVMIYE_NO] [varchar] (15) NULL ,
	[TUTAR] [float] NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	CONSTRAINT [PK_IKI_NOTER_DETAY] PRIMARY KEY CLUSTERED ([DETAY_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_CEZA]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_CEZA] (
	[CEZA_ID] [float] NOT NULL ,
	[PLAKA] [varchar] (12) NULL ,
	[CEZA_TRH] [datetime] NULL ,
	[TUTAR] [float] NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	CONSTRAINT [PK_IKI_CEZA] PRIMARY KEY CLUSTERED ([CEZA_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_ARAC_HRK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_ARAC_HRK] (
	[HRK_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[ARAC_ID] [float] NULL ,
	[TARIH] [datetime] NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	CONSTRAINT [PK_IKI_ARAC_HRK] PRIMARY KEY CLUSTERED ([HRK_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_MARKA]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_MARKA] (
	[MARKA_KOD] [varchar] (20) NOT NULL ,
	[MARKA_ADI] [varchar] (40) NULL ,
	CONSTRAINT [PK_IKI_MARKA] PRIMARY KEY CLUSTERED ([MARKA_KOD])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_MODEL]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_MODEL] (
	[MODEL_KOD] [varchar] (15) NOT NULL ,
	[MARKA_KOD] [varchar] (20) NULL ,
	[MODEL_ADI] [varchar] (50) NULL ,
	[KASA_TIP] [varchar] (15) NULL ,
	[YAKIT] [char] (1) NULL ,
	CONSTRAINT [PK_IKI_MODEL] PRIMARY KEY CLUSTERED ([MODEL_KOD])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_RENK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_RENK] (
	[RENK_KOD] [varchar] (11) NOT NULL ,
	[RENK_ADI] [varchar] (36) NULL ,
	CONSTRAINT [PK_IKI_RENK] PRIMARY KEY CLUSTERED ([RENK_KOD])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_KASKO]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_KASKO] (
	[KASKO_KODU] [varchar] (15) NOT NULL ,
	[YIL] [smallint] NOT NULL ,
	[MARKA] [varchar] (20) NULL ,
	[MODEL_ADI] [varchar] (50) NULL ,
	[DEGER] [float] NULL ,
	CONSTRAINT [PK_IKI_KASKO] PRIMARY KEY CLUSTERED ([KASKO_KODU], [YIL])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_HRKTIP]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_HRKTIP] (
	[HRK_TIP] [char] (1) NOT NULL ,
	[ADI] [varchar] (30) NULL ,
	CONSTRAINT [PK_IKI_HRKTIP] PRIMARY KEY CLUSTERED ([HRK_TIP])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_EVRAKTIP]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_EVRAKTIP] (
	[EVRAK_TIP] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (40) NULL ,
	[ZORUNLU] [char] (1) CONSTRAINT [DF_IKI_EVRAKTIP_ZORUNLU] DEFAULT ('H') NULL ,
	CONSTRAINT [PK_IKI_EVRAKTIP] PRIMARY KEY CLUSTERED ([EVRAK_TIP])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_EVRAK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_EVRAK] (
	[EVRAK_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[ARAC_ID] [float] NULL ,
	[EVRAK_TIP] [varchar] (11) NULL ,
	[TESLIM_TRH] [datetime] NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[RESIM] [image] NULL ,
	CONSTRAINT [PK_IKI_EVRAK] PRIMARY KEY CLUSTERED ([EVRAK_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_TAKAS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_TAKAS] (
	[TAKAS_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[ARAC_ID] [float] NULL ,
	[ASATIS_NO] [float] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[DEGER] [float] CONSTRAINT [DF_IKI_TAKAS_DEGER] DEFAULT (0) NULL ,
	[TARIH] [datetime] NULL ,
	CONSTRAINT [PK_IKI_TAKAS] PRIMARY KEY CLUSTERED ([TAKAS_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_KAPORA]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_KAPORA] (
	[KAPORA_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[ARAC_ID] [float] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[TARIH] [datetime] NULL ,
	[TUTAR] [float] CONSTRAINT [DF_IKI_KAPORA_TUTAR] DEFAULT (0) NULL ,
	[IADE] [char] (1) CONSTRAINT [DF_IKI_KAPORA_IADE] DEFAULT ('H') NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	CONSTRAINT [PK_IKI_KAPORA] PRIMARY KEY CLUSTERED ([KAPORA_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_ODEME]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_ODEME] (
	[SATIS_ID] [float] NOT NULL ,
	[SIRA] [smallint] NOT NULL ,
	[VADE_TRH] [datetime] NULL ,
	[ODEME_TIP] [char] (1) NULL ,
	[TUTAR] [float] CONSTRAINT [DF_IKI_ODEME_TUTAR] DEFAULT (0) NULL ,
	[ODENDI] [char] (1) CONSTRAINT [DF_IKI_ODEME_ODENDI] DEFAULT ('H') NULL ,
	CONSTRAINT [PK_IKI_ODEME] PRIMARY KEY CLUSTERED ([SATIS_ID], [SIRA])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IKI_REZERV]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IKI_REZERV] (
	[REZ_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[ARAC_ID] [float] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[PER_KOD] [varchar] (11) NULL ,
	[BAS_TRH] [datetime] NULL ,
	[BIT_TRH] [datetime] NULL ,
	[DURUM] [char] (1) CONSTRAINT [DF_IKI_REZERV_DURUM] DEFAULT ('A') NULL ,
	CONSTRAINT [PK_IKI_REZERV] PRIMARY KEY CLUSTERED ([REZ_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysindexes where name = N'IX_IKI_ARAC_SASE' and id = object_id(N'[dbo].[IKI_ARAC]'))
CREATE INDEX [IX_IKI_ARAC_SASE] ON [dbo].[IKI_ARAC]([SASE_NO]) ON [PRIMARY]
GO
if not exists (select * from dbo.sysindexes where name = N'IX_IKI_AALIS_ARAC' and id = object_id(N'[dbo].[IKI_AALIS]'))
CREATE INDEX [IX_IKI_AALIS_ARAC] ON [dbo].[IKI_AALIS]([ARAC_ID]) ON [PRIMARY]
GO
if not exists (select * from dbo.sysindexes where name = N'IX_IKI_SATIS_ARAC' and id = object_id(N'[dbo].[IKI_SATIS]'))
CREATE INDEX [IX_IKI_SATIS_ARAC] ON [dbo].[IKI_SATIS]([ARAC_ID]) ON [PRIMARY]
GO
if not exists (select * from dbo.sysindexes where name = N'IX_IKI_MASRAF_ARAC' and id = object_id(N'[dbo].[IKI_MASRAF]'))
CREATE INDEX [IX_IKI_MASRAF_ARAC] ON [dbo].[IKI_MASRAF]([ARAC_ID]) ON [PRIMARY]
GO
IF NOT EXISTS (SELECT * FROM IKI_HRKTIP WHERE HRK_TIP = 'A')
  INSERT INTO IKI_HRKTIP (HRK_TIP, ADI) VALUES ('A', 'Alış')
IF NOT EXISTS (SELECT * FROM IKI_HRKTIP WHERE HRK_TIP = 'S')
  INSERT INTO IKI_HRKTIP (HRK_TIP, ADI) VALUES ('S', 'Satış')
IF NOT EXISTS (SELECT * FROM IKI_HRKTIP WHERE HRK_TIP = 'M')
  INSERT INTO IKI_HRKTIP (HRK_TIP, ADI) VALUES ('M', 'Masraf')
IF NOT EXISTS (SELECT * FROM IKI_HRKTIP WHERE HRK_TIP = 'T')
  INSERT INTO IKI_HRKTIP (HRK_TIP, ADI) VALUES ('T', 'Transfer')
IF NOT EXISTS (SELECT * FROM IKI_HRKTIP WHERE HRK_TIP = 'E')
  INSERT INTO IKI_HRKTIP (HRK_TIP, ADI) VALUES ('E', 'Ekspertiz')
GO
IF NOT EXISTS (SELECT * FROM IKI_EVRAKTIP WHERE EVRAK_TIP = 'RUHSAT')
  INSERT INTO IKI_EVRAKTIP (EVRAK_TIP, ADI, ZORUNLU) VALUES ('RUHSAT', 'Araç Ruhsatı', 'E')
IF NOT EXISTS (SELECT * FROM IKI_EVRAKTIP WHERE EVRAK_TIP = 'NOTERSAT')
  INSERT INTO IKI_EVRAKTIP (EVRAK_TIP, ADI, ZORUNLU) VALUES ('NOTERSAT', 'Noter Satış Senedi', 'E')
IF NOT EXISTS (SELECT * FROM IKI_EVRAKTIP WHERE EVRAK_TIP = 'VEKALET')
  INSERT INTO IKI_EVRAKTIP (EVRAK_TIP, ADI, ZORUNLU) VALUES ('VEKALET', 'Vekaletname', 'H')
IF NOT EXISTS (SELECT * FROM IKI_EVRAKTIP WHERE EVRAK_TIP = 'KIMLIK')
  INSERT INTO IKI_EVRAKTIP (EVRAK_TIP, ADI, ZORUNLU) VALUES ('KIMLIK', 'Kimlik Fotokopisi', 'E')
IF NOT EXISTS (SELECT * FROM IKI_EVRAKTIP WHERE EVRAK_TIP = 'EKSPERTIZ')
  INSERT INTO IKI_EVRAKTIP (EVRAK_TIP, ADI, ZORUNLU) VALUES ('EKSPERTIZ', 'Ekspertiz Raporu', 'H')
IF NOT EXISTS (SELECT * FROM IKI_EVRAKTIP WHERE EVRAK_TIP = 'MUAYENE')
  INSERT INTO IKI_EVRAKTIP (EVRAK_TIP, ADI, ZORUNLU) VALUES ('MUAYENE', 'Muayene Belgesi', 'H')
