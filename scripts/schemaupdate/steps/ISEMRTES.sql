CREATE TABLE [dbo].[ISEMRTES] (
	[TES_NO] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[IE_NO] [float] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[PLAKA] [varchar] (12) NULL ,
	[TES_TIP] [varchar] (5) NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	[TUTAR] [float] NULL ,
	CONSTRAINT [PK_ISEMRTES] PRIMARY KEY CLUSTERED ([TES_NO])
) ON [PRIMARY]
