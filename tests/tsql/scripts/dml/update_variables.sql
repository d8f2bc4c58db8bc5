-- case updvar-1.1: SET @v = column = expr takes the new value, SET @v = column the value before the change
CREATE TABLE SIRA (KOD char(1) NOT NULL, NO int NULL, TUTAR decimal(10,2) NOT NULL)
INSERT INTO SIRA VALUES ('A', NULL, 10.50), ('B', NULL, 20.25), ('C', NULL, 5.00)
GO
DECLARE @n int = 0, @eski decimal(10,2)
UPDATE SIRA SET @n = NO = @n + 1
SELECT KOD, NO FROM SIRA ORDER BY NO
PRINT @n
UPDATE SIRA SET @eski = TUTAR, TUTAR = TUTAR * 2 WHERE KOD = 'B'
PRINT @eski
SELECT TUTAR FROM SIRA WHERE KOD = 'B'
GO
-- case updvar-1.2: only variables set: every row counts; no row leaves the variable as it was
DECLARE @toplam decimal(12,2) = 0, @son char(1)
UPDATE SIRA SET @toplam = @toplam + TUTAR, @son = KOD
PRINT @toplam
PRINT @son
UPDATE SIRA SET @toplam = 0 WHERE KOD = 'Z'
PRINT @toplam
SELECT KOD, NO, TUTAR FROM SIRA ORDER BY KOD
GO
