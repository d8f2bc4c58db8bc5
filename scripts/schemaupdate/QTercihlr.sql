-- Notification preferences (kind 24) of TERCIHLR, written anew on every run.
if not exists (select * from dbo.syscolumns where name = N'T_TUR' and id = object_id(N'[dbo].[TERCIHLR]'))
ALTER TABLE [dbo].[TERCIHLR] ADD [T_TUR] [smallint] NULL
GO
if not exists (select * from dbo.syscolumns where name = N'ACIKLAMA' and id = object_id(N'[dbo].[TERCIHLR]'))
ALTER TABLE [dbo].[TERCIHLR] ADD [ACIKLAMA] [varchar] (100) NULL
GO
DELETE FROM TERCIHLR WHERE T_TUR = 24 OR TERCIH_KOD LIKE 'T24[_]%'
INSERT INTO TERCIHLR (TERCIH_KOD, DEGER, T_TUR, ACIKLAMA) VALUES ('T24_IEACIL', 'E', 24, 'İş emri açılışında SMS gönderilsin')
INSERT INTO TERCIHLR (TERCIH_KOD, DEGER, T_TUR, ACIKLAMA) VALUES ('T24_IEKAPAN', 'E', 24, 'İş emri kapanışında SMS gönderilsin')
INSERT INTO TERCIHLR (TERCIH_KOD, DEGER, T_TUR, ACIKLAMA) VALUES ('T24_RANDEVU', 'E', 24, 'Randevu hatırlatma SMS''i gönderilsin')
INSERT INTO TERCIHLR (TERCIH_KOD, DEGER, T_TUR, ACIKLAMA) VALUES ('T24_RANDGUN', '1', 24, 'Randevudan kaç gün önce hatırlatılsın')
INSERT INTO TERCIHLR (TERCIH_KOD, DEGER, T_TUR, ACIKLAMA) VALUES ('T24_MUAYENE', 'H', 24, 'Muayene tarihi hatırlatma SMS''i gönderilsin')
INSERT INTO TERCIHLR (TERCIH_KOD, DEGER, T_TUR, ACIKLAMA) VALUES ('T24_MUAYGUN', '15', 24, 'Muayeneden kaç gün önce hatırlatılsın')
INSERT INTO TERCIHLR (TERCIH_KOD, DEGER, T_TUR, ACIKLAMA) VALUES ('T24_DOGUMGN', 'H', 24, 'Doğum günü kutlama SMS''i gönderilsin')
INSERT INTO TERCIHLR (TERCIH_KOD, DEGER, T_TUR, ACIKLAMA) VALUES ('T24_FATMAIL', 'H', 24, 'Fatura e-posta ile gönderilsin')
INSERT INTO TERCIHLR (TERCIH_KOD, DEGER, T_TUR, ACIKLAMA) VALUES ('T24_GONDRN', '', 24, 'SMS gönderen başlığı')
INSERT INTO TERCIHLR (TERCIH_KOD, DEGER, T_TUR, ACIKLAMA) VALUES ('T24_SMSSAAT', '09:00', 24, 'Toplu SMS gönderim saati')
