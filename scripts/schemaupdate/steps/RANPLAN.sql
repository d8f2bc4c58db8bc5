CREATE TABLE [dbo].[RANPLAN] (
	[RAN_NO] [int] IDENTITY (1, 1) NOT NULL ,
	[TARIH] [datetime] NULL ,
	[SAAT] [varchar] (5) NULL ,
	[ISCI_KOD] [varchar] (11) NULL ,
	[CARI_KOD] [varchar] (11) NULL ,
	[PLAKA] [varchar] (12) NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	[DURUM] [char] (1) NULL ,
	CONSTRAINT [PK_RANPLAN] PRIMARY KEY CLUSTERED ([RAN_NO])
) ON [PRIMARY]
