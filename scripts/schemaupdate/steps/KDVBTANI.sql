-- Lines of the VAT return form. TIP: U section heading, D amount, E exempt
-- amount, K tax computed on the line before at its ORAN, I deduction,
-- R result.
CREATE TABLE KDVBTANI (
    SIRANO smallint NOT NULL,
    TIP char(1) NOT NULL,
    BASLIK varchar(100) NULL,
    ORAN float NULL,
    CONSTRAINT PK_KDVBTANI PRIMARY KEY CLUSTERED (SIRANO)
)
