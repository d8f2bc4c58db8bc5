-- Battery tests of a work order.
CREATE TABLE AKUCTRL (
    IE_NO float NOT NULL,
    SASE_NO varchar(17) NULL,
    AKU_SERINO varchar(30) NULL,
    TARIH datetime NULL,
    VOLTAJ float NULL,
    AKIM float NULL,
    SONUC char(1) NULL,
    CONSTRAINT PK_AKUCTRL PRIMARY KEY CLUSTERED (IE_NO)
)
