-- case int-1.1: integer arithmetic leaves no type's range silently
SELECT 2147483647 + 1
GO
SELECT -2147483647 - 2
GO
SELECT CAST(255 AS tinyint) + CAST(1 AS tinyint)
GO
SELECT CAST(32767 AS smallint) * CAST(2 AS smallint)
GO
SELECT CAST(9223372036854775807 AS bigint) + 1
GO
SELECT 2147483647 + CAST(1 AS bigint) AS widened, 7 / 2 AS quotient, -7 % 3 AS remainder
GO
-- case int-1.2: SUM and AVG overflow their result type
CREATE TABLE I (i int NULL, b bigint NULL, s smallint NULL)
INSERT INTO I VALUES (2147483647, 9223372036854775807, 32767)
INSERT INTO I VALUES (1, 1, 32767)
GO
SELECT SUM(i) FROM I
GO
SELECT AVG(i) FROM I
GO
SELECT SUM(b) FROM I
GO
SELECT SUM(s) AS s, SUM(CAST(i AS bigint)) AS wide, AVG(s) AS average FROM I
GO
-- case int-1.3: a float literal out of range
SELECT 1e400
GO
-- case int-1.4: DATALENGTH counts bytes
SELECT DATALENGTH(N'abc') AS n, DATALENGTH('abc') AS v, DATALENGTH(CAST(1 AS bigint)) AS b,
  DATALENGTH(CAST(1 AS money)) AS m, DATALENGTH(CAST(N'xy' AS ntext)) AS nt, DATALENGTH(CAST(NULL AS int)) AS nul
GO
-- case int-1.5: text and ntext refuse = and LEN
CREATE TABLE X (t text NULL, nt ntext NULL)
INSERT INTO X VALUES ('a', N'b')
GO
SELECT COUNT(*) FROM X WHERE t = 'a'
GO
SELECT LEN(nt) FROM X
GO
SELECT COUNT(*) AS liked FROM X WHERE t LIKE 'a'
GO
