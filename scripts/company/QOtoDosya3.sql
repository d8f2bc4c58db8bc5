CREATE TABLE [dbo].[OQDGTPL] (
	[NO] [smallint] NOT NULL ,
	[ADI] [varchar] (40) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[OQRENK] (
	[RENK_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[PARACTIP] (
	[TIP_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[PARAFAT] (
	[ID] [smallint] NULL ,
	[STK_DVZ] [varchar] (5) NULL ,
	[MUH_A] [varchar] (30) NULL ,
	[MUH_BORCSEN] [varchar] (30) NULL ,
	[MUH_CEKREDI] [varchar] (30) NULL ,
	[MUH_CHES] [varchar] (30) NULL ,
	[MUH_ELCEK] [varchar] (30) NULL ,
	[MUH_ELSEN] [varchar] (30) NULL ,
	[MUH_IADE_A] [varchar] (30) NULL ,
	[MUH_IADE_S] [varchar] (30) NULL ,
	[MUH_ISK_A] [varchar] (30) NULL ,
	[MUH_ISK_S] [varchar] (30) NULL ,
	[MUH_KAY] [varchar] (30) NULL ,
	[MUH_KDV_A] [varchar] (30) NULL ,
	[MUH_KDV_S] [varchar] (30) NULL ,
	[MUH_KDVTEV_A] [varchar] (30) NULL ,
	[MUH_KDVTEV_S] [varchar] (30) NULL ,
	[MUH_KESCEK] [varchar] (30) NULL ,
	[MUH_KESCEKB] [varchar] (30) NULL ,
	[MUH_KRSCEK] [varchar] (30) NULL ,
	[MUH_OTVIND] [varchar] (30) NULL ,
	[MUH_PROSEN] [varchar] (30) NULL ,
	[MUH_PROTESMAS] [varchar] (30) NULL ,
	[MUH_PROVIZMAS] [varchar] (30) NULL ,
	[MUH_S] [varchar] (30) NULL ,
	[MUH_SENKRED] [varchar] (30) NULL ,
	[MUH_TAHCEK] [varchar] (30) NULL ,
	[MUH_TAHSEN] [varchar] (30) NULL ,
	[MUH_TAKCEK] [varchar] (30) NULL ,
	[MUH_TEMCEK] [varchar] (30) NULL ,
	[MUH_TEMSEN] [varchar] (30) NULL ,
	[MUH_URET_GEL] [varchar] (30) NULL ,
	[MUH_URET_GID] [varchar] (30) NULL ,
	[MUH_YANSIT_GEL] [varchar] (30) NULL ,
	[MUH_YANSIT_GID] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[PARAMET] (
	[ID] [smallint] NULL ,
	[KDV_ORAN] [float] NULL ,
	[DEPO_KOD] [tinyint] NULL ,
	[STOK_KONTROL] [char] (1) NULL ,
	[FIYAT_TIP] [char] (1) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[PARAMSER] (
	[SERI_NO] [float] NULL ,
	[EMIR_NO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[PARAMUH] (
	[ID] [smallint] NULL ,
	[ENTEGRE] [char] (1) NULL ,
	[FIS_TIP] [char] (1) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[PARMTRX] (
	[PAR_KOD] [varchar] (11) NOT NULL ,
	[DEGER] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[PDIDET] (
	[PDI_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[HATA_KOD] [varchar] (11) NULL ,
	[ACIKLAMA] [varchar] (60) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[PDIHATAD] (
	[HATA_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (40) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[PDIHYER] (
	[YER_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (40) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[PDIMAST] (
	[PDI_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[ARAC_ID] [float] NULL ,
	[DURUM] [char] (1) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[PEREGIT] (
	[ISCI_KOD] [varchar] (11) NOT NULL ,
	[EGITIM] [varchar] (60) NULL ,
	[TARIH] [datetime] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[PERIYOT] (
	[PERIYOT_NO] [int] IDENTITY (1, 1) NOT NULL ,
	[ARC_MODEL_KODU] [varchar] (15) NULL ,
	[KM] [float] NULL ,
	[AY] [smallint] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[PERWORKD] (
	[ISCI_KOD] [varchar] (11) NOT NULL ,
	[TARIH] [datetime] NOT NULL ,
	[GIRIS] [datetime] NULL ,
	[CIKIS] [datetime] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[PERWORKM] (
	[ISCI_KOD] [varchar] (11) NOT NULL ,
	[AY] [smallint] NOT NULL ,
	[YIL] [smallint] NOT NULL ,
	[SURE] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[PI] (
	[PI_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (40) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[PNC] (
	[PNC_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (40) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[POQ] (
	[POQ_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[MARKA] [varchar] (20) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[POQDET] (
	[POQ_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[STOK_KOD_NO] [varchar] (18) NULL ,
	[MIKTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[POQMAS] (
	[POQ_NO] [float] NOT NULL ,
	[ACIKLAMA] [varchar] (60) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[POTANMUS] (
	[PM_NO] [float] NOT NULL ,
	[PM_ADI] [varchar] (45) NULL ,
	[PM_ADRES] [varchar] (60) NULL ,
	[PM_SEMT] [varchar] (20) NULL ,
	[PM_IL] [varchar] (20) NULL ,
	[PM_SIRIL] [varchar] (20) NULL ,
	[PM_SIRILCE] [varchar] (20) NULL ,
	[PM_TEL1] [varchar] (17) NULL ,
	[PM_TEL2] [varchar] (17) NULL ,
	[PM_MESLEK] [varchar] (11) NULL ,
	[PM_HOBILER] [varchar] (20) NULL ,
	[PM_NOT] [varchar] (255) NULL ,
	[PM_ARC_MODEL] [varchar] (15) NULL ,
	[PM_ARC_MODEL2] [varchar] (15) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[PQR] (
	[PQR_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[ACIKLAMA] [varchar] (100) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[RANDET] (
	[RAN_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[FRT_KODU] [varchar] (15) NULL ,
	[ACIKLAMA] [varchar] (60) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[RANMAST] (
	[RAN_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[SAAT] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[PLAKA] [varchar] (12) NULL ,
	[DURUM] [char] (1) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[rb_field] (
	[FIELD_ID] [int] NOT NULL ,
	[TABLE_ID] [int] NULL ,
	[FIELD_NAME] [varchar] (60) NULL ,
	[FIELD_ALIAS] [varchar] (60) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[rb_folder] (
	[FOLDER_ID] [int] NOT NULL ,
	[PARENT_ID] [int] NULL ,
	[FOLDER_NAME] [varchar] (60) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[rb_item] (
	[ITEM_ID] [int] NOT NULL ,
	[FOLDER_ID] [int] NULL ,
	[ITEM_NAME] [varchar] (60) NULL ,
	[TEMPLATE] [image] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[rb_table] (
	[TABLE_ID] [int] NOT NULL ,
	[TABLE_NAME] [varchar] (60) NULL ,
	[TABLE_ALIAS] [varchar] (60) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[RENK] (
	[RENK_KOD] [varchar] (11) NOT NULL ,
	[RENK_ADI] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[RESIMLER] (
	[RESIM_NO] [int] IDENTITY (1, 1) NOT NULL ,
	[ADI] [varchar] (60) NULL ,
	[RESIM] [image] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[RIGHTS] (
	[LOGIN_NAME] [char] (32) NOT NULL ,
	[USER_NAME] [varchar] (30) NULL ,
	[USER_PASS] [char] (32) NULL ,
	[SUPERVIZOR] [char] (1) NULL ,
	[PERSONEL_KOD] [varchar] (11) NULL ,
	[BEYAN] [char] (1) NULL ,
	[CARIK] [char] (1) NULL ,
	[STOKK] [char] (1) NULL ,
	[FATURA] [char] (1) NULL ,
	[IRSALIYE] [char] (1) NULL ,
	[KASAK] [char] (1) NULL ,
	[BANKAK] [char] (1) NULL ,
	[CEKSENET] [char] (1) NULL ,
	[MUHASEBE] [char] (1) NULL ,
	[ARAC_AL] [char] (1) NULL ,
	[ARAC_SAT] [char] (1) NULL ,
	[SERVIS] [char] (1) NULL ,
	[ISEMRI_R] [char] (1) NULL ,
	[GARANTI] [char] (1) NULL ,
	[PERSONEL] [char] (1) NULL ,
	[RAPORLAR] [char] (1) NULL ,
	[TANIMLAR] [char] (1) NULL ,
	[DIAL_UP] [char] (1) NULL ,
	[AL_SIP] [char] (1) NULL ,
	[VER_SIP] [char] (1) NULL ,
	[TEKLIF_R] [char] (1) NULL ,
	[KAMPANYA_R] [char] (1) NULL ,
	[RANDEVU_R] [char] (1) NULL ,
	[YEDEKLE] [char] (1) NULL ,
	[IE_AKTAR] [char] (1) NULL ,
	[DIGER01] [char] (1) NULL ,
	[DIGER02] [char] (1) NULL ,
	[DIGER03] [char] (1) NULL ,
	[DIGER04] [char] (1) NULL ,
	[DIGER05] [char] (1) NULL ,
	[DIGER06] [char] (1) NULL ,
	[DIGER07] [char] (1) NULL ,
	[DIGER08] [char] (1) NULL ,
	[DIGER09] [char] (1) NULL ,
	[DIGER10] [char] (1) NULL ,
	[DIGER11] [char] (1) NULL ,
	[DIGER12] [char] (1) NULL ,
	[DIGER13] [char] (1) NULL ,
	[DIGER14] [char] (1) NULL ,
	[DIGER15] [char] (1) NULL ,
	[DIGER16] [char] (1) NULL ,
	[DIGER17] [char] (1) NULL ,
	[DIGER18] [char] (1) NULL ,
	[DIGER19] [char] (1) NULL ,
	[DIGER20] [char] (1) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[SANZIMAN] (
	[SANZIMAN_KOD] [varchar] (15) NOT NULL ,
	[ADI] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[SATIS] (
	[SATIS_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[FATURA_NO] [varchar] (15) NULL ,
	[DEPO_KOD] [tinyint] NULL ,
	[TOPLAM] [float] NULL ,
	[ISKONTO] [float] NULL ,
	[KDV_TUTARI] [float] NULL ,
	[NET_TUTAR] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[ODE_KOD] [char] (5) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[SATISAYR] (
	[SATIS_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[STOK_KODU] [varchar] (18) NULL ,
	[STOK_ADI] [varchar] (40) NULL ,
	[MIKTAR] [float] NULL ,
	[BIRIM_FYT] [float] NULL ,
	[KDV_ORAN] [float] NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[SAY2000] (
	[STOK_KOD_NO] [varchar] (18) NOT NULL ,
	[SAYIM_MIK] [float] NULL ,
	[TARIH] [datetime] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[SAYFA] (
	[SAYFA_NO] [smallint] NOT NULL ,
	[FONT_ADI] [varchar] (30) NULL ,
	[FONT_BOY] [smallint] NULL ,
	[KAGIT] [varchar] (10) NULL ,
	[UST] [smallint] NULL ,
	[SOL] [smallint] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[SAYFALAR] (
	[SAYI] [varchar] (5) NOT NULL ,
	[SAYFAADI] [varchar] (40) NULL ,
	[DMWINDEGER] [varchar] (30) NULL ,
	[SAYIWIN] [int] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[SEHIR] (
	[SEHIR] [varchar] (25) NULL ,
	[ALANKODU] [varchar] (4) NULL ,
	[PLAKA] [varchar] (2) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[SERFAT] (
	[FATURA_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[IE_NO] [float] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[TOPLAM] [float] NULL ,
	[KDV_TUTARI] [float] NULL ,
	[NET_TUTAR] [float] NULL ,
	[ODEME_SEKLI] [char] (1) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[SERFATDT] (
	[FATURA_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[PI_KOD] [varchar] (11) NULL ,
	[STOK_KOD_NO] [varchar] (18) NULL ,
	[ACIKLAMA] [varchar] (60) NULL ,
	[MIKTAR] [float] NULL ,
	[FIYAT] [float] NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[SERNOT] (
	[IE_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[ACIKLAMA] [varchar] (255) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[SERRAP] (
	[RAP_NO] [int] IDENTITY (1, 1) NOT NULL ,
	[TARIH] [datetime] NULL ,
	[ACIKLAMA] [varchar] (100) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[SGELMRAP] (
	[RAP_NO] [int] IDENTITY (1, 1) NOT NULL ,
	[TARIH] [datetime] NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[SIPAKTAR] (
	[SIP_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[DURUM] [char] (1) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[SIPKALEM] (
	[SIP_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[STOK_KOD_NO] [varchar] (18) NULL ,
	[MIKTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[SIPMTRX] (
	[STOK_KOD_NO] [varchar] (18) NOT NULL ,
	[MIN_STOK] [float] NULL ,
	[MAX_STOK] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[SIPONERI] (
	[STOK_KOD_NO] [varchar] (18) NOT NULL ,
	[ONERI] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[SONUC] (
	[SONUC_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (40) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[SRTELRAP] (
	[RAP_NO] [int] IDENTITY (1, 1) NOT NULL ,
	[IE_NO] [float] NULL ,
	[TARIH] [datetime] NULL ,
	[SONUC] [varchar] (11) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[STKAYMAL] (
	[STOK_KOD] [varchar] (18) NOT NULL ,
	[AY] [smallint] NOT NULL ,
	[MIKTAR] [float] NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[STKAYTMP] (
	[STOK_KOD] [varchar] (18) NOT NULL ,
	[YENI_KOD] [varchar] (18) NULL ,
	[MIKTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[STOK] (
	[STOK_KOD_NO] [varchar] (18) NOT NULL ,
	[STOK_ADI_TR] [varchar] (40) NULL ,
	[STOK_ADI_EN] [varchar] (40) NULL ,
	[GRUP_KOD] [varchar] (11) NULL ,
	[BIRIM] [varchar] (5) NULL ,
	[KDV_ORAN] [float] NULL ,
	[ALIS_FYT] [float] NULL ,
	[SATIS_FYT] [float] NULL ,
	[FYT_KUR] [varchar] (5) NULL ,
	[KAYNAK] [char] (1) NULL ,
	[MERKEZ] [char] (1) NULL ,
	[DEPO_KODU] [tinyint] NULL ,
	[MIKTAR] [float] NULL ,
	[SAYIM_MIK] [float] NULL ,
	[D_BAS_SRK_MIK] [float] NULL ,
	[D_BAS_STK_TUT] [float] NULL ,
	[D_BAS_STK_DOLAR] [float] NULL ,
	[RAF_NO] [varchar] (10) NULL ,
	[MUH_A] [varchar] (30) NULL ,
	[MUH_GRSAT] [varchar] (30) NULL ,
	[MUH_GRSATISK] [varchar] (30) NULL ,
	[MUH_IADE_A] [varchar] (30) NULL ,
	[MUH_IADE_S] [varchar] (30) NULL ,
	[MUH_ISK_A] [varchar] (30) NULL ,
	[MUH_ISK_S] [varchar] (30) NULL ,
	[MUH_KDV_A] [varchar] (30) NULL ,
	[MUH_KDV_S] [varchar] (30) NULL ,
	[MUH_S] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[STOK2001] (
	[STOK_KOD_NO] [varchar] (18) NOT NULL ,
	[MIKTAR] [float] NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[STOKHRK] (
	[HRK_NO] [int] IDENTITY (1, 1) NOT NULL ,
	[STOK_KOD_NO] [varchar] (18) NULL ,
	[TARIH] [datetime] NULL ,
	[ISLEM_TIP] [char] (1) NULL ,
	[MIKTAR] [float] NULL ,
	[FIYAT] [float] NULL ,
	[BELGE_NO] [varchar] (15) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[STOKILK] (
	[STOK_KOD_NO] [varchar] (18) NOT NULL ,
	[MIKTAR] [float] NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[STOKKOD] (
	[GRUP_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[STOKRESM] (
	[STOK_KOD_NO] [varchar] (18) NOT NULL ,
	[RESIM] [image] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[STOL] (
	[STOL_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[STTELRAP] (
	[RAP_NO] [int] IDENTITY (1, 1) NOT NULL ,
	[SATIS_NO] [float] NULL ,
	[TARIH] [datetime] NULL ,
	[SONUC] [varchar] (11) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[TARIZPAR] (
	[TARIZ_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (40) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[TAVERGI] (
	[YIL] [smallint] NOT NULL ,
	[ORAN] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[TEKLIFD] (
	[TEKLIF_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[STOK_KOD_NO] [varchar] (18) NULL ,
	[ACIKLAMA] [varchar] (60) NULL ,
	[MIKTAR] [float] NULL ,
	[FIYAT] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[TEKLIFM] (
	[TEKLIF_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[TOPLAM] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[TELRAP] (
	[RAP_NO] [int] IDENTITY (1, 1) NOT NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[TARIH] [datetime] NULL ,
	[KONU] [varchar] (60) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[TERCIHLR] (
	[TERCIH_KOD] [varchar] (11) NOT NULL ,
	[DEGER] [varchar] (60) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[TESTSRS] (
	[TEST_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[ARAC_ID] [float] NULL ,
	[DEGER1] [char] (1) NULL ,
	[DEGER2] [char] (1) NULL ,
	[DEGER3] [char] (1) NULL ,
	[DEGER4] [char] (1) NULL ,
	[DEGER5] [char] (1) NULL ,
	[DEGER6] [char] (1) NULL ,
	[DEGER7] [char] (1) NULL ,
	[DEGER8] [char] (1) NULL ,
	[DEGER9] [char] (1) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[TMPMAL] (
	[STOK_KOD_NO] [varchar] (18) NULL ,
	[MIKTAR] [float] NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[VERSIPDE] (
	[SIP_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[STOK_KODU] [varchar] (18) NULL ,
	[MIKTAR] [float] NULL ,
	[FIYAT] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[VERSIPMA] (
	[SIP_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[TED_AKTAR] [char] (1) NULL ,
	[DURUM] [char] (1) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ULKE] (
	[ULKE] [varchar] (40) NOT NULL ,
	[TEL_KOD] [varchar] (4) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ZAMANX] (
	[ZAMAN_KOD] [varchar] (11) NOT NULL ,
	[SURE] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[GUNCEL] (
	[ID] [tinyint] NOT NULL CONSTRAINT [DF_GUNCEL_ID] DEFAULT (0) ,
	[STATU] [tinyint] NOT NULL CONSTRAINT [DF_GUNCEL_STATU] DEFAULT (0) ,
	CONSTRAINT [PK_GUNCEL] PRIMARY KEY CLUSTERED ([ID])
) ON [PRIMARY]
