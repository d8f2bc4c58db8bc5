// Character classifier for T-SQL text: strings, quoted names and comments.
#include "dataaccess/sql_text_classifier.h"

namespace dataaccess {

std::vector<SqlCharClass> classifySql(const QString &text)
{
    const qsizetype n = text.size();
    std::vector<SqlCharClass> classes(static_cast<size_t>(n), SqlCharClass::Code);
    auto at = [&](qsizetype i) { return i < n ? text.at(i) : QChar(); };
    auto mark = [&](qsizetype from, qsizetype to, SqlCharClass c) {
        for (qsizetype k = from; k < to && k < n; ++k)
            classes[static_cast<size_t>(k)] = c;
    };

    qsizetype i = 0;
    while (i < n) {
        const QChar ch = text.at(i);
        if (ch == u'\'' || ch == u'"' || ch == u'[') {
            const QChar close = ch == u'[' ? QChar(u']') : ch;
            const SqlCharClass c = ch == u'\'' ? SqlCharClass::String
                                   : ch == u'"' ? SqlCharClass::QuotedIdentifier
                                                : SqlCharClass::BracketIdentifier;
            qsizetype j = i + 1;
            while (j < n) {
                if (text.at(j) == close) {
                    if (at(j + 1) == close) { // doubled closing character stays inside
                        j += 2;
                        continue;
                    }
                    ++j;
                    break;
                }
                ++j;
            }
            mark(i, j, c);
            i = j;
        } else if (ch == u'-' && at(i + 1) == u'-') {
            qsizetype j = i;
            while (j < n && text.at(j) != u'\n')
                ++j;
            mark(i, j, SqlCharClass::LineComment);
            i = j;
        } else if (ch == u'/' && at(i + 1) == u'*') {
            int depth = 0;
            qsizetype j = i;
            while (j < n) {
                if (text.at(j) == u'/' && at(j + 1) == u'*') {
                    ++depth;
                    j += 2;
                } else if (text.at(j) == u'*' && at(j + 1) == u'/') {
                    j += 2;
                    if (--depth == 0)
                        break;
                } else {
                    ++j;
                }
            }
            mark(i, j, SqlCharClass::BlockComment);
            i = j;
        } else {
            ++i;
        }
    }
    return classes;
}

} // namespace dataaccess
