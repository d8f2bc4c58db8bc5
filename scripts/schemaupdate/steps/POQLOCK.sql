-- Parts orders being edited, so that two users do not edit one at once.
CREATE TABLE POQLOCK (
    POQ_NO float NOT NULL,
    LOGIN_NAME varchar(32) NULL,
    KILIT_TRH datetime NULL,
    CONSTRAINT PK_POQLOCK PRIMARY KEY CLUSTERED (POQ_NO)
)
