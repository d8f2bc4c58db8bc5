-- case modern-out-1: OUTPUT returns the inserted rows with their identity and defaults
CREATE TABLE CARI (ID int IDENTITY(10, 5) NOT NULL PRIMARY KEY, KOD varchar(10) NOT NULL,
                   BAKIYE decimal(10, 2) NOT NULL DEFAULT 0)
INSERT INTO CARI (KOD) OUTPUT inserted.ID, inserted.KOD, inserted.BAKIYE VALUES ('A'), ('B')
INSERT INTO CARI (KOD, BAKIYE) OUTPUT inserted.* SELECT 'C', 7.5
GO
-- case modern-out-2: UPDATE gives old and new values side by side, expressions and aliases included
UPDATE CARI SET BAKIYE = BAKIYE + 100
OUTPUT deleted.KOD, deleted.BAKIYE AS ESKI, inserted.BAKIYE AS YENI, inserted.BAKIYE - deleted.BAKIYE AS FARK
WHERE KOD <> 'B'
GO
-- case modern-out-3: DELETE returns the removed rows; OUTPUT INTO a table variable and a table
DECLARE @silinen TABLE (ID int NOT NULL, KOD varchar(10) NULL)
DELETE FROM CARI OUTPUT deleted.ID, deleted.KOD INTO @silinen WHERE KOD = 'A'
SELECT ID, KOD FROM @silinen
CREATE TABLE LOG_CARI (NO int IDENTITY(1, 1) NOT NULL, KOD varchar(10) NULL, ISLEM varchar(3) NULL)
UPDATE CARI SET KOD = KOD + 'X' OUTPUT inserted.KOD, 'UPD' INTO LOG_CARI (KOD, ISLEM) WHERE KOD = 'B'
SELECT NO, KOD, ISLEM FROM LOG_CARI
DELETE FROM CARI OUTPUT deleted.ID WHERE KOD = 'none'
GO
-- case modern-out-4: names the statement's rows cannot give
INSERT INTO CARI (KOD) OUTPUT deleted.ID VALUES ('D')
GO
INSERT INTO CARI (KOD) OUTPUT inserted.YOK VALUES ('D')
GO
DECLARE @t TABLE (ID int NOT NULL)
INSERT INTO CARI (KOD) OUTPUT inserted.ID, inserted.KOD INTO @t VALUES ('D')
GO
-- case modern-out-5: a table with a trigger for the statement takes OUTPUT only INTO a table
CREATE TRIGGER TR_CARI ON CARI AFTER UPDATE AS SET NOCOUNT ON
GO
UPDATE CARI SET KOD = KOD OUTPUT inserted.KOD WHERE KOD = 'C'
GO
DECLARE @k TABLE (KOD varchar(10) NULL)
UPDATE CARI SET KOD = KOD OUTPUT inserted.KOD INTO @k WHERE KOD = 'C'
SELECT KOD FROM @k
GO
