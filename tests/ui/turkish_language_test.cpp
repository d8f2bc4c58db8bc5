// UseTurkishLanguage: Turkish formats and Qt's own texts in Turkish, set up
// whatever locale the test process started with.
#include "ui/turkish_language.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QLocale>

TEST(TurkishLanguage, DatesNumbersAndQtDialogTextsAreTurkish)
{
    QLocale::setDefault(QLocale::c());
    ASSERT_EQ(QLocale().toString(QDate(2026, 12, 13), QLocale::ShortFormat), QStringLiteral("13 Dec 2026"));
    navirko::UseTurkishLanguage(*qApp);
    EXPECT_EQ(QLocale().toString(QDate(2026, 12, 13), QLocale::ShortFormat), QStringLiteral("13.12.2026"));
    EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), QStringLiteral("1.234,50"));
    const struct {
        const char *context, *text;
    } texts[] = {{"QFileDialog", "Save As"}, {"QPlatformTheme", "Cancel"}};
    for (const auto &t : texts) {
        SCOPED_TRACE(t.text);
        EXPECT_NE(QCoreApplication::translate(t.context, t.text), QLatin1String(t.text));
    }
}
