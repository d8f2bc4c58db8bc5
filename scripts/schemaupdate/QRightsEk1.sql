DECLARE @n int, @column varchar(10)
SET @n = 11
WHILE @n <= 20
BEGIN
    SET @column = 'DIGER' + CAST(@n AS varchar(2))
    IF NOT EXISTS (SELECT * FROM syscolumns WHERE id = object_id(N'RIGHTS') AND name = @column)
        EXEC ('ALTER TABLE RIGHTS ADD ' + @column + ' char(1) NULL')
    SET @n = @n + 1
END
