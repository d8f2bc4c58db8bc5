-- case lit-1.1: INSERTs that differ only in their literals store each value exactly
CREATE TABLE LV (ID int NOT NULL, AD varchar(8) NULL, TUTAR decimal(18,2) NULL, PARA money NULL, BUYUK bigint NULL, NUM numeric(20,0) NULL)
INSERT INTO LV VALUES (1, 'a', 12345678901234.56, 123456789012.3456, 9223372036854775807, 99999999999999999999)
INSERT INTO LV VALUES (2, 'O''Brien', -0.01, -922337203685477.5808, -9223372036854775808, -12345678901234567890)
INSERT INTO LV VALUES (3, '', 1.005, .5, 0, 0)
INSERT INTO LV VALUES (4, NULL, NULL, NULL, NULL, NULL)
INSERT INTO LV VALUES (+5, N'Şişli', +2., 7, 2147483648, 5.)
INSERT INTO LV VALUES (-6, '-', -2147483648, -0.00, -9223372036854775808, -99999999999999999999)
SELECT ID, AD, TUTAR, PARA, BUYUK, NUM FROM LV ORDER BY ID
GO
-- case lit-1.2: one multi-row VALUES mixing integer, decimal and string literals in a column
CREATE TABLE LM (ID int NOT NULL, D decimal(5,1) NULL, S varchar(5) NULL)
INSERT INTO LM VALUES (1, 1, 10), (2, 2.25, 'x'), (3, '3.5', 2.5), (4, -4, N'ğ')
INSERT INTO LM VALUES (5, 1, 10), (6, 2.35, 'y'), (7, '-3.5', 3.75), (8, -4, N'ü')
INSERT INTO LM VALUES (10, -0.00, -0), (11, -0, -0.0), (12, -.05, -1.25)
SELECT ID, D, S FROM LM ORDER BY ID
GO
-- case lit-1.3: errors of a value are those of the literal written in the statement
INSERT INTO LM VALUES ('x9', 1, 'a')
GO
INSERT INTO LM VALUES (9, 'a1', 'a')
GO
SELECT COUNT(*) AS N FROM LM
GO
-- case lit-1.4: the literal's type still decides string + number and comparisons in the row
CREATE TABLE LT (ID int NOT NULL, S varchar(20) NULL, N int NULL)
INSERT INTO LT VALUES (1, '5' + '5', 5 + 5)
INSERT INTO LT VALUES (2, '7' + '1', 7 + 1)
INSERT INTO LT VALUES (3, CASE WHEN 'a' = 'A' THEN 'ci' ELSE 'cs' END, -(-3))
SELECT ID, S, N FROM LT ORDER BY ID
GO
