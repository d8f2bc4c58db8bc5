-- case floatcmp-1: a float or real compared with a decimal or money value converts that value to float;
-- 0.1e0 + 0.2e0 stays unequal to 0.3
DECLARE @f float, @r real
SET @f = 0.9
SET @r = 1.5
SELECT CASE WHEN @f = 0.9 THEN 1 ELSE 0 END AS A, CASE WHEN 1.5 = CAST(3 AS float) / 2 THEN 1 ELSE 0 END AS B,
       CASE WHEN @r = 1.5 THEN 1 ELSE 0 END AS R, CASE WHEN @f < 1.0 THEN 1 ELSE 0 END AS LT,
       CASE WHEN @f IN (0.9, 2.5) THEN 1 ELSE 0 END AS I, CASE WHEN @f BETWEEN 0.8 AND 1.2 THEN 1 ELSE 0 END AS BT,
       CASE WHEN CAST(2 AS money) = CAST(2 AS float) THEN 1 ELSE 0 END AS M,
       CASE WHEN CAST(0.1 AS float) + CAST(0.2 AS float) = 0.3 THEN 1 ELSE 0 END AS E
CREATE TABLE T (K int NULL, F float NULL)
INSERT INTO T VALUES (1, 0.9)
INSERT INTO T VALUES (2, 1.25)
SELECT K FROM T WHERE F = 1.25 OR F = 0.9 ORDER BY K
GO
