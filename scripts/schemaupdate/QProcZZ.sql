-- Written by generate_update_scripts.py from source/; change it there.
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[GUNCEL]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[GUNCEL] (
	[ID] [tinyint] NOT NULL CONSTRAINT [DF_GUNCEL_ID] DEFAULT (0) ,
	[STATU] [tinyint] NOT NULL CONSTRAINT [DF_GUNCEL_STATU] DEFAULT (0) ,
	CONSTRAINT [PK_GUNCEL] PRIMARY KEY CLUSTERED ([ID])
) ON [PRIMARY]
GO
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
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[MODULOG]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[MODULOG] (
	[NETADDR] [char] (24) NOT NULL ,
	[NETPROT] [char] (24) NOT NULL ,
	[MODULNAME] [char] (24) NOT NULL ,
	[LOGINTIME] [datetime] NULL ,
	[USERNAME] [varchar] (32) NULL ,
	[MODULVER] [varchar] (24) NULL ,
	[LOG_TYPE] [tinyint] NULL ,
	[LOG_DETAIL] [varchar] (255) NULL ,
	CONSTRAINT [PK_MODULOG] PRIMARY KEY CLUSTERED ([NETADDR], [NETPROT], [MODULNAME])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[FISG]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[FISG] (
	[FIS_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[BELGE_NO] [varchar] (15) NULL ,
	[BELGE_TRH] [datetime] NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[KUR] [float] NULL ,
	[TOPLAM] [float] CONSTRAINT [DF_FISG_TOPLAM] DEFAULT (0) NULL ,
	[KDV_TOPLAM] [float] CONSTRAINT [DF_FISG_KDV_TOPLAM] DEFAULT (0) NULL ,
	[GENEL_TOPLAM] [float] CONSTRAINT [DF_FISG_GENEL_TOPLAM] DEFAULT (0) NULL ,
	[MUH_AKTAR] [char] (1) CONSTRAINT [DF_FISG_MUH_AKTAR] DEFAULT ('H') NULL ,
	[USER_NAME] [varchar] (30) NULL ,
	CONSTRAINT [PK_FISG] PRIMARY KEY CLUSTERED ([FIS_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[FISGA]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[FISGA] (
	[FIS_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[GIDER_KOD] [varchar] (15) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[MIKTAR] [float] CONSTRAINT [DF_FISGA_MIKTAR] DEFAULT (1) NULL ,
	[BIRIM_FYT] [float] CONSTRAINT [DF_FISGA_BIRIM_FYT] DEFAULT (0) NULL ,
	[TUTAR] [float] CONSTRAINT [DF_FISGA_TUTAR] DEFAULT (0) NULL ,
	[KDV_ORAN] [float] CONSTRAINT [DF_FISGA_KDV_ORAN] DEFAULT (0) NULL ,
	[KDV_TUTARI] [float] CONSTRAINT [DF_FISGA_KDV_TUTARI] DEFAULT (0) NULL ,
	[KDVTEV_ORAN] [varchar] (10) NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[MUH_KOD] [varchar] (30) NULL ,
	CONSTRAINT [PK_FISGA] PRIMARY KEY CLUSTERED ([FIS_NO], [SIRA_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[MUHBAG]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[MUHBAG] (
	[BAG_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (40) NULL ,
	[BAG_TIP] [char] (1) NULL ,
	[MUH_A] [varchar] (30) NULL ,
	[MUH_S] [varchar] (30) NULL ,
	[MUH_IADE_A] [varchar] (30) NULL ,
	[MUH_IADE_S] [varchar] (30) NULL ,
	[MUH_ISK_A] [varchar] (30) NULL ,
	[MUH_ISK_S] [varchar] (30) NULL ,
	[MUH_KDV_A] [varchar] (30) NULL ,
	[MUH_KDV_S] [varchar] (30) NULL ,
	CONSTRAINT [PK_MUHBAG] PRIMARY KEY CLUSTERED ([BAG_KOD])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[KDVTEV]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[KDVTEV] (
	[TEV_KOD] [varchar] (5) NOT NULL ,
	[ADI] [varchar] (60) NULL ,
	[ORAN] [varchar] (10) NULL ,
	CONSTRAINT [PK_KDVTEV] PRIMARY KEY CLUSTERED ([TEV_KOD])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[POLICE]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[POLICE] (
	[POL_ID] [float] NOT NULL ,
	[POL_NO] [varchar] (30) NULL ,
	[SIGORTA_KOD] [varchar] (11) NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[PLAKA] [varchar] (12) NULL ,
	[POL_TIP] [char] (1) NULL ,
	[BAS_TRH] [datetime] NULL ,
	[BIT_TRH] [datetime] NULL ,
	[PRIM] [float] CONSTRAINT [DF_POLICE_PRIM] DEFAULT (0) NULL ,
	[KOMISYON] [float] CONSTRAINT [DF_POLICE_KOMISYON] DEFAULT (0) NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[TAKSIT_SAY] [tinyint] CONSTRAINT [DF_POLICE_TAKSIT_SAY] DEFAULT (1) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	CONSTRAINT [PK_POLICE] PRIMARY KEY CLUSTERED ([POL_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[POLICEODE]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[POLICEODE] (
	[POL_ID] [float] NOT NULL ,
	[TAKSIT_NO] [tinyint] NOT NULL ,
	[VADE_TRH] [datetime] NULL ,
	[TUTAR] [float] CONSTRAINT [DF_POLICEODE_TUTAR] DEFAULT (0) NULL ,
	[ODENDI] [char] (1) CONSTRAINT [DF_POLICEODE_ODENDI] DEFAULT ('H') NULL ,
	CONSTRAINT [PK_POLICEODE] PRIMARY KEY CLUSTERED ([POL_ID], [TAKSIT_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SIGORTA]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[SIGORTA] (
	[SIGORTA_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (60) NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[KOMISYON_ORAN] [float] NULL ,
	CONSTRAINT [PK_SIGORTA] PRIMARY KEY CLUSTERED ([SIGORTA_KOD])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SERRAP2]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[SERRAP2] (
	[YIL] [smallint] NOT NULL ,
	[AY] [tinyint] NOT NULL ,
	[IE_SAY] [int] CONSTRAINT [DF_SERRAP2_IE_SAY] DEFAULT (0) NULL ,
	[ISCILIK_TUT] [float] CONSTRAINT [DF_SERRAP2_ISCILIK_TUT] DEFAULT (0) NULL ,
	[PARCA_TUT] [float] CONSTRAINT [DF_SERRAP2_PARCA_TUT] DEFAULT (0) NULL ,
	[YAG_TUT] [float] CONSTRAINT [DF_SERRAP2_YAG_TUT] DEFAULT (0) NULL ,
	[GARANTI_TUT] [float] CONSTRAINT [DF_SERRAP2_GARANTI_TUT] DEFAULT (0) NULL ,
	CONSTRAINT [PK_SERRAP2] PRIMARY KEY CLUSTERED ([YIL], [AY])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[CARIRISK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[CARIRISK] (
	[CARI_KOD] [varchar] (11) NOT NULL ,
	[RISK_LIMIT] [float] CONSTRAINT [DF_CARIRISK_RISK_LIMIT] DEFAULT (0) NULL ,
	[CEK_LIMIT] [float] CONSTRAINT [DF_CARIRISK_CEK_LIMIT] DEFAULT (0) NULL ,
	[VADE_GUN] [smallint] CONSTRAINT [DF_CARIRISK_VADE_GUN] DEFAULT (0) NULL ,
	[BLOKE] [char] (1) CONSTRAINT [DF_CARIRISK_BLOKE] DEFAULT ('H') NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	CONSTRAINT [PK_CARIRISK] PRIMARY KEY CLUSTERED ([CARI_KOD])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[CARIONAY]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[CARIONAY] (
	[ONAY_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[BELGE_TIP] [char] (1) NULL ,
	[BELGE_NO] [float] NULL ,
	[TUTAR] [float] NULL ,
	[ISTEYEN] [varchar] (30) NULL ,
	[ONAYLAYAN] [varchar] (30) NULL ,
	[ISTEK_TRH] [datetime] NULL ,
	[ONAY_TRH] [datetime] NULL ,
	[DURUM] [char] (1) CONSTRAINT [DF_CARIONAY_DURUM] DEFAULT ('B') NULL ,
	CONSTRAINT [PK_CARIONAY] PRIMARY KEY CLUSTERED ([ONAY_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SATTAKSIT]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[SATTAKSIT] (
	[TAKSIT_ID] [float] NOT NULL ,
	[SATIS_TIP] [char] (1) NULL ,
	[SATIS_NO] [float] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[TARIH] [datetime] NULL ,
	[TUTAR] [float] CONSTRAINT [DF_SATTAKSIT_TUTAR] DEFAULT (0) NULL ,
	[PESINAT] [float] CONSTRAINT [DF_SATTAKSIT_PESINAT] DEFAULT (0) NULL ,
	[TAKSIT_SAY] [smallint] CONSTRAINT [DF_SATTAKSIT_TAKSIT_SAY] DEFAULT (1) NULL ,
	[ILK_VADE] [datetime] NULL ,
	[KALAN] [float] CONSTRAINT [DF_SATTAKSIT_KALAN] DEFAULT (0) NULL ,
	CONSTRAINT [PK_SATTAKSIT] PRIMARY KEY CLUSTERED ([TAKSIT_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SATTAKSITAYR]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[SATTAKSITAYR] (
	[TAKSIT_ID] [float] NOT NULL ,
	[TAKSIT_NO] [smallint] NOT NULL ,
	[VADE_TRH] [datetime] NULL ,
	[TUTAR] [float] CONSTRAINT [DF_SATTAKSITAYR_TUTAR] DEFAULT (0) NULL ,
	[ODENEN] [float] CONSTRAINT [DF_SATTAKSITAYR_ODENEN] DEFAULT (0) NULL ,
	CONSTRAINT [PK_SATTAKSITAYR] PRIMARY KEY CLUSTERED ([TAKSIT_ID], [TAKSIT_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[HEDEF]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[HEDEF] (
	[HEDEF_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[YIL] [smallint] NULL ,
	[AY] [tinyint] NULL ,
	[PER_KOD] [varchar] (11) NULL ,
	[HEDEF_TIP] [char] (1) NULL ,
	[ARAC_ADET] [int] CONSTRAINT [DF_HEDEF_ARAC_ADET] DEFAULT (0) NULL ,
	[CIRO] [float] CONSTRAINT [DF_HEDEF_CIRO] DEFAULT (0) NULL ,
	CONSTRAINT [PK_HEDEF] PRIMARY KEY CLUSTERED ([HEDEF_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[PRIMHESAP]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[PRIMHESAP] (
	[YIL] [smallint] NOT NULL ,
	[AY] [tinyint] NOT NULL ,
	[PER_KOD] [varchar] (11) NOT NULL ,
	[SATIS_ADET] [int] CONSTRAINT [DF_PRIMHESAP_SATIS_ADET] DEFAULT (0) NULL ,
	[CIRO] [float] CONSTRAINT [DF_PRIMHESAP_CIRO] DEFAULT (0) NULL ,
	[PRIM_ORAN] [float] NULL ,
	[PRIM_TUT] [float] CONSTRAINT [DF_PRIMHESAP_PRIM_TUT] DEFAULT (0) NULL ,
	[ODENDI] [char] (1) CONSTRAINT [DF_PRIMHESAP_ODENDI] DEFAULT ('H') NULL ,
	CONSTRAINT [PK_PRIMHESAP] PRIMARY KEY CLUSTERED ([YIL], [AY], [PER_KOD])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[ARACREZ]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[ARACREZ] (
	[REZ_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[ARAC_ID] [float] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[PER_KOD] [varchar] (11) NULL ,
	[REZ_TRH] [datetime] NULL ,
	[BIT_TRH] [datetime] NULL ,
	[KAPORA] [float] CONSTRAINT [DF_ARACREZ_KAPORA] DEFAULT (0) NULL ,
	[DURUM] [char] (1) CONSTRAINT [DF_ARACREZ_DURUM] DEFAULT ('A') NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	CONSTRAINT [PK_ARACREZ] PRIMARY KEY CLUSTERED ([REZ_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[ARACTESLIM]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[ARACTESLIM] (
	[SATIS_NO] [float] NOT NULL ,
	[TESLIM_TRH] [datetime] NULL ,
	[TESLIM_EDEN] [varchar] (11) NULL ,
	[TESLIM_ALAN] [varchar] (60) NULL ,
	[KM] [float] NULL ,
	[YAKIT_DURUM] [varchar] (10) NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	CONSTRAINT [PK_ARACTESLIM] PRIMARY KEY CLUSTERED ([SATIS_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[ARACKM]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[ARACKM] (
	[ARAC_ID] [float] NOT NULL ,
	[TARIH] [datetime] NOT NULL ,
	[KM] [float] NULL ,
	[KAYNAK] [char] (1) NULL ,
	CONSTRAINT [PK_ARACKM] PRIMARY KEY CLUSTERED ([ARAC_ID], [TARIH])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IEDURUM]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IEDURUM] (
	[IE_NO] [float] NOT NULL ,
	[SIRA] [smallint] NOT NULL ,
	[DURUM] [char] (1) NULL ,
	[TARIH] [datetime] NULL ,
	[USER_NAME] [varchar] (30) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	CONSTRAINT [PK_IEDURUM] PRIMARY KEY CLUSTERED ([IE_NO], [SIRA])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[IEONAY]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[IEONAY] (
	[IE_NO] [float] NOT NULL ,
	[SIRA] [smallint] NOT NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[TUTAR] [float] NULL ,
	[ONAY] [char] (1) CONSTRAINT [DF_IEONAY_ONAY] DEFAULT ('H') NULL ,
	[ONAY_TRH] [datetime] NULL ,
	[ONAY_VEREN] [varchar] (60) NULL ,
	CONSTRAINT [PK_IEONAY] PRIMARY KEY CLUSTERED ([IE_NO], [SIRA])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[GARIADE]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[GARIADE] (
	[IADE_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[CLAIM_NO] [float] NULL ,
	[STOK_KOD_NO] [varchar] (18) NULL ,
	[MIKTAR] [float] NULL ,
	[GONDERIM_TRH] [datetime] NULL ,
	[KARGO_NO] [varchar] (30) NULL ,
	[DURUM] [char] (1) NULL ,
	CONSTRAINT [PK_GARIADE] PRIMARY KEY CLUSTERED ([IADE_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[STOKSAYIM]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[STOKSAYIM] (
	[SAYIM_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[DEPO_KOD] [tinyint] NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[DURUM] [char] (1) CONSTRAINT [DF_STOKSAYIM_DURUM] DEFAULT ('A') NULL ,
	[USER_NAME] [varchar] (30) NULL ,
	CONSTRAINT [PK_STOKSAYIM] PRIMARY KEY CLUSTERED ([SAYIM_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[STOKSAYIMAYR]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[STOKSAYIMAYR] (
	[SAYIM_NO] [float] NOT NULL ,
	[STOK_KOD_NO] [varchar] (18) NOT NULL ,
	[SAYILAN] [float] CONSTRAINT [DF_STOKSAYIMAYR_SAYILAN] DEFAULT (0) NULL ,
	[KAYITLI] [float] CONSTRAINT [DF_STOKSAYIMAYR_KAYITLI] DEFAULT (0) NULL ,
	CONSTRAINT [PK_STOKSAYIMAYR] PRIMARY KEY CLUSTERED ([SAYIM_NO], [STOK_KOD_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[STOKREZ]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[STOKREZ] (
	[REZ_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[STOK_KOD_NO] [varchar] (18) NULL ,
	[IE_NO] [float] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[MIKTAR] [float] NULL ,
	[REZ_TRH] [datetime] NULL ,
	[BIT_TRH] [datetime] NULL ,
	[DURUM] [char] (1) CONSTRAINT [DF_STOKREZ_DURUM] DEFAULT ('A') NULL ,
	CONSTRAINT [PK_STOKREZ] PRIMARY KEY CLUSTERED ([REZ_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[FIYATLISTE]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[FIYATLISTE] (
	[LISTE_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (40) NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[BAS_TRH] [datetime] NULL ,
	[BIT_TRH] [datetime] NULL ,
	CONSTRAINT [PK_FIYATLISTE] PRIMARY KEY CLUSTERED ([LISTE_KOD])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[FIYATLISTEAYR]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[FIYATLISTEAYR] (
	[LISTE_KOD] [varchar] (11) NOT NULL ,
	[STOK_KOD_NO] [varchar] (18) NOT NULL ,
	[FIYAT] [float] CONSTRAINT [DF_FIYATLISTEAYR_FIYAT] DEFAULT (0) NULL ,
	[ISK_ORAN] [float] CONSTRAINT [DF_FIYATLISTEAYR_ISK_ORAN] DEFAULT (0) NULL ,
	CONSTRAINT [PK_FIYATLISTEAYR] PRIMARY KEY CLUSTERED ([LISTE_KOD], [STOK_KOD_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[BELGESERI]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[BELGESERI] (
	[BELGE_TIP] [varchar] (11) NOT NULL ,
	[SERI] [varchar] (5) NOT NULL ,
	[SON_NO] [float] CONSTRAINT [DF_BELGESERI_SON_NO] DEFAULT (0) NULL ,
	[ACIKLAMA] [varchar] (40) NULL ,
	CONSTRAINT [PK_BELGESERI] PRIMARY KEY CLUSTERED ([BELGE_TIP], [SERI])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[KULLOG]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[KULLOG] (
	[LOG_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[USER_NAME] [varchar] (30) NULL ,
	[MODUL] [varchar] (24) NULL ,
	[GIRIS_TRH] [datetime] NULL ,
	[CIKIS_TRH] [datetime] NULL ,
	[MAKINE] [varchar] (30) NULL ,
	CONSTRAINT [PK_KULLOG] PRIMARY KEY CLUSTERED ([LOG_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SMSLOG]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[SMSLOG] (
	[SMS_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[TARIH] [datetime] NULL ,
	[GSM] [varchar] (17) NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[MESAJ] [varchar] (255) NULL ,
	[DURUM] [char] (1) NULL ,
	[USER_NAME] [varchar] (30) NULL ,
	CONSTRAINT [PK_SMSLOG] PRIMARY KEY CLUSTERED ([SMS_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[MAILLOG]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[MAILLOG] (
	[MAIL_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[TARIH] [datetime] NULL ,
	[ADRES] [varchar] (150) NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[KONU] [varchar] (100) NULL ,
	[DURUM] [char] (1) NULL ,
	[USER_NAME] [varchar] (30) NULL ,
	CONSTRAINT [PK_MAILLOG] PRIMARY KEY CLUSTERED ([MAIL_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[CARIHATIRLAT]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[CARIHATIRLAT] (
	[HAT_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[TARIH] [datetime] NULL ,
	[KONU] [varchar] (100) NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	[PER_KOD] [varchar] (11) NULL ,
	[TAMAM] [char] (1) CONSTRAINT [DF_CARIHATIRLAT_TAMAM] DEFAULT ('H') NULL ,
	CONSTRAINT [PK_CARIHATIRLAT] PRIMARY KEY CLUSTERED ([HAT_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[KASAGUN]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[KASAGUN] (
	[KASA_KOD] [varchar] (11) NOT NULL ,
	[TARIH] [datetime] NOT NULL ,
	[DEVIR] [float] CONSTRAINT [DF_KASAGUN_DEVIR] DEFAULT (0) NULL ,
	[GIREN] [float] CONSTRAINT [DF_KASAGUN_GIREN] DEFAULT (0) NULL ,
	[CIKAN] [float] CONSTRAINT [DF_KASAGUN_CIKAN] DEFAULT (0) NULL ,
	[KALAN] [float] CONSTRAINT [DF_KASAGUN_KALAN] DEFAULT (0) NULL ,
	[KAPALI] [char] (1) CONSTRAINT [DF_KASAGUN_KAPALI] DEFAULT ('H') NULL ,
	[USER_NAME] [varchar] (30) NULL ,
	CONSTRAINT [PK_KASAGUN] PRIMARY KEY CLUSTERED ([KASA_KOD], [TARIH])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[BANKAPOS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[BANKAPOS] (
	[POS_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (40) NULL ,
	[BANKA_KOD] [varchar] (11) NULL ,
	[HESAP_NO] [varchar] (30) NULL ,
	[KOMISYON_ORAN] [float] CONSTRAINT [DF_BANKAPOS_KOMISYON_ORAN] DEFAULT (0) NULL ,
	[VALOR_GUN] [smallint] CONSTRAINT [DF_BANKAPOS_VALOR_GUN] DEFAULT (0) NULL ,
	CONSTRAINT [PK_BANKAPOS] PRIMARY KEY CLUSTERED ([POS_KOD])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[POSHRK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[POSHRK] (
	[HRK_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[POS_KOD] [varchar] (11) NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[BELGE_NO] [varchar] (15) NULL ,
	[TUTAR] [float] CONSTRAINT [DF_POSHRK_TUTAR] DEFAULT (0) NULL ,
	[TAKSIT_SAY] [smallint] CONSTRAINT [DF_POSHRK_TAKSIT_SAY] DEFAULT (1) NULL ,
	[KOMISYON] [float] CONSTRAINT [DF_POSHRK_KOMISYON] DEFAULT (0) NULL ,
	[VALOR_TRH] [datetime] NULL ,
	CONSTRAINT [PK_POSHRK] PRIMARY KEY CLUSTERED ([HRK_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[MUHAKTAR]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[MUHAKTAR] (
	[KAYNAK] [char] (1) NOT NULL ,
	[BELGE_NO] [float] NOT NULL ,
	[FIS_NO] [float] NULL ,
	[FIS_TIP] [char] (1) NULL ,
	[AKTAR_TRH] [datetime] NULL ,
	[USER_NAME] [varchar] (30) NULL ,
	CONSTRAINT [PK_MUHAKTAR] PRIMARY KEY CLUSTERED ([KAYNAK], [BELGE_NO])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[FATIPTAL]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[FATIPTAL] (
	[IPTAL_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[FAT_TIP] [char] (1) NULL ,
	[FATURA_NO] [varchar] (15) NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[TUTAR] [float] NULL ,
	[NEDEN] [varchar] (100) NULL ,
	[USER_NAME] [varchar] (30) NULL ,
	CONSTRAINT [PK_FATIPTAL] PRIMARY KEY CLUSTERED ([IPTAL_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[PERIZIN]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[PERIZIN] (
	[PER_KOD] [varchar] (11) NOT NULL ,
	[BAS_TRH] [datetime] NOT NULL ,
	[BIT_TRH] [datetime] NULL ,
	[IZIN_TIP] [char] (1) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	CONSTRAINT [PK_PERIZIN] PRIMARY KEY CLUSTERED ([PER_KOD], [BAS_TRH])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[DOKUMAN]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[DOKUMAN] (
	[DOK_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[KAYNAK] [varchar] (11) NULL ,
	[BELGE_NO] [float] NULL ,
	[ADI] [varchar] (100) NULL ,
	[DOSYA] [image] NULL ,
	[TARIH] [datetime] NULL ,
	CONSTRAINT [PK_DOKUMAN] PRIMARY KEY CLUSTERED ([DOK_ID])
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
if not exists (select * from dbo.sysindexes where name = N'IX_MODULOG' and id = object_id(N'[dbo].[MODULOG]'))
CREATE INDEX [IX_MODULOG] ON [dbo].[MODULOG]([LOGINTIME]) ON [PRIMARY]
GO
if not exists (select * from dbo.sysindexes where name = N'IX_POLICE_BIT' and id = object_id(N'[dbo].[POLICE]'))
CREATE INDEX [IX_POLICE_BIT] ON [dbo].[POLICE]([BIT_TRH]) ON [PRIMARY]
GO
if not exists (select * from dbo.sysindexes where name = N'IX_STOKREZ' and id = object_id(N'[dbo].[STOKREZ]'))
CREATE INDEX [IX_STOKREZ] ON [dbo].[STOKREZ]([STOK_KOD_NO], [DURUM]) ON [PRIMARY]
GO
if not exists (select * from dbo.sysindexes where name = N'IX_POSHRK' and id = object_id(N'[dbo].[POSHRK]'))
CREATE INDEX [IX_POSHRK] ON [dbo].[POSHRK]([POS_KOD], [TARIH]) ON [PRIMARY]
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_SET_MODULOGEX]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_SET_MODULOGEX]
GO
-- Module log: one row per client address, network library and module.
CREATE PROCEDURE SP_SET_MODULOGEX
  @LOG_TYPE TINYINT, @MODUL VARCHAR(24), @MODVER VARCHAR(24), @USER VARCHAR(32), @LOG_DETAIL VARCHAR(255)
AS
SET NOCOUNT ON
DECLARE @NETADDR CHAR(24), @NETPROT CHAR(24)
SELECT @NETADDR = net_address, @NETPROT = net_library FROM master..sysprocesses WHERE spid = @@SPID
SET @NETADDR = ISNULL(@NETADDR, '')
SET @NETPROT = ISNULL(@NETPROT, '')
IF EXISTS (SELECT * FROM MODULOG WHERE NETADDR = @NETADDR AND NETPROT = @NETPROT AND MODULNAME = @MODUL)
  UPDATE MODULOG SET LOGINTIME = GETDATE(), MODULVER = @MODVER, USERNAME = @USER, LOG_TYPE = @LOG_TYPE,
         LOG_DETAIL = @LOG_DETAIL
  WHERE NETADDR = @NETADDR AND NETPROT = @NETPROT AND MODULNAME = @MODUL
ELSE
  INSERT INTO MODULOG (NETADDR, NETPROT, MODULNAME, LOGINTIME, USERNAME, MODULVER, LOG_TYPE, LOG_DETAIL)
  VALUES (@NETADDR, @NETPROT, @MODUL, GETDATE(), @USER, @MODVER, @LOG_TYPE, @LOG_DETAIL)
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_SET_MODULOG]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_SET_MODULOG]
GO
-- As SP_SET_MODULOGEX; an existing row keeps its type and detail.
CREATE PROCEDURE SP_SET_MODULOG
  @MODUL VARCHAR(24), @MODVER VARCHAR(24), @USER VARCHAR(32)
AS
SET NOCOUNT ON
DECLARE @NETADDR CHAR(24), @NETPROT CHAR(24)
SELECT @NETADDR = net_address, @NETPROT = net_library FROM master..sysprocesses WHERE spid = @@SPID
SET @NETADDR = ISNULL(@NETADDR, '')
SET @NETPROT = ISNULL(@NETPROT, '')
IF EXISTS (SELECT * FROM MODULOG WHERE NETADDR = @NETADDR AND NETPROT = @NETPROT AND MODULNAME = @MODUL)
  UPDATE MODULOG SET LOGINTIME = GETDATE(), MODULVER = @MODVER, USERNAME = @USER
  WHERE NETADDR = @NETADDR AND NETPROT = @NETPROT AND MODULNAME = @MODUL
ELSE
  INSERT INTO MODULOG (NETADDR, NETPROT, MODULNAME, LOGINTIME, USERNAME, MODULVER)
  VALUES (@NETADDR, @NETPROT, @MODUL, GETDATE(), @USER, @MODVER)
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_GET_MODULOG]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_GET_MODULOG]
GO
-- Entries logged after @LASTDATE (all of them for NULL), oldest first.
CREATE PROCEDURE SP_GET_MODULOG @LASTDATE DATETIME
AS
SET NOCOUNT ON
SELECT NETADDR, NETPROT, MODULNAME, LOGINTIME, USERNAME, MODULVER, LOG_TYPE, LOG_DETAIL
FROM MODULOG
WHERE @LASTDATE IS NULL OR LOGINTIME > @LASTDATE
ORDER BY LOGINTIME
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_IKI_YENINO]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_IKI_YENINO]
GO
-- Next number of a second-hand record kind (ARAC, ALIS, SATIS, MASRAF, EXPER).
CREATE PROCEDURE SP_IKI_YENINO @TIP VARCHAR(10), @YENINO FLOAT OUTPUT
AS
SET NOCOUNT ON
BEGIN TRANSACTION
IF NOT EXISTS (SELECT * FROM IKI_NEW_ARAC WHERE ID = 1)
  INSERT INTO IKI_NEW_ARAC (ID) VALUES (1)
UPDATE IKI_NEW_ARAC SET
  YENINO_ARAC = YENINO_ARAC + CASE WHEN @TIP = 'ARAC' THEN 1 ELSE 0 END,
  YENINO_ALIS = YENINO_ALIS + CASE WHEN @TIP = 'ALIS' THEN 1 ELSE 0 END,
  YENINO_SATIS = YENINO_SATIS + CASE WHEN @TIP = 'SATIS' THEN 1 ELSE 0 END,
  YENINO_MASRAF = YENINO_MASRAF + CASE WHEN @TIP = 'MASRAF' THEN 1 ELSE 0 END,
  YENINO_EXPER = YENINO_EXPER + CASE WHEN @TIP = 'EXPER' THEN 1 ELSE 0 END
WHERE ID = 1
SELECT @YENINO = CASE @TIP WHEN 'ARAC' THEN YENINO_ARAC WHEN 'ALIS' THEN YENINO_ALIS WHEN 'SATIS' THEN YENINO_SATIS
                           WHEN 'MASRAF' THEN YENINO_MASRAF WHEN 'EXPER' THEN YENINO_EXPER END - 1
FROM IKI_NEW_ARAC WHERE ID = 1
COMMIT TRANSACTION
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_IKI_MALIYET]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_IKI_MALIYET]
GO
-- Cost of a second-hand vehicle: its purchase and the expenses that count.
CREATE PROCEDURE SP_IKI_MALIYET @ARAC_ID FLOAT
AS
SET NOCOUNT ON
DECLARE @ALIS FLOAT, @MASRAF FLOAT
SELECT @ALIS = ISNULL(SUM(NET_TUTAR), 0) FROM IKI_AALIS WHERE ARAC_ID = @ARAC_ID
SELECT @MASRAF = ISNULL(SUM(M.TUTAR), 0)
FROM IKI_MASRAF M LEFT JOIN IKI_MASRAFTIP T ON T.MASRAF_TIP = M.MASRAF_TIP
WHERE M.ARAC_ID = @ARAC_ID AND ISNULL(T.MALIYETE_EKLE, 'E') <> 'H'
SELECT @ARAC_ID AS ARAC_ID, @ALIS AS ALIS_TUTARI, @MASRAF AS MASRAF_TUTARI, @ALIS + @MASRAF AS MALIYET
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_IKI_ARAC_DURUM]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_IKI_ARAC_DURUM]
GO
-- Status of a second-hand vehicle from its purchase and sale: T sold, else
-- S in stock.
CREATE PROCEDURE SP_IKI_ARAC_DURUM @ARAC_ID FLOAT
AS
SET NOCOUNT ON
UPDATE IKI_ARAC SET
  ALIS_ID = (SELECT MAX(ALIS_ID) FROM IKI_AALIS WHERE ARAC_ID = @ARAC_ID),
  SATIS_ID = (SELECT MAX(SATIS_ID) FROM IKI_SATIS WHERE ARAC_ID = @ARAC_ID),
  DURUM = CASE WHEN EXISTS (SELECT * FROM IKI_SATIS WHERE ARAC_ID = @ARAC_ID) THEN 'T' ELSE 'S' END
WHERE ARAC_ID = @ARAC_ID
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_FISG_TOPLAM]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_FISG_TOPLAM]
GO
-- Totals of an expense voucher from its lines.
CREATE PROCEDURE SP_FISG_TOPLAM @FIS_NO FLOAT
AS
SET NOCOUNT ON
UPDATE FISG SET
  TOPLAM = ISNULL((SELECT SUM(TUTAR) FROM FISGA WHERE FIS_NO = @FIS_NO), 0),
  KDV_TOPLAM = ISNULL((SELECT SUM(KDV_TUTARI) FROM FISGA WHERE FIS_NO = @FIS_NO), 0),
  GENEL_TOPLAM = ISNULL((SELECT SUM(TUTAR + KDV_TUTARI) FROM FISGA WHERE FIS_NO = @FIS_NO), 0)
WHERE FIS_NO = @FIS_NO
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_FISG_SIL]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_FISG_SIL]
GO
-- Deletes an expense voucher that is not yet in the ledger; 1 when deleted.
CREATE PROCEDURE SP_FISG_SIL @FIS_NO FLOAT
AS
SET NOCOUNT ON
IF EXISTS (SELECT * FROM FISG WHERE FIS_NO = @FIS_NO AND MUH_AKTAR = 'E')
BEGIN
  RAISERROR('Muhasebeye aktarılmış fiş silinemez.', 16, 1)
  RETURN 0
END
DELETE FROM FISG WHERE FIS_NO = @FIS_NO
RETURN 1
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_CARI_BAKIYE]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_CARI_BAKIYE]
GO
-- Debit, credit and balance of a customer up to a date (all for NULL).
CREATE PROCEDURE SP_CARI_BAKIYE @CARI_KOD VARCHAR(11), @TARIH DATETIME = NULL
AS
SET NOCOUNT ON
SELECT @CARI_KOD AS CARI_KOD, ISNULL(SUM(BORC), 0) AS BORC, ISNULL(SUM(ALACAK), 0) AS ALACAK,
       ISNULL(SUM(BORC), 0) - ISNULL(SUM(ALACAK), 0) AS BAKIYE
FROM CARIHRK
WHERE CARI_KOD = @CARI_KOD AND (@TARIH IS NULL OR TARIH <= @TARIH)
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_CARI_RISK]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_CARI_RISK]
GO
-- A customer's balance against its risk limit: ASIM 1 when over the limit
-- or blocked.
CREATE PROCEDURE SP_CARI_RISK @CARI_KOD VARCHAR(11), @TUTAR FLOAT = 0
AS
SET NOCOUNT ON
DECLARE @BAKIYE FLOAT, @LIMIT FLOAT, @BLOKE CHAR(1)
SELECT @BAKIYE = ISNULL(SUM(BORC), 0) - ISNULL(SUM(ALACAK), 0) FROM CARIHRK WHERE CARI_KOD = @CARI_KOD
SELECT @LIMIT = RISK_LIMIT, @BLOKE = BLOKE FROM CARIRISK WHERE CARI_KOD = @CARI_KOD
SELECT @CARI_KOD AS CARI_KOD, @BAKIYE AS BAKIYE, @LIMIT AS RISK_LIMIT,
       CASE WHEN @BLOKE = 'E' THEN 1
            WHEN @LIMIT > 0 AND @BAKIYE + ISNULL(@TUTAR, 0) > @LIMIT THEN 1
            ELSE 0 END AS ASIM
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_POLICE_VADE]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_POLICE_VADE]
GO
-- Policies that end within @GUN days from today.
CREATE PROCEDURE SP_POLICE_VADE @GUN INT
AS
SET NOCOUNT ON
SELECT P.POL_ID, P.POL_NO, P.PLAKA, P.CARI_KOD, S.ADI AS SIGORTA_ADI, P.BIT_TRH,
       DATEDIFF(day, GETDATE(), P.BIT_TRH) AS KALAN_GUN
FROM POLICE P LEFT JOIN SIGORTA S ON S.SIGORTA_KOD = P.SIGORTA_KOD
WHERE P.BIT_TRH >= CONVERT(CHAR(8), GETDATE(), 112) AND P.BIT_TRH < DATEADD(day, @GUN + 1, CONVERT(CHAR(8), GETDATE(), 112))
ORDER BY P.BIT_TRH
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_SATTAKSIT_OLUSTUR]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_SATTAKSIT_OLUSTUR]
GO
-- Instalments of a sale: the amount after the down payment in monthly parts
-- from the first due date; the last part takes the rounding remainder.
CREATE PROCEDURE SP_SATTAKSIT_OLUSTUR @TAKSIT_ID FLOAT
AS
SET NOCOUNT ON
DECLARE @SAY INT, @NO INT, @TUTAR FLOAT, @PARCA FLOAT, @VADE DATETIME
SELECT @SAY = TAKSIT_SAY, @TUTAR = TUTAR - PESINAT, @VADE = ILK_VADE FROM SATTAKSIT WHERE TAKSIT_ID = @TAKSIT_ID
IF @SAY IS NULL OR @SAY < 1
  RETURN
SET @PARCA = ROUND(@TUTAR / @SAY, 2)
BEGIN TRANSACTION
DELETE FROM SATTAKSITAYR WHERE TAKSIT_ID = @TAKSIT_ID
SET @NO = 1
WHILE @NO <= @SAY
BEGIN
  INSERT INTO SATTAKSITAYR (TAKSIT_ID, TAKSIT_NO, VADE_TRH, TUTAR, ODENEN)
  VALUES (@TAKSIT_ID, @NO, DATEADD(month, @NO - 1, @VADE),
          CASE WHEN @NO = @SAY THEN @TUTAR - @PARCA * (@SAY - 1) ELSE @PARCA END, 0)
  SET @NO = @NO + 1
END
COMMIT TRANSACTION
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_PRIMHESAP_HESAPLA]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_PRIMHESAP_HESAPLA]
GO
-- Commission of a month: turnover times rate, for rows not yet paid.
CREATE PROCEDURE SP_PRIMHESAP_HESAPLA @YIL SMALLINT, @AY TINYINT
AS
SET NOCOUNT ON
UPDATE PRIMHESAP SET PRIM_TUT = ROUND(CIRO * ISNULL(PRIM_ORAN, 0) / 100, 2)
WHERE YIL = @YIL AND AY = @AY AND ODENDI <> 'E'
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_HEDEF_GERCEK]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_HEDEF_GERCEK]
GO
-- Targets of a month against the commission figures of each salesperson.
CREATE PROCEDURE SP_HEDEF_GERCEK @YIL SMALLINT, @AY TINYINT
AS
SET NOCOUNT ON
SELECT H.PER_KOD, H.ARAC_ADET AS HEDEF_ADET, ISNULL(P.SATIS_ADET, 0) AS GERCEK_ADET,
       H.CIRO AS HEDEF_CIRO, ISNULL(P.CIRO, 0) AS GERCEK_CIRO,
       CASE WHEN H.CIRO > 0 THEN ROUND(ISNULL(P.CIRO, 0) * 100 / H.CIRO, 2) ELSE NULL END AS GERCEKLESME
FROM HEDEF H LEFT JOIN PRIMHESAP P ON P.YIL = H.YIL AND P.AY = H.AY AND P.PER_KOD = H.PER_KOD
WHERE H.YIL = @YIL AND H.AY = @AY
ORDER BY H.PER_KOD
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_STOKSAYIM_FARK]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_STOKSAYIM_FARK]
GO
-- Parts whose counted quantity differs from the recorded one.
CREATE PROCEDURE SP_STOKSAYIM_FARK @SAYIM_NO FLOAT
AS
SET NOCOUNT ON
SELECT A.STOK_KOD_NO, S.STOK_ADI_TR, A.SAYILAN, A.KAYITLI, A.SAYILAN - A.KAYITLI AS FARK
FROM STOKSAYIMAYR A LEFT JOIN STOK S ON S.STOK_KOD_NO = A.STOK_KOD_NO
WHERE A.SAYIM_NO = @SAYIM_NO AND A.SAYILAN <> A.KAYITLI
ORDER BY A.STOK_KOD_NO
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_STOKREZ_SERBEST]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_STOKREZ_SERBEST]
GO
-- Closes the part reservations whose time is over; returns how many.
CREATE PROCEDURE SP_STOKREZ_SERBEST
AS
SET NOCOUNT ON
UPDATE STOKREZ SET DURUM = 'K' WHERE DURUM = 'A' AND BIT_TRH < GETDATE()
RETURN @@ROWCOUNT
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_FIYATLISTE_GETIR]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_FIYATLISTE_GETIR]
GO
-- Net price of a part in a price list valid on a date (today for NULL).
CREATE PROCEDURE SP_FIYATLISTE_GETIR @LISTE_KOD VARCHAR(11), @STOK_KOD_NO VARCHAR(18), @TARIH DATETIME = NULL
AS
SET NOCOUNT ON
SELECT A.STOK_KOD_NO, L.DOVIZ_KODU, A.FIYAT, A.ISK_ORAN, ROUND(A.FIYAT * (100 - ISNULL(A.ISK_ORAN, 0)) / 100, 2) AS NET_FIYAT
FROM FIYATLISTE L JOIN FIYATLISTEAYR A ON A.LISTE_KOD = L.LISTE_KOD
WHERE L.LISTE_KOD = @LISTE_KOD AND A.STOK_KOD_NO = @STOK_KOD_NO
  AND (L.BAS_TRH IS NULL OR L.BAS_TRH <= ISNULL(@TARIH, GETDATE()))
  AND (L.BIT_TRH IS NULL OR L.BIT_TRH >= ISNULL(@TARIH, GETDATE()))
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_BELGESERI_YENINO]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_BELGESERI_YENINO]
GO
-- Next number of a document series.
CREATE PROCEDURE SP_BELGESERI_YENINO @BELGE_TIP VARCHAR(11), @SERI VARCHAR(5), @YENINO FLOAT OUTPUT
AS
SET NOCOUNT ON
BEGIN TRANSACTION
IF NOT EXISTS (SELECT * FROM BELGESERI WHERE BELGE_TIP = @BELGE_TIP AND SERI = @SERI)
  INSERT INTO BELGESERI (BELGE_TIP, SERI, SON_NO) VALUES (@BELGE_TIP, @SERI, 0)
UPDATE BELGESERI SET SON_NO = SON_NO + 1 WHERE BELGE_TIP = @BELGE_TIP AND SERI = @SERI
SELECT @YENINO = SON_NO FROM BELGESERI WHERE BELGE_TIP = @BELGE_TIP AND SERI = @SERI
COMMIT TRANSACTION
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_KULLOG_YAZ]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_KULLOG_YAZ]
GO
-- A user's log-in (@GIRIS 1) or the close of the user's last open entry.
CREATE PROCEDURE SP_KULLOG_YAZ @USER_NAME VARCHAR(30), @MODUL VARCHAR(24), @MAKINE VARCHAR(30), @GIRIS BIT
AS
SET NOCOUNT ON
IF @GIRIS = 1
  INSERT INTO KULLOG (USER_NAME, MODUL, GIRIS_TRH, MAKINE) VALUES (@USER_NAME, @MODUL, GETDATE(), @MAKINE)
ELSE
  UPDATE KULLOG SET CIKIS_TRH = GETDATE()
  WHERE LOG_ID = (SELECT MAX(LOG_ID) FROM KULLOG WHERE USER_NAME = @USER_NAME AND MODUL = @MODUL AND CIKIS_TRH IS NULL)
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_KASAGUN_KAPAT]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_KASAGUN_KAPAT]
GO
-- Closes a cash day: carried balance from the last earlier day, receipts (G)
-- and payments (C) of the day from the cash movements.
CREATE PROCEDURE SP_KASAGUN_KAPAT @KASA_KOD VARCHAR(11), @TARIH DATETIME, @USER_NAME VARCHAR(30)
AS
SET NOCOUNT ON
DECLARE @GUN DATETIME, @DEVIR FLOAT, @GIREN FLOAT, @CIKAN FLOAT
SET @GUN = CONVERT(CHAR(8), @TARIH, 112)
SELECT @DEVIR = KALAN FROM KASAGUN
WHERE KASA_KOD = @KASA_KOD AND TARIH = (SELECT MAX(TARIH) FROM KASAGUN WHERE KASA_KOD = @KASA_KOD AND TARIH < @GUN)
SELECT @GIREN = ISNULL(SUM(CASE WHEN ISLEM_TIP = 'G' THEN TUTAR ELSE 0 END), 0),
       @CIKAN = ISNULL(SUM(CASE WHEN ISLEM_TIP = 'C' THEN TUTAR ELSE 0 END), 0)
FROM KASAHRKT WHERE KASA_KOD = @KASA_KOD AND TARIH >= @GUN AND TARIH < DATEADD(day, 1, @GUN)
SET @DEVIR = ISNULL(@DEVIR, 0)
IF EXISTS (SELECT * FROM KASAGUN WHERE KASA_KOD = @KASA_KOD AND TARIH = @GUN)
  UPDATE KASAGUN SET DEVIR = @DEVIR, GIREN = @GIREN, CIKAN = @CIKAN, KALAN = @DEVIR + @GIREN - @CIKAN,
         KAPALI = 'E', USER_NAME = @USER_NAME
  WHERE KASA_KOD = @KASA_KOD AND TARIH = @GUN
ELSE
  INSERT INTO KASAGUN (KASA_KOD, TARIH, DEVIR, GIREN, CIKAN, KALAN, KAPALI, USER_NAME)
  VALUES (@KASA_KOD, @GUN, @DEVIR, @GIREN, @CIKAN, @DEVIR + @GIREN - @CIKAN, 'E', @USER_NAME)
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_POSHRK_OZET]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_POSHRK_OZET]
GO
-- Card payments per terminal in a period, with commission and net.
CREATE PROCEDURE SP_POSHRK_OZET @BAS DATETIME, @BIT DATETIME
AS
SET NOCOUNT ON
SELECT H.POS_KOD, P.ADI, COUNT(*) AS ADET, SUM(H.TUTAR) AS TUTAR, SUM(H.KOMISYON) AS KOMISYON,
       SUM(H.TUTAR - H.KOMISYON) AS NET
FROM POSHRK H LEFT JOIN BANKAPOS P ON P.POS_KOD = H.POS_KOD
WHERE H.TARIH >= @BAS AND H.TARIH < DATEADD(day, 1, @BIT)
GROUP BY H.POS_KOD, P.ADI
ORDER BY H.POS_KOD
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_MUHAKTAR_YAZ]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_MUHAKTAR_YAZ]
GO
-- Records which ledger voucher a document went to.
CREATE PROCEDURE SP_MUHAKTAR_YAZ @KAYNAK CHAR(1), @BELGE_NO FLOAT, @FIS_NO FLOAT, @FIS_TIP CHAR(1), @USER_NAME VARCHAR(30)
AS
SET NOCOUNT ON
IF EXISTS (SELECT * FROM MUHAKTAR WHERE KAYNAK = @KAYNAK AND BELGE_NO = @BELGE_NO)
  UPDATE MUHAKTAR SET FIS_NO = @FIS_NO, FIS_TIP = @FIS_TIP, AKTAR_TRH = GETDATE(), USER_NAME = @USER_NAME
  WHERE KAYNAK = @KAYNAK AND BELGE_NO = @BELGE_NO
ELSE
  INSERT INTO MUHAKTAR (KAYNAK, BELGE_NO, FIS_NO, FIS_TIP, AKTAR_TRH, USER_NAME)
  VALUES (@KAYNAK, @BELGE_NO, @FIS_NO, @FIS_TIP, GETDATE(), @USER_NAME)
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[V_FATURALAR]') and OBJECTPROPERTY(id, N'IsView') = 1)
drop view [dbo].[V_FATURALAR]
GO
-- Purchase, sales and service invoices in one list.
CREATE VIEW V_FATURALAR
AS
SELECT 'A' AS FAT_TIP, ALIS_NO AS BELGE_NO, FATURA_NO, TARIH, CARI_KOD, TOPLAM, KDV_TUTARI, NET_TUTAR, DOVIZ_KODU
FROM ALIS
UNION ALL
SELECT 'S', SATIS_NO, FATURA_NO, TARIH, CARI_KOD, TOPLAM, KDV_TUTARI, NET_TUTAR, DOVIZ_KODU
FROM SATIS
UNION ALL
SELECT 'H', FATURA_NO, CAST(LTRIM(STR(FATURA_NO, 15, 0)) AS VARCHAR(15)), TARIH, CARI_KOD, TOPLAM, KDV_TUTARI, NET_TUTAR,
       CAST(NULL AS VARCHAR(5))
FROM SERFAT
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
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_FISGA_TOPLAM]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_FISGA_TOPLAM]
GO
-- Voucher totals follow their lines.
CREATE TRIGGER TRG_FISGA_TOPLAM ON FISGA FOR INSERT, UPDATE, DELETE
AS
SET NOCOUNT ON
UPDATE FISG SET
  TOPLAM = ISNULL((SELECT SUM(A.TUTAR) FROM FISGA A WHERE A.FIS_NO = FISG.FIS_NO), 0),
  KDV_TOPLAM = ISNULL((SELECT SUM(A.KDV_TUTARI) FROM FISGA A WHERE A.FIS_NO = FISG.FIS_NO), 0),
  GENEL_TOPLAM = ISNULL((SELECT SUM(A.TUTAR + A.KDV_TUTARI) FROM FISGA A WHERE A.FIS_NO = FISG.FIS_NO), 0)
WHERE FIS_NO IN (SELECT FIS_NO FROM inserted UNION SELECT FIS_NO FROM deleted)
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_FISG_DELETE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_FISG_DELETE]
GO
-- A deleted voucher takes its lines with it.
CREATE TRIGGER TRG_FISG_DELETE ON FISG FOR DELETE
AS
SET NOCOUNT ON
DELETE FROM FISGA WHERE FIS_NO IN (SELECT FIS_NO FROM deleted)
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_IKI_AALIS_INSERT]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_IKI_AALIS_INSERT]
GO
-- A purchased vehicle is in stock.
CREATE TRIGGER TRG_IKI_AALIS_INSERT ON IKI_AALIS FOR INSERT
AS
SET NOCOUNT ON
UPDATE IKI_ARAC SET DURUM = 'S', ALIS_ID = I.ALIS_ID
FROM IKI_ARAC JOIN inserted I ON I.ARAC_ID = IKI_ARAC.ARAC_ID
WHERE ISNULL(IKI_ARAC.DURUM, '') <> 'T'
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_IKI_SATIS_INSERT]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_IKI_SATIS_INSERT]
GO
-- A vehicle is sold once.
CREATE TRIGGER TRG_IKI_SATIS_INSERT ON IKI_SATIS FOR INSERT
AS
SET NOCOUNT ON
IF EXISTS (SELECT * FROM inserted I JOIN IKI_SATIS S ON S.ARAC_ID = I.ARAC_ID AND S.SATIS_ID <> I.SATIS_ID)
BEGIN
  RAISERROR('Araç daha önce satılmış.', 16, 1)
  ROLLBACK TRANSACTION
  RETURN
END
UPDATE IKI_ARAC SET DURUM = 'T', SATIS_ID = I.SATIS_ID
FROM IKI_ARAC JOIN inserted I ON I.ARAC_ID = IKI_ARAC.ARAC_ID
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_IKI_SATIS_DELETE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_IKI_SATIS_DELETE]
GO
-- A cancelled sale puts the vehicle back in stock.
CREATE TRIGGER TRG_IKI_SATIS_DELETE ON IKI_SATIS FOR DELETE
AS
SET NOCOUNT ON
UPDATE IKI_ARAC SET DURUM = 'S', SATIS_ID = NULL
FROM IKI_ARAC JOIN deleted D ON D.ARAC_ID = IKI_ARAC.ARAC_ID
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_IKI_ARAC_DELETE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_IKI_ARAC_DELETE]
GO
-- A vehicle with a purchase or a sale cannot be deleted.
CREATE TRIGGER TRG_IKI_ARAC_DELETE ON IKI_ARAC FOR DELETE
AS
SET NOCOUNT ON
IF EXISTS (SELECT * FROM deleted D WHERE EXISTS (SELECT * FROM IKI_AALIS A WHERE A.ARAC_ID = D.ARAC_ID)
                                      OR EXISTS (SELECT * FROM IKI_SATIS S WHERE S.ARAC_ID = D.ARAC_ID))
BEGIN
  RAISERROR('Alışı veya satışı olan araç silinemez.', 16, 1)
  ROLLBACK TRANSACTION
END
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_POLICE_DELETE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_POLICE_DELETE]
GO
-- A deleted policy takes its instalments with it.
CREATE TRIGGER TRG_POLICE_DELETE ON POLICE FOR DELETE
AS
SET NOCOUNT ON
DELETE FROM POLICEODE WHERE POL_ID IN (SELECT POL_ID FROM deleted)
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_SATTAKSITAYR_TOPLAM]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_SATTAKSITAYR_TOPLAM]
GO
-- The open amount of an instalment plan follows its instalments.
CREATE TRIGGER TRG_SATTAKSITAYR_TOPLAM ON SATTAKSITAYR FOR INSERT, UPDATE, DELETE
AS
SET NOCOUNT ON
UPDATE SATTAKSIT SET KALAN = ISNULL((SELECT SUM(A.TUTAR - A.ODENEN) FROM SATTAKSITAYR A
                                    WHERE A.TAKSIT_ID = SATTAKSIT.TAKSIT_ID), 0)
WHERE TAKSIT_ID IN (SELECT TAKSIT_ID FROM inserted UNION SELECT TAKSIT_ID FROM deleted)
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_KASAGUN_DELETE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_KASAGUN_DELETE]
GO
-- A closed cash day cannot be deleted.
CREATE TRIGGER TRG_KASAGUN_DELETE ON KASAGUN FOR DELETE
AS
SET NOCOUNT ON
IF EXISTS (SELECT * FROM deleted WHERE KAPALI = 'E')
BEGIN
  RAISERROR('Kapatılmış kasa günü silinemez.', 16, 1)
  ROLLBACK TRANSACTION
END
