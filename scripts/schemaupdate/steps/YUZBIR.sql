-- The 101-point check of a vehicle in a work order, one row per point.
CREATE TABLE YUZBIR (
    IE_NO float NOT NULL,
    SIRA_NO smallint NOT NULL,
    KONTROL varchar(60) NULL,
    DURUM char(1) NULL,
    ACIKLAMA varchar(100) NULL,
    CONSTRAINT PK_YUZBIR PRIMARY KEY CLUSTERED (IE_NO, SIRA_NO)
)
