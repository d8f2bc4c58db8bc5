-- case div-1.1: int / int truncates toward zero; a decimal or float operand keeps the fraction
SELECT 7 / 2 AS A, -7 / 2 AS B, 7 % 3 AS C, CAST(7 / 2.0 AS decimal(5, 2)) AS D, CAST(7 AS float) / 2 AS E
GO
-- case div-1.2: division by zero ends the statement
CREATE TABLE D (X int NULL)
GO
INSERT INTO D VALUES (1 / 0)
GO
