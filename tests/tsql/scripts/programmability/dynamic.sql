-- case dyn-1.1: EXEC of text built from variables
CREATE TABLE D1 (ID int NOT NULL, AD varchar(10) NULL)
INSERT INTO D1 VALUES (1, 'bir')
GO
DECLARE @t varchar(20) = 'D1', @kolon sysname = 'AD'
EXEC ('SELECT ' + @kolon + ' FROM ' + @t)
EXEC ('DECLARE @ic int = 5 SELECT @ic * 2 AS ON_KAT, @@NESTLEVEL AS LVL')
GO
-- case dyn-1.2: the caller's variables are not visible inside; a syntax error ends only the EXEC
DECLARE @x int = 1
EXEC ('SELECT @x')
EXEC ('SELECT FROM D1')
PRINT 'caller goes on'
GO
-- case dyn-2.1: sp_executesql with input and OUTPUT parameters
DECLARE @ad varchar(10), @n int
EXEC sp_executesql N'SELECT @ad = AD FROM D1 WHERE ID = @id SET @say = @@ROWCOUNT',
    N'@id int, @ad varchar(10) OUTPUT, @say int OUTPUT', @id = 1, @ad = @ad OUTPUT, @say = @n OUTPUT
SELECT @ad AS AD, @n AS N
EXEC sp_executesql N'SELECT COUNT(*) AS C FROM D1'
GO
-- case dyn-2.2: the statement must be Unicode text; a parameter without its argument
EXEC sp_executesql 'SELECT 1'
GO
EXEC sp_executesql N'SELECT @id AS ID', N'@id int'
GO
