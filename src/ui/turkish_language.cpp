// UseTurkishLanguage: default locale and Qt's Turkish translations.
#include "ui/turkish_language.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace navirko {

void UseTurkishLanguage(QCoreApplication &app)
{
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    QLocale::setDefault(turkish);
    auto *translator = new QTranslator(&app);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (translator->load(turkish, QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        qWarning().noquote() << "Qt's Turkish translations (qtbase_tr) not found in" << folder;
}

} // namespace navirko
