-- case compile-2.1: a procedure naming a missing column of an existing table is not created
CREATE TABLE STOK (KOD varchar(10) NOT NULL, ADET int NULL)
GO
CREATE PROCEDURE SP_STOK @kod varchar(10) AS
    UPDATE STOK SET MIKTAR = 0 WHERE KOD = @kod
GO
EXEC SP_STOK 'A'
GO
-- case compile-2.2: a table that does not exist yet is resolved when the procedure runs; parameters and variables resolve
CREATE PROCEDURE SP_YENI @kod varchar(10) AS
    DECLARE @adet int
    SELECT @adet = ADET FROM STOK WHERE KOD = @kod
    SELECT X FROM YENI_TABLO WHERE X = @adet
GO
EXEC SP_YENI 'A'
GO
-- case compile-2.3: a trigger naming a missing column of inserted is not created
CREATE TRIGGER TR_STOK ON STOK FOR INSERT AS
    UPDATE STOK SET ADET = 0 FROM inserted WHERE inserted.YOK = STOK.KOD
GO
CREATE TRIGGER TR_STOK_IKI ON STOK FOR INSERT AS
    UPDATE STOK SET ADET = STOK.ADET + 1 FROM inserted WHERE inserted.KOD = STOK.KOD
GO
INSERT INTO STOK VALUES ('A', 5)
SELECT name FROM sysobjects WHERE xtype = 'TR' ORDER BY name
SELECT KOD, ADET FROM STOK
GO
