CREATE TABLE [dbo].[ENFISM] (
	[ENF_NO] [int] NOT NULL ,
	[TARIH] [datetime] NULL ,
	[DONEM_BAS] [datetime] NULL ,
	[DONEM_BIT] [datetime] NULL ,
	[ENDEX_TIP] [tinyint] NULL ,
	[ACIKLAMA] [varchar] (100) NULL ,
	CONSTRAINT [PK_ENFISM] PRIMARY KEY CLUSTERED ([ENF_NO])
) ON [PRIMARY]
