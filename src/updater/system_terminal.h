#pragma once
// The installation's operating system: the platform layer's processes,
// run-once entry, log-off and folders.
#include "updater/terminal_system.h"

namespace navirko::updater {

class SystemTerminal : public TerminalSystem {
public:
    void ProgramKapat(const QString &windowClass) override;
    void startProgram(const QString &program, const QStringList &arguments) override;
    void registerRunOnce(const QString &name, const QString &script) override;
    void logOff() override;
    QString tempFolder() override;
    QString executableSuffix() override;
};

} // namespace navirko::updater
