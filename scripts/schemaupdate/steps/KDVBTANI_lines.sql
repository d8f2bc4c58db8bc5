1,'U','MATRAH',NULL
2,'D','Teslim ve Hizmetlerin Karşılığını Teşkil Eden Bedel (Aylık)',NULL
3,'D','Teslim ve Hizmetlerin Karşılığını Teşkil Eden Bedel (Kümülatif)',NULL
4,'E','Tam İstisna Kapsamına Giren İşlemler',NULL
5,'E','Kısmi İstisna Kapsamına Giren İşlemler',NULL
6,'R','Vergiye Tabi Matrah Toplamı',NULL
8,'U','VERGİLENDİRİLEN İŞLEMLER',NULL
9,'D','%1 Oranına Tabi Matrah',1
10,'K','%1 Oranına Göre Hesaplanan KDV',NULL
11,'D','%8 Oranına Tabi Matrah',8
12,'K','%8 Oranına Göre Hesaplanan KDV',NULL
13,'D','%18 Oranına Tabi Matrah',18
14,'K','%18 Oranına Göre Hesaplanan KDV',NULL
15,'D','%26 Oranına Tabi Matrah',26
16,'K','%26 Oranına Göre Hesaplanan KDV',NULL
17,'D','%40 Oranına Tabi Matrah',40
18,'K','%40 Oranına Göre Hesaplanan KDV',NULL
19,'D','Matrah ve Vergi Farkları',NULL
20,'R','Hesaplanan Katma Değer Vergisi Toplamı',NULL
21,'D','Daha Önce İndirim Konusu Yapılıp İlave Edilecek KDV',NULL
22,'R','Toplam Katma Değer Vergisi',NULL
24,'U','İNDİRİMLER',NULL
25,'I','Önceki Dönemden Devreden İndirilecek KDV',NULL
26,'I','Yurtiçi Alımlara İlişkin KDV',NULL
27,'I','İthalde Ödenen KDV',NULL
28,'I','Sorumlu Sıfatıyla Beyan Edilip Ödenen KDV',NULL
29,'I','İndirim Hakkı Doğuran Diğer KDV',NULL
30,'R','İndirimler Toplamı',NULL
32,'U','İSTİSNALAR',NULL
33,'E','İhracat Teslimleri',NULL
34,'E','Transit ve Uluslararası Taşımacılık',NULL
35,'E','Diplomatik Temsilciliklere Yapılan Teslimler',NULL
40,'U','SONUÇ HESAPLARI',NULL
41,'R','Bu Dönemde Ödenmesi Gereken Katma Değer Vergisi',NULL
42,'R','Sonraki Döneme Devreden Katma Değer Vergisi',NULL
43,'R','İade Edilmesi Gereken Katma Değer Vergisi',NULL
53,'U','KISMİ TEVKİFAT UYGULANAN İŞLEMLER',NULL
54,'D','%1 Oranına Tabi Tevkifatlı Matrah',1
55,'K','%1 Oranında Tevkifat Uygulanmayan KDV',NULL
56,'D','%8 Oranına Tabi Tevkifatlı Matrah',8
57,'K','%8 Oranında Tevkifat Uygulanmayan KDV',NULL
58,'D','%18 Oranına Tabi Tevkifatlı Matrah',18
59,'K','%18 Oranında Tevkifat Uygulanmayan KDV',NULL
60,'D','%26 Oranına Tabi Tevkifatlı Matrah',26
61,'K','%26 Oranında Tevkifat Uygulanmayan KDV',NULL
