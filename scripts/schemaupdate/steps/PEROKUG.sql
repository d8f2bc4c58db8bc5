-- Daily attendance of a staff member, built from the reader's rows.
CREATE TABLE PEROKUG (
    TARIH datetime NOT NULL,
    PER_KOD varchar(11) NOT NULL,
    GIRIS datetime NULL,
    CIKIS datetime NULL,
    SURE float NULL,
    AKTARILDI tinyint NOT NULL CONSTRAINT DF_PEROKUG_AKTARILDI DEFAULT (0),
    CONSTRAINT IX_PEROKUG UNIQUE NONCLUSTERED (TARIH, PER_KOD)
)
