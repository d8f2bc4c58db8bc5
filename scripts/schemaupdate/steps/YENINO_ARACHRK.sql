-- The vehicle movement counter starts from the highest movement number.
UPDATE IKI_NEW_ARAC SET YENINO_ARACHRK = (SELECT ISNULL(MAX(HRK_ID), 0) FROM IKI_ARAC_HRK)
WHERE YENINO_ARACHRK IS NULL
