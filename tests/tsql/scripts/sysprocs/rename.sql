-- case ren-1: sp_rename of a column, an index and a table keeps data and catalogue in step
CREATE TABLE STOK (STOK_KOD varchar(10) NOT NULL, AD varchar(20) NULL)
CREATE UNIQUE INDEX IX_STOK ON STOK (STOK_KOD)
INSERT INTO STOK VALUES ('A1', 'Vida')
GO
EXEC sp_rename 'STOK.[AD]', 'STOK_ADI', 'COLUMN'
EXEC sp_rename 'STOK.IX_STOK', 'IX_STOK_KOD', 'INDEX'
EXEC sp_rename 'STOK', 'STOKLAR'
SELECT * FROM STOKLAR
SELECT name FROM syscolumns WHERE id = OBJECT_ID('STOKLAR') ORDER BY colid
SELECT name FROM sysindexes WHERE id = OBJECT_ID('STOKLAR') AND indid > 0
GO
-- case ren-2: what sp_rename refuses
EXEC sp_rename 'STOKLAR.NOSUCH', 'X', 'COLUMN'
EXEC sp_rename 'STOKLAR.STOK_ADI', 'STOK_KOD', 'COLUMN'
EXEC sp_rename 'NOSUCH', 'X'
EXEC sp_rename 'STOKLAR', 'X', 'TABLE'
GO
-- case ren-3: sp_helptext gives a view's text line by line; sp_indexes_rowset the index columns
CREATE VIEW V_STOK
AS
SELECT STOK_KOD FROM STOKLAR
GO
EXEC sp_helptext 'V_STOK'
EXEC sp_helptext 'STOKLAR'
EXEC sp_helptext 'NOSUCH'
GO
sp_indexes_rowset STOKLAR, IX_STOK_KOD
GO
