-- Kept warehouses 1 to 10 get their own flag and, where they have none, the standard name.
DECLARE @KOD int, @NO varchar(2)
SET @KOD = 1
WHILE @KOD <= 10
BEGIN
    SET @NO = CAST(@KOD AS varchar(2))
    EXEC ('UPDATE DEPO SET DEP' + @NO + ' = 1 WHERE DEPO_KODU = ' + @NO + ' AND (DEP' + @NO + ' IS NULL OR DEP' + @NO + ' <> 1)')
    UPDATE DEPO SET DEPO_ADI = CASE @KOD WHEN 1 THEN 'Merkez Depo' ELSE 'Depo ' + @NO END
    WHERE DEPO_KODU = @KOD AND (DEPO_ADI IS NULL OR DEPO_ADI = '')
    SET @KOD = @KOD + 1
END
UPDATE DEPO SET DEPO_ADI = 'Servis Depo' WHERE DEPO_KODU = 2 AND (DEPO_ADI IS NULL OR DEPO_ADI <> 'Servis Depo')
