#!/usr/bin/env python3
"""Writes the regular scripts of the 7.x update steps.

usage: generate_scripts_7x.py [OUT_DIR]

QCLog.sql: each logged table T gets CLOG_T with the log columns and T's
columns as the company creation scripts define them (company/company_tables.py),
all nullable, and two triggers that copy the old rows of an UPDATE or DELETE
of T into CLOG_T.
QInsertUpdateDate.sql (one batch) and QLogUserDate.sql (GO batches): the
insert and update date and user columns of the stamped tables.
QSaseDesen2.sql: SASE2MOD and SASE2YIL recreated with the creation rows.
Query2016.sql: source/Query2016.sql.in, then the warehouse movement triggers
as the 5.5 step makes them (steps/TRG_DEPOHRK_*.sql), dropped and created again.
OUT_DIR defaults to this script's folder.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "company"))
import company_rows as rows  # noqa: E402
import company_tables as tables  # noqa: E402
from generate_company_scripts import create_table, inserts, parse  # noqa: E402

LOGGED = ("ALISAYR ALSIPDET BANKHRKA CARIHRK FISTKAYR ISEAYRIN SATISAYR STOK "
          "AALIS ALIS ALSIPMAS ARAC ASATIS BANKHRK CARI CSBORAYR CSBORDRO CSKART DEPOHRK FISAYR "
          "FISTK ISCILIK ISEMRI KASAHRKT MODEL SATIS SERFAT SERFATDT VERSIPDE VERSIPMA").split()

# Columns that later update steps drop or rename: a trigger naming them
# could not be created once they are gone.
LEAVING = {
    "STOK": {"MIKTAR", "SAYIM_MIK", "D_BAS_SRK_MIK", "D_BAS_STK_TUT", "D_BAS_STK_DOLAR", "DEPO_KODU"},
    "ARAC": {"KASKO_TRH", "KENDI_ARACIM", "KIRA_SAAT_FYT", "KIRA_GUN_FYT", "KIRA_HAFTA_FYT", "KIRA_AY_FYT",
             "KIRA_YIL_FYT", "GEC_SAAT_FYT", "GEC_GUN_FYT", "GEC_HAFTA_FYT", "GEC_AY_FYT"},
}

# Tables whose rows carry who inserted and last updated them, and when.
STAMPED = ("AALIS ALIS ALSIPMAS ARAC ASATIS BANKHRK CARI CARIHRK CSBORDRO FISTK ISEMRI KASAHRKT MODEL "
           "SATIS SERFAT STOK VERSIPMA").split()
STAMP_COLUMNS = (("INS_DATE", "[datetime]", "getdate()"), ("INS_USER", "[varchar] (45)", "suser_sname()"),
                 ("UPD_DATE", "[datetime]", None), ("UPD_USER", "[varchar] (45)", None))

# What the objects file checks of the triggers' work.
CHANGE_LOG_CASES = """\
# an updated and a deleted row land in their log tables with the values they had
BEFORE INSERT INTO STOK (STOK_KOD_NO, STOK_ADI_TR, KAYNAK) VALUES ('CL-1', 'ESKI AD', 'D')
BEFORE INSERT INTO CARIHRK (FIS_NO, SIRA_NO, CARI_KOD, ACIKLAMA, BORC) VALUES (9101, 1, 'C1', 'ILK', 5)
AFTER UPDATE STOK SET STOK_ADI_TR = 'YENI AD' WHERE STOK_KOD_NO = 'CL-1'
AFTER DELETE FROM CARIHRK WHERE FIS_NO = 9101
CHECK 1 CLOG_STOK WHERE STOK_KOD_NO = 'CL-1' AND STOK_ADI_TR = 'ESKI AD' AND LOG_TIP = 'U' AND LOG_DATE IS NOT NULL AND LOG_HOST = HOST_NAME()
CHECK 0 CLOG_STOK WHERE STOK_ADI_TR = 'YENI AD'
CHECK 1 CLOG_CARIHRK WHERE FIS_NO = 9101 AND ACIKLAMA = 'ILK' AND BORC = 5 AND LOG_TIP = 'D'
"""

LOG_COLUMNS = ("\t[CLOG_ID] [int] IDENTITY (1, 1) NOT NULL ,\n"
               "\t[LOG_TIP] [char] (1) NOT NULL ,\n"
               "\t[LOG_DATE] [datetime] NOT NULL CONSTRAINT [DF_{t}_LOG_DATE] DEFAULT (getdate()) ,\n"
               "\t[LOG_USER] [varchar] (45) NULL ,\n"
               "\t[LOG_HOST] [varchar] (45) NULL ,\n")


def company_tables():
    blocks = (tables.QMUHDOSYA, tables.QOTODOSYA1, tables.QOTODOSYA2, tables.QOTODOSYA3, tables.QOTODOSYA4)
    return {name: columns for block in blocks for name, columns in parse(block)}


def log_table(name, columns):
    t = "CLOG_" + name
    body = LOG_COLUMNS.format(t=t) + "".join("\t[%s] %s NULL ,\n" % (c.name, c.type) for c in columns)
    body += "\tCONSTRAINT [PK_%s] PRIMARY KEY CLUSTERED ([CLOG_ID])\n" % t
    return ("if not exists (select * from sysobjects where id = object_id(N'[dbo].[%s]') "
            "and OBJECTPROPERTY(id, N'IsUserTable') = 1)\n"
            "CREATE TABLE [dbo].[%s] (\n%s) ON [PRIMARY]\nGO\n\n" % (t, t, body))


def trigger(name, columns, event):
    trg = "TRG_%s_%s_CLOG" % (name, event)
    cols = ", ".join(c.name for c in columns)
    return ("if exists (select * from sysobjects where id = object_id(N'[dbo].[%s]') "
            "and OBJECTPROPERTY(id, N'IsTrigger') = 1)\n"
            "drop trigger [dbo].[%s]\nGO\n\n"
            "CREATE TRIGGER [%s] ON [dbo].[%s] FOR %s AS\n"
            "SET NOCOUNT ON\n"
            "INSERT INTO CLOG_%s (LOG_TIP, LOG_USER, LOG_HOST, %s)\n"
            "SELECT '%s', SUSER_SNAME(), HOST_NAME(), %s FROM deleted\n"
            "GO\n\n" % (trg, trg, trg, name, event, name, cols, event[0], cols))


def change_log():
    assert len(set(LOGGED)) == 30
    known = company_tables()
    text = ""
    for name in LOGGED:
        columns = [c for c in known[name] if c.name not in LEAVING.get(name, ())]
        # deleted holds no text or image values in an AFTER trigger
        assert all(c.type not in ("[text]", "[image]") for c in columns), name
        text += log_table(name, columns) + trigger(name, columns, "UPDATE") + trigger(name, columns, "DELETE")
    # a blank line after the last GO would be a batch of its own
    return text.rstrip("\n") + "\n"


def stamp_columns(separator):
    statements = []
    for table in STAMPED:
        for column, type_, default in STAMP_COLUMNS:
            constraint = " CONSTRAINT [DF_%s_%s] DEFAULT (%s)" % (table, column, default) if default else ""
            statements.append(
                "if exists (select * from sysobjects where id = object_id(N'[dbo].[%s]') "
                "and OBJECTPROPERTY(id, N'IsUserTable') = 1)\n"
                "  and not exists (select * from syscolumns where id = object_id(N'[dbo].[%s]') and name = '%s')\n"
                "  ALTER TABLE [dbo].[%s] ADD [%s] %s NULL%s\n" % (table, table, column, table, column, type_, constraint))
    return separator.join(statements)


def sase_patterns():
    text = ""
    for name, columns in parse(tables.QUERY21):
        text += ("if exists (select * from sysobjects where id = object_id(N'[dbo].[%s]') "
                 "and OBJECTPROPERTY(id, N'IsUserTable') = 1)\n"
                 "drop table [dbo].[%s]\nGO\n\n%sGO\n\n" % (name, name, create_table(name, columns)))
    text += inserts("SASE2MOD", ["SASE_KALIP", "ARC_MODEL_KODU", "KASA_TIP", "MOTOR"], rows.SASE2MOD)
    text += inserts("SASE2YIL", ["KARAKTER", "MODEL_YILI"], rows.SASE2YIL)
    return text + "GO\n"


def read(*path):
    with open(os.path.join(HERE, *path), encoding="utf-8") as f:
        return f.read()


def movement_triggers():
    text = read("source", "Query2016.sql.in")
    for name in ("TRG_DEPOHRK_INSERT", "TRG_DEPOHRK_DELETE"):
        text += ("if exists (select * from sysobjects where id = object_id(N'[dbo].[%s]') "
                 "and OBJECTPROPERTY(id, N'IsTrigger') = 1)\ndrop trigger [dbo].[%s]\nGO\n\n%sGO\n\n"
                 % (name, name, read("steps", name + ".sql")))
    return text.rstrip("\n") + "\n"


def write(out_dir, name, text):
    with open(os.path.join(out_dir, name + ".sql"), "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def change_log_objects():
    lines = ["RUN runner"]
    for name in LOGGED:
        lines += ["U CLOG_" + name, "TR TRG_%s_UPDATE_CLOG" % name, "TR TRG_%s_DELETE_CLOG" % name]
    lines += ["COUNT U=%d TR=%d" % (len(LOGGED), 2 * len(LOGGED))]
    return "\n".join(lines) + "\n"


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else HERE
    os.makedirs(os.path.join(out_dir, "objects"), exist_ok=True)
    write(out_dir, "QCLog", change_log())
    with open(os.path.join(out_dir, "objects", "QCLog.txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write(change_log_objects() + CHANGE_LOG_CASES)
    write(out_dir, "QInsertUpdateDate", stamp_columns(""))
    write(out_dir, "QLogUserDate", stamp_columns("GO\n") + "GO\n")
    write(out_dir, "QSaseDesen2", sase_patterns())
    write(out_dir, "Query2016", movement_triggers())


if __name__ == "__main__":
    main()
