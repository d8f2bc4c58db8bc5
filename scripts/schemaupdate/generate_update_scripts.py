#!/usr/bin/env python3
"""Writes the runner scripts of the update whose content is regular, and
the list of objects each must leave (objects/<script>.txt).

usage: generate_update_scripts.py [OUT_DIR]

A script is its tables (source/update_tables.py), each created when
missing, then their extra indexes when missing, their fixed rows when
missing, then the procedures, views, functions and triggers of
source/<script>.sql, each dropped when present and created again; a batch
there that creates none of these is taken as it is. Batches are separated by
GO lines; a batch ":include NAME" stands for source/NAME.sql. OUT_DIR
defaults to this script's folder.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "company"))
sys.path.insert(0, os.path.join(HERE, "source"))

import generate_company_scripts as company  # noqa: E402
import update_tables as tables  # noqa: E402

# Script -> (table block, whether GUNCEL comes first, the counts it must make).
SCRIPTS = {
    "QProcZZ": (tables.QPROCZZ, True, "U=50 P=22 V=1 FN=1 TR=9"),
    "QProcNewZZ": (tables.QPROCNEWZZ, False, "U=14 P=10 V=4 FN=2"),
    "QProcBreko": (tables.QPROCBREKO, True, "U=13 P=3 FN=1 TR=10"),
    "QProcNewBreko": (tables.QPROCNEWBREKO, False, "U=5 P=2 TR=4"),
    "QProcTarven": (tables.QPROCTARVEN, False, "U=7 P=3"),
    "QProcOEM": (tables.QPROCOEM, True, "U=23 P=2"),
    "QProcOEM1": (tables.QPROCOEM1, False, "U=2 TR=2"),
    "QProcOEM2": (tables.QPROCOEM2, False, "U=1 TR=2"),
    "QMuhscript": (tables.QMUHSCRIPT, False, "U=2 P=2"),
    "QIkiEl": (tables.QIKIEL, False, "U=28"),
    "QIkiElSP": ("", False, "P=9 TR=6"),
    "QEFatura_VP": ("", False, "V=9 P=13 FN=1"),
}

HEADER = "-- Written by generate_update_scripts.py from source/; change it there.\n"

# Further lines of a script's object list: GUNCEL markers, added columns.
OBJECT_LINES = {
    "QEFatura_VP": ["NEEDS QEFatura_Tables",
                    "# the VAT withholding share; numbers of a series by year; an invoice of a buyer that is no",
                    "# registered user takes the archive series",
                    "CHECK 1 EF_PARAMS WHERE dbo.FN_GET_KDVTEVORAN('9/10') = 0.9",
                    "BEFORE INSERT INTO CARI (CARI_KOD, FIRMA_ADI, VERGI_NO) VALUES ('EF-1', 'ALICI', '1234567890')",
                    "BEFORE INSERT INTO SATIS (SATIS_NO, TARIH, CARI_KOD, NET_TUTAR, KDV_TUTARI) VALUES (9301, '20240302', 'EF-1', 118, 18)",
                    "AFTER DECLARE @n varchar(16) EXEC SP_EF_NEW_NO 'EFT', '20240301', @n OUTPUT EXEC SP_EF_NEW_NO 'EFT', '20240301', @n OUTPUT",
                    "AFTER EXEC SP_EF_GIDEN_EKLE 'ETTN-9301', 'S', 9301, 'SATIS', 'TEST'",
                    "AFTER EXEC SP_EF_GIDEN_DURUM 'ETTN-9301', 2, 'KABUL', 'TEST'",
                    "CHECK 1 EF_SERI WHERE SERI = 'EFT' AND YIL = 2024 AND SON_NO = 2",
                    "CHECK 1 SATIS WHERE SATIS_NO = 9301 AND FATURA_NO = 'EAR2024000000001'",
                    "CHECK 1 V_EF_GIDEN WHERE ETTN = 'ETTN-9301' AND DURUM = 2 AND SENARYO = 'EARSIVFATURA' AND YANIT_TRH IS NOT NULL",
                    "CHECK 2 EF_LOG WHERE ETTN = 'ETTN-9301'"],
    "QIkiElSP": ["NEEDS QIkiEl",
                 "# a purchase puts the vehicle in stock, a sale takes it out; each is a movement,",
                 "# an expense that adds to the cost goes into the purchase",
                 "BEFORE INSERT INTO IKI_ARAC (ARAC_ID, PLAKA, DURUM) VALUES (9401, '34 IKI 01', 'P')",
                 "BEFORE INSERT INTO IKI_MASRAFTIP (MASRAF_TIP, ADI, MALIYETE_EKLE) VALUES ('BAKIM', 'Bakım', 'E')",
                 "BEFORE INSERT INTO IKI_MASRAFTIP (MASRAF_TIP, ADI, MALIYETE_EKLE) VALUES ('KOMISYON', 'Komisyon', 'H')",
                 "AFTER INSERT INTO IKI_AALIS (ALIS_ID, ARAC_ID, TARIH, ALIS_FYT) VALUES (9401, 9401, '20240105', 100000)",
                 "AFTER INSERT INTO IKI_MASRAF (MASRAF_ID, ARAC_ID, MASRAF_TIP, TUTAR) VALUES (9401, 9401, 'BAKIM', 2500)",
                 "AFTER INSERT INTO IKI_MASRAF (MASRAF_ID, ARAC_ID, MASRAF_TIP, TUTAR) VALUES (9402, 9401, 'KOMISYON', 700)",
                 "AFTER INSERT INTO IKI_SATIS (SATIS_ID, ARAC_ID, TARIH, SATIS_FYT) VALUES (9401, 9401, '20240110', 110000)",
                 "AFTER DECLARE @n FLOAT EXEC SP_IKI_NEWNO 'SATIS', @n OUTPUT EXEC SP_IKI_NEWNO 'SATIS', @n OUTPUT",
                 "CHECK 1 IKI_ARAC WHERE ARAC_ID = 9401 AND DURUM = 'T' AND ALIS_ID = 9401 AND SATIS_ID = 9401",
                 "CHECK 1 IKI_AALIS WHERE ALIS_ID = 9401 AND MASRAF = 2500",
                 "CHECK 1 IKI_ARAC_HRK WHERE ARAC_ID = 9401 AND ACIKLAMA = 'Alış 9401' AND TARIH = '20240105'",
                 "CHECK 1 IKI_ARAC_HRK WHERE ARAC_ID = 9401 AND ACIKLAMA = 'Satış 9401' AND TARIH = '20240110'",
                 "CHECK 1 IKI_NEW_ARAC WHERE ID = 1 AND YENINO_SATIS = 3"],
    "QProcBreko": ["MARK 5"],
    "QMuhscript": ["COL HSPLAN.MUHGRUP1", "COL FIS.ONAYLI", "COL FISAYR.KDV_ORAN"],
}

KIND_CODES = {"PROCEDURE": "P", "VIEW": "V", "FUNCTION": "FN", "TRIGGER": "TR"}
DROP_TESTS = {
    "PROCEDURE": "OBJECTPROPERTY(id, N'IsProcedure') = 1",
    "VIEW": "OBJECTPROPERTY(id, N'IsView') = 1",
    "FUNCTION": "xtype in (N'FN', N'IF', N'TF')",
    "TRIGGER": "OBJECTPROPERTY(id, N'IsTrigger') = 1",
}
CREATE = re.compile(r"^\s*CREATE\s+(PROCEDURE|PROC|VIEW|FUNCTION|TRIGGER)\s+(?:\[?dbo\]?\.)?\[?(\w+)\]?",
                    re.IGNORECASE | re.MULTILINE)


def object_test(name, test):
    return "select * from dbo.sysobjects where id = object_id(N'[dbo].[%s]') and %s" % (name, test)


def default_sql(table, column):
    if column.default is None:
        return None
    value = column.default if column.default.endswith("()") else column.default_value()
    return "CONSTRAINT [DF_%s_%s] DEFAULT (%s)" % (table, column.name, value)


def table_batch(name, columns):
    if name == "GUNCEL":
        create = company.GUNCEL_TABLE
    else:
        lines = [c.definition(default_sql(name, c)) for c in columns]
        if name not in tables.NO_KEY:
            identity = [c.name for c in columns if c.identity]
            keys = identity or [c.name for c in columns if c.not_null]
            lines.append("CONSTRAINT [PK_%s] PRIMARY KEY CLUSTERED (%s)" % (name, ", ".join("[%s]" % k for k in keys)))
        lines += tables.CONSTRAINTS.get(name, [])
        create = "CREATE TABLE [dbo].[%s] (\n\t%s\n) ON [PRIMARY]\n" % (name, " ,\n\t".join(lines))
    return "if not exists (%s)\n%s" % (object_test(name, "OBJECTPROPERTY(id, N'IsUserTable') = 1"), create)


def index_batch(table, name, columns, unique):
    return ("if not exists (select * from dbo.sysindexes where name = N'%s' and id = object_id(N'[dbo].[%s]'))\n"
            "CREATE %sINDEX [%s] ON [dbo].[%s](%s) ON [PRIMARY]\n") % (
        name, table, "UNIQUE " if unique else "", name, table, ", ".join("[%s]" % c for c in columns))


def batches(text):
    result, current = [], []
    for line in text.splitlines():
        if line.strip().upper() == "GO":
            if current:
                result.append("\n".join(current) + "\n")
            current = []
        else:
            current.append(line)
    if current:
        result.append("\n".join(current) + "\n")
    return result


def read_source(name):
    path = os.path.join(HERE, "source", name + ".sql")
    if not os.path.exists(path):  # a script of tables only
        return ""
    with open(path, encoding="utf-8") as f:
        return f.read()


def programmable(name):
    """(kind, object name, batch) of source/<name>.sql, includes resolved;
    kind and name are None for a batch that creates no such object."""
    result = []
    for batch in batches(read_source(name)):
        include = re.fullmatch(r":include (\w+)\n", batch)
        if include:
            result += programmable(include.group(1))
            continue
        m = CREATE.search(batch)
        if m:
            kind = "PROCEDURE" if m.group(1).upper() == "PROC" else m.group(1).upper()
            result.append((kind, m.group(2), batch))
        else:
            result.append((None, None, batch))
    return result


def rows_batch(table):
    columns, keys, values = tables.ROWS[table]
    text = ""
    for row in values:
        named = dict(zip(columns, row))
        test = " AND ".join("%s = %s" % (k, company.sql_text(named[k])) for k in keys)
        text += "IF NOT EXISTS (SELECT * FROM %s WHERE %s)\n  INSERT INTO %s (%s) VALUES (%s)\n" % (
            table, test, table, ", ".join(columns), ", ".join(company.sql_text(v) for v in row))
    return text


def script_tables(name):
    block, guncel = SCRIPTS[name][:2]
    parsed = company.parse("\n".join(line for line in block.splitlines() if line.strip()))
    if guncel:
        parsed.insert(0, ("GUNCEL", []))
    names = [t for t, _ in parsed]
    assert len(names) == len(set(names)), names
    return parsed


def script_text(name):
    parsed = script_tables(name)
    parts = [table_batch(t, columns) for t, columns in parsed]
    parts += [index_batch(t, *index) for t, _ in parsed for index in tables.INDEXES.get(t, [])]
    parts += [rows_batch(t) for t, _ in parsed if t in tables.ROWS]
    for kind, obj, batch in programmable(name):
        if kind is None:
            parts.append(batch)
            continue
        parts.append("if exists (%s)\ndrop %s [dbo].[%s]\n" % (object_test(obj, DROP_TESTS[kind]), kind.lower(), obj))
        parts.append(batch)
    return HEADER + "GO\n".join(parts)


def objects_text(name):
    parsed = script_tables(name)
    lines = ["RUN runner"] + ["U " + t for t, _ in parsed]
    lines += ["IX %s.%s" % (t, index[0]) for t, _ in parsed for index in tables.INDEXES.get(t, [])]
    lines += ["ROWS %s %d" % (t, len(tables.ROWS[t][2])) for t, _ in parsed if t in tables.ROWS]
    lines += ["%s %s" % (KIND_CODES[kind], obj) for kind, obj, _ in programmable(name) if kind]
    lines += OBJECT_LINES.get(name, [])
    return "\n".join(lines + ["COUNT " + SCRIPTS[name][2]]) + "\n"


def main():
    if len(sys.argv) > 2:
        sys.exit(__doc__)
    out_dir = sys.argv[1] if len(sys.argv) == 2 else HERE
    os.makedirs(os.path.join(out_dir, "objects"), exist_ok=True)
    for name in SCRIPTS:
        for path, text in ((name + ".sql", script_text(name)), (os.path.join("objects", name + ".txt"), objects_text(name))):
            with open(os.path.join(out_dir, path), "w", encoding="utf-8", newline="\n") as f:
                f.write(text)


if __name__ == "__main__":
    main()
