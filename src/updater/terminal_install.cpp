// Workstation installation: work files, archive tool runs, recorded versions
// and the deferred self-replacement.
#include "updater/terminal_install.h"

#include "foundation/app_context.h"
#include "foundation/prompter.h"
#include "updater/guncel_bat.h"
#include "updater/module_set.h"
#include "updater/module_tables.h"
#include "updater/terminal_system.h"
#include "updater/unrar_run.h"
#include "updater/unrar_tool.h"
#include "updater/version_record.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <exception>
#include <stdexcept>

namespace navirko::updater {
namespace {

QStringList OutputLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return lines;
}

QString Dashes()
{
    return QString(70, QLatin1Char('-'));
}

} // namespace

TerminalInstaller::TerminalInstaller(ModuleTables &tables, TerminalSystem &system, Prompter &prompter,
                                     Feedback feedback)
    : m_tables(tables)
    , m_system(system)
    , m_prompter(prompter)
    , m_feedback(std::move(feedback))
{
}

QString TerminalInstaller::WorkFolder()
{
    const QString folder = ProgramFilePath(QStringLiteral("TEMP"));
    if (!QDir().mkpath(folder))
        throw std::runtime_error(QStringLiteral("%1: cannot create the folder").arg(folder).toStdString());
    return folder + QLatin1Char('/');
}

QString TerminalInstaller::SiteHazirla(TerminalSystem &system)
{
    UnrarYaz(system.executableSuffix());
    return WorkFolder();
}

void TerminalInstaller::DosyaSil(const QString &folder, const QString &module)
{
    const QString path = folder + module + QStringLiteral(".tmp");
    if (!QFileInfo::exists(path))
        return;
    // Failures show later: the archive test of a stale or missing file fails.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    QFile::remove(path);
}

void TerminalInstaller::TempeYukle(const QString &folder, const QString &module)
{
    status(module + QStringLiteral(" Modülü Yükleniyor..."));
    try {
        m_tables.saveArchive(module, folder + module + QStringLiteral(".tmp"));
    } catch (const std::exception &) {
        log(module + QStringLiteral(" modülü local sqlden tempe yüklenemedi"));
    }
    status(QString());
}

void TerminalInstaller::TempeHazirla()
{
    const ModuleSetData &set = ModuleSet();
    const QString folder = SiteHazirla(m_system);
    for (int i = 0; i < set.ModuleCount; ++i) {
        DosyaSil(folder, set.Modules[i]);
        if (set.UpdateFlags[size_t(i)])
            TempeYukle(folder, set.Modules[i]);
    }
}

bool TerminalInstaller::RunUnrar(const QString &module, const QString &targetFolder, const QString &command)
{
    bool result = false;
    try {
        result = runUnrarSteps(module, targetFolder, command);
    } catch (const std::exception &) {
        result = false;
    }
    if (!result)
        log(module + QStringLiteral(" modülü tempden çıkartılamadı"));
    return result;
}

bool TerminalInstaller::runUnrarSteps(const QString &module, const QString &targetFolder, const QString &command)
{
    trace(QStringLiteral("Tmp str"));
    trace(QStringLiteral("Outfile"));
    // Each run has an output file of its own, created exclusively: another
    // installation's success line is never read as ours.
    QTemporaryFile output(m_system.tempFolder() + QStringLiteral("/unrar-XXXXXX.txt"));
    trace(QStringLiteral("Delete Outfile"));
    if (!output.open())
        throw std::runtime_error(
            QStringLiteral("%1: %2").arg(output.fileTemplate(), output.errorString()).toStdString());
    const QString outputFile = output.fileName();
    output.close(); // the file stays until the object ends
    trace(QStringLiteral("Unrar file"));
    const QString archive = ProgramFilePath(QStringLiteral("TEMP/")) + module + QStringLiteral(".tmp");

    bool failed = false;
    if (command == QLatin1String("x") && module != ModuleSet().Modules[0]) {
        trace(QStringLiteral("Delete target"));
        QString target = targetFolder;
        while (target.endsWith(QLatin1Char('/')) || target.endsWith(QLatin1Char('\\')))
            target.chop(1);
        const QString programFile = target + QLatin1Char('/') + module + m_system.executableSuffix();
        QFile::remove(programFile); // a running or read-only file stays: checked next
        trace(QStringLiteral("Target delete control"));
        if (QFileInfo::exists(programFile)) {
            trace(QStringLiteral("Target delete error"));
            failed = true;
        }
    }
    if (!failed) {
        trace(QStringLiteral("Exec Unrar"));
        const QString tool = UnrarPath(m_system.executableSuffix());
        CreateDOSProcessRedirected(tool,
                                   {command, QStringLiteral("-y"), QDir::toNativeSeparators(archive),
                                    QDir::toNativeSeparators(targetFolder)},
                                   outputFile, QString());
        trace(QStringLiteral("Exec Unrar End"));
    }
    bool result = false;
    if (failed) {
        trace(QStringLiteral("False"));
    } else {
        trace(QStringLiteral("Outfile load"));
        result = UnrarBasarili(OutputLines(outputFile));
    }
    trace(QStringLiteral("End"));
    return result;
}

bool TerminalInstaller::Guncelle(int runMark)
{
    const ModuleSetData &set = ModuleSet();
    trace(QStringLiteral("Formları kapat"));
    for (int i = 1; i < set.ModuleCount; ++i)
        m_system.ProgramKapat(set.WindowClasses[i]);

    trace(QStringLiteral("Hedef dizin belirle"));
    const QString targetFolder = ProgramFolder();
    bool allInstalled = true;
    for (int j = 1; j < set.ModuleCount; ++j) {
        trace(QStringLiteral("Modül döngü"));
        if (!set.UpdateFlags[size_t(j)])
            continue;
        const QString &module = set.Modules[j];
        status(module + QStringLiteral(" Modülü Güncelleniyor..."));
        const QString version = m_tables.sqlVerModul(module);
        trace(QStringLiteral("Rar test"));
        if (!RunUnrar(module, QString(), QStringLiteral("t"))) {
            allInstalled = false;
            continue;
        }
        trace(QStringLiteral("Rar Aç"));
        if (!RunUnrar(module, targetFolder, QStringLiteral("x"))) {
            allInstalled = false;
            continue;
        }
        trace(QStringLiteral("Iniye yaz"));
        IniVersiyonYaz(module, version);
    }
    trace(QStringLiteral("Modüller bitti"));
    status(QString());

    if (set.UpdateFlags[0])
        allInstalled = installSelf(targetFolder) && allInstalled;

    if (set.UpdateFlags[1] && runMark != 0)
        m_system.startProgram(ProgramFilePath(set.Modules[1] + m_system.executableSuffix()), {QStringLiteral("1")});

    m_prompter.information(QStringLiteral("Güncelleme İşlemi Tamamlandı!"));
    if (set.UpdateFlags[0]
        && m_prompter.confirm(QStringLiteral("Değişikliğin Aktif Olması İçin Bilgisayar Yeniden Başlatılsın mı?"))
               == Prompter::Answer::Yes)
        m_system.logOff();
    return allInstalled;
}

bool TerminalInstaller::installSelf(const QString &targetFolder)
{
    const QString &module = ModuleSet().Modules[0];
    status(module + QStringLiteral(" Modülü Güncelleniyor..."));
    const QString version = m_tables.sqlVerModul(module);
    if (!RunUnrar(module, QString(), QStringLiteral("t")))
        return false;
    const QString workFolder = targetFolder + QStringLiteral("/TEMP/");
    if (!RunUnrar(module, workFolder, QStringLiteral("x"))) {
        log(QStringLiteral("Aktif Güncelleme Modülü Yükelenemedi!"));
        return false;
    }
    IniVersiyonYaz(module, version);
    DosyaSil(workFolder, module);
    status(QString());
    const QString script = GuncelBatYaz(targetFolder, module);
    m_system.registerRunOnce(QFileInfo(QCoreApplication::applicationFilePath()).fileName(), script);
    return true;
}

void TerminalInstaller::trace(const QString &text) const
{
    if (m_feedback.trace)
        m_feedback.trace(text);
}

void TerminalInstaller::status(const QString &text) const
{
    if (m_feedback.status)
        m_feedback.status(text);
}

void TerminalInstaller::log(const QString &text) const
{
    m_prompter.reportLine(text);
}

QStringList SonucListesi()
{
    const ModuleSetData &set = ModuleSet();
    QStringList lines = {QStringLiteral("Güncellenecek Modüller : "), Dashes()};
    for (int i = 0; i < set.ModuleCount; ++i)
        if (set.UpdateFlags[size_t(i)])
            lines.append(set.ModuleDescriptions[i]);
    lines.append(Dashes());
    lines.append(QStringLiteral("Lütfen Son Düğmesine Tıklamadan Önce Güncellenecek Programlarınız Kapatınız..."));
    return lines;
}

} // namespace navirko::updater
