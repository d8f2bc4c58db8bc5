-- case join-1.1: LEFT JOIN keeps every left row, with NULL where the right side has none
CREATE TABLE F (ID int NOT NULL, AD varchar(10) NOT NULL)
CREATE TABLE H (FID int NOT NULL, TUTAR int NOT NULL)
INSERT INTO F VALUES (1, 'bir')
INSERT INTO F VALUES (2, 'iki')
INSERT INTO H VALUES (1, 10)
GO
SELECT F.AD, H.TUTAR FROM F LEFT JOIN H ON H.FID = F.ID ORDER BY F.ID
-- case join-1.2: a WHERE on the right side removes the NULL rows again
SELECT F.AD FROM F LEFT OUTER JOIN H ON H.FID = F.ID WHERE H.TUTAR > 0
GO
