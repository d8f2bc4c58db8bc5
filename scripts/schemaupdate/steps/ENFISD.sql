CREATE TABLE [dbo].[ENFISD] (
	[ENF_NO] [int] NOT NULL ,
	[SIRA_NO] [int] NOT NULL ,
	[HKOD] [varchar] (30) NULL ,
	[TARIH] [datetime] NULL ,
	[TUTAR] [float] NULL ,
	[KATSAYI] [float] NULL ,
	[DUZ_TUTAR] [float] NULL ,
	CONSTRAINT [PK_ENFISD] PRIMARY KEY CLUSTERED ([ENF_NO], [SIRA_NO])
) ON [PRIMARY]
