-- case trunc-1.1: a value longer than the column is refused; the batch goes on
CREATE TABLE K (AD varchar(3) NOT NULL)
GO
INSERT INTO K VALUES ('abcd')
SELECT COUNT(*) AS N FROM K
GO
