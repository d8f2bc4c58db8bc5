-- case conv-6.1: numbers written as text keep their type's form; an int too long for varchar is '*'
CREATE TABLE C (N int NULL, D decimal(10, 2) NULL)
SELECT CAST(CAST(1.5 AS decimal(10, 2)) AS varchar(10)) AS D, CAST(12345 AS varchar(3)) AS I,
       CAST(CAST(1234.5 AS money) AS varchar(20)) AS M
GO
-- case conv-6.2: text that is no number ends the statement, the batch goes on
INSERT INTO C (N) VALUES (CAST('12a' AS int))
INSERT INTO C (D) VALUES ('abc')
INSERT INTO C (D) VALUES ('2.345')
SELECT D FROM C
GO
