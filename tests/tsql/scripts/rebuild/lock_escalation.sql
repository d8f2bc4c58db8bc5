-- case le-1: designer scripts set the lock escalation of a rebuilt table; only TABLE, AUTO and DISABLE are options
CREATE TABLE Tmp_ARAC (NO int NOT NULL)
GO
ALTER TABLE Tmp_ARAC SET (LOCK_ESCALATION = TABLE)
ALTER TABLE dbo.Tmp_ARAC SET (LOCK_ESCALATION = DISABLE)
SELECT name FROM sys.tables WHERE name = 'Tmp_ARAC'
GO
ALTER TABLE Tmp_ARAC SET (LOCK_ESCALATION = ROW)
GO
