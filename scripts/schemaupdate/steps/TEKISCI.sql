-- Labour lines of a service offer.
CREATE TABLE TEKISCI (
    TEKNO float NOT NULL,
    SIRA_NO smallint NOT NULL,
    FRT_KODU varchar(15) NULL,
    ACIKLAMA varchar(60) NULL,
    SURE float NULL,
    FIYAT float NULL,
    TUTAR float NULL,
    CONSTRAINT PK_TEKISCI PRIMARY KEY CLUSTERED (TEKNO, SIRA_NO)
)
