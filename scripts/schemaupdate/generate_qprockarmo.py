#!/usr/bin/env python3
"""Writes QProcKarmo.sql, the dealer network's tables, procedures and triggers.

usage: generate_qprockarmo.py [OUT_DIR]   (default: this script's folder)

The network's exchange with its distributor runs through an outbox: every
change of an exchange table is queued in KRM_AKTARIM by the table's two
triggers, and SP_KRM_SET_<table> writes a row of it (update or insert).
PPRIMM/PPRIMD are the staff premium sheets; marker 11 rebuilds PPRIMD,
rows kept, when its PRIMNO collation differs from the master's.
"""
import os
import re
import sys

TYPES = {"i": "int", "si": "smallint", "ti": "tinyint", "f": "float", "dt": "datetime", "b": "bit"}

# NAME | key columns | other columns. A column is NAME:type with v20 for
# varchar(20), c1 for char(1), i/si/ti/f/dt; "+" identity, "=X" default X.
EXCHANGE = """
KRM_BAYI | BAYI_KOD:v11 | BAYI_ADI:v60, BOLGE_KOD:v5, ADRES:v100, IL:v20, TEL:v17, EMAIL:v50, AKTIF:c1=E
KRM_ARCSIP | SIP_NO:v15 | TARIH:dt, BAYI_KOD:v11, ARC_MODEL_KODU:v15, RENK_KOD:v11, ADET:si, TESLIM_TRH:dt, DURUM:c1
KRM_ARCSTOK | SASE_NO:v17 | MOTOR_NO:v15, ARC_MODEL_KODU:v15, RENK_KOD:v11, MODEL_YILI:si, SIP_NO:v15, FATURA_NO:v15, FATURA_TRH:dt, DURUM:c1
KRM_PARSIP | SIP_NO:v15 | TARIH:dt, BAYI_KOD:v11, SIP_TIP:c1, ACIKLAMA:v100, DURUM:c1
KRM_PARSIPD | SIP_NO:v15, SIRA_NO:si | STOK_KOD_NO:v25, MIKTAR:f, GELEN_MIKTAR:f, BIRIM_FYT:f
KRM_GARANTI | CLAIM_NO:v15 | TARIH:dt, IE_NO:f, SASE_NO:v17, KM:f, ARIZA_KOD:v10, HASAR_KOD:v10, TUTAR:f, DURUM:c1
KRM_GARPAR | CLAIM_NO:v15, SIRA_NO:si | STOK_KOD_NO:v25, MIKTAR:f, TUTAR:f
KRM_GARISC | CLAIM_NO:v15, SIRA_NO:si | ISCILIK_KOD:v15, SURE:f, TUTAR:f
KRM_SATIS | SASE_NO:v17 | SATIS_TRH:dt, CARI_KOD:v11, MUS_ADI:v60, IL:v20, TEL:v17, TESLIM_TRH:dt, FATURA_NO:v15
KRM_SERVISRAP | IE_NO:f | TARIH:dt, SASE_NO:v17, PLAKA:v12, KM:f, IE_TIP:c1, KAPANIS_TRH:dt, TUTAR:f
KRM_MUSANKET | ANKET_NO:f | TARIH:dt, SASE_NO:v17, CARI_KOD:v11, PUAN:ti, ACIKLAMA:v255
KRM_STOKDURUM | STOK_KOD_NO:v25 | MIKTAR:f, SIPARIS_MIK:f, SON_HAREKET:dt
"""

PREMIUMS = """
PPRIMM | PRIMNO:v15 | YIL:si, AY:ti, PER_KOD:v11, TARIH:dt, TOPLAM:f=0, ONAY:c1=H, ONAY_PER:v11, ONAY_TRH:dt, ACIKLAMA:v100
PPRIMD | PRIMNO:v15, SIRA_NO:si | PRIM_TIP:v11, BELGE_NO:v15, MATRAH:f, ORAN:f, TUTAR:f
"""

OTHERS = """
KRM_AKTARIM | AKTARIM_ID:i+ | TABLO:v30, ANAHTAR:v60, ISLEM:c1, TARIH:dt=GETDATE(), AKTARILDI:ti=0, AKTARIM_TRH:dt
KRM_PARAMETRE | ID:ti | BAYI_KOD:v11, DIST_KOD:v11, FTP_ADRES:v100, KULLANICI:v30, SIFRE:v30, SON_AKTARIM:dt
KRM_BOLGE | BOLGE_KOD:v5 | BOLGE_ADI:v40, SORUMLU:v40
KRM_MODEL | ARC_MODEL_KODU:v15 | ARC_MODEL_ADI:v60, SERI:v20, KASA_TIP:v15, MOTOR_HACIM:i, MOTOR_GUC:v10, AKTIF:c1
KRM_MODELOPS | ARC_MODEL_KODU:v15, OPS_KOD:v15 | FIYAT:f
KRM_OPSIYON | OPS_KOD:v15 | OPS_ADI:v60, FIYAT:f, DOVIZ_KODU:v5
KRM_RENK | RENK_KOD:v11 | RENK_ADI:v40, METALIK:c1
KRM_FIYATLIST | ARC_MODEL_KODU:v15, BAS_TRH:dt | LISTE_FYT:f, KDV_ORAN:f, OTV_ORAN:f, DOVIZ_KODU:v5
KRM_PARCAFYT | STOK_KOD_NO:v25 | STOK_ADI:v60, LISTE_FYT:f, BAYI_FYT:f, DOVIZ_KODU:v5, ISK_GRUP:v5, GUNCELLEME:dt
KRM_PARCAMUADIL | STOK_KOD_NO:v25, MUADIL_KOD:v25 | ACIKLAMA:v60
KRM_ISKGRUP | ISK_GRUP:v5 | ISK_ORAN:f, ACIKLAMA:v40
KRM_ISCILIK | ISCILIK_KOD:v15 | ACIKLAMA:v100, SURE:f, ISCILIK_GRUP:v5
KRM_ISCMODEL | ISCILIK_KOD:v15, ARC_MODEL_KODU:v15 | SURE:f
KRM_ARIZAKOD | ARIZA_KOD:v10 | ACIKLAMA:v100
KRM_HASARKOD | HASAR_KOD:v10 | ACIKLAMA:v100
KRM_GARSURE | ARC_MODEL_KODU:v15 | AY:si, KM:f
KRM_KAMPANYA | KAMP_NO:v15 | KAMP_ADI:v100, BAS_TRH:dt, BIT_TRH:dt, KAMP_TIP:c1
KRM_KAMPARAC | KAMP_NO:v15, SASE_NO:v17 | YAPILDI:c1, IE_NO:f, YAPILIS_TRH:dt
KRM_KAMPPAR | KAMP_NO:v15, STOK_KOD_NO:v25 | MIKTAR:f
KRM_KAMPISC | KAMP_NO:v15, ISCILIK_KOD:v15 | SURE:f
KRM_IRSALIYE | IRS_NO:v15 | TARIH:dt, SIP_NO:v15, TASIYICI:v40, DURUM:c1
KRM_IRSALIYED | IRS_NO:v15, SIRA_NO:si | STOK_KOD_NO:v25, MIKTAR:f, KOLI_NO:v15
KRM_FATURA | FATURA_NO:v15 | TARIH:dt, VADE_TRH:dt, TUTAR:f, KDV_TUTARI:f, DOVIZ_KODU:v5, ODENDI:c1
KRM_FATURAD | FATURA_NO:v15, SIRA_NO:si | STOK_KOD_NO:v25, SASE_NO:v17, MIKTAR:f, BIRIM_FYT:f, TUTAR:f
KRM_KREDI | DONEM:dt | LIMIT:f, KULLANILAN:f
KRM_TESLIMAT | SASE_NO:v17 | TESLIM_TRH:dt, TESLIM_EDEN:v40, TESLIM_ALAN:v40, KM:f
KRM_PDI | PDI_NO:f | SASE_NO:v17, TARIH:dt, ISCI_KOD:v11, SONUC:c1
KRM_PDID | PDI_NO:f, SIRA_NO:si | KONTROL:v60, SONUC:c1
KRM_ANKETSORU | SORU_NO:si | SORU:v255, TIP:c1
KRM_ANKETCEVAP | ANKET_NO:f, SORU_NO:si | CEVAP:v255, PUAN:ti
KRM_HEDEF | YIL:si, AY:ti, ARC_MODEL_KODU:v15 | HEDEF_ADET:si
KRM_HEDEFGER | YIL:si, AY:ti, ARC_MODEL_KODU:v15 | SATIS_ADET:si
KRM_PRIMORAN | PRIM_TIP:v11, BAS_TRH:dt | ORAN:f, TUTAR:f
KRM_PRIMTIP | PRIM_TIP:v11 | ACIKLAMA:v60, HESAP_SEKLI:c1
KRM_YOLYARDIM | CAGRI_NO:f | TARIH:dt, SASE_NO:v17, KONUM:v100, SONUC:v100
KRM_EGITIM | EGITIM_KOD:v15 | EGITIM_ADI:v100, SURE:si
KRM_PEREGITIM | PER_KOD:v11, EGITIM_KOD:v15 | TARIH:dt, BASARI:c1
KRM_SERTIFIKA | PER_KOD:v11, SERT_KOD:v15 | VERILIS_TRH:dt, GECERLILIK_TRH:dt
KRM_MESAJ | MESAJ_NO:i+ | TARIH:dt, KONU:v100, METIN:v255, OKUNDU:c1
KRM_DOSYA | DOSYA_NO:i+ | DOSYA_ADI:v100, YON:c1, TARIH:dt, SATIR_SAYISI:i, DURUM:c1
KRM_HATA | HATA_NO:i+ | TARIH:dt, DOSYA_NO:i, SATIR:i, HATA_METNI:v255
KRM_TEKNIKBULTEN | BULTEN_NO:v15 | TARIH:dt, KONU:v100, ARC_MODEL_KODU:v15
KRM_GERIBILDIRIM | KAYIT_NO:f | TARIH:dt, SASE_NO:v17, KONU:v100, ACIKLAMA:v255, DURUM:c1
KRM_STOKHRK | HRK_NO:f | TARIH:dt, STOK_KOD_NO:v25, MIKTAR:f, HRK_TIP:c1
KRM_ARCTRANSFER | TRANSFER_NO:v15 | SASE_NO:v17, KAYNAK_BAYI:v11, HEDEF_BAYI:v11, TARIH:dt
KRM_FILO | CARI_KOD:v11 | FIRMA_ADI:v60, ARAC_SAYISI:si, SORUMLU:v40
KRM_ARCGECMIS | SASE_NO:v17, IE_NO:v15 | BAYI_KOD:v11, TARIH:dt, KM:f, ACIKLAMA:v255
KRM_DAGITIM | PLAN_NO:v15 | ARC_MODEL_KODU:v15, YIL:si, AY:ti, ADET:si
KRM_ONAY | ONAY_NO:i+ | TABLO:v30, ANAHTAR:v60, ONAYLAYAN:v11, TARIH:dt
"""

GUNCEL = """IF NOT EXISTS (SELECT * FROM sysobjects WHERE id = object_id(N'GUNCEL') AND OBJECTPROPERTY(id, N'IsUserTable') = 1)
CREATE TABLE [dbo].[GUNCEL] (
	[ID] [tinyint] NOT NULL CONSTRAINT [DF_GUNCEL_ID] DEFAULT (0) ,
	[STATU] [tinyint] NOT NULL CONSTRAINT [DF_GUNCEL_STATU] DEFAULT (0) ,
	CONSTRAINT [PK_GUNCEL] PRIMARY KEY CLUSTERED ([ID])
) ON [PRIMARY]
"""


class Column:
    def __init__(self, text):
        self.name, shape = text.strip().split(":")
        m = re.fullmatch(r"(v|c)?(\d+)?([a-z]*)(\+?)(?:=(.*))?", shape)
        kind, size, word, identity, self.default = m.groups()
        self.type = {"v": "varchar(%s)", "c": "char(%s)"}[kind] % size if kind else TYPES[word]
        self.identity = identity == "+"
        self.text = kind in ("v", "c")


class Table:
    def __init__(self, line):
        self.name, keys, others = (part.strip() for part in line.split("|"))
        self.keys = [Column(c) for c in keys.split(",")]
        self.others = [Column(c) for c in others.split(",")]
        self.columns = self.keys + self.others


def tables(block):
    return [Table(line) for line in block.strip().splitlines()]


def default_text(table, column):
    value = column.default
    if not re.fullmatch(r"-?\d+|GETDATE\(\)", value):
        value = "'%s'" % value
    return " CONSTRAINT DF_%s_%s DEFAULT %s" % (table.name, column.name, value if "(" in value else "(%s)" % value)


def create_table(table):
    lines = []
    for c in table.columns:
        text = "    %s %s" % (c.name, c.type)
        if c.identity:
            text += " IDENTITY(1,1)"
        text += " NOT NULL" if c in table.keys else " NULL"
        if c.default is not None:
            text += default_text(table, c)
        lines.append(text + ",")
    lines.append("    CONSTRAINT PK_%s PRIMARY KEY CLUSTERED (%s)" % (table.name, ", ".join(k.name for k in table.keys)))
    return ("IF NOT EXISTS (SELECT * FROM sysobjects WHERE id = object_id(N'%s') AND OBJECTPROPERTY(id, N'IsUserTable') = 1)\n"
            "CREATE TABLE %s (\n%s\n)\n" % (table.name, table.name, "\n".join(lines)))


def drop(name, kind, prop):
    return ("IF EXISTS (SELECT * FROM sysobjects WHERE id = object_id(N'%s') AND OBJECTPROPERTY(id, N'%s') = 1)\n"
            "    DROP %s %s\n" % (name, prop, kind, name))


def key_text(table, alias):
    parts = []
    for k in table.keys:
        ref = "%s.%s" % (alias, k.name)
        if k.text:
            parts.append("RTRIM(%s)" % ref)
        elif k.type == "float":
            parts.append("CONVERT(varchar(30), CAST(%s AS decimal(18, 0)))" % ref)
        elif k.type == "datetime":
            parts.append("CONVERT(varchar(30), %s, 120)" % ref)
        else:
            parts.append("CONVERT(varchar(30), %s)" % ref)
    return " + '|' + ".join(parts)


def outbox_triggers(table):
    change = "TRG_%s_KAYIT" % table.name
    removal = "TRG_%s_SILME" % table.name
    return [
        drop(change, "TRIGGER", "IsTrigger"),
        "CREATE TRIGGER %s ON %s FOR INSERT, UPDATE AS\n"
        "SET NOCOUNT ON\n"
        "INSERT INTO KRM_AKTARIM (TABLO, ANAHTAR, ISLEM)\n"
        "SELECT '%s', %s, CASE WHEN EXISTS (SELECT * FROM deleted) THEN 'U' ELSE 'I' END\n"
        "FROM inserted I\n" % (change, table.name, table.name, key_text(table, "I")),
        drop(removal, "TRIGGER", "IsTrigger"),
        "CREATE TRIGGER %s ON %s FOR DELETE AS\n"
        "SET NOCOUNT ON\n"
        "INSERT INTO KRM_AKTARIM (TABLO, ANAHTAR, ISLEM)\n"
        "SELECT '%s', %s, 'D'\n"
        "FROM deleted D\n" % (removal, table.name, table.name, key_text(table, "D")),
    ]


def set_procedure(table):
    name = "SP_KRM_SET_%s" % table.name[len("KRM_"):]
    params = ",\n".join("    @%s %s" % (c.name, c.type) for c in table.columns)
    match = " AND ".join("%s = @%s" % (k.name, k.name) for k in table.keys)
    sets = ",\n        ".join("%s = @%s" % (c.name, c.name) for c in table.others)
    names = ", ".join(c.name for c in table.columns)
    values = ", ".join("@" + c.name for c in table.columns)
    return [
        drop(name, "PROCEDURE", "IsProcedure"),
        "CREATE PROCEDURE %s\n%s\nAS\nSET NOCOUNT ON\n"
        "IF EXISTS (SELECT * FROM %s WHERE %s)\n"
        "    UPDATE %s SET\n        %s\n    WHERE %s\n"
        "ELSE\n"
        "    INSERT INTO %s (%s)\n    VALUES (%s)\n"
        % (name, params, table.name, match, table.name, sets, match, table.name, names, values),
    ]


PREMIUM_BATCHES = [
    # marker 11: a premium detail table whose PRIMNO collation differs from
    # the master's is moved aside here and recreated below with its rows.
    """IF NOT EXISTS (SELECT * FROM GUNCEL WHERE ID = 11 AND STATU = 1)
BEGIN
    IF EXISTS (SELECT * FROM syscolumns d, syscolumns m
               WHERE d.id = object_id(N'PPRIMD') AND d.name = 'PRIMNO'
                 AND m.id = object_id(N'PPRIMM') AND m.name = 'PRIMNO'
                 AND ISNULL(d.collation, '') <> ISNULL(m.collation, ''))
       AND NOT EXISTS (SELECT * FROM sysobjects WHERE id = object_id(N'PPRIMD_ESKI'))
    BEGIN
        EXEC ('SELECT * INTO PPRIMD_ESKI FROM PPRIMD')
        IF @@ERROR = 0
            DROP TABLE PPRIMD
    END
    IF EXISTS (SELECT * FROM GUNCEL WHERE ID = 11)
        UPDATE GUNCEL SET STATU = 1 WHERE ID = 11
    ELSE
        INSERT INTO GUNCEL (ID, STATU) VALUES (11, 1)
END
""",
]

RESTORE_PPRIMD = """IF EXISTS (SELECT * FROM sysobjects WHERE id = object_id(N'PPRIMD_ESKI') AND OBJECTPROPERTY(id, N'IsUserTable') = 1)
   AND NOT EXISTS (SELECT * FROM PPRIMD)
BEGIN
    EXEC ('INSERT INTO PPRIMD (%(columns)s) SELECT %(columns)s FROM PPRIMD_ESKI')
    IF @@ERROR = 0
        DROP TABLE PPRIMD_ESKI
END
"""

PROCEDURES = [
    ("SP_PPRIM_HESAPLA", """CREATE PROCEDURE SP_PPRIM_HESAPLA
    @PRIMNO varchar(15)
AS
SET NOCOUNT ON
UPDATE PPRIMM SET TOPLAM = ISNULL((SELECT SUM(D.TUTAR) FROM PPRIMD D WHERE D.PRIMNO = PPRIMM.PRIMNO), 0)
WHERE PRIMNO = @PRIMNO
"""),
    ("SP_PPRIM_ONAYLA", """CREATE PROCEDURE SP_PPRIM_ONAYLA
    @PRIMNO varchar(15),
    @ONAY_PER varchar(11)
AS
SET NOCOUNT ON
UPDATE PPRIMM SET ONAY = 'E', ONAY_PER = @ONAY_PER, ONAY_TRH = GETDATE()
WHERE PRIMNO = @PRIMNO AND ISNULL(ONAY, 'H') <> 'E'
"""),
    ("SP_KRM_BEKLEYEN", """CREATE PROCEDURE SP_KRM_BEKLEYEN
    @TABLO varchar(30) = NULL
AS
SET NOCOUNT ON
SELECT AKTARIM_ID, TABLO, ANAHTAR, ISLEM, TARIH
FROM KRM_AKTARIM
WHERE AKTARILDI = 0 AND (@TABLO IS NULL OR TABLO = @TABLO)
ORDER BY AKTARIM_ID
"""),
    ("SP_KRM_AKTARILDI", """CREATE PROCEDURE SP_KRM_AKTARILDI
    @AKTARIM_ID int
AS
SET NOCOUNT ON
UPDATE KRM_AKTARIM SET AKTARILDI = 1, AKTARIM_TRH = GETDATE()
WHERE AKTARIM_ID = @AKTARIM_ID AND AKTARILDI = 0
"""),
    ("SP_KRM_TEMIZLE", """CREATE PROCEDURE SP_KRM_TEMIZLE
    @GUN int
AS
SET NOCOUNT ON
DELETE FROM KRM_AKTARIM
WHERE AKTARILDI = 1 AND AKTARIM_TRH < DATEADD(day, -@GUN, GETDATE())
"""),
]

PPRIMD_TRIGGER = """CREATE TRIGGER TRG_PPRIMD_TOPLAM ON PPRIMD FOR INSERT, UPDATE, DELETE AS
SET NOCOUNT ON
UPDATE PPRIMM SET TOPLAM = ISNULL((SELECT SUM(D.TUTAR) FROM PPRIMD D WHERE D.PRIMNO = PPRIMM.PRIMNO), 0)
WHERE PRIMNO IN (SELECT PRIMNO FROM inserted UNION SELECT PRIMNO FROM deleted)
"""


def script():
    exchange, premiums, others = tables(EXCHANGE), tables(PREMIUMS), tables(OTHERS)
    batches = [GUNCEL] + PREMIUM_BATCHES
    batches += [create_table(t) for t in premiums + others + exchange]
    ppr_columns = ", ".join(c.name for c in premiums[1].columns)
    batches.append(RESTORE_PPRIMD % {"columns": ppr_columns})
    for name, text in PROCEDURES:
        batches += [drop(name, "PROCEDURE", "IsProcedure"), text]
    for table in exchange:
        batches += set_procedure(table)
    batches += [drop("TRG_PPRIMD_TOPLAM", "TRIGGER", "IsTrigger"), PPRIMD_TRIGGER]
    for table in exchange:
        batches += outbox_triggers(table)
    assert len(exchange) + len(premiums) + len(others) + 1 == 64
    return "GO\n".join(batches) + "GO\n"


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    with open(os.path.join(out_dir, "QProcKarmo.sql"), "w", encoding="utf-8", newline="\n") as f:
        f.write(script())


if __name__ == "__main__":
    main()
