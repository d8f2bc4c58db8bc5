CREATE TABLE [dbo].[CHFIFO] (
	[CARI_KOD] [varchar] (11) NOT NULL ,
	[BORC_FIS] [float] NOT NULL ,
	[ALACAK_FIS] [float] NOT NULL ,
	[TUTAR] [float] NULL ,
	[VADE_TRH] [datetime] NULL ,
	[KAPAMA_TRH] [datetime] NULL
) ON [PRIMARY]
CREATE INDEX [IX_CHFIFO] ON [dbo].[CHFIFO]([CARI_KOD], [BORC_FIS]) ON [PRIMARY]
