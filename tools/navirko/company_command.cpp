// navirko company: the company list and the company record's creation and
// deletion on a site, with every message and the progress on the console.
#include "console_prompter.h"
#include "end_recorder.h"
#include "subcommands.h"

#include "firmadmin/company/company_record.h"
#include "firmadmin/company/company_registry.h"
#include "firmadmin/company/company_save.h"
#include "firmadmin/company/database_name.h"
#include "firmadmin/company/update_engine_host.h"
#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "schemaupdate/update_engine.h"
#include "schemaupdate/update_report.h"
#include "schemaupdate/update_run.h"

#include <QDir>

#include <cstdio>
#include <map>
#include <optional>

namespace {

// Console messages plus the creation's progress as "position/maximum" lines.
class ProgressPrompter : public navirko::ConsolePrompter {
public:
    using ConsolePrompter::ConsolePrompter;
    void progress(int position, int maximum) override
    {
        reportLine(QStringLiteral("%1/%2").arg(position).arg(maximum));
    }
};

struct Command {
    QString action;
    std::map<QString, QString> options;
    bool replaceIncomplete = false; // --replace-incomplete: answers the creation's question with Yes
};

const QStringList kCreateOptions{"--name", "--year", "--title", "--level", "--digits", "--plan", "--separator", "--alpha"};

// "--dir SITE ACTION" followed by "--name value" pairs allowed for ACTION.
std::optional<Command> Parse(const QStringList &arguments)
{
    Command command;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--replace-incomplete")) {
            command.replaceIncomplete = true;
        } else if (arguments[i].startsWith(QLatin1String("--")) && i + 1 < arguments.size()) {
            command.options[arguments[i]] = arguments[i + 1];
            ++i;
        } else if (command.action.isEmpty() && !arguments[i].startsWith(QLatin1String("--"))) {
            command.action = arguments[i];
        } else {
            return std::nullopt;
        }
    }
    QStringList allowed{"--dir"};
    if (command.action == QLatin1String("create"))
        allowed += kCreateOptions;
    else if (command.action == QLatin1String("delete"))
        allowed += QStringList{"--name", "--year"};
    else if (command.action != QLatin1String("list"))
        return std::nullopt;
    if (command.replaceIncomplete && command.action != QLatin1String("create"))
        return std::nullopt;
    for (const auto &[name, value] : command.options)
        if (!allowed.contains(name))
            return std::nullopt;
    if (!command.options.count(QStringLiteral("--dir")))
        return std::nullopt;
    if (command.action != QLatin1String("list")
        && (!command.options.count(QStringLiteral("--name")) || !command.options.count(QStringLiteral("--year"))))
        return std::nullopt;
    return command;
}

// The accounting settings of create as registry values; nothing when one is
// not a valid choice.
std::optional<navirko::RegistryValues> AccountingValues(const std::map<QString, QString> &options)
{
    const auto option = [&](const char *name, const char *fallback) {
        const auto found = options.find(QLatin1String(name));
        return found == options.end() ? QString::fromUtf8(fallback) : found->second;
    };
    const QString level = option("--level", "M"), plan = option("--plan", "A"), alpha = option("--alpha", "S");
    QString separator = option("--separator", ".");
    if (separator == QLatin1String("Yok"))
        separator.clear();
    const QStringList digits = option("--digits", "3,3,3").split(u',');
    if (!QStringList{"M", "T", "D"}.contains(level) || !QStringList{"A", "B"}.contains(plan)
        || !QStringList{"S", "A"}.contains(alpha) || !QStringList{".", "-", "_", ",", "/", ""}.contains(separator)
        || digits.size() != 3)
        return std::nullopt;
    navirko::RegistryValues values{{QStringLiteral("SEVIYE"), level},
                                   {QStringLiteral("AB7"), plan},
                                   {QStringLiteral("AYRAC"), separator},
                                   {QStringLiteral("ALFADURUM"), alpha}};
    const char *const digitFields[] = {"MUAVIN_HANE", "TALI_HANE", "DETAY_HANE"};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int count = digits[i].toInt(&ok);
        if (!ok || count < 1 || count > 8)
            return std::nullopt;
        values.emplace_back(QLatin1String(digitFields[i]), count);
    }
    if (const auto title = options.find(QStringLiteral("--title")); title != options.end())
        values.emplace_back(QStringLiteral("UNVANI"), title->second);
    return values;
}

int List(navirko::CompanyRegistry &registry, navirko::Prompter &prompter)
{
    for (const navirko::CompanyRow &row : registry.readRows())
        if (navirko::PassesRowFilter(row))
            prompter.reportLine(QStringList{row.FIRMA_ADI, row.YILI, row.ALIASADI, row.UNVANI}.join(u'\t'));
    return 0;
}

int Create(navirko::CompanyRegistry &registry, const Command &command, navirko::Prompter &prompter)
{
    const std::optional<navirko::RegistryValues> accounting = AccountingValues(command.options);
    if (!accounting) {
        std::fprintf(stderr, "usage: navirko %s\n", CompanyUsage);
        return 2;
    }
    navirko::UpdateEngine engine(prompter);
    navirko::UpdateRun run(engine);
    if (!run.connectRegistry())
        return 1;
    navirko::UpdateEngineHost host(engine);

    // As the record window's boxes hold them.
    const QString name = command.options.at(QStringLiteral("--name")).left(20);
    const QString year = command.options.at(QStringLiteral("--year"));
    navirko::RegistryValues values = *accounting;
    values.emplace_back(QStringLiteral("YILI"), year);
    values.emplace_back(QStringLiteral("DATABASE_NAME"), navirko::DatabaseNameOf(name, year));
    navirko::CompanyRecord record(registry);
    record.openNew();
    QString stored;
    const navirko::SaveResult result =
        navirko::SaveCompany(record, values, {registry.serverName(), name, year}, host, prompter, stored);
    if (result != navirko::SaveResult::Saved)
        return 1;
    prompter.reportLine(stored + u'\t' + record.value(QStringLiteral("DATABASE_NAME")).toString());
    return 0;
}

} // namespace

int RunCompany(const QStringList &arguments)
{
    const std::optional<Command> command = Parse(arguments);
    if (!command) {
        std::fprintf(stderr, "usage: navirko %s\n", CompanyUsage);
        return 2;
    }
    ProgressPrompter prompter(command->replaceIncomplete);
    navirko::EndRecorder ends;
    try {
        navirko::SelectEdition(10);
        navirko::SetProgramFolder(QDir(command->options.at(QStringLiteral("--dir"))).absolutePath());
        navirko::CompanyRegistry registry(prompter);
        if (!registry.connect())
            return 1;
        if (command->action == QLatin1String("list"))
            return List(registry, prompter);
        if (command->action == QLatin1String("create"))
            return Create(registry, *command, prompter);
        const QString name = command->options.at(QStringLiteral("--name"));
        const QString year = command->options.at(QStringLiteral("--year"));
        if (!registry.deleteCompany(name, year)) {
            prompter.error(QStringLiteral("Firma bulunamadı: ") + name + u' ' + year);
            return 1;
        }
        return 0;
    } catch (const std::exception &e) {
        prompter.error(navirko::ErrorText(e));
        return 1;
    }
}
