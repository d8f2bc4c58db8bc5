-- case modern-fn-1: IIF and CHOOSE pick a value; CHOOSE beyond its list is NULL
SELECT IIF(1 < 2, 'yes', 'no') AS A, IIF(NULL = 1, 'yes', 'no') AS B, IIF(2 > 1, 10, 2.5) AS C
SELECT CHOOSE(2, 'a', 'b', 'c') AS A, CHOOSE(4, 'a', 'b', 'c') AS B, CHOOSE(0, 'a', 'b') AS C
GO
-- case modern-fn-2: CONCAT skips NULLs and converts numbers; CONCAT_WS leaves NULLs out with their separator
SELECT CONCAT('a', NULL, 'b', 12, 1.50) AS A, CONCAT(NULL, NULL) AS B
SELECT CONCAT_WS('-', 'a', NULL, 'b', 3) AS A, CONCAT_WS(',', NULL, NULL) AS B
GO
-- case modern-fn-3: TRIM takes spaces off both ends
SELECT '[' + TRIM('  ab c  ') + ']' AS A, TRIM(NULL) AS B
GO
-- case modern-fn-4: TRY_CAST and TRY_CONVERT give NULL where CAST fails
SELECT TRY_CAST('12' AS int) AS A, TRY_CAST('x1' AS int) AS B, TRY_CONVERT(int, '3000000000') AS C,
       TRY_CONVERT(decimal(5, 2), '123.456') AS D, TRY_CONVERT(varchar(10), 123) AS E
SELECT TRY_CONVERT(datetime, '20240230') AS A, TRY_CONVERT(datetime, '20240229', 112) AS B
GO
-- case modern-fn-5: argument counts: IIF is grammar, CHOOSE and CONCAT functions
SELECT IIF(1 = 1, 2) AS A
GO
SELECT CHOOSE(1) AS A
GO
SELECT CONCAT('a') AS A
GO
