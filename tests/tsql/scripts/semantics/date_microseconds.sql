-- case datemcs-1: microsecond and nanosecond with datetime values
DECLARE @a datetime, @b datetime
SET @a = '20240101 10:00:00.000'
SET @b = '20240101 10:00:01.500'
SELECT DATEDIFF(microsecond, @a, @b) AS MCS, DATEDIFF(ns, @a, @b) AS NS, DATEPART(mcs, @b) AS P
SELECT DATEDIFF(nanosecond, @a, '20240101 10:00:03')
SELECT DATEADD(microsecond, 10, @a)
GO
