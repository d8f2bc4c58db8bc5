-- case mod-1.1: a procedure may name a table that does not exist yet
CREATE PROCEDURE SP_YAZ @kod varchar(10), @ad varchar(20)
AS
IF EXISTS (SELECT * FROM STOK WHERE KOD = @kod)
    UPDATE STOK SET AD = @ad WHERE KOD = @kod
ELSE
    INSERT INTO STOK (KOD, AD) VALUES (@kod, @ad)
GO
EXEC SP_YAZ 'A1', 'Birinci'
GO
CREATE TABLE STOK (KOD varchar(10) NOT NULL CONSTRAINT PK_STOK PRIMARY KEY, AD varchar(20) NULL)
GO
EXEC SP_YAZ 'A1', 'Birinci'
EXEC SP_YAZ 'A1', 'İlk'
SELECT KOD, AD FROM STOK
GO
-- case mod-1.2: ALTER changes the body; CREATE of an existing name fails; text is kept
ALTER PROCEDURE SP_YAZ @kod varchar(10), @ad varchar(20) = 'yok'
AS
    INSERT INTO STOK (KOD, AD) VALUES (@kod, @ad)
GO
EXEC SP_YAZ 'B2'
SELECT KOD, AD FROM STOK ORDER BY KOD
GO
CREATE PROCEDURE SP_YAZ AS SELECT 1
GO
SELECT name, xtype, type FROM sysobjects WHERE name = 'SP_YAZ'
SELECT OBJECT_ID('SP_YAZ') - OBJECT_ID('SP_YAZ') AS SAME, OBJECTPROPERTY(OBJECT_ID('SP_YAZ'), 'IsProcedure') AS ISPROC
GO
-- case mod-1.3: TRY/CATCH around a duplicate key inside a procedure
CREATE PROCEDURE SP_EKLE @kod varchar(10)
AS
BEGIN TRY
    INSERT INTO STOK (KOD, AD) VALUES (@kod, 'x')
    RETURN 0
END TRY
BEGIN CATCH
    PRINT 'yakalandı: ' + CAST(ERROR_NUMBER() AS varchar(10)) + ' ' + ERROR_PROCEDURE() + ' satır ' + CAST(ERROR_LINE() AS varchar(10))
    RETURN -1
END CATCH
GO
DECLARE @rc int
EXEC @rc = SP_EKLE 'C3'
EXEC @rc = SP_EKLE 'C3'
SELECT @rc AS RC
GO
-- case mod-1.4: an error in a procedure without TRY is reported with its name; the caller goes on
CREATE PROCEDURE SP_HATA AS
    RAISERROR('prosedür hatası %d', 16, 1, 7)
    PRINT 'procedure goes on'
GO
EXEC SP_HATA
PRINT 'caller goes on'
GO
-- case mod-1.5: DROP PROCEDURE
DROP PROCEDURE SP_HATA
EXEC SP_HATA
GO
DROP PROCEDURE SP_HATA
GO
