-- case comb-1.1: UNION columns of exact numbers keep every integer digit and the larger scale
SELECT CAST(1 AS decimal(5,1)) AS v UNION ALL SELECT CAST(2.333 AS decimal(10,3))
SELECT 1 AS v UNION ALL SELECT 2.5
SELECT 1.0 AS v UNION SELECT 1.00
GO
-- case comb-1.2: CASE and COALESCE results take the same combined type
SELECT CASE WHEN 1 = 0 THEN 1.5 ELSE 2.25 END AS c, COALESCE(NULL, 1.5, 2.25) AS k
GO
-- case comb-1.3: a UNION of texts takes the longer length, also into a new table
SELECT 'a' AS v INTO #t UNION ALL SELECT 'abcdef'
SELECT v FROM #t
SELECT length FROM tempdb..syscolumns WHERE id = OBJECT_ID('tempdb..#t')
GO
