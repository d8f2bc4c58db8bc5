-- case conv-5.1: CONVERT writes a datetime in the common styles
SELECT CONVERT(varchar(10), CAST('20240105 13:07:09' AS datetime), 104) AS S104,
       CONVERT(varchar(10), CAST('20240105 13:07:09' AS datetime), 103) AS S103,
       CONVERT(varchar(10), CAST('20240105 13:07:09' AS datetime), 101) AS S101,
       CONVERT(varchar(8), CAST('20240105 13:07:09' AS datetime), 112) AS S112,
       CONVERT(varchar(19), CAST('20240105 13:07:09' AS datetime), 120) AS S120,
       CONVERT(varchar(8), CAST('20240105 13:07:09' AS datetime), 108) AS S108
GO
-- case conv-5.2: CONVERT reads a date string in the order of its style
SELECT CONVERT(datetime, '05.01.2024', 104) AS D104, CONVERT(datetime, '01/05/2024', 101) AS D101
GO
