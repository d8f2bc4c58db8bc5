CREATE TABLE [dbo].[MAKBUZTMP] (
	[MAKBUZ_NO] [varchar] (15) NOT NULL ,
	[SIRA_NO] [smallint] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[TUTAR] [float] NULL ,
	[USER_NAME] [varchar] (30) NULL
) ON [PRIMARY]
