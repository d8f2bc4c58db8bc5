// Program folder fixture of the updater tests.
#include "updater_fixture.h"

#include "foundation/app_context.h"
#include "foundation/codepage1254.h"
#include "foundation/settings_file.h"
#include "updater/module_set.h"
#include "updater/version_record.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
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
    // Archives are kept in the build tree under the hash of the writer and
    // the entries: each is written once, not in every test process.
    const QString writer = QStringLiteral(NAVIRKO_SOURCE_DIR "/tests/tools/make_store_rar.py");
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QFile script(writer);
    EXPECT_TRUE(script.open(QIODevice::ReadOnly)) << writer.toStdString();
    hash.addData(script.readAll());
    for (const auto &[name, content] : entries)
        hash.addData(QByteArray::number(name.toUtf8().size()) + ':' + name.toUtf8() + QByteArray::number(content.size())
                     + ':' + content);
    const QString store = QStringLiteral(NAVIRKO_BINARY_DIR "/tests/updater/archives");
    const QString archivePath = store + u'/' + QString::fromLatin1(hash.result().toHex()) + QStringLiteral(".rar");
    if (!QFile::exists(archivePath)) {
        EXPECT_TRUE(QDir().mkpath(store));
        const QString part = archivePath + QStringLiteral(".%1.part").arg(QCoreApplication::applicationPid());
        QStringList arguments = {writer, part};
        int n = 0;
        for (const auto &[name, content] : entries) {
            const QString source = temp.path() + QStringLiteral("/entry%1").arg(n++);
            QFile file(source);
            if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
                ADD_FAILURE() << "cannot write " << source.toStdString();
            file.close();
            arguments.append(name + QLatin1Char('=') + source);
        }
        QProcess python;
        python.start(QStringLiteral("python3"), arguments);
        EXPECT_TRUE(python.waitForFinished(-1) && python.exitCode() == 0) << python.readAllStandardError().toStdString();
        // Another test process may have stored the same archive meanwhile.
        if (!QFile::rename(part, archivePath))
            QFile::remove(part);
    }
    QFile archive(archivePath);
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
