#pragma once
// The installation on this machine from the main computer's module tables,
// written once for the windows (module window, result window) and the
// command line: the comparison, the archives into the work folder with the
// archive tool written out, and the installation of the flagged modules.
#include "updater/terminal_install.h"

#include <memory>

namespace navirko::updater {

class ModuleTables;
struct UpdaterServices;

class WorkstationInstallation {
public:
    explicit WorkstationInstallation(UpdaterServices &services);
    ~WorkstationInstallation();
    WorkstationInstallation(const WorkstationInstallation &) = delete;
    WorkstationInstallation &operator=(const WorkstationInstallation &) = delete;

    // Connects to the main computer's module tables and flags the modules
    // newer there than on this machine. False when the tables cannot be
    // opened (the program ends).
    bool open();

    // A module is newer on the main computer (after open()).
    bool anyNewer() const { return m_anyNewer; }

    // The flagged modules' archives into the work folder, the archive tool
    // written out beside the program when missing. Throws std::runtime_error
    // naming what cannot be made.
    void prepare(const TerminalInstaller::Feedback &feedback = {});

    // The installation of the prepared modules (TerminalInstaller::Guncelle):
    // true when each was installed and recorded. Throws as Guncelle.
    bool install(int runMark, const TerminalInstaller::Feedback &feedback = {});

private:
    TerminalInstaller installer(const TerminalInstaller::Feedback &feedback);

    UpdaterServices &m_services;
    std::unique_ptr<ModuleTables> m_tables;
    bool m_anyNewer = false;
};

} // namespace navirko::updater
