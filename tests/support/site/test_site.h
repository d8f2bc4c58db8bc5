#pragma once
// Test sites made by the programs' own statements and programs, so that
// tests run on the registry and companies the suite really creates.
#include <QString>

namespace navirko::test {

// Copies the files under from into to, folders included.
bool CopyFolder(const QString &from, const QString &to);

// Creates the active edition's registry database with FIRMALAR on the
// embedded server of the site in folder, by the installer's statements and,
// as it does, past the error of the compatibility level a new server refuses.
void CreateRegistry(const QString &folder);

// The site made at build time by navirko install and company create --name
// FIRMA --year 2024 on a data folder emulating SQL Server serverVersion (16
// or 8, the versions tests/support/site builds); tests copy it, never change it.
QString CreatedSiteTemplate(int serverVersion = 16);

} // namespace navirko::test
