IF NOT EXISTS (SELECT * FROM GUNCEL WHERE ID = 6 AND STATU = 1)
BEGIN
    DECLARE @tablo sysname, @alan sysname
    IF EXISTS (SELECT * FROM DOVIZ WHERE DOVIZ_KODU = 'EURO')
        DELETE FROM DOVIZ WHERE DOVIZ_KODU = 'ECU'
    ELSE
        UPDATE DOVIZ SET DOVIZ_KODU = 'EURO', DOVIZ_ADI = 'EURO' WHERE DOVIZ_KODU = 'ECU'
    -- a rate already held for EURO on the same day keeps the ECU row
    UPDATE KURDEGER SET DOVIZ_KODU = 'EURO'
    WHERE DOVIZ_KODU = 'ECU'
      AND NOT EXISTS (SELECT * FROM KURDEGER E WHERE E.DOVIZ_KODU = 'EURO' AND E.TARIH = KURDEGER.TARIH)
    DECLARE ALANLAR CURSOR LOCAL FAST_FORWARD FOR
        SELECT o.name, c.name
        FROM sysobjects o INNER JOIN syscolumns c ON c.id = o.id
        WHERE o.xtype = 'U'
          AND ((c.name = 'DOVIZ_KODU'
                AND o.name IN ('BANKAYR', 'BANKHRK', 'BANKHRKA', 'CARIHRK', 'CARIHRKM', 'FISAYR', 'FISG',
                               'FISGA', 'FRT', 'CSKART', 'CSBORAYR', 'KASAHRKT'))
               OR (o.name = 'PARAMETRE' AND c.name = 'DOVIZ_RPR')
               OR (o.name = 'PARAFAT' AND c.name = 'STK_DVZ')
               OR (o.name IN ('STOK', 'MODEL') AND c.name = 'FYT_KUR'))
    OPEN ALANLAR
    FETCH NEXT FROM ALANLAR INTO @tablo, @alan
    WHILE @@FETCH_STATUS = 0
    BEGIN
        EXEC ('UPDATE ' + @tablo + ' SET ' + @alan + ' = ''EURO'' WHERE ' + @alan + ' = ''ECU''')
        FETCH NEXT FROM ALANLAR INTO @tablo, @alan
    END
    CLOSE ALANLAR
    DEALLOCATE ALANLAR
    IF EXISTS (SELECT * FROM GUNCEL WHERE ID = 6)
        UPDATE GUNCEL SET STATU = 1 WHERE ID = 6
    ELSE
        INSERT INTO GUNCEL (ID, STATU) VALUES (6, 1)
END
