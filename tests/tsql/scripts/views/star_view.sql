-- case view-1.1: a SELECT * view keeps its columns after a column is added, until sp_refreshview
CREATE TABLE BIRIM (KOD varchar(5) NOT NULL, AD varchar(20) NULL)
INSERT INTO BIRIM VALUES ('AD', 'Adet')
GO
CREATE VIEW V_BIRIM AS SELECT * FROM BIRIM
GO
ALTER TABLE BIRIM ADD CARPAN int NULL
GO
SELECT * FROM V_BIRIM
GO
EXEC sp_refreshview 'V_BIRIM'
SELECT * FROM V_BIRIM
GO
-- case view-1.2: after a column is dropped the view cannot be used until it is refreshed
ALTER TABLE BIRIM DROP COLUMN CARPAN
ALTER TABLE BIRIM DROP COLUMN AD
GO
SELECT * FROM V_BIRIM
GO
EXEC sp_refreshview 'V_BIRIM'
SELECT * FROM V_BIRIM
GO
EXEC sp_refreshview 'V_YOK'
GO
-- case view-1.3: the text of a view through sp_helptext and OBJECT_DEFINITION
EXEC sp_helptext 'V_BIRIM'
SELECT OBJECT_DEFINITION(OBJECT_ID('V_BIRIM'))
GO
