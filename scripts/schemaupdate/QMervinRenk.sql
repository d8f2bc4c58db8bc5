-- Colours that older databases keep by model in RENK (MODEL_KOD: a model
-- code, or the model segment of MODEL) become rows of MODELRNK; those marked
-- as interior colours (RENK_TIP 'I') become rows of MODELICRENK instead.
DECLARE @sql varchar(1000)
if exists (select * from syscolumns where name = 'MODEL_KOD' and id = object_id('RENK'))
begin
  SET @sql = 'INSERT INTO MODELRNK (ARC_MODEL_KODU, RENK_KOD)
SELECT DISTINCT m.ARC_MODEL_KODU, r.RENK_KOD
FROM RENK r INNER JOIN MODEL m ON m.ARC_MODEL_KODU = r.MODEL_KOD OR m.MODEL = r.MODEL_KOD
WHERE r.RENK_KOD IS NOT NULL
  AND NOT EXISTS (SELECT * FROM MODELRNK x WHERE x.ARC_MODEL_KODU = m.ARC_MODEL_KODU AND x.RENK_KOD = r.RENK_KOD)'
  if exists (select * from syscolumns where name = 'RENK_TIP' and id = object_id('RENK'))
    SET @sql = @sql + ' AND ISNULL(r.RENK_TIP, '''') <> ''I'''
  EXEC(@sql)
end
GO

if exists (select * from syscolumns where name = 'MODEL_KOD' and id = object_id('RENK'))
  and exists (select * from syscolumns where name = 'RENK_TIP' and id = object_id('RENK'))
  and exists (select * from sysobjects where id = object_id(N'[dbo].[MODELICRENK]') and OBJECTPROPERTY(id, N'IsUserTable') = 1)
EXEC('INSERT INTO MODELICRENK (ARC_MODEL_KODU, IC_RENK, ACIKLAMA)
SELECT m.ARC_MODEL_KODU, r.RENK_KOD, MAX(r.RENK_ADI)
FROM RENK r INNER JOIN MODEL m ON m.ARC_MODEL_KODU = r.MODEL_KOD OR m.MODEL = r.MODEL_KOD
WHERE r.RENK_KOD IS NOT NULL AND r.RENK_TIP = ''I''
  AND NOT EXISTS (SELECT * FROM MODELICRENK x WHERE x.ARC_MODEL_KODU = m.ARC_MODEL_KODU AND x.IC_RENK = r.RENK_KOD)
GROUP BY m.ARC_MODEL_KODU, r.RENK_KOD')
GO
