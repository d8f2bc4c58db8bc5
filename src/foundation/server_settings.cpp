// Reading and writing the server connection keys of Navirko.ini.
#include "foundation/server_settings.h"

#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "foundation/scrambler.h"
#include "foundation/settings_file.h"

namespace navirko {
namespace {

const QString Section = QStringLiteral("SERVER");

// Why the stored form of a scrambled password would not read back as it is
// written, or an empty text when it would.
QString UnstorableReason(const QString &scrambled)
{
    if (scrambled.contains(QChar(0)) || scrambled.contains(QLatin1Char('\r')) || scrambled.contains(QLatin1Char('\n')))
        return QStringLiteral("şifrelenmiş hali satır sonu (CR/LF) ya da NUL karakteri içeriyor");
    auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    if (!scrambled.isEmpty() && (blank(scrambled.front()) || blank(scrambled.back())))
        return QStringLiteral("şifrelenmiş hali boşlukla başlıyor ya da bitiyor");
    return QString();
}

} // namespace

QString ServerSettingsPath()
{
    return ProgramFilePath(QStringLiteral("Navirko.ini"));
}

void ReadServerSettings(QString &ServerName)
{
    const SettingsFile file(ServerSettingsPath());
    ServerName = file.readString(Section, QStringLiteral("ServerAdi"), ServerName);
    ActiveEdition().SqlUser = file.readString(Section, QStringLiteral("DBUSER"), QStringLiteral("NAVIRKO"));
    ActiveEdition().SqlPassword = UnscramblePassword(file.readString(Section, QStringLiteral("DBPASS"), QString()));
}

void WriteServerSettings(const QString &server, const QString &user, const QString &password)
{
    SettingsFile file(ServerSettingsPath());
    const QString scrambled = ScramblePassword(password);
    const QString reason = UnstorableReason(scrambled);
    if (!reason.isEmpty())
        throw SettingsFileError(QStringLiteral("Şifre \"%1\" dosyasına saklanamıyor: %2. Lütfen başka bir şifre seçiniz.")
                                    .arg(file.path(), reason)
                                    .toStdString());
    file.writeString(Section, QStringLiteral("ServerAdi"), server);
    file.writeString(Section, QStringLiteral("DBUSER"), user);
    file.writeString(Section, QStringLiteral("DBPASS"), scrambled);
}

} // namespace navirko
