-- case like-2.1: LIKE with % _ [a-c] [^a-z] and ESCAPE, folding letters as Turkish does (ç sorts after c)
CREATE TABLE L (AD varchar(20) NULL)
INSERT INTO L VALUES ('İstanbul')
INSERT INTO L VALUES ('Izmir')
INSERT INTO L VALUES ('ankara')
INSERT INTO L VALUES ('a_b')
INSERT INTO L VALUES ('çorum')
GO
SELECT AD FROM L WHERE AD LIKE 'ist%'
SELECT AD FROM L WHERE AD LIKE 'ı%'
SELECT AD FROM L WHERE AD LIKE '[a-c]%' ORDER BY AD
SELECT AD FROM L WHERE AD LIKE '%!_%' ESCAPE '!'
SELECT COUNT(*) AS N FROM L WHERE AD LIKE '%[^a-z]%'
GO
