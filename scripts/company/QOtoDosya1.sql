CREATE TABLE [dbo].[IEBACK] (
	[IE_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[PLAKA] [varchar] (12) NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[DURUM] [char] (1) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[AALIS] (
	[ALIS_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[SASE_NO] [varchar] (17) NULL ,
	[MOTOR_NO] [varchar] (15) NULL ,
	[ARC_MODEL_KODU] [varchar] (15) NULL ,
	[FATURA_NO] [varchar] (15) NULL ,
	[TUTAR] [float] NULL ,
	[KDV_TUTARI] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[KUR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[AALISAYR] (
	[ALIS_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[ACIKLAMA] [varchar] (60) NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[AKSESUAR] (
	[AKSESUAR_KOD] [varchar] (11) NOT NULL ,
	[AKSESUAR_ADI] [varchar] (40) NULL ,
	[FIYAT] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ALIS] (
	[ALIS_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[FATURA_NO] [varchar] (15) NULL ,
	[DEPO_KOD] [tinyint] NULL ,
	[TOPLAM] [float] NULL ,
	[ISKONTO] [float] NULL ,
	[KDV_TUTARI] [float] NULL ,
	[NET_TUTAR] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[ACIKLAMA1] [varchar] (60) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ALISAYR] (
	[ALIS_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[STOK_KODU] [varchar] (18) NULL ,
	[STOK_ADI] [varchar] (40) NULL ,
	[MIKTAR] [float] NULL ,
	[BIRIM_FYT] [float] NULL ,
	[KDV_ORAN] [float] NULL ,
	[TUTAR] [float] NULL ,
	[SIP_NO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ALSIPDET] (
	[SIP_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[STOK_KODU] [varchar] (18) NULL ,
	[STOK_ADI] [varchar] (40) NULL ,
	[MIKTAR] [float] NULL ,
	[GELEN_MIKTAR] [float] NULL ,
	[BIRIM_FYT] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ALSIPMAS] (
	[SIP_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[TESLIM_TRH] [datetime] NULL ,
	[DURUM] [char] (1) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[AMBALAJ] (
	[AMBALAJ_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (30) NULL ,
	[CARPAN] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ARAC] (
	[ARAC_ID] [float] NOT NULL ,
	[PLAKA] [varchar] (12) NULL ,
	[SASE_NO] [varchar] (17) NULL ,
	[MOTOR_NO] [varchar] (15) NULL ,
	[ARC_MODEL_KODU] [varchar] (15) NULL ,
	[MODEL_YILI] [smallint] NULL ,
	[RENK_KOD] [varchar] (11) NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[TESCIL_TRH] [datetime] NULL ,
	[KM] [float] NULL ,
	[KASKO_TRH] [datetime] NULL ,
	[KENDI_ARACIM] [char] (1) NULL ,
	[KIRA_SAAT_FYT] [float] NULL ,
	[KIRA_GUN_FYT] [float] NULL ,
	[KIRA_HAFTA_FYT] [float] NULL ,
	[KIRA_AY_FYT] [float] NULL ,
	[KIRA_YIL_FYT] [float] NULL ,
	[GEC_SAAT_FYT] [float] NULL ,
	[GEC_GUN_FYT] [float] NULL ,
	[GEC_HAFTA_FYT] [float] NULL ,
	[GEC_AY_FYT] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ARACALIS] (
	[ALIS_NO] [float] NOT NULL ,
	[ARAC_ID] [float] NULL ,
	[TARIH] [datetime] NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ARACSAT] (
	[SATIS_NO] [float] NOT NULL ,
	[ARAC_ID] [float] NULL ,
	[TARIH] [datetime] NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ARACTES] (
	[TES_NO] [float] NOT NULL ,
	[ARAC_ID] [float] NULL ,
	[TARIH] [datetime] NULL ,
	[TESLIM_ALAN] [varchar] (35) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ARAMAPER] (
	[ARAMA_NO] [int] IDENTITY (1, 1) NOT NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[TARIH] [datetime] NULL ,
	[KONU] [varchar] (60) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ARCAKS] (
	[SATIS_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[AKSESUAR_KOD] [varchar] (11) NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ARCALSIP] (
	[SIP_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[CARI_ADI] [varchar] (40) NULL ,
	[ADRES] [varchar] (60) NULL ,
	[SEMT] [varchar] (20) NULL ,
	[ILI] [varchar] (20) NULL ,
	[TEL1] [varchar] (17) NULL ,
	[TEL2] [varchar] (17) NULL ,
	[ARC_MODEL_KODU] [varchar] (15) NULL ,
	[ARC_MODEL_KODU2] [varchar] (15) NULL ,
	[RENK_KOD] [varchar] (11) NULL ,
	[TUTAR] [float] NULL ,
	[KAPORA] [float] NULL ,
	[DURUM] [char] (1) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ARCPRTFY] (
	[PORTFOY_NO] [float] NOT NULL ,
	[ARC_MODEL_KODU] [varchar] (15) NULL ,
	[SASE_NO] [varchar] (17) NULL ,
	[RENK_KOD] [varchar] (11) NULL ,
	[GELIS_TRH] [datetime] NULL ,
	[DURUM] [char] (1) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ASATIS] (
	[SATIS_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[ARAC_ID] [float] NULL ,
	[ARC_MODEL_KODU] [varchar] (15) NULL ,
	[FATURA_NO] [varchar] (15) NULL ,
	[TUTAR] [float] NULL ,
	[KDV_TUTARI] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[KUR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ASATISAY] (
	[SATIS_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[ACIKLAMA] [varchar] (60) NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[AY1] (
	[OCAK1] [smallint] NULL ,
	[SUBAT1] [smallint] NULL ,
	[MART1] [smallint] NULL ,
	[NISAN1] [smallint] NULL ,
	[MAYIS1] [smallint] NULL ,
	[HAZIRAN1] [smallint] NULL ,
	[TEMMUZ1] [smallint] NULL ,
	[AGUSTOS1] [smallint] NULL ,
	[EYLUL1] [smallint] NULL ,
	[EKIM1] [smallint] NULL ,
	[KASIM1] [smallint] NULL ,
	[ARALIK1] [smallint] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[AYLAR] (
	[AY] [smallint] NOT NULL ,
	[AY_ADI] [varchar] (10) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[BANKA] (
	[BANKA_KOD] [varchar] (11) NOT NULL ,
	[BANKA_ADI] [varchar] (40) NULL ,
	[SUBE] [varchar] (30) NULL ,
	[HESAP_NO] [varchar] (30) NULL ,
	[MUH_KOD] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[BANKAYR] (
	[BANKA_KOD] [varchar] (11) NOT NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[MUH_CEKREDI] [varchar] (30) NULL ,
	[MUH_CHES] [varchar] (30) NULL ,
	[MUH_KESCEK] [varchar] (30) NULL ,
	[MUH_KOMISYON] [varchar] (30) NULL ,
	[MUH_SENKRED] [varchar] (30) NULL ,
	[MUH_TAHSEN] [varchar] (30) NULL ,
	[MUH_TAKCEK] [varchar] (30) NULL ,
	[MUH_TEMCEK] [varchar] (30) NULL ,
	[MUH_TEMSEN] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[BANKHRK] (
	[FIS_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[BANKA_KOD] [varchar] (11) NULL ,
	[ISLEM_TIP] [char] (1) NULL ,
	[TUTAR] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[MUH_KOMISYON] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[BANKHRKA] (
	[FIS_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[BORC] [float] NULL ,
	[ALACAK] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[MUH_KARSI] [varchar] (30) NULL ,
	[MUH_KOD] [varchar] (30) NULL ,
	[MUH_KOMISYON] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[BAYILER] (
	[BAYI_KOD] [varchar] (11) NOT NULL ,
	[BAYI_ADI] [varchar] (40) NULL ,
	[ADRES] [varchar] (60) NULL ,
	[TEL] [varchar] (17) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[BAYISTOK] (
	[BAYI_KOD] [varchar] (11) NOT NULL ,
	[STOK_KOD_NO] [varchar] (18) NOT NULL ,
	[MIKTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[BINKMX] (
	[MARKA] [varchar] (20) NOT NULL ,
	[MODEL] [varchar] (30) NULL ,
	[KM] [float] NULL ,
	[ISCILIK_KOD] [varchar] (15) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[CARI] (
	[CARI_KOD] [varchar] (11) NOT NULL ,
	[FIRMA_ADI] [varchar] (45) NULL ,
	[ADRES1] [varchar] (35) NULL ,
	[ADRES2] [varchar] (35) NULL ,
	[N_ILCE] [varchar] (20) NULL ,
	[ILI] [varchar] (20) NULL ,
	[TEL1] [varchar] (17) NULL ,
	[TEL2] [varchar] (17) NULL ,
	[FAKS] [varchar] (17) NULL ,
	[GSM] [varchar] (17) NULL ,
	[EMAIL] [varchar] (50) NULL ,
	[VERGI_DAIRE] [varchar] (20) NULL ,
	[VERGI_NO] [varchar] (15) NULL ,
	[CARI_GRUP] [varchar] (11) NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[RISK_LIMIT] [float] NULL ,
	[MUH_KOD] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[CARIGRP] (
	[GRUP_KOD] [varchar] (11) NOT NULL ,
	[GRUP_ADI] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[CARIHRK] (
	[FIS_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[TARIH] [datetime] NULL ,
	[VADE_TRH] [datetime] NULL ,
	[ISLEM_TIP] [char] (1) NULL ,
	[BELGE_NO] [varchar] (15) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[BORC] [float] NULL ,
	[ALACAK] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[ODE_KOD] [varchar] (5) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[CARIHRKM] (
	[FIS_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[ACIKLAMA] [varchar] (60) NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[CARTYPE] (
	[TIP_KOD] [varchar] (11) NOT NULL ,
	[TIP_ADI] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[CLAIMD] (
	[CLAIM_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[ISCILIK_KOD] [varchar] (15) NULL ,
	[SURE] [float] NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[CLAIMDI] (
	[CLAIM_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[ACIKLAMA] [varchar] (60) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[CLAIMDP] (
	[CLAIM_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[STOK_KOD_NO] [varchar] (18) NULL ,
	[MIKTAR] [float] NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[CLAIMM] (
	[CLAIM_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[IE_NO] [float] NULL ,
	[SASE_NO] [varchar] (17) NULL ,
	[CL_AKOD] [varchar] (10) NULL ,
	[CL_ACIKLA] [varchar] (100) NULL ,
	[CL_OZELNOT] [varchar] (100) NULL ,
	[CL_DONUSNOT] [varchar] (100) NULL ,
	[DURUM] [char] (1) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[CLAIMRET] (
	[CLAIM_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[ACIKLAMA] [varchar] (100) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[CODEKAP] (
	[KOD] [varchar] (11) NOT NULL ,
	[ACIKLAMA] [varchar] (60) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[CSBORAYR] (
	[BORDRO_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[CEK_NO] [varchar] (15) NULL ,
	[VADE] [datetime] NULL ,
	[TUTAR] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[MUH_KOD] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[CSBORDRO] (
	[BORDRO_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[ISLEM_TIP] [char] (1) NULL ,
	[TOPLAM] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[CSKART] (
	[CEK_NO] [varchar] (15) NOT NULL ,
	[TIP] [char] (1) NULL ,
	[VADE] [datetime] NULL ,
	[TUTAR] [float] NULL ,
	[BANKA_ADI] [varchar] (40) NULL ,
	[BORCLU] [varchar] (40) NULL ,
	[DURUM] [char] (1) NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[MUH_KOD] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[DEPO] (
	[DEPO_KOD] [tinyint] NOT NULL ,
	[DEPO_ADI] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[DEPOHRK] (
	[FIS_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[STOK_KOD_NO] [varchar] (18) NULL ,
	[CIK_DEPO] [tinyint] NULL ,
	[GIR_DEPO] [tinyint] NULL ,
	[MIKTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[DOVIZ] (
	[DOVIZ_KODU] [varchar] (5) NOT NULL ,
	[DOVIZ_ADI] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[FIRKIM] (
	[EADI] [varchar] (35) NULL ,
	[ADR1] [varchar] (20) NULL ,
	[ADR2] [varchar] (20) NULL ,
	[ADR3] [varchar] (20) NULL ,
	[TLF] [varchar] (11) NULL ,
	[FAKS] [varchar] (11) NULL ,
	[VERGI_DAIRE] [varchar] (20) NULL ,
	[VERGI_NO] [varchar] (15) NULL ,
	[IL_KOD] [char] (2) NULL ,
	[BAYI_KOD] [varchar] (11) NULL ,
	[ANL_FIRMA1] [varchar] (20) NULL ,
	[ANL_FIRMA2] [varchar] (20) NULL ,
	[ANL_FIRMA3] [varchar] (20) NULL ,
	[ANL_FIRMA4] [varchar] (20) NULL ,
	[ANL_SOZTRH1] [datetime] NULL ,
	[ANL_SOZTRH2] [datetime] NULL ,
	[ANL_SOZTRH3] [datetime] NULL ,
	[ANL_SOZTRH4] [datetime] NULL ,
	[ANL_SURE1] [smalldatetime] NULL ,
	[ANL_SURE2] [smalldatetime] NULL ,
	[ANL_SURE3] [smalldatetime] NULL ,
	[ANL_SURE4] [smalldatetime] NULL ,
	[SEHIR] [varchar] (20) NULL ,
	[POSTA_KOD] [varchar] (5) NULL ,
	[GSM] [varchar] (17) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[YETKILI] [varchar] (35) NULL ,
	[EMAIL] [varchar] (50) NULL ,
	[WEB] [varchar] (50) NULL ,
	[LOGO] [image] NULL ,
	[MERSIS_NO] [varchar] (20) NULL ,
	[SICIL_NO] [varchar] (15) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ENVAN] (
	[STOK_KOD_NO] [varchar] (18) NOT NULL ,
	[TARIH] [datetime] NULL ,
	[MIKTAR] [float] NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ETIKET] (
	[ETIKET_NO] [int] IDENTITY (1, 1) NOT NULL ,
	[STOK_KOD_NO] [varchar] (18) NULL ,
	[ADET] [smallint] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ETKBAR] (
	[ETK_NO] [smallint] NOT NULL ,
	[ADI] [varchar] (30) NULL ,
	[EN] [float] NULL ,
	[BOY] [float] NULL ,
	[SATIR] [smallint] NULL ,
	[SUTUN] [smallint] NULL ,
	[UST_BOSLUK] [float] NULL ,
	[SOL_BOSLUK] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ETKSEVK] (
	[SEVK_NO] [float] NOT NULL ,
	[ETIKET_NO] [int] NULL ,
	[ADET] [smallint] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[EXPER] (
	[EXPER_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[ARAC_ID] [float] NULL ,
	[EXPER_ADI] [varchar] (35) NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[EXPERISC] (
	[EXPER_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[ISCILIK_KOD] [varchar] (15) NULL ,
	[TUTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[EXPERPAR] (
	[EXPER_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[PARCA_NO] [varchar] (18) NULL ,
	[PARCA_ADI] [varchar] (40) NULL ,
	[TUTAR] [float] NULL ,
	[IS_EMRI_NO] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[FCT] (
	[FCT_KOD] [varchar] (11) NOT NULL ,
	[ACIKLAMA] [varchar] (60) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[FIRMALAR] (
	[FIRMA_ADI] [varchar] (18) NOT NULL ,
	[YILI] [varchar] (4) NOT NULL ,
	[UNVANI] [varchar] (254) NULL ,
	[DATABASE_NAME] [varchar] (80) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[FISTK] (
	[FIS_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[FIS_TIP] [char] (1) NULL ,
	[DEPO_KOD] [tinyint] NULL ,
	[ACIKLAMA] [varchar] (60) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[FISTKAYR] (
	[FIS_NO] [float] NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[STOK_KOD_NO] [varchar] (18) NULL ,
	[STOK_ADI] [varchar] (40) NULL ,
	[MIKTAR] [float] NULL ,
	[FIYAT] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[FONT] (
	[FONT_NO] [smallint] NOT NULL ,
	[FONT_ADI] [varchar] (30) NULL ,
	[BOYUT] [smallint] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[FRT] (
	[FRT_KODU] [varchar] (15) NOT NULL ,
	[KBMY] [varchar] (10) NOT NULL ,
	[ADI] [varchar] (40) NULL ,
	[SURE] [float] NULL ,
	[FIYAT] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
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

CREATE TABLE [dbo].[FRTFYT] (
	[FRT_KODU] [varchar] (15) NOT NULL ,
	[TARIH] [datetime] NULL ,
	[FIYAT] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[FYTCLA] (
	[STOK_KOD_NO] [varchar] (18) NOT NULL ,
	[TARIH] [datetime] NULL ,
	[FIYAT] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[FYTSTOK] (
	[STOK_KOD_NO] [varchar] (18) NOT NULL ,
	[TARIH] [datetime] NULL ,
	[FIYAT] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[GARANTIP] (
	[GARANTI_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (40) NULL ,
	[SURE_AY] [smallint] NULL ,
	[KM] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[GGHESAP] (
	[GG_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (40) NULL ,
	[HKOD] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[GGTABLO] (
	[GG_KOD] [varchar] (11) NOT NULL ,
	[SIRA] [smallint] NULL ,
	[ADI] [varchar] (40) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[GIDER] (
	[GIDER_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[GIDER_KOD] [varchar] (11) NULL ,
	[TUTAR] [float] NULL ,
	[ACIKLAMA] [varchar] (60) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[GIDERKOD] (
	[GIDER_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (40) NULL ,
	[HKOD] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[GRNTMTRX] (
	[MARKA] [varchar] (20) NOT NULL ,
	[MODEL] [varchar] (30) NULL ,
	[GARANTI_KOD] [varchar] (11) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[GRUP] (
	[GRUP_KOD] [varchar] (11) NOT NULL ,
	[GRUP_ADI] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[HASARKOD] (
	[HASAR_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (40) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[IELSTOK] (
	[IE_NO] [float] NOT NULL ,
	[STOK_KOD_NO] [varchar] (18) NULL ,
	[MIKTAR] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[IEPLAN] (
	[PLAN_NO] [int] IDENTITY (1, 1) NOT NULL ,
	[IE_NO] [float] NULL ,
	[ISCI_KOD] [varchar] (11) NULL ,
	[BAS_TRH] [datetime] NULL ,
	[BIT_TRH] [datetime] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[IEPMEK] (
	[PLAN_NO] [int] NOT NULL ,
	[MEKAN] [varchar] (20) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[IKIELARC] (
	[ARAC_NO] [float] NOT NULL ,
	[PLAKA] [varchar] (12) NULL ,
	[MARKA] [varchar] (20) NULL ,
	[MODEL] [varchar] (30) NULL ,
	[MODEL_YILI] [smallint] NULL ,
	[KM] [float] NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[IKIEXDET] (
	[EXPER_NO] [float] NOT NULL ,
	[NO] [smallint] NOT NULL ,
	[DURUM] [char] (1) NULL ,
	[ACIKLAMA] [varchar] (60) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[IKIEXISC] (
	[NO] [smallint] NOT NULL ,
	[GRUP] [varchar] (1) NULL ,
	[YON] [varchar] (10) NULL ,
	[PARCA] [varchar] (30) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[IKIEXMAS] (
	[EXPER_NO] [float] NOT NULL ,
	[ARAC_NO] [float] NULL ,
	[TARIH] [datetime] NULL ,
	[EKSPER] [varchar] (35) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[IL] (
	[IL_KOD] [varchar] (3) NOT NULL ,
	[IL_ADI] [varchar] (25) NULL
) ON [PRIMARY]

CREATE TABLE [dbo].[ILCE] (
	[ILCE_KOD] [smallint] NULL ,
	[ILCE_ADI] [varchar] (40) NULL
) ON [PRIMARY]

