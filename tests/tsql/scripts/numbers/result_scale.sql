-- case scale-1.1: result precision and scale of the decimal operators
SELECT 10/4.0 AS div, 1.0/3 AS third, CAST(1 AS decimal(38,10)) * CAST(3 AS decimal(38,10)) AS wide_mul,
  CAST(2 AS decimal(5,2)) + CAST(3 AS decimal(10,4)) AS added, CAST(7.5 AS decimal(5,1)) % 2 AS modulo,
  1.5 * 2 AS times_int, CAST(2 AS decimal(38,0)) / CAST(0.3 AS decimal(38,38)) AS wide_div
GO
-- case scale-1.2: money keeps four decimals; rounding of the last place
SELECT CAST(10 AS money) / 3 AS m, CAST(1.25 AS money) * CAST(1.25 AS money) AS mm, 2.0/3 AS rounded, -2.0/3 AS negative
GO
-- case scale-1.3: SUM and AVG of decimal and money are exact
CREATE TABLE A (d decimal(10,2) NULL, m money NULL)
INSERT INTO A VALUES (1.10, 0.1)
INSERT INTO A VALUES (2.25, 0.2)
INSERT INTO A VALUES (NULL, NULL)
SELECT SUM(d) AS sd, AVG(d) AS ad, SUM(m) AS sm, AVG(m) AS am, SUM(DISTINCT d) AS dd FROM A
GO
-- case scale-1.4: decimal overflow and division by zero
SELECT CAST(99999999999999999999999999999999999999 AS decimal(38,0)) + 1
GO
SELECT 1.5 / 0
GO
