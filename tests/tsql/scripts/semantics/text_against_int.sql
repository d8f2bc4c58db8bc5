-- case textint-1: a varchar column compared with an int is converted to int: 'abc' fails with 245
CREATE TABLE V (A varchar(10) NULL)
INSERT INTO V VALUES ('5')
GO
SELECT COUNT(*) AS N FROM V WHERE A = 5
INSERT INTO V VALUES ('abc')
SELECT COUNT(*) AS N FROM V WHERE A = 5
PRINT 'not reached'
GO
SELECT COUNT(*) AS N FROM V WHERE A = '5'
GO
