CREATE TABLE [dbo].[IKI_ARCALISM] (
	[ALIS_ID] [float] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[ARAC_ID] [float] NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[SATICI_ADI] [varchar] (60) NULL ,
	[TUTAR] [float] NULL ,
	[DOVIZ_KODU] [varchar] (5) NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	CONSTRAINT [PK_IKI_ARCALISM] PRIMARY KEY CLUSTERED ([ALIS_ID])
) ON [PRIMARY]
