if not exists (select * from sysobjects where id = object_id(N'[dbo].[EF_PARAMS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[EF_PARAMS] (
	[ID] [tinyint] NOT NULL ,
	[AKTIF] [char] (1) NULL CONSTRAINT [DF_EF_PARAMS_AKTIF] DEFAULT ('H') ,
	[ENTEGRATOR] [varchar] (30) NULL ,
	[SERVIS_URL] [varchar] (250) NULL ,
	[KULLANICI] [varchar] (50) NULL ,
	[SIFRE] [varchar] (50) NULL ,
	[VKN] [varchar] (11) NULL ,
	[GB_ETIKET] [varchar] (100) NULL ,
	[PK_ETIKET] [varchar] (100) NULL ,
	[FATURA_SERI] [char] (3) NULL ,
	[ARSIV_SERI] [char] (3) NULL ,
	[IRSALIYE_SERI] [char] (3) NULL ,
	[XSLT_DOSYA] [varchar] (250) NULL ,
	[ARSIV_KLASOR] [varchar] (250) NULL ,
	[UPD_DATE] [datetime] NULL ,
	CONSTRAINT [PK_EF_PARAMS] PRIMARY KEY CLUSTERED ([ID])
) ON [PRIMARY]
GO

if not exists (select * from EF_PARAMS where ID = 1)
INSERT INTO EF_PARAMS (ID, AKTIF, FATURA_SERI, ARSIV_SERI, IRSALIYE_SERI) VALUES (1, 'H', 'EFT', 'EAR', 'EIR')
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[EF_LOG]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[EF_LOG] (
	[LOG_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[TARIH] [datetime] NOT NULL CONSTRAINT [DF_EF_LOG_TARIH] DEFAULT (getdate()) ,
	[ISLEM] [varchar] (30) NULL ,
	[BELGE_TIP] [char] (1) NULL ,
	[BELGE_NO] [float] NULL ,
	[ETTN] [varchar] (36) NULL ,
	[DURUM_KOD] [int] NULL ,
	[MESAJ] [varchar] (1000) NULL ,
	[USER_NAME] [varchar] (30) NULL ,
	CONSTRAINT [PK_EF_LOG] PRIMARY KEY CLUSTERED ([LOG_ID])
) ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[EF_MUKELLEF]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[EF_MUKELLEF] (
	[VKN] [varchar] (11) NOT NULL ,
	[ETIKET] [varchar] (100) NOT NULL ,
	[UNVAN] [varchar] (255) NULL ,
	[TIP] [char] (1) NULL ,
	[KAYIT_TRH] [datetime] NULL ,
	[UPD_DATE] [datetime] NULL ,
	CONSTRAINT [PK_EF_MUKELLEF] PRIMARY KEY CLUSTERED ([VKN], [ETIKET])
) ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[EF_SERI]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[EF_SERI] (
	[SERI] [char] (3) NOT NULL ,
	[YIL] [smallint] NOT NULL ,
	[SON_NO] [int] NOT NULL CONSTRAINT [DF_EF_SERI_SON_NO] DEFAULT (0) ,
	CONSTRAINT [PK_EF_SERI] PRIMARY KEY CLUSTERED ([SERI], [YIL])
) ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[EF_GIDEN]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[EF_GIDEN] (
	[ETTN] [varchar] (36) NOT NULL ,
	[BELGE_TIP] [char] (1) NOT NULL ,
	[BELGE_NO] [float] NOT NULL ,
	[FATURA_NO] [varchar] (16) NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[VKN] [varchar] (11) NULL ,
	[ETIKET] [varchar] (100) NULL ,
	[SENARYO] [varchar] (20) NULL ,
	[FATURA_TIP] [varchar] (20) NULL ,
	[TUTAR] [float] NULL ,
	[KDV_TUTARI] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[DURUM] [tinyint] NOT NULL CONSTRAINT [DF_EF_GIDEN_DURUM] DEFAULT (0) ,
	[DURUM_ACIKLAMA] [varchar] (255) NULL ,
	[GONDERIM_TRH] [datetime] NULL ,
	[YANIT_TRH] [datetime] NULL ,
	[USER_NAME] [varchar] (30) NULL ,
	CONSTRAINT [PK_EF_GIDEN] PRIMARY KEY CLUSTERED ([ETTN])
) ON [PRIMARY]
GO

if not exists (select * from sysindexes where id = object_id(N'[dbo].[EF_GIDEN]') and name = N'IX_EF_GIDEN_BELGE')
CREATE INDEX [IX_EF_GIDEN_BELGE] ON [dbo].[EF_GIDEN]([BELGE_TIP], [BELGE_NO]) ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[EF_GELEN]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[EF_GELEN] (
	[ETTN] [varchar] (36) NOT NULL ,
	[FATURA_NO] [varchar] (16) NULL ,
	[TARIH] [datetime] NULL ,
	[GONDEREN_VKN] [varchar] (11) NULL ,
	[GONDEREN_UNVAN] [varchar] (255) NULL ,
	[FATURA_TIP] [varchar] (20) NULL ,
	[TUTAR] [float] NULL ,
	[KDV_TUTARI] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[DURUM] [tinyint] NOT NULL CONSTRAINT [DF_EF_GELEN_DURUM] DEFAULT (0) ,
	[ALIS_NO] [float] NULL ,
	[ALIM_TRH] [datetime] NULL CONSTRAINT [DF_EF_GELEN_ALIM_TRH] DEFAULT (getdate()) ,
	[YANIT_TRH] [datetime] NULL ,
	CONSTRAINT [PK_EF_GELEN] PRIMARY KEY CLUSTERED ([ETTN])
) ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[EF_BELGE]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[EF_BELGE] (
	[ETTN] [varchar] (36) NOT NULL ,
	[DOSYA_TIP] [char] (1) NOT NULL ,
	[ICERIK] [image] NULL ,
	[TARIH] [datetime] NULL CONSTRAINT [DF_EF_BELGE_TARIH] DEFAULT (getdate()) ,
	CONSTRAINT [PK_EF_BELGE] PRIMARY KEY CLUSTERED ([ETTN], [DOSYA_TIP])
) ON [PRIMARY] TEXTIMAGE_ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[EF_IRSALIYE]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[EF_IRSALIYE] (
	[ETTN] [varchar] (36) NOT NULL ,
	[BELGE_NO] [float] NOT NULL ,
	[IRSALIYE_NO] [varchar] (16) NULL ,
	[TARIH] [datetime] NULL ,
	[SEVK_TRH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[VKN] [varchar] (11) NULL ,
	[PLAKA] [varchar] (15) NULL ,
	[SOFOR] [varchar] (60) NULL ,
	[DURUM] [tinyint] NOT NULL CONSTRAINT [DF_EF_IRSALIYE_DURUM] DEFAULT (0) ,
	[DURUM_ACIKLAMA] [varchar] (255) NULL ,
	CONSTRAINT [PK_EF_IRSALIYE] PRIMARY KEY CLUSTERED ([ETTN])
) ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[EF_VERGI]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[EF_VERGI] (
	[VERGI_KOD] [varchar] (4) NOT NULL ,
	[ADI] [varchar] (60) NULL ,
	[KISA_ADI] [varchar] (20) NULL ,
	CONSTRAINT [PK_EF_VERGI] PRIMARY KEY CLUSTERED ([VERGI_KOD])
) ON [PRIMARY]
GO

if not exists (select * from EF_VERGI where VERGI_KOD = '0015')
INSERT INTO EF_VERGI (VERGI_KOD, ADI, KISA_ADI) VALUES ('0015', 'Katma Değer Vergisi', 'KDV')
if not exists (select * from EF_VERGI where VERGI_KOD = '0071')
INSERT INTO EF_VERGI (VERGI_KOD, ADI, KISA_ADI) VALUES ('0071', 'Özel Tüketim Vergisi (I) Sayılı Liste', 'ÖTV')
if not exists (select * from EF_VERGI where VERGI_KOD = '4080')
INSERT INTO EF_VERGI (VERGI_KOD, ADI, KISA_ADI) VALUES ('4080', 'Özel İletişim Vergisi', 'ÖİV')
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[EF_ISTISNA]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[EF_ISTISNA] (
	[ISTISNA_KOD] [varchar] (5) NOT NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	CONSTRAINT [PK_EF_ISTISNA] PRIMARY KEY CLUSTERED ([ISTISNA_KOD])
) ON [PRIMARY]
GO

if exists (select * from sysobjects where id = object_id(N'[dbo].[FN_GET_DEFAULT]') and xtype in (N'FN', N'IF', N'TF'))
drop function [dbo].[FN_GET_DEFAULT]
GO

-- Name of the default constraint of a column, NULL when it has none.
CREATE FUNCTION FN_GET_DEFAULT (@TABLO SYSNAME, @ALAN SYSNAME)
RETURNS SYSNAME
AS
BEGIN
  DECLARE @AD SYSNAME
  SELECT @AD = d.name
  FROM syscolumns c INNER JOIN sysobjects d ON d.id = c.cdefault AND d.xtype = 'D'
  WHERE c.id = object_id(@TABLO) AND c.name = @ALAN
  RETURN @AD
END
GO

if exists (select * from sysobjects where id = object_id(N'[dbo].[SP_DROP_DEFAULT]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_DROP_DEFAULT]
GO

-- Drops the default constraint of a column, if it has one.
CREATE PROCEDURE SP_DROP_DEFAULT
  @TABLO SYSNAME,
  @ALAN SYSNAME
AS
DECLARE @AD SYSNAME
SET @AD = dbo.FN_GET_DEFAULT(@TABLO, @ALAN)
IF @AD IS NOT NULL
  EXEC('ALTER TABLE [' + @TABLO + '] DROP CONSTRAINT [' + @AD + ']')
GO

-- Electronic invoice and waybill numbers have 16 characters: every shorter
-- character column with such a name is widened, keeping its default and its
-- nullability. Key columns, and char columns an index uses, keep their
-- length (the server cannot widen them in place). Views keep the lengths
-- they were made with: those that name a widened column are refreshed.
DECLARE @tablo sysname, @alan sysname, @tip sysname, @bos int, @varsayilan nvarchar(4000), @df sysname, @sql varchar(1000)
CREATE TABLE #EFGENIS (ALAN sysname NOT NULL)
DECLARE EFALAN CURSOR LOCAL FAST_FORWARD FOR
SELECT o.name, c.name, t.name, c.isnullable, dc.text
FROM sysobjects o
INNER JOIN syscolumns c ON c.id = o.id
INNER JOIN systypes t ON t.xusertype = c.xusertype
LEFT JOIN syscomments dc ON dc.id = c.cdefault
WHERE o.xtype = 'U' AND c.name IN ('FATURA_NO', 'IRSALIYE_NO', 'IRS_NO', 'FAT_NO', 'EFATURA_NO')
  AND t.name IN ('char', 'varchar') AND c.length < 16
  AND NOT EXISTS (SELECT * FROM INFORMATION_SCHEMA.KEY_COLUMN_USAGE k
                  INNER JOIN INFORMATION_SCHEMA.TABLE_CONSTRAINTS tc ON tc.CONSTRAINT_NAME = k.CONSTRAINT_NAME
                  WHERE k.TABLE_NAME = o.name AND k.COLUMN_NAME = c.name AND tc.CONSTRAINT_TYPE = 'PRIMARY KEY')
  AND (t.name = 'varchar' OR NOT EXISTS (SELECT * FROM sysindexkeys ik WHERE ik.id = o.id AND ik.colid = c.colid))
ORDER BY o.name
OPEN EFALAN
FETCH NEXT FROM EFALAN INTO @tablo, @alan, @tip, @bos, @varsayilan
WHILE @@FETCH_STATUS = 0
BEGIN
  SET @df = dbo.FN_GET_DEFAULT(@tablo, @alan)
  EXEC SP_DROP_DEFAULT @tablo, @alan
  SET @sql = 'ALTER TABLE [' + @tablo + '] ALTER COLUMN [' + @alan + '] ' + @tip + '(16) '
           + CASE WHEN @bos = 1 THEN 'NULL' ELSE 'NOT NULL' END
  EXEC(@sql)
  IF @df IS NOT NULL
    EXEC('ALTER TABLE [' + @tablo + '] ADD CONSTRAINT [' + @df + '] DEFAULT ' + @varsayilan + ' FOR [' + @alan + ']')
  IF NOT EXISTS (SELECT * FROM #EFGENIS WHERE ALAN = @alan)
    INSERT INTO #EFGENIS (ALAN) VALUES (@alan)
  FETCH NEXT FROM EFALAN INTO @tablo, @alan, @tip, @bos, @varsayilan
END
CLOSE EFALAN
DEALLOCATE EFALAN
DECLARE @gorunum sysname
DECLARE EFGORUNUM CURSOR LOCAL FAST_FORWARD FOR
SELECT o.name FROM sysobjects o
WHERE o.xtype = 'V' AND OBJECTPROPERTY(o.id, 'IsMSShipped') = 0
  AND EXISTS (SELECT * FROM syscomments m INNER JOIN #EFGENIS g ON m.text LIKE '%' + g.ALAN + '%' WHERE m.id = o.id)
OPEN EFGORUNUM
FETCH NEXT FROM EFGORUNUM INTO @gorunum
WHILE @@FETCH_STATUS = 0
BEGIN
  EXEC sp_refreshview @gorunum
  FETCH NEXT FROM EFGORUNUM INTO @gorunum
END
CLOSE EFGORUNUM
DEALLOCATE EFGORUNUM
DROP TABLE #EFGENIS
GO
