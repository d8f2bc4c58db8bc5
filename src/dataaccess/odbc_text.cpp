// Text and value adjustments for statements prepared on QODBC.
#include "dataaccess/odbc_text.h"

#include "dataaccess/sql_text_classifier.h"

namespace dataaccess {

QString odbcPreparedText(const QString &text, const std::vector<ParameterMarker> &markers)
{
    QString out = text;
    const auto classes = classifySql(text);
    for (qsizetype i = 0; i < out.size(); ++i) {
        const auto c = classes[size_t(i)];
        const bool comment = c == SqlCharClass::LineComment || c == SqlCharClass::BlockComment;
        if (comment && QStringView(u":'\"[`").contains(out.at(i)))
            out[i] = u' ';
    }
    return toPositionalText(out, markers);
}

QVariant odbcValue(const QVariant &value)
{
    if (!value.isValid())
        return QVariant(QMetaType::fromType<QString>());
    return value;
}

} // namespace dataaccess
