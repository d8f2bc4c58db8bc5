-- VAT return of a month: totals and the carried-over amounts.
CREATE TABLE KDVBEY1 (
    YIL smallint NOT NULL,
    AY tinyint NOT NULL,
    BEYAN_TRH datetime NULL,
    DEVREDEN_KDV float NULL,
    HESAPLANAN_KDV float NULL,
    INDIRILECEK_KDV float NULL,
    ODENECEK_KDV float NULL,
    SONRAKI_DEVREDEN float NULL,
    IADE_KDV float NULL,
    ACIKLAMA varchar(100) NULL,
    CONSTRAINT PK_KDVBEY1 PRIMARY KEY CLUSTERED (YIL, AY)
)
