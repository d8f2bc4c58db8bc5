-- case err-1.1: RAISERROR with arguments: severity 10 is a message, 16 an error
RAISERROR('Uyarı %s: %d satır', 10, 1, 'test', 5)
SELECT @@ERROR AS E
RAISERROR('Hata %s', 16, 2, 'burada')
SELECT @@ERROR AS E
GO
-- case err-1.2: message from a variable; a message number that is not defined
DECLARE @m varchar(50) = 'değişken mesaj'
RAISERROR(@m, 16, 1)
RAISERROR(50001, 16, 1)
PRINT 'still running'
GO
-- case err-2.1: TRY/CATCH around a duplicate key
CREATE TABLE K (ID int NOT NULL CONSTRAINT PK_K PRIMARY KEY)
INSERT INTO K VALUES (1)
GO
BEGIN TRY
    INSERT INTO K VALUES (1)
    PRINT 'not reached'
END TRY
BEGIN CATCH
    PRINT @@ERROR
    SELECT ERROR_NUMBER() AS N, ERROR_SEVERITY() AS S, ERROR_STATE() AS ST, ERROR_LINE() AS L,
           ERROR_PROCEDURE() AS P, ERROR_MESSAGE() AS M
END CATCH
SELECT ERROR_NUMBER() AS OUTSIDE, COUNT(*) AS ROWS_IN_K FROM K
GO
-- case err-2.2: nested TRY; THROW from an inner CATCH reaches the outer one
BEGIN TRY
    BEGIN TRY
        RAISERROR('iç hata', 16, 3)
    END TRY
    BEGIN CATCH
        PRINT 'inner: ' + ERROR_MESSAGE()
        THROW 50010, 'dış hata', 2;
    END CATCH
END TRY
BEGIN CATCH
    PRINT 'outer: ' + ERROR_MESSAGE() + ' ' + CAST(ERROR_NUMBER() AS varchar(10)) + ' ' + CAST(ERROR_STATE() AS varchar(10))
END CATCH
GO
-- case err-2.3: THROW outside TRY ends the batch
THROW 50001, 'bitti', 1;
PRINT 'not reached'
GO
-- case err-2.4: THROW; in CATCH sends the original error and ends the batch
BEGIN TRY
    PRINT 1 / 0
END TRY
BEGIN CATCH
    THROW;
END CATCH
PRINT 'not reached'
GO
-- case err-2.5: a name error of the TRY's own batch is not caught
BEGIN TRY
    SELECT * FROM NO_SUCH_TABLE
END TRY
BEGIN CATCH
    PRINT 'not reached'
END CATCH
GO
-- case err-3.1: THROW numbers below 50000 and THROW; outside CATCH
THROW 49999, 'küçük', 1;
GO
THROW;
GO
