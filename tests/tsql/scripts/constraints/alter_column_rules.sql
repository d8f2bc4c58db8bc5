-- case acol-1.1: a varchar in a plain index or unique constraint may grow, not shrink; a primary key column may not change
CREATE TABLE DEPO (KOD varchar(5) NOT NULL CONSTRAINT PK_DEPO PRIMARY KEY, AD varchar(10) NULL CONSTRAINT UQ_DEPO_AD UNIQUE,
  SEHIR varchar(10) NULL, ALAN int NULL CONSTRAINT DF_DEPO_ALAN DEFAULT 0)
CREATE INDEX IX_DEPO_SEHIR ON DEPO (SEHIR)
GO
ALTER TABLE DEPO ALTER COLUMN SEHIR varchar(20) NULL
ALTER TABLE DEPO ALTER COLUMN AD varchar(20) NULL
SELECT name, length FROM syscolumns WHERE id = OBJECT_ID('DEPO') ORDER BY colid
GO
ALTER TABLE DEPO ALTER COLUMN SEHIR varchar(8) NULL
GO
ALTER TABLE DEPO ALTER COLUMN SEHIR nvarchar(20) NULL
GO
ALTER TABLE DEPO ALTER COLUMN KOD varchar(10) NOT NULL
GO
-- case acol-1.2: a default allows a new precision of the same type, not another type
ALTER TABLE DEPO ALTER COLUMN ALAN bigint NULL
GO
-- case acol-1.3: a CHECK allows a new length of a varchar; a foreign key column does not change
ALTER TABLE DEPO ADD CONSTRAINT CK_DEPO_SEHIR CHECK (SEHIR <> '')
CREATE TABLE RAF (NO int NOT NULL, DEPO varchar(5) NULL CONSTRAINT FK_RAF_DEPO REFERENCES DEPO (KOD))
GO
ALTER TABLE DEPO ALTER COLUMN SEHIR varchar(30) NULL
ALTER TABLE RAF ALTER COLUMN DEPO varchar(8) NULL
GO
-- case acol-1.4: the column's own definition again keeps its rows, default and nullability; a key column still refuses it
INSERT INTO RAF (NO, DEPO) VALUES (1, NULL)
INSERT INTO DEPO (KOD, AD) VALUES ('D1', 'Merkez')
ALTER TABLE DEPO ALTER COLUMN AD varchar(20) NULL
ALTER TABLE RAF ALTER COLUMN NO int NOT NULL
SELECT KOD, AD, ALAN FROM DEPO
SELECT name, length, isnullable FROM syscolumns WHERE id = OBJECT_ID('RAF') ORDER BY colid
GO
ALTER TABLE DEPO ALTER COLUMN KOD varchar(5) NOT NULL
GO
