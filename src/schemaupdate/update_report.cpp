// UpdateReport: report lines and the wrapping progress bar.
#include "schemaupdate/update_report.h"

#include "dataaccess/data_access_error.h"
#include "foundation/prompter.h"

namespace navirko {

namespace {

// How the failure lines of the primitives and steps begin.
const char *const ErrorLineStarts[] = {
    "Hata",
    "Serverdan ",
    "PERSONEL CİHAZDAN TAKİP :",
    "PEROKUG Oluşturulamadı:",
    "PEROKUC SİLİNMELİ:",
    "PEROKUCM SİLİNMELİ:",
    "Depolar Oluşturulurken Hata Oluştu.",
    "CONSTRAINT [",
    "Tüm Navirko programlarının kapalı olduğundan emin olunuz.",
};

} // namespace

bool IsErrorLine(const QString &text)
{
    for (const char *start : ErrorLineStarts) {
        if (text.startsWith(QString::fromUtf8(start)))
            return true;
    }
    return false;
}

void UpdateReport::line(const QString &text)
{
    if (IsErrorLine(text))
        ++m_errors;
    m_prompter.reportLine(text);
}

void UpdateReport::errorBox(const QString &text)
{
    ++m_errors;
    m_prompter.error(text);
}

void UpdateReport::step()
{
    m_position += Step;
    if (m_position > Maximum)
        m_position = 0;
    m_prompter.progress(m_position, Maximum);
}

void UpdateReport::fill()
{
    m_position = Maximum;
    m_prompter.progress(m_position, Maximum);
}

QString ErrorText(const std::exception &error)
{
    if (const auto *database = dynamic_cast<const dataaccess::DataAccessError *>(&error))
        return database->text();
    return QString::fromUtf8(error.what());
}

} // namespace navirko
