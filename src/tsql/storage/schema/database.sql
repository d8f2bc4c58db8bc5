-- Catalogue tables of one database file. Names are matched through `key`,
-- the name folded for case-insensitive lookup.
CREATE TABLE IF NOT EXISTS nv_objects (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    key TEXT NOT NULL,
    xtype TEXT NOT NULL,
    parent_obj INTEGER NOT NULL DEFAULT 0,
    crdate TEXT NOT NULL,
    uid INTEGER NOT NULL DEFAULT 1,
    module TEXT
);
CREATE UNIQUE INDEX IF NOT EXISTS nv_objects_key ON nv_objects (key);
CREATE INDEX IF NOT EXISTS nv_objects_parent ON nv_objects (parent_obj);

CREATE TABLE IF NOT EXISTS nv_columns (
    id INTEGER NOT NULL,
    colid INTEGER NOT NULL,
    name TEXT NOT NULL,
    key TEXT NOT NULL,
    typespec TEXT NOT NULL,
    xtype INTEGER NOT NULL,
    length INTEGER NOT NULL,
    prec INTEGER,
    scale INTEGER,
    isnullable INTEGER NOT NULL DEFAULT 1,
    collation TEXT,
    is_identity INTEGER NOT NULL DEFAULT 0,
    ident_seed INTEGER,
    ident_incr INTEGER,
    ident_current INTEGER,
    default_id INTEGER NOT NULL DEFAULT 0,
    default_text TEXT,
    PRIMARY KEY (id, colid)
) WITHOUT ROWID;
CREATE UNIQUE INDEX IF NOT EXISTS nv_columns_key ON nv_columns (id, key);

-- kind: 'PK' primary key, 'UQ' unique constraint, 'IX' index.
-- keys: colids in key order, comma separated.
CREATE TABLE IF NOT EXISTS nv_indexes (
    id INTEGER NOT NULL,
    indid INTEGER NOT NULL,
    name TEXT NOT NULL,
    key TEXT NOT NULL,
    kind TEXT NOT NULL,
    is_unique INTEGER NOT NULL,
    clustered INTEGER NOT NULL DEFAULT 0,
    constraint_id INTEGER NOT NULL DEFAULT 0,
    keys TEXT NOT NULL,
    PRIMARY KEY (id, indid)
) WITHOUT ROWID;

-- A value that changes with every change of the catalogue rows above, by any
-- connection: sessions keep what they read of the catalogue while it stays
-- the same. random() rather than a counter, so a rolled-back change cannot
-- bring back a value a session has already seen with other rows.
-- ident_current is not catalogue data a session keeps.
CREATE TABLE IF NOT EXISTS nv_catalog_stamp (stamp INTEGER NOT NULL);
INSERT INTO nv_catalog_stamp (stamp) SELECT random() WHERE NOT EXISTS (SELECT 1 FROM nv_catalog_stamp);
CREATE TRIGGER IF NOT EXISTS nv_objects_inserted AFTER INSERT ON nv_objects
BEGIN UPDATE nv_catalog_stamp SET stamp = random(); END;
CREATE TRIGGER IF NOT EXISTS nv_objects_updated AFTER UPDATE ON nv_objects
BEGIN UPDATE nv_catalog_stamp SET stamp = random(); END;
CREATE TRIGGER IF NOT EXISTS nv_objects_deleted AFTER DELETE ON nv_objects
BEGIN UPDATE nv_catalog_stamp SET stamp = random(); END;
CREATE TRIGGER IF NOT EXISTS nv_columns_inserted AFTER INSERT ON nv_columns
BEGIN UPDATE nv_catalog_stamp SET stamp = random(); END;
CREATE TRIGGER IF NOT EXISTS nv_columns_updated AFTER UPDATE OF id, colid, name, key, typespec, xtype, length, prec,
    scale, isnullable, collation, is_identity, ident_seed, ident_incr, default_id, default_text ON nv_columns
BEGIN UPDATE nv_catalog_stamp SET stamp = random(); END;
CREATE TRIGGER IF NOT EXISTS nv_columns_deleted AFTER DELETE ON nv_columns
BEGIN UPDATE nv_catalog_stamp SET stamp = random(); END;
CREATE TRIGGER IF NOT EXISTS nv_indexes_inserted AFTER INSERT ON nv_indexes
BEGIN UPDATE nv_catalog_stamp SET stamp = random(); END;
CREATE TRIGGER IF NOT EXISTS nv_indexes_updated AFTER UPDATE ON nv_indexes
BEGIN UPDATE nv_catalog_stamp SET stamp = random(); END;
CREATE TRIGGER IF NOT EXISTS nv_indexes_deleted AFTER DELETE ON nv_indexes
BEGIN UPDATE nv_catalog_stamp SET stamp = random(); END;

-- CHECK ('C') and FOREIGN KEY ('F') constraints, enforced by SQLite triggers
-- named nv_c<id>_*, and the state of triggers ('TR': only disabled is used).
-- colid: the column of a column-level one, else 0.
-- definition: a check's condition as SQL Server stores it; referenced: the
-- table a foreign key points to; actions 0 NO ACTION, 1 CASCADE, 2 SET NULL,
-- 3 SET DEFAULT. disabled: NOCHECK; untrusted: enabled without checking the rows.
CREATE TABLE IF NOT EXISTS nv_constraints (
    id INTEGER PRIMARY KEY,
    parent INTEGER NOT NULL,
    kind TEXT NOT NULL,
    colid INTEGER NOT NULL DEFAULT 0,
    definition TEXT,
    referenced INTEGER NOT NULL DEFAULT 0,
    delete_action INTEGER NOT NULL DEFAULT 0,
    update_action INTEGER NOT NULL DEFAULT 0,
    disabled INTEGER NOT NULL DEFAULT 0,
    untrusted INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS nv_constraints_parent ON nv_constraints (parent);
CREATE INDEX IF NOT EXISTS nv_constraints_referenced ON nv_constraints (referenced);
CREATE TRIGGER IF NOT EXISTS nv_objects_deleted_constraint AFTER DELETE ON nv_objects
BEGIN DELETE FROM nv_constraints WHERE id = OLD.id; DELETE FROM nv_constraint_columns WHERE id = OLD.id; END;

-- Columns of a constraint: a foreign key's column pairs in key order, or the
-- columns a check reads (rcolid 0).
CREATE TABLE IF NOT EXISTS nv_constraint_columns (
    id INTEGER NOT NULL,
    keyno INTEGER NOT NULL,
    colid INTEGER NOT NULL,
    rcolid INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (id, keyno)
) WITHOUT ROWID;

-- The key columns of every index, one row each: keyno from 1, colid positive.
CREATE VIEW IF NOT EXISTS nv_index_keys AS
WITH RECURSIVE k(id, indid, keyno, key, rest) AS (
    SELECT id, indid, 1, substr(keys, 1, instr(keys || ',', ',') - 1), substr(keys || ',', instr(keys || ',', ',') + 1)
    FROM nv_indexes WHERE keys <> ''
    UNION ALL
    SELECT id, indid, keyno + 1, substr(rest, 1, instr(rest, ',') - 1), substr(rest, instr(rest, ',') + 1)
    FROM k WHERE rest <> '')
SELECT id, indid, keyno, abs(CAST(key AS INTEGER)) AS colid, CAST(key AS INTEGER) < 0 AS descending FROM k;
