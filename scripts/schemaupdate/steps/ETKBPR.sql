-- Label printing layouts.
CREATE TABLE ETKBPR (
    ETIKET_KOD varchar(11) NOT NULL,
    ADI varchar(40) NULL,
    EN float NULL,
    BOY float NULL,
    SATIR smallint NULL,
    SUTUN smallint NULL,
    YAZICI varchar(60) NULL,
    CONSTRAINT PK_ETKBPR PRIMARY KEY CLUSTERED (ETIKET_KOD)
)
