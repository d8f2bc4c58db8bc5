#pragma once
// A program folder of the updater in a temporary folder, with the module set,
// a scripted prompter and an observed process control.
#include "fake_module_tables.h"
#include "fake_terminal_system.h"
#include "support/fake_process_control.h"
#include "support/fake_prompter.h"
#include "support/qt_print.h"
#include "updater/updater_services.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include <memory>

namespace navirko::updater {

class UpdaterFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QString path(const QString &name) const { return folder.path() + QLatin1Char('/') + name; }
    void writeFile(const QString &name, const QByteArray &bytes) const;
    QByteArray readFile(const QString &name) const;

    // Navirko.ini with the given lines below [SERVER].
    void writeIni(const QStringList &lines) const;
    QString iniValue(const QString &key) const;

    // Copies the built archive tool into the program folder.
    void installUnrar() const;

    // A store-only RAR archive with entries NAME=content (written once per build tree).
    QByteArray storeRar(const QList<QPair<QString, QByteArray>> &entries) const;

    // Module tables holding module with version and an archive of the entries.
    void putModule(const QString &module, const QString &version, const QByteArray &archive);

    UpdaterServices &services() { return *m_services; }

    QTemporaryDir folder;
    QTemporaryDir temp;
    FakePrompter prompter;
    FakeProcessControl processControl;
    FakeModuleTables tables;
    std::unique_ptr<FakeTerminalSystem> system;

private:
    std::unique_ptr<UpdaterServices> m_services;
};

// The texts of the recorded messages.
QStringList MessageTexts(const FakePrompter &prompter);

} // namespace navirko::updater
