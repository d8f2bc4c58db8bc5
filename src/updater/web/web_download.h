#pragma once
// The download run of the web check: the size probe, then per flagged module
// up to two attempts of download, hash check, archive test and storing into
// the main computer's module table.
#include "updater/web/web_proxy.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

namespace navirko {
class Prompter;
}

namespace navirko::updater {

class ModuleTables;
class TerminalSystem;
class WebClient;

class WebDownloadRun {
public:
    struct Feedback {
        std::function<void(const QString &)> trace;   // one-line trace of the current step
        std::function<void(const QString &)> status;  // status line while a module is stored
        std::function<void(const QString &)> module;  // the module being fetched
        std::function<void(qint64 position, qint64 maximum)> overall;
        std::function<void(qint64 position, qint64 maximum)> current;  // bytes of the current module
        std::function<void()> repaint;                                  // between modules
    };

    // store: the main computer's module tables the archives go into.
    WebDownloadRun(ModuleTables &store, TerminalSystem &system, Prompter &prompter, const WebProxy &proxy,
                   Feedback feedback = {});
    ~WebDownloadRun();

    // Size of every flagged module's archive: up to 10 HEAD probes each,
    // ending early at a size above 10000 or a 404; a 404 counts as 0. Throws
    // WebError when a probe fails otherwise.
    void Boyutla();
    const std::map<int, qint64> &sizes() const { return m_sizes; }

    // HEAD of url with a fresh client: the content length, -1 for a 404 or
    // when the server sends none. Throws WebError otherwise.
    qint64 GetFileSize(const QString &url) const;

    // Downloads url into fileName, reporting progress against size. False,
    // with a log line naming the file, when the download failed.
    bool GetInetFileTMS(const QString &url, const QString &fileName, qint64 size);

    // Deletes folder + module + ".tmp" when present; a failure is logged.
    void DosyaSil(const QString &folder, const QString &module);

    // Fetches every flagged module in module order; runMark is set to the
    // index of the module being fetched. A module whose archive passed the
    // hash check and the test is stored with its web version and date. True
    // when any attempt of any module failed. Throws when the archive tool or
    // the work folder cannot be made.
    bool Indir(int &runMark);

private:
    bool fetch(int index, const QString &workFolder);
    void trace(const QString &text) const;
    void log(const QString &text) const;

    ModuleTables &m_store;
    TerminalSystem &m_system;
    Prompter &m_prompter;
    WebProxy m_proxy;
    Feedback m_feedback;
    std::unique_ptr<WebClient> m_archives;
    std::map<int, qint64> m_sizes;
    qint64 m_overall = 0;
    qint64 m_overallMaximum = 0;
    bool m_failed = false;
};

// Asks whether to go on after modules that could not be fetched; true on Yes.
bool IndirilemeyenlerleDevam(Prompter &prompter);

// SHA-256 of the file as lower-case hex; empty when it cannot be read.
QString FileSha256(const QString &path);

} // namespace navirko::updater
