-- The payment plan code grows to 11 characters and nullable, which its primary key
-- would refuse; the key becomes a unique index after the change.
IF EXISTS (SELECT * FROM sysobjects WHERE name = 'PK_ODEPLAN' AND xtype = 'PK' AND parent_obj = OBJECT_ID('ODEPLAN'))
    ALTER TABLE ODEPLAN DROP CONSTRAINT PK_ODEPLAN
