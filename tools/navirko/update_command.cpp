// navirko update and navirko import-models: the update window's runs on a
// site, with the report lines on stdout.
#include "console_prompter.h"
#include "end_recorder.h"
#include "subcommands.h"

#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "schemaupdate/update_engine.h"
#include "schemaupdate/update_run.h"

#include <QDir>

#include <cstdio>
#include <exception>
#include <map>
#include <optional>

namespace {

struct Options {
    QString dir, company, steps = QStringLiteral("full");
    bool logTruncate = false, history = false, pdks = false, yes = false;
};

// Parses "--name value" pairs and the given flags; nothing on an unknown or
// incomplete argument.
std::optional<Options> Parse(const QStringList &arguments, bool updateFlags)
{
    Options options;
    std::map<QString, QString *> values{{QStringLiteral("--dir"), &options.dir},
                                        {QStringLiteral("--company"), &options.company}};
    std::map<QString, bool *> flags{{QStringLiteral("--yes"), &options.yes}};
    if (updateFlags) {
        values[QStringLiteral("--steps")] = &options.steps;
        flags = {{QStringLiteral("--log-truncate"), &options.logTruncate},
                 {QStringLiteral("--history"), &options.history},
                 {QStringLiteral("--pdks"), &options.pdks}};
    }
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (const auto flag = flags.find(arguments[i]); flag != flags.end())
            *flag->second = true;
        else if (const auto value = values.find(arguments[i]); value != values.end() && i + 1 < arguments.size())
            *value->second = arguments[++i];
        else
            return std::nullopt;
    }
    if (options.dir.isEmpty())
        return std::nullopt;
    return options;
}

std::optional<navirko::UpdateSteps> StepsNamed(const QString &name)
{
    if (name == QLatin1String("full"))
        return navirko::UpdateSteps::Full;
    if (name == QLatin1String("43"))
        return navirko::UpdateSteps::V43;
    if (name == QLatin1String("otv"))
        return navirko::UpdateSteps::Otv;
    if (name == QLatin1String("ikiel"))
        return navirko::UpdateSteps::IkiEl;
    return std::nullopt;
}

// Runs job on the site once the registry is reached and the company, when
// named, is FirmalarTab's current row; job returns false when it reported
// a failure. Returns the exit code.
template <typename Job>
int OnSite(const Options &options, navirko::ConsolePrompter &prompter, Job job)
{
    navirko::EndRecorder ends;
    try {
        navirko::SelectEdition(10);
        navirko::SetProgramFolder(QDir(options.dir).absolutePath());
        navirko::UpdateEngine engine(prompter);
        navirko::UpdateRun run(engine);
        if (!run.connectRegistry())
            return ends.code ? ends.code : 1;
        if (!options.company.isEmpty()
            && !engine.FirmalarTab.locate(QStringLiteral("ALIASADI"), options.company)) {
            prompter.error(QStringLiteral("Firma bulunamadı: ") + options.company);
            return 1;
        }
        if (!job(engine, run) && ends.code == 0)
            return 1;
    } catch (const std::exception &e) {
        prompter.error(navirko::ErrorText(e));
        return 1;
    }
    return ends.code;
}

} // namespace

int RunUpdate(const QStringList &arguments)
{
    const std::optional<Options> options = Parse(arguments, true);
    const std::optional<navirko::UpdateSteps> steps = options ? StepsNamed(options->steps) : std::nullopt;
    if (!steps) {
        std::fprintf(stderr, "usage: navirko %s\n", UpdateUsage);
        return 2;
    }
    navirko::ConsolePrompter prompter;
    return OnSite(*options, prompter, [&](navirko::UpdateEngine &engine, navirko::UpdateRun &run) {
        engine.Options = {options->history, options->logTruncate, options->pdks};
        run.runUpdate(*steps, !options->company.isEmpty());
        prompter.reportLine(QStringLiteral("BİTTİ"));
        return !run.failed();
    });
}

int RunImportModels(const QStringList &arguments)
{
    const std::optional<Options> options = Parse(arguments, false);
    if (!options || options->company.isEmpty()) {
        std::fprintf(stderr, "usage: navirko %s\n", ImportModelsUsage);
        return 2;
    }
    navirko::ConsolePrompter prompter(options->yes);
    return OnSite(*options, prompter, [&](navirko::UpdateEngine &, navirko::UpdateRun &run) {
        if (run.importModels(true))
            prompter.reportLine(QStringLiteral("AKTARIM BİTTİ"));
        return !run.failed();
    });
}
