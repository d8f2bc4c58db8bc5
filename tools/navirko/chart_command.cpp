// navirko chart: rebuilding a company's chart of accounts and widening an
// account level, through the same services as the company record window.
#include "console_prompter.h"
#include "subcommands.h"

#include "dataaccess/connection.h"
#include "firmadmin/chart/account_level_change.h"
#include "firmadmin/chart/kullanici.h"
#include "firmadmin/company/company_record.h"
#include "firmadmin/company/company_registry.h"
#include "firmadmin/company/company_save.h"
#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "schemaupdate/update_report.h"

#include <QDir>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>

namespace {

struct Options {
    QString dir, company, action, level, digits, user, password;
};

// "--name value" pairs and one action word; nothing on anything else.
std::optional<Options> Parse(const QStringList &arguments)
{
    Options o;
    std::map<QString, QString *> values{{QStringLiteral("--dir"), &o.dir},
                                        {QStringLiteral("--company"), &o.company},
                                        {QStringLiteral("--level"), &o.level},
                                        {QStringLiteral("--digits"), &o.digits},
                                        {QStringLiteral("--user"), &o.user},
                                        {QStringLiteral("--password"), &o.password}};
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (const auto value = values.find(arguments[i]); value != values.end() && i + 1 < arguments.size())
            *value->second = arguments[++i];
        else if (o.action.isEmpty() && !arguments[i].startsWith(u'-'))
            o.action = arguments[i];
        else
            return std::nullopt;
    }
    if (o.dir.isEmpty() || o.company.isEmpty())
        return std::nullopt;
    const bool widen = o.action == QLatin1String("widen");
    if (o.action == QLatin1String("rebuild")) {
        const bool bare = o.level.isEmpty() && o.digits.isEmpty() && o.user.isEmpty() && o.password.isEmpty();
        return bare ? std::optional(o) : std::nullopt;
    }
    if (!widen || o.user.isEmpty() || o.password.isEmpty())
        return std::nullopt;
    const int level = o.level.toInt();
    if (level < 1 || level > 3 || o.digits.toInt() < 1)
        return std::nullopt;
    return o;
}

// "Hesap Sev. Değiştir" without windows: the user check, then the change.
int Widen(navirko::CompanyRecord &record, const Options &o, navirko::Prompter &prompter)
{
    QString password = o.password;
    if (password == QLatin1String("-"))
        password = QTextStream(stdin).readLine();
    int code = 1;
    navirko::ChangeAccountLevels(record, [&](dataaccess::Connection &company) {
        if (!navirko::Kullanici(company, o.user, password)) {
            prompter.warning(QStringLiteral("Geçersiz Şifre/Kullanıcı Adı/Yetki, Lütfen Kullanıcı Tanımlarından "
                                            "Hesap Seviyesi Değiştirme iznini veriniz."));
            return;
        }
        const auto level = navirko::AccountLevel(o.level.toInt());
        const int digits = o.digits.toInt();
        if (digits <= navirko::ReadLevelSettings(company).digits(level)) {
            prompter.error(QStringLiteral("Yeni hane sayısı mevcut hane sayısından büyük olmalıdır."));
            return;
        }
        using navirko::LevelChangeResult;
        if (navirko::ChangeAccountLevel(company, level, digits, prompter) == LevelChangeResult::Applied) {
            prompter.reportLine(QStringLiteral("Hesap seviyesi değiştirildi."));
            code = 0;
        }
    });
    return code;
}

} // namespace

int RunChart(const QStringList &arguments)
{
    const std::optional<Options> options = Parse(arguments);
    if (!options) {
        std::fprintf(stderr, "usage: navirko %s\n", ChartUsage);
        return 2;
    }
    // The command itself is the answer to the questions of both actions.
    navirko::ConsolePrompter prompter(true);
    try {
        navirko::SelectEdition(10);
        navirko::SetProgramFolder(QDir(options->dir).absolutePath());
        navirko::CompanyRegistry registry(prompter);
        if (!registry.connect())
            return 1;
        const auto rows = registry.readRows();
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const navirko::CompanyRow &r) {
            return r.ALIASADI.trimmed().compare(options->company, Qt::CaseInsensitive) == 0;
        });
        if (row == rows.end()) {
            prompter.error(QStringLiteral("Firma bulunamadı: ") + options->company);
            return 1;
        }
        navirko::CompanyRecord record(registry);
        if (!record.openExisting(row->FIRMA_ADI, row->YILI)) {
            prompter.error(QStringLiteral("Firma bulunamadı: ") + options->company);
            return 1;
        }
        if (options->action == QLatin1String("widen"))
            return Widen(record, *options, prompter);
        return navirko::RebuildChartOfAccounts(record, {}, prompter) ? 0 : 1;
    } catch (const std::exception &e) {
        prompter.error(navirko::ErrorText(e));
        return 1;
    }
}
