# Fixed rows of the company scripts and the choice of keys and indexes.
# Rows that follow public reference data are read from DATA_DIR by the
# generator; these are the system's own.

# Tables of the application scripts that get a primary key on their key columns.
PRIMARY_KEY_TABLES = set("""
AALIS AKSESUAR ALIS ALSIPMAS ARAC ASATIS BANKA BANKHRK BAYILER CARI CARIGRP CARIHRKM CLAIMM CSBORDRO CSKART
DEPO DOVIZ EXPER FISTK GIDER GIDERKOD GRUP HASARKOD IPAKET ISCIUSTA ISEMRI KAMPANYA KASA KASAHRKT KDV
MARKALAR MESLEK MODEL MODELKOD MOTOR ODEPLAN PDIMAST POTANMUS RANMAST RENK SANZIMAN SATIS SERFAT STOK
TEKLIFM VERSIPMA
""".split())

# Columns indexed wherever a table has them (besides its key).
INDEXED_COLUMNS = ["CARI_KOD", "STOK_KOD_NO", "STOK_KODU"]

ADMIN_PASSWORD_MARK = "<ADMIN_PASS>"
VENDOR = "NAVIRKO YAZILIM VE BİLGİSAYAR SİSTEMLERİ A.Ş."

# The scrambled 10-character rights of user "4".
USERK = ("4", "K7#QF2@ZP9")

SAYFALAR = [
    ("$100", "Kulanici Tanimli (Custom)", "DMPAPER_USER", 256),
    ("1", "Letter 8 12 x 11 inch", "DMPAPER_LETTER", 1),
    ("5", "Legal 8 12 x 14 inch", "DMPAPER_LEGAL", 5),
    ("7", "Executive 7 14 x 10 12 inch", "DMPAPER_EXECUTIVE", 7),
    ("8", "A3 297 x 420 mm", "DMPAPER_A3", 8),
    ("9", "A4 210 x 297 mm", "DMPAPER_A4", 9),
    ("11", "A5 148 x 210 mm", "DMPAPER_A5", 11),
    ("13", "B5 182 x 257 mm", "DMPAPER_B5", 13),
    ("39", "US Std Fanfold 14 78 x 11 inch", "DMPAPER_FANFOLD_US", 39),
    ("41", "German Legal Fanfold 8 12 x 13 inch", "DMPAPER_FANFOLD_LGL_GERMAN", 41),
]

# NUMARA, BAS, ADI, DURUM (B heading, K account, + total), KEBIR1, NUM1..NUM4
SATMAL = [
    (1, "I-", "ÜRETİM MALİYETİ", "B", None, None, None, None, None),
    (2, "A-", "Direkt İlk Madde ve Malzeme Giderleri", "K", 710, None, None, None, None),
    (3, "B-", "Direkt İşçilik Giderleri", "K", 720, None, None, None, None),
    (4, "C-", "Genel Üretim Giderleri", "K", 730, None, None, None, None),
    (5, "", "Dönem Üretim Maliyeti (A+B+C)", "+", None, 2, 3, 4, None),
    (6, "D-", "Yarı Mamul Stoklarında Değişim", "B", None, None, None, None, None),
    (7, "1-", "Dönem Başı Yarı Mamul Stoku (+)", "K", 151, None, None, None, None),
    (8, "2-", "Dönem Sonu Yarı Mamul Stoku (-)", "K", 151, None, None, None, None),
    (9, "E-", "Mamul Stoklarında Değişim", "B", None, None, None, None, None),
    (10, "1-", "Dönem Başı Mamul Stoku (+)", "K", 152, None, None, None, None),
    (11, "2-", "Dönem Sonu Mamul Stoku (-)", "K", 152, None, None, None, None),
    (12, "", "Stok Değişimleri Toplamı (D+E)", "+", None, 7, 8, 10, 11),
    (13, "", "ÜRETİLEN MAMUL MALİYETİ (I)", "+", None, 5, 12, None, None),
    (14, "II-", "TİCARİ FAALİYET", "B", None, None, None, None, None),
    (15, "1-", "Dönem Başı Ticari Mal Stoku (+)", "K", 153, None, None, None, None),
    (16, "2-", "Dönem İçi Alışlar (+)", "K", 153, None, None, None, None),
    (17, "3-", "Dönem Sonu Ticari Mal Stoku (-)", "K", 153, None, None, None, None),
    (18, "4-", "Satılan Ticari Mal Maliyeti", "+", None, 15, 16, 17, None),
    (19, "", "SATILAN TİCARİ MALLAR MALİYETİ (II)", "+", None, 18, None, None, None),
    (20, "III-", "SATILAN HİZMET MALİYETİ (III)", "K", 740, None, None, None, None),
    (21, "", "SATIŞLARIN MALİYETİ (I+II+III)", "+", None, 13, 19, 20, None),
]

SAYFA = [(1, "Arial", 11, "A4"), (2, "Times New Roman", 8, "A4"), (3, "Times New Roman", 9, "A4")]

ETKBAR = [(1, "3 x 8 Etiket", 70.0, 37.0, 8, 3, 5.0, 0.0), (2, "2 x 7 Etiket", 105.0, 42.0, 7, 2, 0.0, 0.0)]


def rights(right_columns):
    """The four default users: rights BEYAN..IE_AKTAR, then DIGER01..DIGER10."""
    def row(login, name, password, supervisor, rights_, diger):
        return (login, name, password, supervisor) + tuple(rights_) + tuple(diger)
    n = len(right_columns)
    user3 = ["O" if c in ("AL_SIP", "VER_SIP") else "Y" for c in right_columns]
    return [
        row("3", "111", None, "K", user3, ["Y"] * 10),
        row("333", "MUHASEBE", None, "K", ["Y"] * n, ["Y"] * 10),
        row("ADMIN", "ADMINISTRATOR", ADMIN_PASSWORD_MARK, "A", ["Y"] * n, ["Y"] * 2 + ["O"] * 8),
        row("DEMO", "DEMO", None, "S", ["H"] * n, ["H"] * 10),
    ]


AY_ADLARI = ["Ocak", "Şubat", "Mart", "Nisan", "Mayıs", "Haziran", "Temmuz", "Ağustos", "Eylül", "Ekim",
             "Kasım", "Aralık"]

BILANCO = [
    "Dönemi", "Vergi No", "Vergi Dairesi", "Ticaret Sicil No", "Adı Soyadı / Unvanı", "Adresi", "Telefon",
    "Faaliyet Konusu", "AKTİF", "PASİF", "I. DÖNEN VARLIKLAR", "A. Hazır Değerler", "B. Menkul Kıymetler",
    "C. Ticari Alacaklar", "D. Diğer Alacaklar", "E. Stoklar", "F. Yıllara Yaygın İnşaat ve Onarım Maliyetleri",
    "G. Gelecek Aylara Ait Giderler ve Gelir Tahakkukları", "H. Diğer Dönen Varlıklar", "II. DURAN VARLIKLAR",
    "A. Ticari Alacaklar", "B. Diğer Alacaklar", "C. Mali Duran Varlıklar", "D. Maddi Duran Varlıklar",
    "E. Maddi Olmayan Duran Varlıklar", "F. Özel Tükenmeye Tabi Varlıklar",
    "G. Gelecek Yıllara Ait Giderler ve Gelir Tahakkukları", "H. Diğer Duran Varlıklar", "AKTİF TOPLAMI",
    "III. KISA VADELİ YABANCI KAYNAKLAR", "A. Mali Borçlar", "B. Ticari Borçlar", "C. Diğer Borçlar",
    "D. Alınan Avanslar", "E. Yıllara Yaygın İnşaat ve Onarım Hakedişleri",
    "F. Ödenecek Vergi ve Diğer Yükümlülükler", "G. Borç ve Gider Karşılıkları",
    "H. Gelecek Aylara Ait Gelirler ve Gider Tahakkukları", "I. Diğer Kısa Vadeli Yabancı Kaynaklar",
    "IV. UZUN VADELİ YABANCI KAYNAKLAR", "A. Mali Borçlar", "B. Ticari Borçlar", "C. Diğer Borçlar",
    "D. Alınan Avanslar", "E. Borç ve Gider Karşılıkları", "F. Gelecek Yıllara Ait Gelirler ve Gider Tahakkukları",
    "G. Diğer Uzun Vadeli Yabancı Kaynaklar", "V. ÖZ KAYNAKLAR", "PASİF TOPLAMI",
]
assert len(BILANCO) == 49

# ID, font, size, page width and height, then row and column of six fields.
KOOR = [
    (1, "Courier New", 10, 80, 66, 8, 5, 8, 60, 10, 60, 12, 5, 14, 5, 20, 5),
    (2, "Courier New", 10, 80, 72, 9, 5, 9, 60, 11, 60, 13, 5, 15, 5, 22, 5),
]

# Brand code and maker; the codes are those of the brand and model import.
MARKALAR = [
    ("ALFAROMEO", "ALFA ROMEO"), ("AUDI", "AUDI"), ("BMW", "BMW"), ("CHERY", "CHERY"), ("CHEVROLET", "CHEVROLET"),
    ("CHRYSLER", "CHRYSLER"), ("CITROEN", "CITROEN"), ("DACIA", "DACIA"), ("DAEWOO", "DAEWOO"),
    ("DAIHATSU", "DAIHATSU"), ("DODGE", "DODGE"), ("FIAT", "FIAT"), ("FORD", "FORD"), ("HONDA", "HONDA"),
    ("HYUNDAI", "HYUNDAI"), ("ISUZU", "ISUZU"), ("IVECO", "IVECO"), ("JAGUAR", "JAGUAR"), ("JEEP", "JEEP"),
    ("KIA", "KIA"), ("LADA", "LADA"), ("LANDROVER", "LAND ROVER"), ("MAZDA", "MAZDA"),
    ("MERCEDES", "MERCEDES-BENZ"), ("MINI", "MINI"), ("MITSUBISHI", "MITSUBISHI"), ("NISSAN", "NISSAN"),
    ("OPEL", "OPEL"), ("PEUGEOT", "PEUGEOT"), ("PORSCHE", "PORSCHE"), ("RENAULT", "RENAULT"), ("SEAT", "SEAT"),
    ("SKODA", "SKODA"), ("SUZUKI", "SUZUKI"), ("TOYOTA", "TOYOTA"), ("VW", "VOLKSWAGEN"),
]
assert len(MARKALAR) == 36

COUNTERS = ("NEWALIS NEWARACA NEWARACS NEWASIPA NEWBHRK NEWCARI NEWCSHRK NEWCSNO NEWIPAK NEWKAMP NEWKASA "
            "NEWMALIM NEWMALIY NEWMBFRM NEWPDI NEWPTMUS NEWRAND NEWSATIS NEWSEQNO NEWSIPAL NEWSPVER NEWSTOK").split()
assert len(COUNTERS) == 22


def ikiexisc():
    """75 appraisal checklist rows: number, group, side, part."""
    groups = [
        ("K", ["Ön", "Arka", "Sol", "Sağ", "Üst"],
         ["Şasi", "Kaporta", "Boya", "Tampon", "Çamurluk", "Kapı", "Cam", "Far", "Ayna"]),
        ("M", ["Ön", "Arka"], ["Motor", "Şanzıman", "Fren", "Süspansiyon", "Direksiyon", "Egzoz", "Lastik", "Jant"]),
        ("I", ["İç"], ["Koltuk", "Döşeme", "Torpido", "Gösterge", "Klima", "Radyo", "Tavan", "Paspas", "Emniyet Kemeri",
                       "Cam Kaldırma", "Kilit"]),
        ("E", ["Ön"], ["Akü", "Marş", "Şarj"]),
    ]
    result = []
    for group, sides, parts in groups:
        for part in parts:
            for side in sides:
                result.append((len(result) + 1, group, side, part))
    assert len(result) == 75
    return result


# Chassis-number patterns of the edition's brand: pattern, model, body, engine.
SASE2MOD = [("_______%s%s%%" % (body, engine), "NV%s%s" % (body, engine), kind, motor)
            for body, kind in (("1", "SEDAN"), ("2", "HATCHBACK"), ("3", "STATION WAGON"), ("4", "COUPE"),
                               ("5", "SUV"), ("6", "PANELVAN"), ("7", "PICKUP"))
            for engine, motor in (("A", "1.2 BENZİN"), ("B", "1.4 BENZİN"), ("C", "1.6 BENZİN"), ("D", "1.5 DİZEL"),
                                  ("E", "2.0 DİZEL"))]
assert len(SASE2MOD) == 35

# Tenth chassis-number character to model year.
SASE2YIL = [("Y", 2000)] + [(str(n), 2000 + n) for n in range(1, 10)] + \
    [(c, 2010 + i) for i, c in enumerate("ABCDEFGHJKLM")]
assert len(SASE2YIL) == 22
