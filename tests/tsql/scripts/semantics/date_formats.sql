-- case datefmt-1.1: us_english reads month first, SET DATEFORMAT dmy day first; yyyymmdd never changes
CREATE TABLE G (T datetime NULL)
SELECT CONVERT(varchar(8), CAST('01/02/2024' AS datetime), 112) AS MDY
SET DATEFORMAT dmy
SELECT CONVERT(varchar(8), CAST('01/02/2024' AS datetime), 112) AS DMY,
       CONVERT(varchar(8), CAST('20240102' AS datetime), 112) AS ISO
GO
-- case datefmt-1.2: a day the month does not have, and a string that is no date
INSERT INTO G VALUES ('31/02/2024')
INSERT INTO G VALUES ('yarın')
GO
-- case lang-1.1: SET LANGUAGE Turkish reads day first and names months in Turkish
SET LANGUAGE Turkish
SELECT CONVERT(varchar(8), CAST('03/02/2024' AS datetime), 112) AS TR, DATENAME(month, '20240801') AS AY
GO
