-- case dup-1.1: a primary key violation names the constraint, the object and the key
CREATE TABLE FIRMA (ID int NOT NULL, YIL char(4) NOT NULL, AD varchar(20) NULL,
  CONSTRAINT PK_FIRMA PRIMARY KEY (ID, YIL))
INSERT INTO FIRMA VALUES (1, '2024', 'a')
GO
INSERT INTO FIRMA VALUES (1, '2024', 'b')
SELECT AD FROM FIRMA
GO
-- case dup-1.2: a unique index compares without case and names the index
CREATE UNIQUE INDEX IX_FIRMA_AD ON FIRMA (AD)
INSERT INTO FIRMA VALUES (2, '2024', 'A')
GO
