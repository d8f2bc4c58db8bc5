-- Amounts of the VAT return lines of a month.
CREATE TABLE KDVBTAYR (
    YIL smallint NOT NULL,
    AY tinyint NOT NULL,
    SIRANO smallint NOT NULL,
    MATRAH float NULL,
    ORAN float NULL,
    TUTAR float NULL,
    CONSTRAINT PK_KDVBTAYR PRIMARY KEY CLUSTERED (YIL, AY, SIRANO)
)
