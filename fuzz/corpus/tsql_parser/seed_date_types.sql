DECLARE @d date = '2024-01-31', @t time(3) = '10:00', @x datetime2(7), @o datetimeoffset(0)
CREATE TABLE T (D date NULL, T time(0) NULL, X datetime2 NULL, O datetimeoffset(3) NULL)
SELECT CAST(GETDATE() AS date), CONVERT(varchar(10), @d, 104), EOMONTH(@d, -1), DATEFROMPARTS(2024, 2, 29),
       DATETIME2FROMPARTS(2024, 1, 1, 0, 0, 0, 5, 1), SYSDATETIME(), DATEADD(nanosecond, 100, @x), DATEPART(tz, @o)
