-- case bitwise-1: & | ^ with a binary operand count it as a number of the other operand's type
SELECT 10 ^ 0x1F AS X, 12 & 0x0A AS A, 1 | 0x0100 AS O, 0x1F ^ 10 AS R
GO
-- case bitwise-2: a binary value where a number is expected: NCHAR(0x011F) is 'ğ'
SELECT NCHAR(0x011F) AS G, UNICODE(NCHAR(0x011F)) AS U, CHAR(0x41) AS A
GO
