-- MOTOR_GUC becomes a number: a text keeps its leading digits ("90 HP" gives
-- 90, "1,6" gives 1.6); one without a number becomes NULL.
if exists (select * from syscolumns where name = 'MOTOR_GUC' and id = object_id('MODEL') and xusertype in (167, 175))
begin
  UPDATE MODEL SET MOTOR_GUC = REPLACE(LEFT(LTRIM(MOTOR_GUC), PATINDEX('%[^0-9.,]%', LTRIM(MOTOR_GUC) + 'x') - 1), ',', '.')
  WHERE MOTOR_GUC IS NOT NULL
  UPDATE MODEL SET MOTOR_GUC = NULL
  WHERE MOTOR_GUC NOT LIKE '%[0-9]%' OR ISNUMERIC(MOTOR_GUC) = 0
end
GO

if exists (select * from syscolumns where name = 'MOTOR_GUC' and id = object_id('MODEL') and xusertype in (167, 175))
  ALTER TABLE [dbo].[MODEL] ALTER COLUMN [MOTOR_GUC] FLOAT NULL
GO
