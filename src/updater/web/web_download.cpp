// Size probe, download attempts, archive check and storing of the web run.
#include "updater/web/web_download.h"

#include "foundation/prompter.h"
#include "updater/module_set.h"
#include "updater/temp_to_yerel_sql.h"
#include "updater/terminal_install.h"
#include "updater/web/web_client.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace navirko::updater {
namespace {

constexpr int kProbes = 10;
constexpr qint64 kLargeEnough = 10000;
constexpr qint64 kGaugeStep = 100;

QString ArchiveUrl(const QString &module)
{
    return ModuleSet().UpdateBaseUrl + module + QStringLiteral(".rar");
}

} // namespace

WebDownloadRun::WebDownloadRun(ModuleTables &store, TerminalSystem &system, Prompter &prompter,
                               const WebProxy &proxy, Feedback feedback)
    : m_store(store)
    , m_system(system)
    , m_prompter(prompter)
    , m_proxy(proxy)
    , m_feedback(std::move(feedback))
    , m_archives(WebClient::ForArchives(proxy))
{
}

WebDownloadRun::~WebDownloadRun() = default;

void WebDownloadRun::Boyutla()
{
    const ModuleSetData &set = ModuleSet();
    m_sizes.clear();
    m_overallMaximum = 0;
    for (int i = 0; i < set.ModuleCount; ++i) {
        if (!set.UpdateFlags[size_t(i)])
            continue;
        qint64 size = 0;
        for (int probe = 0; probe < kProbes; ++probe) {
            size = GetFileSize(ArchiveUrl(set.Modules[i]));
            if (size > kLargeEnough || size == -1)
                break;
        }
        m_sizes[i] = size == -1 ? 0 : size;
        m_overallMaximum += kGaugeStep;
    }
}

qint64 WebDownloadRun::GetFileSize(const QString &url) const
{
    const std::unique_ptr<WebClient> client = WebClient::ForPages(m_proxy);
    try {
        return client->Head(url);
    } catch (const WebError &error) {
        if (error.status() == 404)
            return -1;
        throw;
    }
}

bool WebDownloadRun::GetInetFileTMS(const QString &url, const QString &fileName, qint64 size)
{
    const auto current = m_feedback.current;
    if (current)
        current(0, size);
    try {
        m_archives->Download(url, fileName, [current, size](qint64 done, qint64 total) {
            if (current)
                current(done, total > 0 ? total : size);
        });
        return true;
    } catch (const WebError &) {
        log(QFileInfo(fileName).fileName() + QStringLiteral(" modülü indirilemedi"));
        return false;
    }
}

void WebDownloadRun::DosyaSil(const QString &folder, const QString &module)
{
    const QString path = folder + module + QStringLiteral(".tmp");
    if (!QFileInfo::exists(path))
        return;
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (!QFile::remove(path))
        log(module + QStringLiteral(" modülü tempden silinemedi"));
}

bool WebDownloadRun::Indir(int &runMark)
{
    const ModuleSetData &set = ModuleSet();
    const QString workFolder = TerminalInstaller::SiteHazirla(m_system);
    m_failed = false;
    m_overall = 0;
    if (m_feedback.overall)
        m_feedback.overall(m_overall, m_overallMaximum);
    for (int i = 0; i < set.ModuleCount; ++i) {
        if (!set.UpdateFlags[size_t(i)])
            continue;
        if (m_feedback.module)
            m_feedback.module(set.Modules[i]);
        runMark = i;
        trace(QStringLiteral("clear tmp"));
        DosyaSil(workFolder, set.Modules[i]);
        if (!fetch(i, workFolder))
            fetch(i, workFolder); // the second and last attempt
        trace(QStringLiteral("..."));
        m_overall += kGaugeStep;
        if (m_feedback.overall)
            m_feedback.overall(m_overall, m_overallMaximum);
        if (m_feedback.repaint)
            m_feedback.repaint();
    }
    return m_failed;
}

// One attempt for module index; true when the module was stored.
bool WebDownloadRun::fetch(int index, const QString &workFolder)
{
    const ModuleSetData &set = ModuleSet();
    const QString &module = set.Modules[index];
    const QString workFile = workFolder + module + QStringLiteral(".tmp");
    trace(QStringLiteral("download begin"));
    const auto size = m_sizes.find(index);
    if (!GetInetFileTMS(ArchiveUrl(module), workFile, size == m_sizes.end() ? 0 : size->second)) {
        trace(QStringLiteral("down err"));
        log(module + QStringLiteral(" modülü doğrulanamadı. Lütfen güncellemeyi tekrar çalıştırınız"));
        m_failed = true;
        return false;
    }
    trace(QStringLiteral("download ok"));
    const QString &expected = set.WebSha256[index];
    if (!expected.isEmpty() && FileSha256(workFile) != expected) {
        trace(QStringLiteral("hash err"));
        log(module + QStringLiteral(" modülü doğrulanamadı(sha256). Lütfen güncellemeyi tekrar çalıştırınız"));
        m_failed = true;
        return false;
    }
    trace(QStringLiteral("test begin"));
    TerminalInstaller tester(m_store, m_system, m_prompter);
    const bool tested = tester.RunUnrar(module, QString(), QStringLiteral("t"));
    trace(QStringLiteral("test end"));
    if (!tested) {
        trace(QStringLiteral("test err2"));
        log(module + QStringLiteral(" modülü doğrulanamadı(rar). Lütfen güncellemeyi tekrar çalıştırınız"));
        m_failed = true;
        return false;
    }
    trace(QStringLiteral("tmp2sql"));
    if (!TempToYerelSQL(m_store, m_prompter, set.WebVersions[index], module, set.WebDates[size_t(index)],
                        m_feedback.status)) {
        trace(QStringLiteral("tmp2sql err"));
        m_failed = true;
        return false;
    }
    return true;
}

void WebDownloadRun::trace(const QString &text) const
{
    if (m_feedback.trace)
        m_feedback.trace(text);
}

void WebDownloadRun::log(const QString &text) const
{
    m_prompter.reportLine(text);
}

bool IndirilemeyenlerleDevam(Prompter &prompter)
{
    return prompter.message(Prompter::Kind::Warning,
                            QStringLiteral("İndirilemeyen modüller mevcut indirilmeye devam edilsinmi?"),
                            Prompter::Buttons::YesNo)
           == Prompter::Answer::Yes;
}

QString FileSha256(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QString();
    return QString::fromLatin1(hash.result().toHex());
}

} // namespace navirko::updater
