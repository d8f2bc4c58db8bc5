#!/usr/bin/env python3
"""Writes the table and reference-data scripts of a new company database.

usage: generate_company_scripts.py DATA_DIR [OUT_DIR]
       generate_company_scripts.py --tables OUT_DIR

DATA_DIR holds provinces.csv, districts.csv, currencies.csv and
countries_phone.csv; OUT_DIR defaults to this script's folder. The table
definitions are in company_tables.py, the fixed rows in company_rows.py.
--tables writes only the table scripts, which need no reference data.
"""
import csv
import os
import re
import sys

import company_rows as rows
import company_tables as tables

TYPES = {"i": "int", "si": "smallint", "ti": "tinyint", "f": "float", "dt": "datetime",
         "sdt": "smalldatetime", "tx": "text", "img": "image", "b": "bit"}
COUNTS = {"QMuhDosya": 20, "QOtoDosya1": 79, "QOtoDosya2": 65, "QOtoDosya3": 73}
PRIMARY_KEYS, DEFAULTS, INDEXES = 46, 60, 182
# The marker table, made the same way by the update scripts.
GUNCEL_TABLE = ("CREATE TABLE [dbo].[GUNCEL] (\n"
                "\t[ID] [tinyint] NOT NULL CONSTRAINT [DF_GUNCEL_ID] DEFAULT (0) ,\n"
                "\t[STATU] [tinyint] NOT NULL CONSTRAINT [DF_GUNCEL_STATU] DEFAULT (0) ,\n"
                "\tCONSTRAINT [PK_GUNCEL] PRIMARY KEY CLUSTERED ([ID])\n"
                ") ON [PRIMARY]\n")


class Column:
    def __init__(self, text):
        name, shape = text.strip().split(":")
        m = re.fullmatch(r"(v|c|n)?(\d+(?:_\d+)?)?([a-z]*)([!+]?)(?:=(.*))?", shape)
        kind, size, word, flag, default = m.groups()
        if kind == "v":
            self.type = "[varchar] (%s)" % size
        elif kind == "c":
            self.type = "[char] (%s)" % size
        elif kind == "n":
            self.type = "[numeric](%s)" % size.replace("_", ", ")
        else:
            self.type = "[%s]" % TYPES[word]
        self.name = name
        self.identity = flag == "+"
        self.not_null = flag in ("!", "+")
        self.default = default

    def definition(self, inline_default=None):
        text = "[%s] %s" % (self.name, self.type)
        if self.identity:
            text += " IDENTITY (1, 1)"
        if inline_default:
            text += " " + inline_default
        return text + (" NOT NULL" if self.not_null else " NULL")

    def default_value(self):
        v = self.default
        return v if re.fullmatch(r"-?\d+(\.\d+)?", v) else "'%s'" % v


def parse(block):
    result = []
    for line in block.strip().splitlines():
        name, columns = line.split(":", 1)
        result.append((name.strip(), [Column(c) for c in columns.split(",")]))
    return result


def create_table(name, columns, constraints=(), inline_defaults=False):
    lines = []
    for c in columns:
        inline = None
        if inline_defaults and c.default is not None:
            inline = "CONSTRAINT [DF_%s_%s] DEFAULT (%s)" % (name, c.name, c.default_value())
        lines.append("\t" + c.definition(inline))
    lines += ["\t" + c for c in constraints]
    return "CREATE TABLE [dbo].[%s] (\n%s\n) ON [PRIMARY]\n" % (name, " ,\n".join(lines))


def key_columns(columns):
    keys = [c.name for c in columns if c.not_null and not c.identity]
    return keys or [columns[0].name]


def sql_text(value):
    if value is None:
        return "NULL"
    if isinstance(value, (int, float)):
        return str(value)
    return "'" + str(value).replace("'", "''") + "'"


def inserts(table, columns, values_list):
    head = "INSERT INTO %s (%s) VALUES (" % (table, ", ".join(columns))
    return "".join(head + ", ".join(sql_text(v) for v in values) + ")\n" for values in values_list)


def drop_if_present(name):
    return "if exists (select * from sysobjects where name = '%s' and xtype = 'U')\n  drop table [dbo].[%s]\n" % (
        name, name)


def write(out_dir, name, text):
    with open(os.path.join(out_dir, name + ".sql"), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def read_csv(data_dir, name):
    with open(os.path.join(data_dir, name), encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def table_scripts(out_dir):
    scripts = {"QMuhDosya": parse(tables.QMUHDOSYA), "QOtoDosya1": parse(tables.QOTODOSYA1),
               "QOtoDosya2": parse(tables.QOTODOSYA2), "QOtoDosya3": parse(tables.QOTODOSYA3)}
    for script, count in COUNTS.items():
        assert len(scripts[script]) == count, (script, len(scripts[script]))

    # Accounting tables: keys and account-code indexes in the same script.
    text = ""
    for name, columns in scripts["QMuhDosya"]:
        keys = [c.name for c in columns if c.not_null and not c.identity]
        constraints = ["CONSTRAINT [PK_%s] PRIMARY KEY CLUSTERED (%s)" % (name, ", ".join("[%s]" % k for k in keys))] \
            if keys else []
        text += create_table(name, columns, constraints, inline_defaults=True) + "\n"
        for c in columns:
            if c.name == "HKOD" and c.name not in keys:
                text += "CREATE INDEX [%s_HKOD] ON [dbo].[%s]([HKOD]) ON [PRIMARY]\n\n" % (name, name)
    write(out_dir, "QMuhDosya", text)

    for script in ("QOtoDosya1", "QOtoDosya2", "QOtoDosya3"):
        text = ""
        for name, columns in scripts[script]:
            if name == "GUNCEL":
                text += GUNCEL_TABLE
            else:
                text += create_table(name, columns) + "\n"
        write(out_dir, script, text)

    # Keys, defaults and indexes of the three scripts, after three more tables.
    text = "".join(create_table(name, columns) + "\n" for name, columns in parse(tables.QOTODOSYA4))
    oto = [t for s in ("QOtoDosya1", "QOtoDosya2", "QOtoDosya3") for t in scripts[s] if t[0] != "GUNCEL"]
    keyed = {name for name, _ in oto if name in rows.PRIMARY_KEY_TABLES}
    assert len(keyed) == PRIMARY_KEYS, len(keyed)
    defaults = [(name, c) for name, columns in oto for c in columns if c.default is not None]
    assert len(defaults) == DEFAULTS, len(defaults)
    indexes = []
    for name, columns in oto:
        names = [c.name for c in columns]
        if name not in keyed and not name.startswith("NEW"):
            indexes.append((name, key_columns(columns)))
        for extra in rows.INDEXED_COLUMNS:
            if extra in names and [extra] != key_columns(columns)[:1]:
                indexes.append((name, [extra]))
    assert len(indexes) == INDEXES, len(indexes)
    for name, columns in oto:
        if name in keyed:
            text += "ALTER TABLE [dbo].[%s] WITH NOCHECK ADD CONSTRAINT [PK_%s] PRIMARY KEY CLUSTERED (%s) ON [PRIMARY]\n" % (
                name, name, ", ".join("[%s]" % k for k in key_columns(columns)))
    text += "\n"
    for name, c in defaults:
        text += "ALTER TABLE [dbo].[%s] ADD CONSTRAINT [DF_%s_%s] DEFAULT (%s) FOR [%s]\n" % (
            name, name, c.name, c.default_value(), c.name)
    text += "\n"
    numbers = {}
    for name, columns in indexes:
        n = numbers.get(name, 0)
        numbers[name] = n + 1
        text += "CREATE INDEX [%s%d] ON [dbo].[%s](%s) ON [PRIMARY]\n" % (
            name, n, name, ", ".join("[%s]" % c for c in columns))
    write(out_dir, "QOtoDosya4", text)

    text = ""
    q19 = parse(tables.QUERY19)
    for name, columns in q19[:4]:
        text += drop_if_present(name)
        text += create_table(name, columns, ["CONSTRAINT [PK_%s] PRIMARY KEY CLUSTERED (%s)" % (
            name, ", ".join("[%s]" % k for k in key_columns(columns)))]) + "\n"
    text += inserts("IKIEXISC", ["NO", "GRUP", "YON", "PARCA"], rows.ikiexisc()) + "\n"
    name, columns = q19[4]
    text += drop_if_present(name) + create_table(name, columns)
    write(out_dir, "Query19", text)

    text = ""
    for name, columns in parse(tables.QUERY21):
        text += drop_if_present(name) + create_table(name, columns) + "\n"
    text += inserts("SASE2MOD", ["SASE_KALIP", "ARC_MODEL_KODU", "KASA_TIP", "MOTOR"], rows.SASE2MOD) + "\n"
    text += inserts("SASE2YIL", ["KARAKTER", "MODEL_YILI"], rows.SASE2YIL)
    write(out_dir, "Query21", text)


def sehir_rows(data_dir):
    result = []
    for p in read_csv(data_dir, "provinces.csv"):
        if p["area_code_2"]:
            result.append(("%s (ASYA)" % p["name"], p["area_code_2"], p["plate_code"]))
            result.append(("%s (AVRUPA)" % p["name"], p["area_code"], p["plate_code"]))
        else:
            result.append((p["name"], p["area_code"], p["plate_code"]))
    assert len(result) == 82, len(result)
    return result


def data_scripts(data_dir, out_dir):
    sehir = sehir_rows(data_dir)
    write(out_dir, "QDolu1",
          inserts("SAYFALAR", ["SAYI", "SAYFAADI", "DMWINDEGER", "SAYIWIN"], rows.SAYFALAR) + "\n"
          + inserts("SEHIR", ["SEHIR", "ALANKODU"], [s[:2] for s in sehir]) + "\n"
          + inserts("USERK", ["USER_NO", "HAKLAR"], [rows.USERK]))
    write(out_dir, "QDolu2",
          inserts("SATMAL", ["NUMARA", "BAS", "ADI", "DURUM", "KEBIR1", "NUM1", "NUM2", "NUM3", "NUM4"], rows.SATMAL)
          + "\n" + inserts("SAYFA", ["SAYFA_NO", "FONT_ADI", "FONT_BOY", "KAGIT"], rows.SAYFA))
    currencies = [(c["code"], c["name_tr"]) for c in read_csv(data_dir, "currencies.csv")]
    # The default users are written after the version steps, which rename DIAL_UP in
    # the multi-warehouse editions; that right is left unset.
    granted = [c for c in tables.RIGHT_COLUMNS if c != "DIAL_UP"]
    rights_columns = ["LOGIN_NAME", "USER_NAME", "USER_PASS", "SUPERVIZOR"] + granted + tables.DIGER_COLUMNS[:10]
    rights_text = inserts("RIGHTS", rights_columns, rows.rights(granted))
    # The ADMIN password is a parameter, filled from the program's settings.
    rights_text = rights_text.replace("'" + rows.ADMIN_PASSWORD_MARK + "'", ":ADMIN_PASS")
    write(out_dir, "QDolu3",
          rights_text + "\n" + inserts("DOVIZ", ["DOVIZ_KODU", "DOVIZ_ADI"], currencies) + "\n"
          + inserts("EKIM", ["FIRMA_ADI"], [(rows.VENDOR,)]) + "\n"
          + inserts("ETKBAR", ["ETK_NO", "ADI", "EN", "BOY", "SATIR", "SUTUN", "UST_BOSLUK", "SOL_BOSLUK"], rows.ETKBAR))
    text = inserts("AY1", ["%s1" % m for m in tables.MONTHS],
                   [tuple(1 if i == n else 0 for i in range(12)) for n in range(12)]) + "\n"
    text += inserts("AYLAR", ["AY", "AY_ADI"], [(n + 1, m) for n, m in enumerate(rows.AY_ADLARI)]) + "\n"
    text += inserts("BILANCO", ["NO", "BASLIK"], [(n + 1, b) for n, b in enumerate(rows.BILANCO)]) + "\n"
    koor_columns = ["ID", "FONT_ADI", "FONT_BOY", "SAYFA_EN", "SAYFA_BOY"] + [
        "%s_%s" % (f, p) for f in ("CARI", "TARIH", "BELGE", "ADRES", "VERGI", "YAZI") for p in "SU"]
    for table in ("KOORAFAT", "KOORBYN", "KOORBYN2", "KOORFAT", "KOORIE", "KORPARF"):
        text += inserts(table, koor_columns, rows.KOOR) + "\n"
    text += inserts("MARKALAR", ["MARKA_KOD", "URETICI"], rows.MARKALAR) + "\n"
    for table in rows.COUNTERS:
        if table == "NEWSATIS":
            text += inserts(table, ["YENINO", "FATNO"], [(1, 1)])
        else:
            text += inserts(table, ["YENINO"], [(1,)])
    text += "\n" + inserts("PARAMSER", ["SERI_NO", "EMIR_NO"], [(1, 1)]) + "\n"
    countries = [(c["name_tr"], c["dial_code"]) for c in read_csv(data_dir, "countries_phone.csv")]
    text += inserts("ULKE", ["ULKE", "TEL_KOD"], countries)
    write(out_dir, "QDolu4", text)
    write(out_dir, "QDolu5", "DELETE FROM SEHIR\n" + inserts("SEHIR", ["SEHIR", "ALANKODU", "PLAKA"], sehir))

    districts = [(int(d["plate_code"]), d["name"]) for d in read_csv(data_dir, "districts.csv")]
    text = "DELETE FROM ILCE\ngo\n"
    size = -(-len(districts) // 7)
    for start in range(0, len(districts), size):
        text += inserts("ILCE", ["ILCE_KOD", "ILCE_ADI"], districts[start:start + size]) + "go\n"
    write(out_dir, "QDolu6", text)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    if sys.argv[1] == "--tables":
        if len(sys.argv) != 3:
            sys.exit(__doc__)
        table_scripts(sys.argv[2])
        return
    out_dir = sys.argv[2] if len(sys.argv) == 3 else os.path.dirname(os.path.abspath(__file__))
    table_scripts(out_dir)
    data_scripts(sys.argv[1], out_dir)


if __name__ == "__main__":
    main()
