-- case flow-1.1: WHILE with BREAK and CONTINUE
DECLARE @i int = 0, @s varchar(50) = ''
WHILE @i < 10
BEGIN
    SET @i = @i + 1
    IF @i % 2 = 0 CONTINUE
    IF @i > 7 BREAK
    SET @s = @s + CAST(@i AS varchar(2)) + ','
END
PRINT @s
PRINT @i
GO
-- case flow-1.2: a DECLARE inside a loop keeps the value; one with a value sets it each time
DECLARE @n int = 0
WHILE @n < 3
BEGIN
    DECLARE @kept int
    DECLARE @reset int = 0
    SET @kept = ISNULL(@kept, 0) + 1
    SET @reset = @reset + 1
    SET @n = @n + 1
END
SELECT @kept AS KEPT, @reset AS RESET
GO
-- case flow-1.3: RETURN ends the batch
PRINT 'before'
RETURN
PRINT 'after'
GO
-- case flow-1.4: PRINT of any expression
DECLARE @d datetime = '20240131 10:20:30'
PRINT 'count: ' + CAST(2 * 3 AS varchar(5))
PRINT @d
PRINT 12.50
PRINT NULL
PRINT 'next'
GO
-- case flow-1.5: BREAK/CONTINUE outside a WHILE stop the whole batch before it runs, also in a procedure body
PRINT 'not printed'
IF 1 = 1 BREAK
GO
WHILE 1 = 0 PRINT 'x'
CONTINUE
GO
CREATE PROCEDURE SP_DONGU AS
BEGIN
    IF 1 = 1
        BREAK
END
GO
EXEC SP_DONGU
GO
