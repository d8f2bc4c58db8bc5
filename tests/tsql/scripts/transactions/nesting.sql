CREATE TABLE T (ID int NOT NULL)
GO
-- case tran-1: nested BEGIN only counts, inner COMMIT decrements, ROLLBACK undoes all
BEGIN TRAN
INSERT INTO T VALUES (1)
BEGIN TRANSACTION inner_one
INSERT INTO T VALUES (2)
COMMIT
SELECT @@TRANCOUNT AS N
ROLLBACK
SELECT @@TRANCOUNT AS N, (SELECT COUNT(*) FROM T) AS C
GO
-- case tran-2: COMMIT, ROLLBACK and SAVE without a transaction
COMMIT
GO
ROLLBACK TRAN
GO
SAVE TRAN s
GO
-- case tran-3: a failed statement leaves the transaction open with its work
BEGIN TRAN
INSERT INTO T VALUES (1)
INSERT INTO T VALUES (NULL)
SELECT @@TRANCOUNT AS N
COMMIT
SELECT COUNT(*) AS C FROM T
GO
-- case tran-4: a savepoint rollback keeps the transaction; an unknown name is refused
BEGIN TRAN
INSERT INTO T VALUES (10)
SAVE TRAN sp
INSERT INTO T VALUES (11)
ROLLBACK TRAN sp
ROLLBACK TRAN nosuch
SELECT @@TRANCOUNT AS N
COMMIT
SELECT ID FROM T ORDER BY ID
GO
-- case tran-5: a transaction spans batches; ROLLBACK by its name ends it
BEGIN TRAN outer_one
DELETE FROM T
GO
SELECT @@TRANCOUNT AS N, (SELECT COUNT(*) FROM T) AS C
ROLLBACK TRAN outer_one
SELECT @@TRANCOUNT AS N, (SELECT COUNT(*) FROM T) AS C
GO
-- case tran-6: database statements are refused inside a transaction
BEGIN TRAN
CREATE DATABASE NEVER
ROLLBACK
SELECT COUNT(*) AS C FROM sysdatabases WHERE name = 'NEVER'
GO
