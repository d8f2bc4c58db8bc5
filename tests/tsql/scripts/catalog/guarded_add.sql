-- case alter-1.1: a guarded ADD run twice adds the column once, with no message
CREATE TABLE T1 (ID int NOT NULL)
GO
IF NOT EXISTS (SELECT * FROM syscolumns WHERE id = OBJECT_ID('T1') AND name = 'C1')
  ALTER TABLE T1 ADD C1 varchar(10) NULL
GO
IF NOT EXISTS (SELECT * FROM syscolumns WHERE id = OBJECT_ID('T1') AND name = 'C1')
  ALTER TABLE T1 ADD C1 varchar(10) NULL
GO
SELECT COUNT(*) FROM syscolumns WHERE id = OBJECT_ID('T1') AND name = 'C1'
GO
-- case alter-1.2: unknown table
SELECT * FROM NO_SUCH_TABLE
GO
