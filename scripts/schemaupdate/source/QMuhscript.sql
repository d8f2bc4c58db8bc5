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
-- The number the next voucher of a kind in a month will get.
CREATE PROCEDURE SP_GET_NEWFISAYR @FIS_TIP CHAR(1), @AY TINYINT
AS
SET NOCOUNT ON
SELECT ISNULL((SELECT YENINO FROM NEWFISAYR WHERE FIS_TIP = @FIS_TIP AND AY = @AY), 1) AS YENINO
