-- What a work order of each type charges: labour, parts and outside work
-- to the customer, to the manufacturer's warranty or as internal cost.
CREATE TABLE WMTRX (
    TIP char(1) NOT NULL,
    ACIKLAMA varchar(30) NULL,
    MUSTERI smallint NOT NULL CONSTRAINT DF_WMTRX_MUSTERI DEFAULT (0),
    GARANTI smallint NOT NULL CONSTRAINT DF_WMTRX_GARANTI DEFAULT (0),
    IC_IS smallint NOT NULL CONSTRAINT DF_WMTRX_IC_IS DEFAULT (0),
    CONSTRAINT PK_WMTRX PRIMARY KEY CLUSTERED (TIP)
)
