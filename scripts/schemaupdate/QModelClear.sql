SET NOCOUNT ON
IF EXISTS (SELECT * FROM GUNCEL WHERE ID = 1 AND STATU = 1)
    SELECT 0 AS OK
ELSE
BEGIN
    DECLARE @hata int
    SET @hata = 0
    IF NOT EXISTS (SELECT * FROM sysobjects WHERE id = object_id(N'MODEL_SIL_BAK') AND OBJECTPROPERTY(id, N'IsUserTable') = 1)
    BEGIN
        EXEC ('SELECT * INTO MODEL_SIL_BAK FROM MODEL')
        SET @hata = @hata + @@ERROR
    END
    ELSE
    BEGIN
        EXEC ('INSERT INTO MODEL_SIL_BAK SELECT * FROM MODEL')
        SET @hata = @hata + @@ERROR
    END
    IF NOT EXISTS (SELECT * FROM sysobjects WHERE id = object_id(N'MODELKOD_SIL_BAK') AND OBJECTPROPERTY(id, N'IsUserTable') = 1)
    BEGIN
        EXEC ('SELECT * INTO MODELKOD_SIL_BAK FROM MODELKOD')
        SET @hata = @hata + @@ERROR
    END
    ELSE
    BEGIN
        EXEC ('INSERT INTO MODELKOD_SIL_BAK SELECT * FROM MODELKOD')
        SET @hata = @hata + @@ERROR
    END
    -- the models are emptied only once they are safe in the copies
    IF @hata <> 0
        SELECT 0 AS OK
    ELSE
    BEGIN
        DELETE FROM MODEL
        DELETE FROM MODELKOD
        IF EXISTS (SELECT * FROM GUNCEL WHERE ID = 1)
            UPDATE GUNCEL SET STATU = 1 WHERE ID = 1
        ELSE
            INSERT INTO GUNCEL (ID, STATU) VALUES (1, 1)
        SELECT 1 AS OK
    END
END
