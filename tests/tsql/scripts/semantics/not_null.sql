-- case null-2.1: NULL into a NOT NULL column ends the statement, the batch goes on
CREATE TABLE NN (ID int NOT NULL, AD varchar(5) NULL)
GO
INSERT INTO NN (AD) VALUES ('a')
SELECT COUNT(*) AS N FROM NN
GO
