CREATE TABLE [dbo].[STOKRAPOR] (
	[RAPOR_NO] [int] NOT NULL ,
	[STOK_KOD_NO] [varchar] (25) NOT NULL ,
	[STOK_ADI] [varchar] (60) NULL ,
	[DEPO_KODU] [tinyint] NULL ,
	[MIKTAR] [float] NULL ,
	[TUTAR] [float] NULL ,
	[TARIH] [datetime] NULL
) ON [PRIMARY]
