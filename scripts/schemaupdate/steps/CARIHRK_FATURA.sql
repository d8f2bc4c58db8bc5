-- A sales invoice's current-account row (ISLEM_TIP 'S', the invoice number in BELGE_NO) owes the invoice total.
UPDATE C SET BORC = S.NET_TUTAR
FROM CARIHRK C JOIN SATIS S ON C.BELGE_NO = S.FATURA_NO AND C.CARI_KOD = S.CARI_KOD
WHERE C.ISLEM_TIP = 'S' AND (C.BORC IS NULL OR C.BORC <> S.NET_TUTAR)
