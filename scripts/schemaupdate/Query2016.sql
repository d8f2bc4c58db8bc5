if not exists (select * from sysobjects where id = object_id(N'[dbo].[PARAMUSER]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[PARAMUSER] (
	[LOGIN_NAME] [char] (32) NOT NULL ,
	[KEY1] [int] NOT NULL ,
	[KEY2] [varchar] (30) NOT NULL ,
	[NUM1] [float] NULL ,
	[TEXT1] [varchar] (255) NULL ,
	[DATE1] [datetime] NULL ,
	[UPD_DATE] [datetime] NULL CONSTRAINT [DF_PARAMUSER_UPD_DATE] DEFAULT (getdate()) ,
	CONSTRAINT [PK_PARAMUSER] PRIMARY KEY CLUSTERED ([LOGIN_NAME], [KEY1], [KEY2])
) ON [PRIMARY]
GO

if not exists (select * from sysobjects where id = object_id(N'[dbo].[LOG_MESSAGE]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[LOG_MESSAGE] (
	[MSG_ID] [int] IDENTITY (1, 1) NOT NULL ,
	[MSG_DATE] [datetime] NOT NULL CONSTRAINT [DF_LOG_MESSAGE_MSG_DATE] DEFAULT (getdate()) ,
	[MODUL] [varchar] (24) NULL ,
	[USERNAME] [varchar] (32) NULL ,
	[HOST] [varchar] (45) NULL ,
	[MSG_TYPE] [tinyint] NULL ,
	[MESSAGE] [varchar] (1000) NULL ,
	[REF_TABLE] [varchar] (30) NULL ,
	[REF_NO] [float] NULL ,
	CONSTRAINT [PK_LOG_MESSAGE] PRIMARY KEY CLUSTERED ([MSG_ID])
) ON [PRIMARY]
GO

if not exists (select * from sysindexes where id = object_id(N'[dbo].[LOG_MESSAGE]') and name = N'IX_LOG_MESSAGE')
CREATE INDEX [IX_LOG_MESSAGE] ON [dbo].[LOG_MESSAGE]([MSG_DATE]) ON [PRIMARY]
GO

if exists (select * from sysobjects where id = object_id(N'[dbo].[SP_INS_LOG_MESSAGE]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_INS_LOG_MESSAGE]
GO

-- Writes one message of a module and returns its number.
CREATE PROCEDURE SP_INS_LOG_MESSAGE
  @MODUL VARCHAR(24),
  @USER VARCHAR(32),
  @MSG_TYPE TINYINT,
  @MESSAGE VARCHAR(1000),
  @REF_TABLE VARCHAR(30) = NULL,
  @REF_NO FLOAT = NULL
AS
SET NOCOUNT ON
INSERT INTO LOG_MESSAGE (MODUL, USERNAME, HOST, MSG_TYPE, MESSAGE, REF_TABLE, REF_NO)
VALUES (@MODUL, @USER, HOST_NAME(), @MSG_TYPE, @MESSAGE, @REF_TABLE, @REF_NO)
SELECT CAST(SCOPE_IDENTITY() AS INT) AS MSG_ID
GO

if exists (select * from sysobjects where id = object_id(N'[dbo].[TRG_DEPOHRK_INSERT]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_DEPOHRK_INSERT]
GO

-- A movement takes its quantity out of the issuing warehouse and into the
-- receiving one; a stock and warehouse pair without a STOKMIK row gets one.
CREATE TRIGGER TRG_DEPOHRK_INSERT ON [dbo].[DEPOHRK] FOR INSERT AS
SET NOCOUNT ON
INSERT INTO STOKMIK (STOK_KOD_NO, DEPO_KODU, MIKTAR)
SELECT DISTINCT h.STOK_KOD_NO, h.DEPO_KODU, 0
FROM (SELECT STOK_KOD_NO, GIR_DEPO AS DEPO_KODU FROM inserted
      UNION SELECT STOK_KOD_NO, CIK_DEPO FROM inserted) h
WHERE h.STOK_KOD_NO IS NOT NULL AND h.DEPO_KODU IS NOT NULL
  AND NOT EXISTS (SELECT * FROM STOKMIK m WHERE m.STOK_KOD_NO = h.STOK_KOD_NO AND m.DEPO_KODU = h.DEPO_KODU)
UPDATE m SET MIKTAR = ISNULL(m.MIKTAR, 0) + d.MIKTAR
FROM STOKMIK m
INNER JOIN (SELECT STOK_KOD_NO, DEPO_KODU, SUM(MIKTAR) AS MIKTAR
            FROM (SELECT STOK_KOD_NO, GIR_DEPO AS DEPO_KODU, ISNULL(MIKTAR, 0) AS MIKTAR FROM inserted
                  UNION ALL SELECT STOK_KOD_NO, CIK_DEPO, -ISNULL(MIKTAR, 0) FROM inserted) x
            GROUP BY STOK_KOD_NO, DEPO_KODU) d
  ON m.STOK_KOD_NO = d.STOK_KOD_NO AND m.DEPO_KODU = d.DEPO_KODU
GO

if exists (select * from sysobjects where id = object_id(N'[dbo].[TRG_DEPOHRK_DELETE]') and OBJECTPROPERTY(id, N'IsTrigger') = 1)
drop trigger [dbo].[TRG_DEPOHRK_DELETE]
GO

-- A deleted movement gives its quantity back to the issuing warehouse.
CREATE TRIGGER TRG_DEPOHRK_DELETE ON [dbo].[DEPOHRK] FOR DELETE AS
SET NOCOUNT ON
UPDATE m SET MIKTAR = ISNULL(m.MIKTAR, 0) - d.MIKTAR
FROM STOKMIK m
INNER JOIN (SELECT STOK_KOD_NO, DEPO_KODU, SUM(MIKTAR) AS MIKTAR
            FROM (SELECT STOK_KOD_NO, GIR_DEPO AS DEPO_KODU, ISNULL(MIKTAR, 0) AS MIKTAR FROM deleted
                  UNION ALL SELECT STOK_KOD_NO, CIK_DEPO, -ISNULL(MIKTAR, 0) FROM deleted) x
            GROUP BY STOK_KOD_NO, DEPO_KODU) d
  ON m.STOK_KOD_NO = d.STOK_KOD_NO AND m.DEPO_KODU = d.DEPO_KODU
GO
