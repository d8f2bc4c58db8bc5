#pragma once
// The web version list "Versiyonlar.txt": per module a line "M=version",
// optionally "M_TARIH=day.month.year" and "M_SHA256=hex" (the archive's hash).
#include <QByteArray>
#include <QDateTime>
#include <QStringList>

namespace navirko {
class Prompter;
}

namespace navirko::updater {

class ModuleTables;
class WebClient;

// Lines of text split at CR LF, LF or CR; UTF-8 when the bytes are valid
// UTF-8, else Windows-1254.
QStringList TextLines(const QByteArray &text);

// The value of the first line containing key anywhere: the line after as
// many characters as key has, at most 255 characters, trimmed. Matching is
// case-sensitive; empty when no line contains key.
QString FindListValue(const QStringList &lines, const QString &key);

// The date a release date counts as when it is absent: 30 December 1899.
QDateTime ZeroDate();

// A release date written day.month.year (the Turkish short date), whatever
// the locale; ZeroDate() when text is no such date.
QDateTime WebTarih(const QString &text);

// Sets WebVersions, WebDates and WebSha256 of the module set from the lines.
void WebVersiyonlariOku(const QStringList &lines);

// Clears UpdateFlags and WebDates, then reads the list from UpdateBaseUrl.
// When it cannot be fetched or is no text list (UTF-16, binary), warns,
// leaves WebVersions as they were and returns false.
bool WebModul_Versiyonlarini_Bul(WebClient &http, Prompter &prompter);

enum class WebCheck { Newer, NothingNewer, ListUnreadable };

// The comparison of the web check: the web list, the main computer's
// versions, and UpdateFlags set for modules newer on the web.
WebCheck WebKarsilastir(WebClient &http, ModuleTables &tables, Prompter &prompter);

} // namespace navirko::updater
