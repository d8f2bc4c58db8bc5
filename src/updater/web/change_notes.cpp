// Fetching and shaping the change notes of a module.
#include "updater/web/change_notes.h"

#include "updater/module_set.h"
#include "updater/version_compare.h"
#include "updater/web/web_client.h"
#include "updater/web/web_versions.h"

#include <QUrl>

namespace navirko::updater {

QStringList DegisiklikNotlari(WebClient &http, const QString &module, const QString &version)
{
    QStringList notes;
    QByteArray answer;
    try {
        answer = http.Get(ModuleSet().DetailsUrl + QStringLiteral("modul=") + module + QStringLiteral("&version=")
                          + QString::fromLatin1(QUrl::toPercentEncoding(version)));
    } catch (const WebError &) {
        return notes;
    }
    for (const QString &line : TextLines(answer)) {
        if (line.isEmpty())
            break;
        const QStringList parts = Split(line, QStringLiteral("|"));
        notes.append(QStringLiteral("(v") + parts.value(0) + QStringLiteral(") ") + parts.value(1));
    }
    return notes;
}

} // namespace navirko::updater
