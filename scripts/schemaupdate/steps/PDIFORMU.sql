-- Check points of the pre-delivery inspection form.
CREATE TABLE PDIFORMU (
    SIRA_NO smallint NOT NULL,
    GRUP varchar(30) NULL,
    KONTROL varchar(60) NULL,
    CONSTRAINT PK_PDIFORMU PRIMARY KEY CLUSTERED (SIRA_NO)
)
