#pragma once
// Installation on this computer from the main computer's module tables:
// archives into TEMP, running modules closed, each archive tested and
// extracted by the archive tool, versions recorded, and the updater itself
// replaced at the next logon.
#include <QString>

#include <functional>

namespace navirko {
class Prompter;
}

namespace navirko::updater {

class ModuleTables;
class TerminalSystem;

class TerminalInstaller {
public:
    struct Feedback {
        std::function<void(const QString &)> trace;  // one-line trace of the current step
        std::function<void(const QString &)> status;  // status line; empty text hides it
    };

    TerminalInstaller(ModuleTables &tables, TerminalSystem &system, Prompter &prompter, Feedback feedback = {});

    // The work folder: program folder + "/TEMP/", created when missing.
    static QString WorkFolder();

    // What the archive tool's runs need: the tool written out beside the
    // program when missing, and the work folder, which is returned. Throws
    // std::runtime_error naming what cannot be made.
    static QString SiteHazirla(TerminalSystem &system);

    // Deletes folder + module + ".tmp" if it exists, read-only or not.
    static void DosyaSil(const QString &folder, const QString &module);

    // Writes the module's archive from its table into folder + module + ".tmp".
    void TempeYukle(const QString &folder, const QString &module);

    // SiteHazirla; then every module's old work file deleted and the flagged
    // ones written anew.
    void TempeHazirla();

    // Tests ("t") or extracts ("x") the module's work file with the archive tool.
    bool RunUnrar(const QString &module, const QString &targetFolder, const QString &command);

    // The installation of the flagged modules. runMark is the main window's
    // RunMark (0: from the main computer). True when every flagged module was
    // installed and recorded. Throws when a module's version cannot be read
    // or the running modules cannot be looked up.
    bool Guncelle(int runMark);

private:
    void trace(const QString &text) const;
    void status(const QString &text) const;
    void log(const QString &text) const;
    bool runUnrarSteps(const QString &module, const QString &targetFolder, const QString &command);
    bool installSelf(const QString &targetFolder);

    ModuleTables &m_tables;
    TerminalSystem &m_system;
    Prompter &m_prompter;
    Feedback m_feedback;
};

// The result window's list for the flagged modules of the module set.
QStringList SonucListesi();

} // namespace navirko::updater
