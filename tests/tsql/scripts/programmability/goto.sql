-- case goto-1.1: GOTO out of a loop to a label after it, and forward past a branch
DECLARE @Counter int = 1
WHILE @Counter < 10
BEGIN
    PRINT @Counter
    SET @Counter = @Counter + 1
    IF @Counter = 4 GOTO Branch_One
    IF @Counter = 5 GOTO Branch_Two
END
Branch_One:
PRINT 'Jumping To Branch One.'
GOTO Branch_Three;
Branch_Two:
PRINT 'Jumping To Branch Two.'
Branch_Three: PRINT 'Jumping To Branch Three.'
GO
-- case goto-1.2: a GOTO back to a label before it makes a loop
DECLARE @X int
SELECT @X = 1
tekrar:
PRINT @X
SELECT @X = @X + 1
WHILE @X <= 3 GOTO tekrar
GO
-- case goto-1.3: in a procedure, into a block of an IF; a label that no GOTO names is only a mark
CREATE PROCEDURE SP_GOTO @n int AS
BEGIN
    IF @n > 1 GOTO sonraki
    PRINT 'small'
    IF @n = 0
    BEGIN
        PRINT 'zero'
        sonraki:
        PRINT 'after label'
    END
    isaret:
    RETURN @n
END
GO
DECLARE @rc int
EXEC @rc = SP_GOTO 0
EXEC @rc = SP_GOTO 5
PRINT @rc
GO
-- case goto-1.4: into a WHILE body: the rest of the body, then the loop from its condition
DECLARE @i int = 5
GOTO icerde
WHILE @i < 8
BEGIN
    PRINT 'top ' + CAST(@i AS varchar(5))
    icerde:
    SET @i = @i + 1
    PRINT 'bottom ' + CAST(@i AS varchar(5))
END
PRINT 'done ' + CAST(@i AS varchar(5))
GO
-- case goto-1.5: out of a TRY block and out of a CATCH block; within one TRY block
BEGIN TRY
    PRINT 'in try'
    GOTO disari
    PRINT 'not printed'
END TRY
BEGIN CATCH
    PRINT 'not printed'
END CATCH
disari:
BEGIN TRY
    GOTO ileri
    PRINT 'not printed'
    ileri:
    RAISERROR('hata', 16, 1)
END TRY
BEGIN CATCH
    PRINT 'caught ' + ERROR_MESSAGE()
    GOTO son
END CATCH
PRINT 'not printed'
son:
PRINT 'end'
GO
-- case goto-1.6: dynamic SQL has labels of its own
EXEC ('GOTO l1
PRINT ''not printed''
l1:
PRINT ''dynamic''')
GO
-- case goto-2.1: a GOTO to a label the batch does not have: the batch does not run
PRINT 'not printed'
GOTO yok
GO
-- case goto-2.2: a label declared twice
PRINT 'not printed'
ayni:
PRINT 'x'
ayni:
GO
-- case goto-2.3: a GOTO into a TRY or CATCH block from outside it, also in a procedure body
GOTO icinde
BEGIN TRY
    icinde:
    PRINT 'not printed'
END TRY
BEGIN CATCH
END CATCH
GO
CREATE PROCEDURE SP_GOTO_TRY AS
BEGIN TRY
    PRINT 'x'
END TRY
BEGIN CATCH
    yakala:
    PRINT 'y'
END CATCH
GOTO yakala
GO
EXEC SP_GOTO_TRY
GO
