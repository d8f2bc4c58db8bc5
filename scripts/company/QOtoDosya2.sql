CREATE TABLE [dbo].[IPAKET] (
	[PAKET_NO] [float] NOT NULL ,
	[ADI] [varchar] (60) NULL ,
	[ARC_MODEL_KODU] [varchar] (15) NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[IPAKFRT] (
	[PAKET_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[FRT_KODU] [varchar] (15) NULL ,
	[SURE] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[IPARCAYR] (
	[PAKET_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[STOK_KOD_NO] [varchar] (18) NOT NULL ,
	[STOK_ADI_TR] [varchar] (40) NULL ,
	[MIKTAR] [float] NULL ,
	[IPNO] [float] NOT NULL ,
	[MERBAY] [char] (1) NOT NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ISCILIK] (
	[IE_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[FRT_KODU] [varchar] (15) NULL ,
	[ISCI_KOD] [varchar] (11) NULL ,
	[SURE] [float] NULL ,
	[FIYAT] [float] NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ISCIUSTA] (
	[ISCI_KOD] [varchar] (11) NOT NULL ,
	[ADI_SOYADI] [varchar] (35) NULL ,
	[BOLUMU] [varchar] (20) NULL ,
	[GRUBU] [varchar] (20) NULL ,
	[ISCI_TIP] [char] (1) NULL ,
	[SAAT_UCRET] [float] NULL ,
	[GIRIS_TRH] [datetime] NULL ,
	[ESKI_KURSLAR] [varchar] (100) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ISCIUSTT] (
	[ISCI_KOD] [varchar] (11) NOT NULL ,
	[TARIH] [datetime] NOT NULL ,
	[SURE] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ISEAYRIN] (
	[IE_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[STOK_KOD_NO] [varchar] (18) NULL ,
	[STOK_ADI] [varchar] (40) NULL ,
	[MIKTAR] [float] NULL ,
	[FIYAT] [float] NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ISEMRI] (
	[IE_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[ARAC_ID] [float] NULL ,
	[PLAKA] [varchar] (12) NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[KM] [float] NULL ,
	[IE_TIP] [char] (1) NULL ,
	[KAPANDI] [char] (1) NULL ,
	[TESLIM_TRH] [datetime] NULL ,
	[MUSTALIM_1] [varchar] (50) NULL ,
	[MUSTALIM_2] [varchar] (50) NULL ,
	[MUSTALIM_3] [varchar] (50) NULL ,
	[MUSTALIM_4] [varchar] (50) NULL ,
	[MUSTALIM_5] [varchar] (50) NULL ,
	[MUSTALIM_6] [varchar] (50) NULL ,
	[MUSTALIM_7] [varchar] (50) NULL ,
	[MUSTALIM_8] [varchar] (50) NULL ,
	[MUSTALIM_9] [varchar] (50) NULL ,
	[MUSTALIM_10] [varchar] (50) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ISKONTO] (
	[ISK_KOD] [varchar] (11) NOT NULL ,
	[ORAN] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ISKORAN] (
	[CARI_KOD] [varchar] (11) NOT NULL ,
	[GRUP_KOD] [varchar] (11) NULL ,
	[ORAN] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ISMTRX] (
	[MARKA] [varchar] (20) NOT NULL ,
	[FRT_KODU] [varchar] (15) NULL ,
	[SURE] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[KAMPANYA] (
	[KAMP_NO] [float] NOT NULL ,
	[ADI] [varchar] (60) NULL ,
	[BAS_TRH] [datetime] NULL ,
	[BIT_TRH] [datetime] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[KAMPDOC] (
	[KAMP_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[ACIKLAMA] [varchar] (100) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[KAMPIE] (
	[KAMP_NO] [float] NOT NULL ,
	[IE_NO] [float] NULL ,
	[DURUM] [char] (1) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[KAMPIEAY] (
	[KAMP_NO] [float] NOT NULL ,
	[SASE_NO] [varchar] (17) NULL ,
	[ARC_MODEL_ADI] [varchar] (40) NULL ,
	[CARI_ADI] [varchar] (45) NULL ,
	[CEP1] [varchar] (17) NULL ,
	[EMAIL] [varchar] (50) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[KASA] (
	[KASA_KOD] [varchar] (11) NOT NULL ,
	[KASA_ADI] [varchar] (30) NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[MUH_KOD] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[KASAHRKT] (
	[FIS_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[KASA_KOD] [varchar] (11) NULL ,
	[ISLEM_TIP] [char] (1) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[TUTAR] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[KASAMTRX] (
	[KASA_KOD] [varchar] (11) NOT NULL ,
	[ISLEM_TIP] [char] (1) NULL ,
	[HKOD] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[KDV] (
	[KDV_KOD] [varchar] (5) NOT NULL ,
	[ORAN] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[KOORAFAT] (
	[ID] [smallint] NOT NULL ,
	[FONT_ADI] [varchar] (30) NULL ,
	[FONT_BOY] [smallint] NULL ,
	[SAYFA_EN] [smallint] NULL ,
	[SAYFA_BOY] [smallint] NULL ,
	[CARI_S] [smallint] NULL ,
	[CARI_U] [smallint] NULL ,
	[TARIH_S] [smallint] NULL ,
	[TARIH_U] [smallint] NULL ,
	[BELGE_S] [smallint] NULL ,
	[BELGE_U] [smallint] NULL ,
	[ADRES_S] [smallint] NULL ,
	[ADRES_U] [smallint] NULL ,
	[VERGI_S] [smallint] NULL ,
	[VERGI_U] [smallint] NULL ,
	[YAZI_S] [smallint] NULL ,
	[YAZI_U] [smallint] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[KOORBYN] (
	[ID] [smallint] NOT NULL ,
	[FONT_ADI] [varchar] (30) NULL ,
	[FONT_BOY] [smallint] NULL ,
	[SAYFA_EN] [smallint] NULL ,
	[SAYFA_BOY] [smallint] NULL ,
	[CARI_S] [smallint] NULL ,
	[CARI_U] [smallint] NULL ,
	[TARIH_S] [smallint] NULL ,
	[TARIH_U] [smallint] NULL ,
	[BELGE_S] [smallint] NULL ,
	[BELGE_U] [smallint] NULL ,
	[ADRES_S] [smallint] NULL ,
	[ADRES_U] [smallint] NULL ,
	[VERGI_S] [smallint] NULL ,
	[VERGI_U] [smallint] NULL ,
	[YAZI_S] [smallint] NULL ,
	[YAZI_U] [smallint] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[KOORBYN2] (
	[ID] [smallint] NOT NULL ,
	[FONT_ADI] [varchar] (30) NULL ,
	[FONT_BOY] [smallint] NULL ,
	[SAYFA_EN] [smallint] NULL ,
	[SAYFA_BOY] [smallint] NULL ,
	[CARI_S] [smallint] NULL ,
	[CARI_U] [smallint] NULL ,
	[TARIH_S] [smallint] NULL ,
	[TARIH_U] [smallint] NULL ,
	[BELGE_S] [smallint] NULL ,
	[BELGE_U] [smallint] NULL ,
	[ADRES_S] [smallint] NULL ,
	[ADRES_U] [smallint] NULL ,
	[VERGI_S] [smallint] NULL ,
	[VERGI_U] [smallint] NULL ,
	[YAZI_S] [smallint] NULL ,
	[YAZI_U] [smallint] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[KOORIE] (
	[ID] [smallint] NOT NULL ,
	[FONT_ADI] [varchar] (30) NULL ,
	[FONT_BOY] [smallint] NULL ,
	[SAYFA_EN] [smallint] NULL ,
	[SAYFA_BOY] [smallint] NULL ,
	[CARI_S] [smallint] NULL ,
	[CARI_U] [smallint] NULL ,
	[TARIH_S] [smallint] NULL ,
	[TARIH_U] [smallint] NULL ,
	[BELGE_S] [smallint] NULL ,
	[BELGE_U] [smallint] NULL ,
	[ADRES_S] [smallint] NULL ,
	[ADRES_U] [smallint] NULL ,
	[VERGI_S] [smallint] NULL ,
	[VERGI_U] [smallint] NULL ,
	[YAZI_S] [smallint] NULL ,
	[YAZI_U] [smallint] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[KORPARF] (
	[ID] [smallint] NOT NULL ,
	[FONT_ADI] [varchar] (30) NULL ,
	[FONT_BOY] [smallint] NULL ,
	[SAYFA_EN] [smallint] NULL ,
	[SAYFA_BOY] [smallint] NULL ,
	[CARI_S] [smallint] NULL ,
	[CARI_U] [smallint] NULL ,
	[TARIH_S] [smallint] NULL ,
	[TARIH_U] [smallint] NULL ,
	[BELGE_S] [smallint] NULL ,
	[BELGE_U] [smallint] NULL ,
	[ADRES_S] [smallint] NULL ,
	[ADRES_U] [smallint] NULL ,
	[VERGI_S] [smallint] NULL ,
	[VERGI_U] [smallint] NULL ,
	[YAZI_S] [smallint] NULL ,
	[YAZI_U] [smallint] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[KURDEGER] (
	[DOVIZ_KODU] [varchar] (5) NOT NULL ,
	[TARIH] [datetime] NOT NULL ,
	[ALIS] [float] NULL ,
	[SATIS] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[MARKALAR] (
	[MARKA_KOD] [varchar] (20) NOT NULL ,
	[URETICI] [varchar] (40) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[MBILGFRM] (
	[MB_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[MB_ADI] [varchar] (45) NULL ,
	[MB_TEL1] [varchar] (17) NULL ,
	[MB_TEL2] [varchar] (17) NULL ,
	[MB_ADRES] [varchar] (60) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[MESLEK] (
	[MESLEK_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[MODEL] (
	[ARC_MODEL_KODU] [varchar] (15) NOT NULL ,
	[ARC_MODEL_ADI] [varchar] (40) NULL ,
	[MARKA] [varchar] (20) NULL ,
	[MODEL] [varchar] (15) NULL ,
	[MOTOR_HACIM] [int] NULL ,
	[MOTOR_GUC] [varchar] (10) NULL ,
	[SILINDIR] [smallint] NULL ,
	[KASA_TIP] [varchar] (15) NULL ,
	[YAKIT] [char] (1) NULL ,
	[FIYAT] [float] NULL ,
	[FYT_KUR] [varchar] (5) NULL ,
	[AKSESUAR] [varchar] (30) NULL ,
	[POQ_VER] [varchar] (10) NULL ,
	[RADYO_TEYP] [char] (1) NULL ,
	[CAKMAK] [char] (1) NULL ,
	[AVANDANLIK] [char] (1) NULL ,
	[KRIKO] [char] (1) NULL ,
	[STEPNE] [char] (1) NULL ,
	[RUHSAT] [char] (1) NULL ,
	[MUH_A] [varchar] (30) NULL ,
	[MUH_IADE_A] [varchar] (30) NULL ,
	[MUH_IADE_S] [varchar] (30) NULL ,
	[MUH_ISK_A] [varchar] (30) NULL ,
	[MUH_ISK_S] [varchar] (30) NULL ,
	[MUH_KDV_A] [varchar] (30) NULL ,
	[MUH_KDV_S] [varchar] (30) NULL ,
	[MUH_OTV_A] [varchar] (30) NULL ,
	[MUH_OTV_S] [varchar] (30) NULL ,
	[MUH_S] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[MODELAKS] (
	[ARC_MODEL_KODU] [varchar] (15) NOT NULL ,
	[AKSESUAR_KOD] [varchar] (11) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[MODELKOD] (
	[MODEL_KOD] [varchar] (15) NOT NULL ,
	[MODEL_AD] [varchar] (40) NULL ,
	[ISCILIK_KOD] [varchar] (15) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[MODELRNK] (
	[ARC_MODEL_KODU] [varchar] (15) NOT NULL ,
	[RENK_KOD] [varchar] (11) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[MOTOR] (
	[MOTOR_KOD] [varchar] (15) NOT NULL ,
	[ADI] [varchar] (30) NULL ,
	[HACIM] [smallint] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[MSAYFA] (
	[SAYFA_NO] [smallint] NOT NULL ,
	[ADI] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[MUH2GG] (
	[HKOD] [varchar] (30) NOT NULL ,
	[GG_KOD] [varchar] (11) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[MUSTALIM] (
	[TALIMAT_NO] [smallint] NOT NULL ,
	[ACIKLAMA] [varchar] (50) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWALIS] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWARACA] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWARACS] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWASIPA] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWBHRK] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWCARI] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWCSHRK] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWCSNO] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWIPAK] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWKAMP] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWKASA] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWMALIM] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWMALIY] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWMBFRM] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWPDI] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWPTMUS] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWRAND] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWSATIS] (
	[YENINO] [float] NULL ,
	[FATNO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWSEQNO] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWSIPAL] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWSPVER] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWSREFNO] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWSTOK] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NEWTMP] (
	[YENINO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NOTMER] (
	[NOT_NO] [int] IDENTITY (1, 1) NOT NULL ,
	[ACIKLAMA] [varchar] (255) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[NOTSER] (
	[NOT_NO] [int] IDENTITY (1, 1) NOT NULL ,
	[IE_NO] [float] NULL ,
	[ACIKLAMA] [varchar] (255) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ODEPLAN] (
	[ODE_KOD] [varchar] (5) NOT NULL ,
	[ADI] [varchar] (30) NULL ,
	[VADE_GUN] [smallint] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[OQ] (
	[OQ_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[OQDET] (
	[OQ_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[SORU] [varchar] (60) NULL ,
	[CEVAP] [varchar] (60) NULL
) ON [PRIMARY]

