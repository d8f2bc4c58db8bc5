CREATE TABLE [dbo].[GT] (
	[G_T] [char] (1) NOT NULL ,
	[G] [smallint] NULL ,
	[I] [smallint] NULL ,
	[S] [smallint] NULL ,
	[M] [smallint] NULL ,
	[K] [smallint] NULL ,
	[TG] [smallint] NULL ,
	[TM] [smallint] NULL ,
	CONSTRAINT [PK_GT] PRIMARY KEY CLUSTERED ([G_T])
) ON [PRIMARY]
