if not exists (select * from sysobjects where id = object_id(N'[dbo].[MUHDONEM]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[MUHDONEM] (
	[YIL] [smallint] NOT NULL ,
	[AY] [tinyint] NOT NULL ,
	[KILITLI] [char] (1) NULL CONSTRAINT [DF_MUHDONEM_KILITLI] DEFAULT ('H') ,
	[KILIT_TRH] [datetime] NULL ,
	[KILIT_USER] [varchar] (30) NULL ,
	CONSTRAINT [PK_MUHDONEM] PRIMARY KEY CLUSTERED ([YIL], [AY])
) ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[MUHBELGETIP]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[MUHBELGETIP] (
	[BELGE_TIP] [varchar] (15) NOT NULL ,
	[ACIKLAMA] [varchar] (60) NULL ,
	CONSTRAINT [PK_MUHBELGETIP] PRIMARY KEY CLUSTERED ([BELGE_TIP])
) ON [PRIMARY]
GO

-- Document types of the electronic ledger.
if not exists (select * from MUHBELGETIP where BELGE_TIP = 'invoice')
INSERT INTO MUHBELGETIP (BELGE_TIP, ACIKLAMA) VALUES ('invoice', 'Fatura')
if not exists (select * from MUHBELGETIP where BELGE_TIP = 'check')
INSERT INTO MUHBELGETIP (BELGE_TIP, ACIKLAMA) VALUES ('check', 'Çek')
if not exists (select * from MUHBELGETIP where BELGE_TIP = 'voucher')
INSERT INTO MUHBELGETIP (BELGE_TIP, ACIKLAMA) VALUES ('voucher', 'Senet')
if not exists (select * from MUHBELGETIP where BELGE_TIP = 'receipt')
INSERT INTO MUHBELGETIP (BELGE_TIP, ACIKLAMA) VALUES ('receipt', 'Makbuz')
if not exists (select * from MUHBELGETIP where BELGE_TIP = 'shipment')
INSERT INTO MUHBELGETIP (BELGE_TIP, ACIKLAMA) VALUES ('shipment', 'İrsaliye')
if not exists (select * from MUHBELGETIP where BELGE_TIP = 'other')
INSERT INTO MUHBELGETIP (BELGE_TIP, ACIKLAMA) VALUES ('other', 'Diğer')
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[FISBELGE]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[FISBELGE] (
	[FIS_NO] [float] NOT NULL ,
	[FIS_TIP] [char] (1) NOT NULL ,
	[SIRA_NO] [int] NOT NULL ,
	[BELGE_TIP] [varchar] (15) NULL ,
	[BELGE_NO] [varchar] (30) NULL ,
	[BELGE_TRH] [datetime] NULL ,
	[ODEME_SEKLI] [varchar] (30) NULL ,
	CONSTRAINT [PK_FISBELGE] PRIMARY KEY CLUSTERED ([FIS_NO], [FIS_TIP], [SIRA_NO])
) ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[EDEFTER_DONEM]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[EDEFTER_DONEM] (
	[YIL] [smallint] NOT NULL ,
	[AY] [tinyint] NOT NULL ,
	[DURUM] [tinyint] NULL CONSTRAINT [DF_EDEFTER_DONEM_DURUM] DEFAULT (0) ,
	[ILK_YEVMIYE] [float] NULL ,
	[SON_YEVMIYE] [float] NULL ,
	[OLUSTURMA_TRH] [datetime] NULL ,
	[USER_NAME] [varchar] (30) NULL ,
	CONSTRAINT [PK_EDEFTER_DONEM] PRIMARY KEY CLUSTERED ([YIL], [AY])
) ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[EDEFTER_BERAT]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[EDEFTER_BERAT] (
	[YIL] [smallint] NOT NULL ,
	[AY] [tinyint] NOT NULL ,
	[DEFTER_TIP] [char] (1) NOT NULL ,
	[BERAT] [image] NULL ,
	[GONDERIM_TRH] [datetime] NULL ,
	[ONAY_TRH] [datetime] NULL ,
	CONSTRAINT [PK_EDEFTER_BERAT] PRIMARY KEY CLUSTERED ([YIL], [AY], [DEFTER_TIP])
) ON [PRIMARY] TEXTIMAGE_ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[BABS_FORM]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[BABS_FORM] (
	[FORM_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[FORM_TIP] [char] (2) NOT NULL ,
	[YIL] [smallint] NOT NULL ,
	[AY] [tinyint] NOT NULL ,
	[SINIR] [float] NULL ,
	[OLUSTURMA_TRH] [datetime] NULL ,
	[GONDERILDI] [char] (1) NULL CONSTRAINT [DF_BABS_FORM_GONDERILDI] DEFAULT ('H') ,
	CONSTRAINT [PK_BABS_FORM] PRIMARY KEY CLUSTERED ([FORM_ID])
) ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[BABS_DETAY]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[BABS_DETAY] (
	[FORM_ID] [int] NOT NULL ,
	[CARI_KOD] [varchar] (11) NOT NULL ,
	[UNVAN] [varchar] (255) NULL ,
	[VERGI_NO] [varchar] (15) NULL ,
	[ULKE] [varchar] (40) NULL ,
	[BELGE_SAY] [int] NULL ,
	[TUTAR] [float] NULL ,
	CONSTRAINT [PK_BABS_DETAY] PRIMARY KEY CLUSTERED ([FORM_ID], [CARI_KOD])
) ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[CARIMUTABAKAT]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[CARIMUTABAKAT] (
	[MUT_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[CARI_KOD] [varchar] (11) NOT NULL ,
	[TARIH] [datetime] NULL ,
	[BAKIYE] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[GONDERIM_TRH] [datetime] NULL ,
	[CEVAP] [char] (1) NULL ,
	[CEVAP_TRH] [datetime] NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	CONSTRAINT [PK_CARIMUTABAKAT] PRIMARY KEY CLUSTERED ([MUT_ID])
) ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[ODEMESEKLI]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[ODEMESEKLI] (
	[ODEME_KOD] [varchar] (5) NOT NULL ,
	[ACIKLAMA] [varchar] (40) NULL ,
	CONSTRAINT [PK_ODEMESEKLI] PRIMARY KEY CLUSTERED ([ODEME_KOD])
) ON [PRIMARY]
GO

-- Journal lines carry the document they record; a customer can be an
-- electronic invoice user and a private person.
if not exists (select * from syscolumns where id = object_id(N'[dbo].[FISAYR]') and name = 'BELGE_TIP')
ALTER TABLE [dbo].[FISAYR] ADD [BELGE_TIP] [varchar] (15) NULL
GO

if not exists (select * from syscolumns where id = object_id(N'[dbo].[CARI]') and name = 'EFATURA')
ALTER TABLE [dbo].[CARI] ADD [EFATURA] [char] (1) NULL
GO

if not exists (select * from syscolumns where id = object_id(N'[dbo].[CARI]') and name = 'TC_KIMLIK_NO')
ALTER TABLE [dbo].[CARI] ADD [TC_KIMLIK_NO] [varchar] (11) NULL
GO

if exists (select * from sysobjects where id = object_id(N'[dbo].[V_MIZAN]') and OBJECTPROPERTY(id, N'IsView') = 1)
drop view [dbo].[V_MIZAN]
GO

-- Trial balance: debit, credit and balance of every account with postings.
CREATE VIEW V_MIZAN
AS
SELECT a.HSPKODU AS HKOD, h.HESAP_ADI, SUM(ISNULL(a.BORC, 0)) AS BORC, SUM(ISNULL(a.ALACAK, 0)) AS ALACAK,
       SUM(ISNULL(a.BORC, 0)) - SUM(ISNULL(a.ALACAK, 0)) AS BAKIYE
FROM FISAYR a
LEFT JOIN HSPLAN h ON h.HKOD = a.HSPKODU
GROUP BY a.HSPKODU, h.HESAP_ADI
GO

if exists (select * from sysobjects where id = object_id(N'[dbo].[V_BABS]') and OBJECTPROPERTY(id, N'IsView') = 1)
drop view [dbo].[V_BABS]
GO

-- Monthly purchase (BA) and sales (BS) totals by trading partner, the base of
-- the BA and BS forms.
CREATE VIEW V_BABS
AS
SELECT 'BA' AS FORM_TIP, YEAR(a.TARIH) AS YIL, MONTH(a.TARIH) AS AY, a.CARI_KOD, c.FIRMA_ADI, c.VERGI_NO,
       COUNT(*) AS BELGE_SAY, SUM(ISNULL(a.NET_TUTAR, 0) - ISNULL(a.KDV_TUTARI, 0)) AS TUTAR
FROM ALIS a
LEFT JOIN CARI c ON c.CARI_KOD = a.CARI_KOD
GROUP BY YEAR(a.TARIH), MONTH(a.TARIH), a.CARI_KOD, c.FIRMA_ADI, c.VERGI_NO
UNION ALL
SELECT 'BS', YEAR(s.TARIH), MONTH(s.TARIH), s.CARI_KOD, c.FIRMA_ADI, c.VERGI_NO,
       COUNT(*), SUM(ISNULL(s.NET_TUTAR, 0) - ISNULL(s.KDV_TUTARI, 0))
FROM SATIS s
LEFT JOIN CARI c ON c.CARI_KOD = s.CARI_KOD
GROUP BY YEAR(s.TARIH), MONTH(s.TARIH), s.CARI_KOD, c.FIRMA_ADI, c.VERGI_NO
GO
