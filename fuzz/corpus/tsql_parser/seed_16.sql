RAISERROR('x %s %d', 16, 1, N'a', 5) WITH NOWAIT
EXEC ('SELECT ' + @v)
EXEC sp_executesql N'SELECT @p', N'@p int, @q varchar(10) OUTPUT', @p = 1, @q = @x OUTPUT
SELECT @s = @s + name FROM sysobjects
RETURN
