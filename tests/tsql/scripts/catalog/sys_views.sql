-- case sys-1.1: tables, columns and keys through the sys views
CREATE TABLE CARI (KOD varchar(10) NOT NULL CONSTRAINT PK_CARI PRIMARY KEY, AD nvarchar(40) NULL,
  BAKIYE decimal(18, 2) NOT NULL CONSTRAINT DF_CARI_BAKIYE DEFAULT 0, NO int IDENTITY(10, 5) NOT NULL)
CREATE TABLE HAREKET (NO int NOT NULL, CARI varchar(10) NOT NULL,
  CONSTRAINT FK_HAREKET_CARI FOREIGN KEY (CARI) REFERENCES CARI (KOD) ON DELETE CASCADE,
  CONSTRAINT CK_HAREKET_NO CHECK (NO > 0))
CREATE UNIQUE INDEX IX_CARI_AD ON CARI (AD DESC)
GO
SELECT name, type, type_desc FROM sys.objects WHERE parent_object_id = OBJECT_ID('CARI') OR name = 'CARI' ORDER BY name
SELECT name FROM sys.tables ORDER BY name
SELECT c.name, t.name AS type_name, c.max_length, c.[precision], c.scale, c.is_nullable, c.is_identity
  FROM sys.columns c JOIN sys.types t ON t.user_type_id = c.user_type_id WHERE c.object_id = OBJECT_ID('CARI') ORDER BY c.column_id
SELECT i.name, i.index_id, i.type_desc, i.is_unique, i.is_primary_key, ic.key_ordinal, COL_NAME(ic.object_id, ic.column_id) AS col,
  ic.is_descending_key FROM sys.indexes i JOIN sys.index_columns ic ON ic.object_id = i.object_id AND ic.index_id = i.index_id
  WHERE i.object_id = OBJECT_ID('CARI') ORDER BY i.index_id
SELECT name, definition FROM sys.default_constraints
SELECT name, definition, is_disabled FROM sys.check_constraints
SELECT f.name, OBJECT_NAME(f.referenced_object_id) AS ref, f.delete_referential_action_desc, f.update_referential_action_desc,
  COL_NAME(fc.parent_object_id, fc.parent_column_id) AS col FROM sys.foreign_keys f
  JOIN sys.foreign_key_columns fc ON fc.constraint_object_id = f.object_id
SELECT name, seed_value, increment_value FROM sys.identity_columns
GO
-- case sys-1.2: the INFORMATION_SCHEMA views
SELECT TABLE_CATALOG, TABLE_SCHEMA, TABLE_NAME, TABLE_TYPE FROM INFORMATION_SCHEMA.TABLES ORDER BY TABLE_NAME
SELECT COLUMN_NAME, COLUMN_DEFAULT, IS_NULLABLE, DATA_TYPE, CHARACTER_MAXIMUM_LENGTH, NUMERIC_PRECISION, NUMERIC_SCALE
  FROM INFORMATION_SCHEMA.COLUMNS WHERE TABLE_NAME = 'CARI' ORDER BY ORDINAL_POSITION
SELECT CONSTRAINT_NAME, TABLE_NAME, CONSTRAINT_TYPE FROM INFORMATION_SCHEMA.TABLE_CONSTRAINTS ORDER BY CONSTRAINT_NAME
SELECT CONSTRAINT_NAME, TABLE_NAME, COLUMN_NAME, ORDINAL_POSITION FROM INFORMATION_SCHEMA.KEY_COLUMN_USAGE ORDER BY CONSTRAINT_NAME
SELECT CONSTRAINT_NAME, UNIQUE_CONSTRAINT_NAME, UPDATE_RULE, DELETE_RULE FROM INFORMATION_SCHEMA.REFERENTIAL_CONSTRAINTS
GO
-- case sys-1.3: the old catalogue tables
SELECT k.keyno, COL_NAME(k.id, k.colid) AS col FROM sysindexkeys k WHERE k.id = OBJECT_ID('CARI') AND k.indid = 1
SELECT OBJECT_NAME(constid) AS name, colid, status & 15 AS kind FROM sysconstraints WHERE id = OBJECT_ID('HAREKET') ORDER BY 1
SELECT OBJECT_NAME(constid) AS name, OBJECT_NAME(fkeyid) AS fk, OBJECT_NAME(rkeyid) AS rk, fkey, rkey, keyno FROM sysforeignkeys
SELECT OBJECT_NAME(constid) AS name, keycnt, fkey1, rkey1, fkey2 FROM sysreferences
SELECT name, xtype, xprec, xscale FROM syscolumns WHERE id = OBJECT_ID('CARI') ORDER BY colid
GO
-- case sys-1.4: the metadata functions
SELECT COL_LENGTH('CARI', 'AD') AS ad, COL_LENGTH('dbo.CARI', 'KOD') AS kod, COL_LENGTH('CARI', 'YOK') AS yok,
  COL_NAME(OBJECT_ID('CARI'), 2) AS col2, TYPE_NAME(56) AS t56, TYPE_ID('nvarchar') AS tid,
  SCHEMA_NAME() AS s, SCHEMA_ID('dbo') AS sid, OBJECT_SCHEMA_NAME(OBJECT_ID('CARI')) AS os, DB_ID() AS dbid
SELECT INDEXPROPERTY(OBJECT_ID('CARI'), 'IX_CARI_AD', 'IsUnique') AS u, INDEXPROPERTY(OBJECT_ID('CARI'), 'PK_CARI', 'IsClustered') AS c,
  OBJECTPROPERTY(OBJECT_ID('CARI'), 'TableHasPrimaryKey') AS pk, OBJECTPROPERTY(OBJECT_ID('CARI'), 'TableHasIdentity') AS idn,
  OBJECTPROPERTY(OBJECT_ID('HAREKET'), 'TableHasForeignKey') AS fk, OBJECTPROPERTY(OBJECT_ID('FK_HAREKET_CARI'), 'CnstIsDisabled') AS dis,
  COLUMNPROPERTY(OBJECT_ID('CARI'), 'NO', 'ColumnId') AS colid, COLUMNPROPERTY(OBJECT_ID('CARI'), 'AD', 'CharMaxLen') AS len
GO
-- case sys-1.5: the catalogue procedures
EXEC sp_helpindex 'CARI'
EXEC sp_pkeys 'CARI'
EXEC sp_fkeys 'CARI'
EXEC sp_tables 'HAR%'
GO
EXEC sp_helpindex 'HAREKET'
GO
EXEC sp_helpindex 'YOK'
GO
