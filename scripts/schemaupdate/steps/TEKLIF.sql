-- Service offers.
CREATE TABLE TEKLIF (
    TEKNO float NOT NULL,
    TARIH datetime NULL,
    CARI_KOD varchar(11) NULL,
    ARAC_ID float NULL,
    PLAKA varchar(12) NULL,
    SASE_NO varchar(17) NULL,
    ARC_MODEL_KODU varchar(15) NULL,
    KM float NULL,
    GECERLILIK_TRH datetime NULL,
    ISCILIK_TOP float NULL,
    PARCA_TOP float NULL,
    KDV_TUTARI float NULL,
    TOPLAM float NULL,
    IE_NO float NULL,
    ACIKLAMA varchar(100) NULL,
    CONSTRAINT PK_TEKLIF PRIMARY KEY CLUSTERED (TEKNO)
)
