-- Written by generate_update_scripts.py from source/; change it there.
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[MUHGRUP1]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[MUHGRUP1] (
	[GRUP_KOD] [varchar] (11) NOT NULL ,
	[ADI] [varchar] (60) NULL ,
	[HKOD_BAS] [varchar] (30) NULL ,
	[HKOD_BIT] [varchar] (30) NULL ,
	CONSTRAINT [PK_MUHGRUP1] PRIMARY KEY CLUSTERED ([GRUP_KOD])
) ON [PRIMARY]
GO
if not exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[NEWFISAYR]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[NEWFISAYR] (
	[FIS_TIP] [char] (1) NOT NULL ,
	[AY] [tinyint] NOT NULL ,
	[YENINO] [float] CONSTRAINT [DF_NEWFISAYR_YENINO] DEFAULT (1) NULL ,
	CONSTRAINT [PK_NEWFISAYR] PRIMARY KEY CLUSTERED ([FIS_TIP], [AY])
) ON [PRIMARY]
GO
-- Accounting columns: the first-level group of an account, voucher approval
-- and the VAT rate of a voucher line.
if not exists (select * from dbo.syscolumns where name = N'MUHGRUP1' and id = object_id(N'[dbo].[HSPLAN]'))
ALTER TABLE [dbo].[HSPLAN] ADD [MUHGRUP1] [varchar] (11) NULL
GO
if not exists (select * from dbo.syscolumns where name = N'ONAYLI' and id = object_id(N'[dbo].[FIS]'))
ALTER TABLE [dbo].[FIS] ADD [ONAYLI] [char] (1) NULL
GO
if not exists (select * from dbo.syscolumns where name = N'KDV_ORAN' and id = object_id(N'[dbo].[FISAYR]'))
ALTER TABLE [dbo].[FISAYR] ADD [KDV_ORAN] [float] NULL
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_NEW_FISAYR]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_NEW_FISAYR]
GO
-- Next voucher number of a kind in a month.
CREATE PROCEDURE SP_NEW_FISAYR @FIS_TIP CHAR(1), @AY TINYINT, @YENINO FLOAT OUTPUT
AS
SET NOCOUNT ON
BEGIN TRANSACTION
IF NOT EXISTS (SELECT * FROM NEWFISAYR WHERE FIS_TIP = @FIS_TIP AND AY = @AY)
  INSERT INTO NEWFISAYR (FIS_TIP, AY, YENINO) VALUES (@FIS_TIP, @AY, 1)
SELECT @YENINO = YENINO FROM NEWFISAYR WHERE FIS_TIP = @FIS_TIP AND AY = @AY
UPDATE NEWFISAYR SET YENINO = YENINO + 1 WHERE FIS_TIP = @FIS_TIP AND AY = @AY
COMMIT TRANSACTION
GO
if exists (select * from dbo.sysobjects where id = object_id(N'[dbo].[SP_GET_NEWFISAYR]') and OBJECTPROPERTY(id, N'IsProcedure') = 1)
drop procedure [dbo].[SP_GET_NEWFISAYR]
GO
-- The number the next voucher of a kind in a month will get.
CREATE PROCEDURE SP_GET_NEWFISAYR @FIS_TIP CHAR(1), @AY TINYINT
AS
SET NOCOUNT ON
SELECT ISNULL((SELECT YENINO FROM NEWFISAYR WHERE FIS_TIP = @FIS_TIP AND AY = @AY), 1) AS YENINO
