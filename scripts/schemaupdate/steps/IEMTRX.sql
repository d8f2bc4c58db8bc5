CREATE TABLE [dbo].[IEMTRX] (
	[TIP] [char] (1) NOT NULL ,
	[MUSTERI] [tinyint] NULL ,
	[GARANTI] [tinyint] NULL ,
	[IC] [tinyint] NULL ,
	[SIGORTA] [tinyint] NULL ,
	[KAMPANYA] [tinyint] NULL ,
	[DIGER] [tinyint] NULL
) ON [PRIMARY]
CREATE INDEX [xWA_Sys_TIP_4F47C5E3] ON [dbo].[IEMTRX]([TIP]) ON [PRIMARY]
