IF NOT EXISTS (SELECT * FROM sysobjects WHERE id = object_id(N'ARCVRSIP') AND OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE ARCVRSIP (
    SIP_NO float NOT NULL,
    TARIH datetime NULL,
    ARC_MODEL_KODU varchar(15) NULL,
    MODEL_YILI smallint NULL,
    SIP_RENK1 varchar(11) NULL,
    SIP_RENK2 varchar(11) NULL,
    SIP_RENK3 varchar(11) NULL,
    ADET smallint NULL,
    ARCALSIP_NO float NULL,
    CARI_KOD varchar(11) NULL,
    TESLIM_TRH datetime NULL,
    DURUM char(1) NULL,
    ACIKLAMA varchar(100) NULL,
    CONSTRAINT PK_ARCVRSIP PRIMARY KEY CLUSTERED (SIP_NO)
)
