-- VAT withholding share of a rate written in tenths: '9/10' gives 0.9, '5' 0.5;
-- NULL, empty or unreadable text gives 0.
CREATE FUNCTION FN_GET_KDVTEVORAN (@ORAN VARCHAR(10))
RETURNS FLOAT
AS
BEGIN
  DECLARE @TEXT VARCHAR(10), @SLASH INT, @PAY VARCHAR(10), @PAYDA VARCHAR(10)
  SET @TEXT = LTRIM(RTRIM(ISNULL(@ORAN, '')))
  SET @SLASH = CHARINDEX('/', @TEXT)
  IF @SLASH = 0
  BEGIN
    SET @PAY = @TEXT
    SET @PAYDA = '10'
  END
  ELSE
  BEGIN
    SET @PAY = LTRIM(RTRIM(LEFT(@TEXT, @SLASH - 1)))
    SET @PAYDA = LTRIM(RTRIM(SUBSTRING(@TEXT, @SLASH + 1, 10)))
  END
  IF @PAY = '' OR @PAY LIKE '%[^0-9]%' OR @PAYDA = '' OR @PAYDA LIKE '%[^0-9]%'
    RETURN 0
  -- Converted only once known to be digits.
  IF CAST(@PAYDA AS FLOAT) = 0
    RETURN 0
  RETURN CAST(@PAY AS FLOAT) / CAST(@PAYDA AS FLOAT)
END
