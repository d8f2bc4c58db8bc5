// UpdateReport: report lines and the wrapping progress bar.
#include "schemaupdate/update_report.h"

#include "dataaccess/data_access_error.h"
#include "foundation/prompter.h"

namespace navirko {

void UpdateReport::line(const QString &text)
{
    m_prompter.reportLine(text);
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
