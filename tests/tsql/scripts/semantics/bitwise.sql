-- case bitwise-1: & | ^ with a binary operand count it as a number of the other operand's type
SELECT 10 ^ 0x1F AS X, 12 & 0x0A AS A, 1 | 0x0100 AS O, 0x1F ^ 10 AS R
GO
