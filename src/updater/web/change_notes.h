#pragma once
// The change notes the update server holds for a module newer than a version.
#include <QStringList>

namespace navirko::updater {

class WebClient;

// The notes of DetailsUrl + "modul=" + module + "&version=" + version, each
// line "version|text" as "(vversion) text", up to the first empty line. A
// failure ends the list silently.
QStringList DegisiklikNotlari(WebClient &http, const QString &module, const QString &version);

} // namespace navirko::updater
