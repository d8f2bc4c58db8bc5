-- case nest-1.1: @@NESTLEVEL inside nested calls
CREATE PROCEDURE SP_IC AS SELECT @@NESTLEVEL AS IC_LEVEL
GO
CREATE PROCEDURE SP_DIS AS
    SELECT @@NESTLEVEL AS DIS_LEVEL
    EXEC SP_IC
GO
SELECT @@NESTLEVEL AS TOP_LEVEL
EXEC SP_DIS
GO
-- case nest-1.2: endless recursion stops at 32 levels with 217
CREATE PROCEDURE SP_SONSUZ @n int AS
    SET @n = @n + 1
    EXEC SP_SONSUZ @n
GO
EXEC SP_SONSUZ 0
PRINT 'not reached'
GO
-- case nest-1.3: bounded recursion returns through OUTPUT
CREATE PROCEDURE SP_FAKT @n int, @sonuc bigint OUTPUT AS
    IF @n <= 1
    BEGIN
        SET @sonuc = 1
        RETURN
    END
    DECLARE @alt bigint, @m int = @n - 1
    EXEC SP_FAKT @m, @alt OUTPUT
    SET @sonuc = @n * @alt
GO
DECLARE @f bigint
EXEC SP_FAKT 20, @f OUTPUT
SELECT @f AS F20
GO
