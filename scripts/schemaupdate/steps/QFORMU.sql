-- Quality control of a finished work order.
CREATE TABLE QFORMU (
    IE_NO float NOT NULL,
    TARIH datetime NULL,
    ISCI_KOD varchar(11) NULL,
    KONTROL_EDEN varchar(11) NULL,
    SONUC char(1) NULL,
    ACIKLAMA varchar(100) NULL,
    CONSTRAINT PK_QFORMU PRIMARY KEY CLUSTERED (IE_NO)
)
