-- Reminders shown to the users and when each was seen.
CREATE TABLE [dbo].[LOG_HATIRLA] (
	[LOG_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[LOGIN_NAME] [char] (32) NULL ,
	[HATIRLA_TRH] [datetime] NULL ,
	[ACIKLAMA] [varchar] (255) NULL ,
	[REF_TIP] [char] (1) NULL ,
	[REF_NO] [float] NULL ,
	[GORULDU] [tinyint] NULL CONSTRAINT [DF_LOG_HATIRLA_GORULDU] DEFAULT (0) ,
	[LOG_DATE] [datetime] NULL CONSTRAINT [DF_LOG_HATIRLA_LOG_DATE] DEFAULT (getdate()) ,
	CONSTRAINT [PK_LOG_HATIRLA] PRIMARY KEY CLUSTERED ([LOG_ID])
) ON [PRIMARY]
