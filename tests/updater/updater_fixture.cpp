// Program folder fixture of the updater tests.
#include "updater_fixture.h"

#include "foundation/app_context.h"
#include "foundation/codepage1254.h"
#include "foundation/settings_file.h"
#include "updater/module_set.h"
#include "updater/version_record.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace navirko::updater {

void UpdaterFixture::SetUp()
{
    ASSERT_TRUE(folder.isValid() && temp.isValid());
    SetProgramFolder(folder.path());
    SetCommandLineArguments({});
    InitModuleSet(QStringLiteral("OEM"));
    system = std::make_unique<FakeTerminalSystem>(temp.path());
    m_services.reset(new UpdaterServices{prompter, *system, [this](const QString &) {
                                             return std::unique_ptr<ModuleTables>(
                                                 new ForwardingTables(tables));
                                         }});
}

void UpdaterFixture::TearDown()
{
    ResetAppContext();
}

void UpdaterFixture::writeFile(const QString &name, const QByteArray &bytes) const
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path(name)).absolutePath()));
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray UpdaterFixture::readFile(const QString &name) const
{
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void UpdaterFixture::writeIni(const QStringList &lines) const
{
    writeFile(QStringLiteral("Navirko.ini"), ToCodePage1254("[SERVER]\r\n" + lines.join(QStringLiteral("\r\n")) + "\r\n"));
}

QString UpdaterFixture::iniValue(const QString &key) const
{
    return SettingsFile(SettingsFilePath()).readString(QStringLiteral("SERVER"), key, QStringLiteral("<missing>"));
}

void UpdaterFixture::installUnrar() const
{
    const QString tool = QStringLiteral(NAVIRKO_BINARY_DIR "/bin/unrar");
    ASSERT_TRUE(QFile::exists(tool)) << "build the unrar target";
    ASSERT_TRUE(QFile::copy(tool, path(QStringLiteral("unrar"))));
}

QByteArray UpdaterFixture::storeRar(const QList<QPair<QString, QByteArray>> &entries) const
{
    QStringList arguments = {QStringLiteral(NAVIRKO_SOURCE_DIR "/tests/tools/make_store_rar.py"),
                             temp.path() + QStringLiteral("/made.rar")};
    int n = 0;
    for (const auto &[name, content] : entries) {
        const QString source = temp.path() + QStringLiteral("/entry%1").arg(n++);
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            ADD_FAILURE() << "cannot write " << source.toStdString();
        file.close();
        arguments.append(name + QLatin1Char('=') + source);
    }
    QProcess writer;
    writer.start(QStringLiteral("python3"), arguments);
    EXPECT_TRUE(writer.waitForFinished(-1) && writer.exitCode() == 0) << writer.readAllStandardError().toStdString();
    QFile archive(temp.path() + QStringLiteral("/made.rar"));
    return archive.open(QIODevice::ReadOnly) ? archive.readAll() : QByteArray();
}

void UpdaterFixture::putModule(const QString &module, const QString &version, const QByteArray &archive)
{
    tables.rows[module] = {version, QDateTime(), archive};
}

QStringList MessageTexts(const FakePrompter &prompter)
{
    QStringList texts;
    for (const FakePrompter::Message &message : prompter.messages)
        texts.append(message.text);
    return texts;
}

} // namespace navirko::updater
