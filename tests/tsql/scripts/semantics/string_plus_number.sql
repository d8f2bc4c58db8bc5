-- case plus-1.1: + joins strings, adds numbers, and turns a numeric string into the number's type
CREATE TABLE N (V int NULL)
SELECT 'ab' + 'cd' AS A, 1 + '2' AS B, '1' + '2' AS C, 1.5 + '2' AS D
GO
-- case plus-1.2: a string that is no number
INSERT INTO N VALUES (1 + 'x')
GO
-- case plus-1.3: NULL makes the whole text NULL
SELECT 'ab' + NULL AS F
GO
