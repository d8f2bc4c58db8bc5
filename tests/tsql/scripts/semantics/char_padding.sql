-- case pad-1.1: char(n) is padded to n, varchar keeps its length
CREATE TABLE P (C char(5) NULL, V varchar(5) NULL)
INSERT INTO P VALUES ('ab', 'ab')
GO
SELECT '[' + C + ']' AS C, '[' + V + ']' AS V, LEN(C) AS LC FROM P
GO
-- case pad-1.2: trailing blanks do not count in comparison
SELECT COUNT(*) AS N FROM P WHERE C = 'ab' AND V = 'ab   '
GO
