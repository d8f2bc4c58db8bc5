-- Mobile service calls: a technician sent to the customer's vehicle.
CREATE TABLE MOBSER (
    MOBSER_NO float NOT NULL,
    TARIH datetime NULL,
    CARI_KOD varchar(11) NULL,
    PLAKA varchar(12) NULL,
    SASE_NO varchar(17) NULL,
    ADRES varchar(60) NULL,
    ISCI_KOD varchar(11) NULL,
    CIKIS_SAAT datetime NULL,
    DONUS_SAAT datetime NULL,
    KM float NULL,
    IE_NO float NULL,
    ACIKLAMA varchar(100) NULL,
    CONSTRAINT PK_MOBSER PRIMARY KEY CLUSTERED (MOBSER_NO)
)
