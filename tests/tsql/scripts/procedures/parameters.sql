-- case proc-1.1: OUTPUT parameters, defaults, return code, positional and named arguments
CREATE PROCEDURE SP_TOPLA
    @a int,
    @b int = 10,
    @toplam int OUTPUT,
    @etiket varchar(5) = 'top'
AS
BEGIN
    SET NOCOUNT ON
    SET @toplam = @a + @b
    PRINT @etiket + ': ' + CAST(@toplam AS varchar(10))
    IF @toplam > 100
        RETURN 2
    RETURN 1
END
GO
DECLARE @t int, @rc int
EXEC @rc = SP_TOPLA 1, 2, @t OUTPUT
SELECT @t AS T, @rc AS RC
EXEC @rc = SP_TOPLA @a = 95, @toplam = @t OUTPUT, @etiket = 'uzun etiket'
SELECT @t AS T, @rc AS RC
EXEC SP_TOPLA 5, DEFAULT, @t OUT
SELECT @t AS T
GO
-- case proc-1.2: without OUTPUT at the call the caller's variable keeps its value
DECLARE @t int = -1
EXEC SP_TOPLA 1, 1, @t
SELECT @t AS T
GO
-- case proc-1.3: argument errors
EXEC SP_TOPLA 1
GO
EXEC SP_TOPLA 1, 2, 3, 'x', 5
GO
EXEC SP_TOPLA @a = 1, @nope = 2
GO
EXEC SP_TOPLA @a = 1, 2
GO
DECLARE @t int
EXEC SP_TOPLA 'bir', 2, @t OUTPUT
GO
EXEC NO_SUCH_PROC
GO
-- case proc-1.4: EXEC @name runs the procedure the variable names, with arguments and return code
DECLARE @ad varchar(50) = 'dbo.[SP_TOPLA]', @t int, @rc int
EXEC @rc = @ad 200, 1, @t OUTPUT
SELECT @t AS T, @rc AS RC
SET @ad = 'NO_SUCH_PROC'
EXEC @ad
GO
