-- case isnull-1.1: ISNULL takes the type of its first argument, COALESCE the first value that is not NULL
CREATE TABLE I (A varchar(2) NULL, B int NULL)
INSERT INTO I VALUES (NULL, NULL)
INSERT INTO I VALUES ('x', 4)
GO
SELECT ISNULL(A, 'bos') AS A, ISNULL(B, 0) AS B, COALESCE(A, 'bos') AS C FROM I ORDER BY B
GO
