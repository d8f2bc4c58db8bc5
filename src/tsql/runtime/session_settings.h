// Per-connection settings that the runtime functions read (SET options,
// language, current database, @@ values). The executor owns and fills one per
// session; registerRuntime() hands its address to every SQLite function.
#pragma once

#include <QDateTime>
#include <QString>
#include <QSysInfo>

#include <functional>

namespace tsql {

// Order of day, month and year in a numeric date string (SET DATEFORMAT).
enum class DateFormat { mdy, dmy, ymd, ydm, myd, dym };

struct SessionSettings {
    QString language = QStringLiteral("us_english");  // @@LANGUAGE, official name
    DateFormat dateFormat = DateFormat::mdy;           // SET DATEFORMAT
    int dateFirst = 7;                                 // @@DATEFIRST, 1 = Monday .. 7 = Sunday
    int spid = 51;                                     // @@SPID
    QString databaseName = QStringLiteral("master");   // DB_NAME()
    QString loginName;                                 // SUSER_SNAME()
    QString hostName = QSysInfo::machineHostName();    // HOST_NAME(): the client's workstation
    int serverVersion = 16;                            // emulated major version
    qint64 rowCount = 0;                               // @@ROWCOUNT
    int lastError = 0;                                 // @@ERROR
    int tranCount = 0;                                 // @@TRANCOUNT
    // Clock of GETDATE(); the system clock when empty (tests replace it).
    std::function<QDateTime()> clock;

    QDateTime now() const { return clock ? clock() : QDateTime::currentDateTime(); }
    bool isTurkish() const { return language.compare(QStringLiteral("Turkish"), Qt::CaseInsensitive) == 0; }
};

// SET LANGUAGE: sets language, its DATEFORMAT and DATEFIRST (Turkish: dmy and
// Monday; us_english: mdy and Sunday). Accepts the official name or the
// alias ("Türkçe", "English"). Returns false for a language the server does
// not know (the caller raises errors::unknownLanguage).
bool applyLanguage(SessionSettings &settings, const QString &language);

// SET DATEFORMAT: "dmy", "mdy", ... without case. Returns false for anything
// else (the caller raises errors::invalidDateFormat).
bool applyDateFormat(SessionSettings &settings, const QString &format);

} // namespace tsql
