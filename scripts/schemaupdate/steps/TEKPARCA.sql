-- Parts lines of a service offer.
CREATE TABLE TEKPARCA (
    TEKNO float NOT NULL,
    STOK_KOD_NO varchar(18) NOT NULL,
    STOK_ADI varchar(40) NULL,
    MIKTAR float NULL,
    FIYAT float NULL,
    TUTAR float NULL,
    CONSTRAINT TEKPARCA0 PRIMARY KEY CLUSTERED (TEKNO, STOK_KOD_NO)
)
