// UpdateRun::importModels: the brand, model and segment list into a company.
#include "foundation/prompter.h"
#include "schemaupdate/update_engine.h"
#include "schemaupdate/update_run.h"
#include "schemaupdate/update_scripts.h"

namespace navirko {

bool UpdateRun::importModels(bool companyChosen)
{
    UpdateReport &report = m_engine.report();
    Prompter &prompter = report.prompter();
    if (!companyChosen) {
        prompter.warning(QStringLiteral("Lütfen ilk önce firma seçiniz.."));
        return false;
    }
    m_engine.Database1.close();
    const QString database = m_engine.FirmalarTab.text(QStringLiteral("DATABASE_NAME"));
    if (!database.isEmpty()) {
        try {
            m_engine.openCompany(database);
        } catch (const std::exception &e) {
            // The batches then fail one by one, each with its own line.
            report.line(database + QStringLiteral(" veritabanı açılamadı :") + ErrorText(e));
        }
    }
    if (prompter.message(Prompter::Kind::Warning,
                         QStringLiteral("Marka ve model kayıtları aktarılacaktır. Devam etmek istiyor musunuz?"),
                         Prompter::Buttons::YesNo)
        != Prompter::Answer::Yes)
        return false;

    report.step();
    try {
        m_failed = m_engine.parsescript(UpdateScript(QStringLiteral("QDataAktar"))) > 0;
    } catch (const std::exception &e) {
        report.line(QStringLiteral("Hata :") + ErrorText(e));
        m_failed = true;
        return false;
    }
    report.fill();
    return true;
}

} // namespace navirko
