-- case var-1.1: several variables in one DECLARE, initial values, SET
DECLARE @a int = 1, @b varchar(10), @c decimal(5,2) = 3.14159
SET @b = 'abc'
SET @a += 41
SELECT @a AS A, @b AS B, @c AS C
GO
-- case var-1.2: assignment converts to the declared type; text is cut silently
DECLARE @s varchar(3), @i int, @d datetime
SET @s = 'abcdef'
SET @i = '42'
SET @d = '20240131 10:20'
SELECT @s AS S, @i + 1 AS I, DATEADD(day, 1, @d) AS D
GO
-- case var-1.3: a value that does not convert
DECLARE @i int
SET @i = 'x1'
GO
-- case var-2.1: SELECT @v = ...: the last row wins, no row leaves the value
CREATE TABLE V1 (ID int NOT NULL, NAME varchar(10) NULL)
INSERT INTO V1 VALUES (1, 'bir')
INSERT INTO V1 VALUES (2, 'iki')
GO
DECLARE @n varchar(10) = 'none', @id int
SELECT @id = ID, @n = NAME FROM V1 ORDER BY ID
SELECT @id AS ID, @n AS NAME
SELECT @n = NAME FROM V1 WHERE ID = 99
SELECT @n AS NAME, @@ROWCOUNT AS RC
GO
-- case var-2.2: a variable read while the same SELECT assigns it accumulates
DECLARE @list varchar(100) = ''
SELECT @list = @list + NAME + ';' FROM V1
SELECT @list AS LIST
GO
-- case var-2.3: variables in INSERT, UPDATE, WHERE and a subquery
DECLARE @id int = 3, @name varchar(10) = 'üç'
INSERT INTO V1 VALUES (@id, @name)
UPDATE V1 SET NAME = NAME + '!' WHERE ID = @id
SELECT NAME, (SELECT COUNT(*) FROM V1 WHERE ID < @id) AS BEFORE_IT FROM V1 WHERE ID = @id
GO
-- case var-3.1: undeclared variable ends the batch
SELECT @nope
PRINT 'not reached'
GO
-- case var-3.2: declared twice; assignment mixed with retrieval
DECLARE @x int
DECLARE @x int
GO
DECLARE @x int
SELECT @x = ID, NAME FROM V1
GO
-- case var-3.3: each batch has its own variables
DECLARE @only int = 1
GO
SELECT @only
GO
