#pragma once
// Operating system of the installation tests: records what the installation
// asks for; the temporary folder is the test's own.
#include "updater/terminal_system.h"

#include <QStringList>

#include <utility>
#include <vector>

namespace navirko::updater {

class FakeTerminalSystem : public TerminalSystem {
public:
    explicit FakeTerminalSystem(QString temp = {}) : temp(std::move(temp)) {}

    void ProgramKapat(const QString &windowClass) override { closedClasses.append(windowClass); }
    void startProgram(const QString &program, const QStringList &arguments) override
    {
        started.emplace_back(program, arguments);
    }
    void registerRunOnce(const QString &name, const QString &script) override { runOnce.emplace_back(name, script); }
    void logOff() override { ++logOffs; }
    QString tempFolder() override { return temp; }
    QString executableSuffix() override { return {}; }

    QString temp;
    QStringList closedClasses;
    std::vector<std::pair<QString, QStringList>> started;
    std::vector<std::pair<QString, QString>> runOnce;
    int logOffs = 0;
};

} // namespace navirko::updater
