-- Change-log columns follow their source columns: a CLOG_ column whose source
-- has another type, or a longer length, takes the source's type. A log column
-- is never shortened.
DECLARE @tablo sysname, @alan sysname, @tip varchar(60), @sql varchar(1000)
DECLARE CLOGALAN CURSOR LOCAL FAST_FORWARD FOR
SELECT lo.name, lc.name,
       CASE WHEN st.name IN ('char', 'varchar', 'binary', 'varbinary')
                 THEN st.name + '(' + CAST(sc.length AS varchar(10)) + ')'
            WHEN st.name IN ('nchar', 'nvarchar')
                 THEN st.name + '(' + CAST(sc.length / 2 AS varchar(10)) + ')'
            WHEN st.name IN ('decimal', 'numeric')
                 THEN st.name + '(' + CAST(sc.xprec AS varchar(10)) + ',' + CAST(sc.xscale AS varchar(10)) + ')'
            ELSE st.name END
FROM sysobjects lo
INNER JOIN syscolumns lc ON lc.id = lo.id
INNER JOIN sysobjects so ON so.name = SUBSTRING(lo.name, 6, 128) AND so.xtype = 'U'
INNER JOIN syscolumns sc ON sc.id = so.id AND sc.name = lc.name
INNER JOIN systypes st ON st.xusertype = sc.xusertype
WHERE lo.xtype = 'U' AND lo.name LIKE 'CLOG[_]%'
  AND lc.name NOT IN ('CLOG_ID', 'LOG_TIP', 'LOG_DATE', 'LOG_USER', 'LOG_HOST')
  AND st.name NOT IN ('text', 'ntext', 'image', 'timestamp')
  AND (lc.xtype <> sc.xtype OR lc.length < sc.length OR lc.xprec <> sc.xprec OR lc.xscale <> sc.xscale)
ORDER BY lo.name, lc.colid
OPEN CLOGALAN
FETCH NEXT FROM CLOGALAN INTO @tablo, @alan, @tip
WHILE @@FETCH_STATUS = 0
BEGIN
  SET @sql = 'ALTER TABLE [' + @tablo + '] ALTER COLUMN [' + @alan + '] ' + @tip + ' NULL'
  EXEC(@sql)
  FETCH NEXT FROM CLOGALAN INTO @tablo, @alan, @tip
END
CLOSE CLOGALAN
DEALLOCATE CLOGALAN
GO
