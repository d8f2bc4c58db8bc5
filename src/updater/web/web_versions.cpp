// Reading the web version list and comparing it with the module tables.
#include "updater/web/web_versions.h"

#include "foundation/codepage1254.h"
#include "foundation/prompter.h"
#include "updater/module_check.h"
#include "updater/module_set.h"
#include "updater/version_compare.h"
#include "updater/web/web_client.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace navirko::updater {

QStringList TextLines(const QByteArray &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString decoded = utf8.decode(text);
    if (utf8.hasError())
        decoded = FromCodePage1254(text);
    QStringList lines = decoded.split(lineBreak);
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QString FindListValue(const QStringList &lines, const QString &key)
{
    for (const QString &line : lines)
        if (line.contains(key))
            return line.mid(key.size(), 255).trimmed();
    return QString();
}

QDateTime ZeroDate()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

QDateTime WebTarih(const QString &text)
{
    const QDate date = QDate::fromString(text.trimmed(), QStringLiteral("d.M.yyyy"));
    return date.isValid() ? QDateTime(date, QTime(0, 0)) : ZeroDate();
}

void WebVersiyonlariOku(const QStringList &lines)
{
    ModuleSetData &set = ModuleSet();
    for (int i = 0; i < set.ModuleCount; ++i) {
        const QString &module = set.Modules[i];
        set.WebVersions[i] = FindListValue(lines, module + QStringLiteral("="));
        const QString date = FindListValue(lines, module + QStringLiteral("_TARIH="));
        set.WebDates[size_t(i)] = date.isEmpty() ? ZeroDate() : WebTarih(date);
        set.WebSha256[i] = FindListValue(lines, module + QStringLiteral("_SHA256=")).toLower();
    }
}

bool WebModul_Versiyonlarini_Bul(WebClient &http, Prompter &prompter)
{
    ModuleSetData &set = ModuleSet();
    set.UpdateFlags.assign(size_t(set.ModuleCount), false);
    set.WebDates.assign(size_t(set.ModuleCount), ZeroDate());
    QByteArray list;
    try {
        list = http.Get(set.UpdateBaseUrl + QStringLiteral("Versiyonlar.txt"));
    } catch (const WebError &) {
        prompter.warning(QStringLiteral("Web Sayfası Bulunamıyor.\rİnternete Bağlı Olduğunuzdan Emin Olunuz.."));
        return false;
    }
    if (list.contains('\0')) { // UTF-16 or binary: no key could be found in it
        prompter.warning(QStringLiteral("Versiyonlar.txt okunamadı: düz metin değil (UTF-16 ya da ikili dosya)."));
        return false;
    }
    WebVersiyonlariOku(TextLines(list));
    return true;
}

WebCheck WebKarsilastir(WebClient &http, ModuleTables &tables, Prompter &prompter)
{
    const bool listRead = WebModul_Versiyonlarini_Bul(http, prompter);
    YerelModul_Versiyonlarini_Bul(tables);
    ModuleSetData &set = ModuleSet();
    bool any = false;
    for (int i = 0; i < set.ModuleCount; ++i) {
        set.UpdateFlags[size_t(i)] = VersiyonKarsilastir(set.ServerVersions[i], set.WebVersions[i]);
        any = any || set.UpdateFlags[size_t(i)];
    }
    if (!listRead)
        return WebCheck::ListUnreadable;
    return any ? WebCheck::Newer : WebCheck::NothingNewer;
}

} // namespace navirko::updater
