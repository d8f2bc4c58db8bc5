#pragma once
// The updater's module set: module names, descriptions, main-window classes,
// connection defaults and the per-module working arrays of one run.
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <vector>

namespace navirko::updater {

struct ModuleSetData {
    QString EditionKey;
    int ModuleCount = 0;
    QStringList Modules;
    QStringList ModuleDescriptions;
    QStringList WindowClasses;       // slot 0 (the updater itself) is empty
    QString CompanySelectionClass;   // a module's company selection window
    QString PasswordDialogClass;     // a module's password window
    QString SettingsFileName;
    QString RegistryDatabase;
    QString SqlUser;
    QString SqlPassword;
    QString UpdateBaseUrl;
    QString DetailsUrl;

    // Working arrays of one run, ModuleCount entries each.
    std::vector<bool> UpdateFlags;
    QStringList InstalledVersions;
    QStringList ServerVersions;
    QStringList WebVersions;
    std::vector<QDateTime> WebDates;
    QStringList WebSha256;           // expected archive hash (lower-case hex), empty when not listed

    // Index of the module named name (letter case ignored), or -1.
    int indexOf(const QString &name) const;
};

// The process-wide module set.
ModuleSetData &ModuleSet();

// Fills ModuleSet() for key ("OEM" is the only set) and sizes the working
// arrays. The update server is NAVIRKO_UPDATE_SERVER when set. Throws
// std::invalid_argument for any other key.
void InitModuleSet(const QString &key);

// Points UpdateBaseUrl and DetailsUrl at server ("https://host[:port]"); the
// folder path stays.
void SetUpdateServer(const QString &server);

} // namespace navirko::updater
