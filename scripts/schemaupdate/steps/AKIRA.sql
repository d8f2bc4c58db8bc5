CREATE TABLE [dbo].[AKIRA] (
	[KIRA_NO] [float] NOT NULL ,
	[ARAC_ID] [float] NULL ,
	[PLAKA] [varchar] (12) NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[ISLEM_TRH] [datetime] NULL ,
	[KIRA_BAS_TRH] [datetime] NULL ,
	[KIRA_BIT_TRH] [datetime] NULL ,
	[BAS_KM] [float] NULL ,
	[BIT_KM] [float] NULL ,
	[FIYAT] [float] NULL ,
	[TUTAR] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	CONSTRAINT [PK_AKIRA] PRIMARY KEY CLUSTERED ([KIRA_NO])
) ON [PRIMARY]
