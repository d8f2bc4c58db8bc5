-- Written by generate_update_scripts.py from source/; change it there.
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[CARIHRK_BAK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[CARIHRK_BAK] (
	[BAK_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[FIS_NO] [float] NULL ,
	[SIRA_NO] [smallint] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[TARIH] [datetime] NULL ,
	[VADE_TRH] [datetime] NULL ,
	[ISLEM_TIP] [char] (1) NULL ,
	[BELGE_NO] [varchar] (15) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[BORC] [float] NULL ,
	[ALACAK] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[ODE_KOD] [varchar] (5) NULL ,
	[BAK_TIP] [char] (1) NULL ,
	[BAK_TARIH] [datetime] NULL ,
	[BAK_USER] [varchar] (45) NULL ,
	CONSTRAINT [PK_CARIHRK_BAK] PRIMARY KEY CLUSTERED ([BAK_ID])
) ON [PRIMARY]
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_CARIHRK_UPDATE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_CARIHRK_UPDATE]
GO
-- The old state of changed and deleted customer movements is kept.
CREATE TRIGGER TRG_CARIHRK_UPDATE ON CARIHRK FOR UPDATE
AS
SET NOCOUNT ON
INSERT INTO CARIHRK_BAK (FIS_NO, SIRA_NO, CARI_KOD, TARIH, VADE_TRH, ISLEM_TIP, BELGE_NO, ACIKLAMA, BORC, ALACAK, DOVIZ_KODU,
                         ODE_KOD, BAK_TIP, BAK_TARIH, BAK_USER)
SELECT FIS_NO, SIRA_NO, CARI_KOD, TARIH, VADE_TRH, ISLEM_TIP, BELGE_NO, ACIKLAMA, BORC, ALACAK, DOVIZ_KODU, ODE_KOD,
       'U', GETDATE(), SUSER_SNAME()
FROM deleted
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_CARIHRK_DELETE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_CARIHRK_DELETE]
GO
CREATE TRIGGER TRG_CARIHRK_DELETE ON CARIHRK FOR DELETE
AS
SET NOCOUNT ON
INSERT INTO CARIHRK_BAK (FIS_NO, SIRA_NO, CARI_KOD, TARIH, VADE_TRH, ISLEM_TIP, BELGE_NO, ACIKLAMA, BORC, ALACAK, DOVIZ_KODU,
                         ODE_KOD, BAK_TIP, BAK_TARIH, BAK_USER)
SELECT FIS_NO, SIRA_NO, CARI_KOD, TARIH, VADE_TRH, ISLEM_TIP, BELGE_NO, ACIKLAMA, BORC, ALACAK, DOVIZ_KODU, ODE_KOD,
       'D', GETDATE(), SUSER_SNAME()
FROM deleted
