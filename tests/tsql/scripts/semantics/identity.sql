-- case ident-1.1: IDENTITY(seed, increment) numbers the rows
CREATE TABLE ID1 (ID int IDENTITY(10, 5) NOT NULL, AD varchar(5) NOT NULL)
INSERT INTO ID1 (AD) VALUES ('a')
INSERT INTO ID1 (AD) VALUES ('b')
GO
INSERT INTO ID1 (AD) VALUES ('c')
SELECT ID, AD FROM ID1 ORDER BY ID
GO
-- case ident-1.2: an explicit value is refused
INSERT INTO ID1 (ID, AD) VALUES (1, 'd')
GO
