// The workstation installation's steps on the updater's services.
#include "updater/workstation_installation.h"

#include "updater/module_check.h"
#include "updater/module_tables.h"
#include "updater/updater_services.h"

#include <stdexcept>

namespace navirko::updater {

WorkstationInstallation::WorkstationInstallation(UpdaterServices &services) : m_services(services) {}

WorkstationInstallation::~WorkstationInstallation() = default;

bool WorkstationInstallation::open()
{
    m_tables = m_services.openLocalTables();
    if (!m_tables)
        return false;
    m_anyNewer = ModulleriKontrolEt(*m_tables);
    return true;
}

TerminalInstaller WorkstationInstallation::installer(const TerminalInstaller::Feedback &feedback)
{
    if (!m_tables)
        throw std::logic_error("the main computer's module tables are not open");
    return TerminalInstaller(*m_tables, m_services.system, m_services.prompter, feedback);
}

void WorkstationInstallation::prepare(const TerminalInstaller::Feedback &feedback)
{
    installer(feedback).TempeHazirla();
}

bool WorkstationInstallation::install(int runMark, const TerminalInstaller::Feedback &feedback)
{
    return installer(feedback).Guncelle(runMark);
}

} // namespace navirko::updater
