-- Written by generate_update_scripts.py from source/; change it there.
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[LOG_SATIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[LOG_SATIS] (
	[LOG_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[SATIS_NO] [float] NOT NULL ,
	[LOG_STATE] [tinyint] NULL ,
	[LOG_DATE] [datetime] NULL ,
	[LOG_PROC] [tinyint] CONSTRAINT [DF_LOG_SATIS_LOG_PROC] DEFAULT (0) NULL ,
	CONSTRAINT [PK_LOG_SATIS] PRIMARY KEY CLUSTERED ([LOG_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[LOG_ALIS]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[LOG_ALIS] (
	[LOG_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[ALIS_NO] [float] NOT NULL ,
	[LOG_STATE] [tinyint] NULL ,
	[LOG_DATE] [datetime] NULL ,
	[LOG_PROC] [tinyint] CONSTRAINT [DF_LOG_ALIS_LOG_PROC] DEFAULT (0) NULL ,
	CONSTRAINT [PK_LOG_ALIS] PRIMARY KEY CLUSTERED ([LOG_ID])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysindexes where name = N'IX_LOG_SATIS' and id = object_id(N'[dbo].[LOG_SATIS]'))
CREATE INDEX [IX_LOG_SATIS] ON [dbo].[LOG_SATIS]([LOG_PROC], [LOG_DATE]) ON [PRIMARY]
GO
if not exists (select * from dbo.sysindexes where name = N'IX_LOG_ALIS' and id = object_id(N'[dbo].[LOG_ALIS]'))
CREATE INDEX [IX_LOG_ALIS] ON [dbo].[LOG_ALIS]([LOG_PROC], [LOG_DATE]) ON [PRIMARY]
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_ALIS_DELETE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_ALIS_DELETE]
GO
-- Deleted purchase and sales invoices are logged for the transfer.
CREATE TRIGGER TRG_ALIS_DELETE ON ALIS FOR DELETE
AS
SET NOCOUNT ON
INSERT INTO LOG_ALIS (ALIS_NO, LOG_STATE, LOG_DATE, LOG_PROC) SELECT ALIS_NO, 3, GETDATE(), 0 FROM deleted
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[TRG_SATIS_DELETE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_SATIS_DELETE]
GO
CREATE TRIGGER TRG_SATIS_DELETE ON SATIS FOR DELETE
AS
SET NOCOUNT ON
INSERT INTO LOG_SATIS (SATIS_NO, LOG_STATE, LOG_DATE, LOG_PROC) SELECT SATIS_NO, 3, GETDATE(), 0 FROM deleted
