-- case coll-1.1: comparisons ignore case, and Turkish letters fold as in Turkish
CREATE TABLE A (AD nvarchar(20) NOT NULL)
INSERT INTO A VALUES (N'istanbul')
INSERT INTO A VALUES (N'IŞIK')
GO
SELECT COUNT(*) AS N FROM A WHERE AD = N'İSTANBUL'
SELECT COUNT(*) AS N FROM A WHERE AD = N'ISTANBUL'
SELECT COUNT(*) AS N FROM A WHERE AD = N'ışık'
SELECT COUNT(*) AS N FROM A WHERE AD = N'isik'
GO
-- case coll-1.2: UPPER and LOWER of Turkish letters
SELECT UPPER(N'istanbul') AS U, LOWER(N'IŞIK') AS L
GO
