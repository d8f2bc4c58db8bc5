-- case neg-1.1: negating an integer leaves its type's range: 8115 (220 for smallint)
SELECT -(-2147483648)
GO
DECLARE @i int = -2147483648
SELECT -@i
GO
DECLARE @s smallint = -32768
SELECT -@s
GO
SELECT -2147483648 AS enkucuk, -CAST(5 AS tinyint) AS tiny, -CAST(-9223372036854775807 AS bigint) AS big
GO
-- case sign-1.1: SIGN keeps decimal, money and bigint; other integers give int
SELECT SIGN(CAST(-12.50 AS decimal(5,2))) AS d, SIGN(CAST(0 AS decimal(5,2))) AS z, SIGN(CAST(3 AS money)) AS m,
       SIGN(CAST(-7 AS bigint)) AS b, SIGN(CAST(7 AS smallint)) AS s
GO
