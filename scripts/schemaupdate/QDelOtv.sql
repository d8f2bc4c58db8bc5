IF EXISTS (SELECT * FROM syscolumns WHERE id = object_id(N'RESIMLER') AND name = 'KOD')
    AND EXISTS (SELECT * FROM syscolumns WHERE id = object_id(N'RESIMLER') AND name = 'TIP')
    EXEC ('DELETE FROM RESIMLER WHERE KOD = ''BEYAN'' AND TIP = ''T''')
