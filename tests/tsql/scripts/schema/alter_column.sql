-- case altercol-1.1: widening keeps the data; the catalogue shows the new length
CREATE TABLE STOK (STOK_KOD varchar(5) NOT NULL, ADET int NULL)
INSERT INTO STOK VALUES ('AB', 1)
INSERT INTO STOK VALUES ('ABCDE', 2)
GO
ALTER TABLE STOK ALTER COLUMN STOK_KOD varchar(10) NOT NULL
SELECT STOK_KOD, ADET FROM STOK ORDER BY ADET
SELECT name, length FROM syscolumns WHERE id = OBJECT_ID('STOK') ORDER BY colid
GO
-- case altercol-1.2: a value that does not fit leaves the table as it was
ALTER TABLE STOK ALTER COLUMN STOK_KOD varchar(3) NOT NULL
SELECT name, length FROM syscolumns WHERE id = OBJECT_ID('STOK') AND name = 'STOK_KOD'
GO
-- case altercol-1.3: a value that does not convert is refused the same way (and ends the batch)
ALTER TABLE STOK ALTER COLUMN STOK_KOD int NOT NULL
GO
SELECT STOK_KOD FROM STOK ORDER BY ADET
GO
-- case altercol-1.4: NOT NULL over existing NULLs
ALTER TABLE STOK ALTER COLUMN ADET int NULL
INSERT INTO STOK VALUES ('X', NULL)
GO
ALTER TABLE STOK ALTER COLUMN ADET int NOT NULL
GO
-- case altercol-1.5: unknown column
ALTER TABLE STOK ALTER COLUMN YOK int NULL
GO
