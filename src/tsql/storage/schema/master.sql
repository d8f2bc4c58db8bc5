-- Server-level tables kept in master only.
CREATE TABLE IF NOT EXISTS nv_server (
    name TEXT PRIMARY KEY,
    value TEXT
);

CREATE TABLE IF NOT EXISTS nv_databases (
    dbid INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    key TEXT NOT NULL UNIQUE,
    crdate TEXT NOT NULL,
    filename TEXT NOT NULL,
    cmptlevel INTEGER NOT NULL,
    collation TEXT NOT NULL,
    owner TEXT NOT NULL DEFAULT 'sa',
    options TEXT NOT NULL DEFAULT ''
);

-- password: salted PBKDF2 digest 'pbkdf2-sha256$iterations$salt$hash' (hex),
-- empty text for an empty password is still hashed.
CREATE TABLE IF NOT EXISTS nv_logins (
    name TEXT NOT NULL,
    key TEXT NOT NULL PRIMARY KEY,
    password TEXT NOT NULL,
    dbname TEXT NOT NULL DEFAULT 'master',
    language TEXT NOT NULL DEFAULT 'us_english',
    createdate TEXT NOT NULL,
    sysadmin INTEGER NOT NULL DEFAULT 0,
    securityadmin INTEGER NOT NULL DEFAULT 0,
    serveradmin INTEGER NOT NULL DEFAULT 0,
    setupadmin INTEGER NOT NULL DEFAULT 0,
    processadmin INTEGER NOT NULL DEFAULT 0,
    diskadmin INTEGER NOT NULL DEFAULT 0,
    dbcreator INTEGER NOT NULL DEFAULT 0,
    bulkadmin INTEGER NOT NULL DEFAULT 0
);
