-- Orders already delivered are closed with their declaration and file done.
IF (SELECT COUNT(*) FROM syscolumns WHERE id = OBJECT_ID('ARCALSIP') AND name IN ('STATU', 'BEYAN', 'FOY')) = 3
    EXEC ('UPDATE ARCALSIP SET STATU = ''2'', BEYAN = 1, FOY = 1
           WHERE DURUM = ''T'' AND (STATU IS NULL OR STATU <> ''2'' OR BEYAN IS NULL OR BEYAN <> 1 OR FOY IS NULL OR FOY <> 1)')
