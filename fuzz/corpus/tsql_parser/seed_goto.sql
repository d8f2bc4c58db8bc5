DECLARE @i int = 0
bas:
SET @i = @i + 1
IF @i < 3 GOTO bas
WHILE @i < 5
BEGIN
    ic: SET @i = @i + 1
    IF @i = 4 GOTO son
END
SELECT * FROM T
son:
PRINT @i
