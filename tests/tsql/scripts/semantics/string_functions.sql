-- case str-2.1: string built-ins; searches and REPLACE ignore case as the collation does
CREATE TABLE S (L varchar(10) NULL)
SELECT LEFT('Ankara', 3) AS L, RIGHT('Ankara', 3) AS R, SUBSTRING('Ankara', 2, 3) AS S,
       CHARINDEX('k', 'ANKARA') AS C, LEN('ab   ') AS N, DATALENGTH('ab   ') AS D,
       LTRIM(RTRIM('  x  ')) AS T, REPLACE('Ankara', 'A', 'e') AS P
GO
-- case str-2.2: a negative length ends the statement
INSERT INTO S VALUES (LEFT('Ankara', -1))
GO
