-- case modern-date-1: date, time, datetime2 and datetimeoffset from text keep their own parts and scale
SELECT CAST('2024-01-31' AS date) AS D, CAST('13:45:10.1234567' AS time) AS T,
       CAST('2024-01-31 13:45:10.5' AS datetime2) AS D2, CAST('2024-01-31 13:45:10' AS datetime2(0)) AS D0,
       CAST('2024-01-31T13:45:10.123+03:00' AS datetimeoffset(3)) AS DTO
SELECT CAST('13:45:10.1234567' AS time(3)) AS T3, CAST('23:59:59.9999999' AS time(0)) AS T0,
       CAST('2024-12-31 23:59:59.99999' AS datetime2(2)) AS ROUNDUP, CAST('20240229' AS date) AS ISO
GO
-- case modern-date-2: DATEFORMAT does not turn yyyy-mm-dd round for date, it does for datetime
SET DATEFORMAT dmy
SELECT CAST('2024-01-02' AS date) AS D, CAST('2024-01-02' AS datetime) AS DT, CAST('02.01.2024' AS date) AS DMY
SET DATEFORMAT mdy
GO
-- case modern-date-3: CAST(GETDATE() AS date) drops the time; conversions between the date and time types
DECLARE @now datetime = '2024-03-05 17:20:30.997'
SELECT CAST(@now AS date) AS D, CAST(@now AS time(3)) AS T, CAST(@now AS datetime2(3)) AS D2,
       CAST(CAST('2024-03-05 17:20:30.9999999' AS datetime2) AS datetime) AS BACK,
       CAST(CAST('2024-03-05' AS date) AS datetime) AS MIDNIGHT, CAST(CAST('10:30' AS time) AS datetime2(0)) AS TIMEONLY,
       CAST(CAST('2024-03-05 10:00:00 +02:00' AS datetimeoffset) AS datetime2(0)) AS LOCALTIME
SELECT DATALENGTH(CAST(GETDATE() AS date)) AS L, DATEDIFF(day, CAST(GETDATE() AS date), GETDATE()) AS SAMEDAY
GO
-- case modern-date-4: CONVERT styles to text
DECLARE @d date = '2024-01-31', @t2 datetime2(7) = '2024-01-31 08:05:09.1234567', @t time(2) = '08:05:09.12'
SELECT CONVERT(varchar(10), @d, 103) AS S103, CONVERT(varchar(10), @d, 104) AS S104, CONVERT(varchar(8), @d, 112) AS S112,
       CONVERT(varchar(30), @d, 121) AS S121, CONVERT(varchar(30), @d) AS PLAIN
SELECT CONVERT(varchar(30), @t2, 121) AS S121, CONVERT(varchar(30), @t2, 120) AS S120, CONVERT(varchar(30), @t2, 126) AS S126,
       CONVERT(varchar(10), @t2, 104) AS S104, CONVERT(varchar(8), @t2, 108) AS S108, CAST(@t AS varchar(20)) AS T
SELECT CONVERT(date, '31/01/2024', 103) AS FROM103, CONVERT(datetime2(0), '31.01.2024 10:11:12', 104) AS FROM104
GO
-- case modern-date-5: comparisons across the types; table columns store and sort their values
CREATE TABLE DT (ID int NOT NULL, D date NULL, T time(0) NULL, D2 datetime2(3) NULL, DTO datetimeoffset(0) NULL)
INSERT INTO DT VALUES (1, '2024-01-31', '08:00', '2024-01-31 08:00:00.125', '2024-01-31 08:00:00 +03:00')
INSERT INTO DT VALUES (2, '2023-12-01', '17:30:29.6', '2023-12-01 17:30:00', '2023-12-01 17:30:00 -05:00')
INSERT INTO DT VALUES (3, NULL, NULL, NULL, NULL)
SELECT ID, D, T, D2, DTO FROM DT ORDER BY D
SELECT ID FROM DT WHERE D = '2024-01-31' AND D < CAST('2024-01-31 00:00:01' AS datetime) AND T >= '08:00:00'
SELECT ID FROM DT WHERE D2 > CAST('2024-01-31 08:00:00.1249999' AS datetime2) AND D2 = '2024-01-31 08:00:00.125'
SELECT COUNT(*) AS N FROM DT WHERE CAST(D2 AS date) = D
GO
-- case modern-date-6: DATEADD keeps the type; DATEPART and DATENAME read fractions and offsets
DECLARE @d date = '2024-01-31', @t time = '23:30:00', @x datetime2 = '2024-02-28 23:59:59.9999999'
DECLARE @o datetimeoffset = '2024-02-28 10:00:00.5 +05:30'
SELECT DATEADD(month, 1, @d) AS D, DATEADD(hour, 1, @t) AS T, DATEADD(nanosecond, 100, @x) AS X,
       DATEADD(day, 1, @o) AS O
SELECT DATEPART(microsecond, @x) AS MCS, DATEPART(nanosecond, @x) AS NS, DATEPART(tzoffset, @o) AS TZ,
       DATENAME(tzoffset, @o) AS TZN, DATEPART(weekday, @d) AS WD, DATENAME(month, @d) AS M
SELECT DATEDIFF(microsecond, '2024-01-01 00:00:00', CAST('2024-01-01 00:00:00.0000015' AS datetime2)) AS MCS,
       DATEDIFF(hour, CAST('2024-01-01 10:00 +03:00' AS datetimeoffset), CAST('2024-01-01 10:00 +00:00' AS datetimeoffset)) AS H
GO
-- case modern-date-7: parts a type has not and values that do not convert
DECLARE @d date = '2024-01-31'
SELECT DATEPART(hour, @d) AS H
GO
SELECT DATEADD(year, 1, CAST('10:00' AS time)) AS Y
GO
SELECT CAST('2024-02-30' AS date) AS D
GO
SELECT CAST(CAST('2024-01-31' AS date) AS int) AS I
GO
SELECT CAST(CAST('2024-01-31' AS date) AS time) AS I
GO
SELECT CAST(CAST('1700-01-01' AS date) AS datetime) AS D
GO
DECLARE @t time(8)
GO
DECLARE @d date = 5
GO
-- case modern-date-8: EOMONTH and the *FROMPARTS functions; NULL arguments give NULL
SELECT EOMONTH('2024-02-10') AS E, EOMONTH(CAST('2023-01-31' AS datetime), 1) AS NEXTM, EOMONTH('2024-03-15', -13) AS BACK,
       EOMONTH(NULL) AS N
SELECT DATEFROMPARTS(2024, 2, 29) AS D, DATETIMEFROMPARTS(2024, 2, 29, 13, 5, 9, 998) AS DT,
       SMALLDATETIMEFROMPARTS(2024, 2, 29, 13, 5) AS SDT, DATETIME2FROMPARTS(2024, 2, 29, 13, 5, 9, 5, 1) AS D2,
       TIMEFROMPARTS(13, 5, 9, 123, 3) AS T, DATETIMEOFFSETFROMPARTS(2024, 2, 29, 13, 5, 9, 0, -3, -30, 0) AS O,
       DATEFROMPARTS(2024, NULL, 1) AS N
GO
SELECT DATEFROMPARTS(2023, 2, 29) AS D
GO
SELECT TIMEFROMPARTS(13, 5, 9, 1234, 3) AS T
GO
SELECT DATETIME2FROMPARTS(2024, 2, 29, 13, 5, 9, 5, 8) AS D
GO
-- case modern-date-9: SYSDATETIME and its kin have the types of their precision
SELECT CAST(SYSDATETIME() AS date) AS SAME_DAY_AS_GETDATE
INTO #CLOCK
SELECT COUNT(*) AS N FROM #CLOCK WHERE SAME_DAY_AS_GETDATE = CAST(GETDATE() AS date)
SELECT DATALENGTH(SYSDATETIME()) AS L, DATALENGTH(SYSUTCDATETIME()) AS U, DATALENGTH(SYSDATETIMEOFFSET()) AS O,
       LEN(CONVERT(varchar(40), SYSDATETIME(), 121)) AS C
GO
