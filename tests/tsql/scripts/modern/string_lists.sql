-- case modern-str-1: STRING_SPLIT gives a row per piece, empty pieces included
SELECT value FROM STRING_SPLIT('a,b,,c', ',')
DECLARE @liste varchar(20)
SET @liste = '10;20;30'
SELECT SUM(CAST(value AS int)) AS TOPLAM FROM STRING_SPLIT(@liste, ';')
SELECT COUNT(*) AS N FROM STRING_SPLIT(NULL, ',')
GO
-- case modern-str-2: STRING_SPLIT takes a one-character separator
SELECT value FROM STRING_SPLIT('a--b', '--')
GO
-- case modern-str-3: STRING_AGG joins a group's values, NULLs left out, numbers as text
CREATE TABLE ETIKET (GRUP int NOT NULL, AD varchar(10) NULL)
INSERT INTO ETIKET VALUES (1, 'x')
INSERT INTO ETIKET VALUES (1, NULL)
INSERT INTO ETIKET VALUES (1, 'y')
INSERT INTO ETIKET VALUES (2, NULL)
GO
SELECT GRUP, STRING_AGG(AD, ', ') AS ADLAR, STRING_AGG(GRUP, '+') AS GRUPLAR FROM ETIKET GROUP BY GRUP ORDER BY GRUP
GO
-- case modern-str-4: a common table expression feeds INSERT ... SELECT
CREATE TABLE HEDEF (N int NOT NULL)
GO
WITH SAYI AS (SELECT 1 AS I UNION ALL SELECT I + 1 FROM SAYI WHERE I < 5)
INSERT INTO HEDEF (N) SELECT I * 10 FROM SAYI
SELECT COUNT(*) AS ADET, SUM(N) AS TOPLAM FROM HEDEF
GO
