// The column inventory files: parsed line by line into runs of items.
#include "schemaupdate/column_inventory.h"

#include "schemaupdate/update_scripts.h"

#include <QMutex>
#include <QRegularExpression>
#include <QStringList>

#include <map>

namespace navirko {

namespace {

const QRegularExpression &identifier()
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return re;
}

const QRegularExpression &numberedRange()
{
    // prefix, first number, suffix (may be empty), then the same prefix, last number and suffix
    static const QRegularExpression re(
        QStringLiteral("^([A-Za-z_][A-Za-z0-9_]*?)([0-9]+)([A-Za-z_][A-Za-z0-9_]*|)\\.\\.\\1([0-9]+)\\3$"));
    return re;
}

// A column type text: base type, then NULL, NOT NULL, DEFAULT and IDENTITY clauses.
const QRegularExpression &columnType()
{
    static const QString value = QStringLiteral("(?:NULL|-?[0-9]+|'[^']*'|GETDATE\\(\\))");
    static const QRegularExpression re(
        QStringLiteral("^(?:(?:VAR)?CHAR\\([0-9]+\\)|DECIMAL\\([0-9]+(?:,[0-9]+)?\\)|INT|INTEGER|SMALLINT|TINYINT|FLOAT"
                       "|DATETIME|SMALLDATETIME|BIT|TEXT)"
                       "(?: NULL| NOT NULL| DEFAULT ?(?:%1|\\(%1\\))| IDENTITY\\([0-9]+,[0-9]+\\))*$")
            .arg(value),
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

bool isPositiveNumber(const QString &text)
{
    bool ok = false;
    return text.toInt(&ok) > 0 && ok && !text.startsWith(u'0');
}

class LineParser {
public:
    LineParser(const QString &source, int lineNo, const QString &line)
        : m_source(source), m_lineNo(lineNo), m_words(line.split(u' '))
    {
        if (line != line.simplified())
            fail(QStringLiteral("stray blanks"));
    }

    [[noreturn]] void fail(const QString &what) const
    {
        throw ColumnInventoryError(
            QStringLiteral("%1:%2: %3").arg(m_source).arg(m_lineNo).arg(what).toStdString());
    }

    const QStringList &words() const { return m_words; }

    void expectWords(qsizetype least, qsizetype most) const
    {
        if (m_words.size() < least || m_words.size() > most)
            fail(QStringLiteral("wrong number of words for '%1'").arg(m_words.front()));
    }

    QString name(qsizetype index) const
    {
        if (!identifier().match(m_words[index]).hasMatch())
            fail(QStringLiteral("'%1' is not a plain name").arg(m_words[index]));
        return m_words[index];
    }

    // The words from index on, as a column type text.
    QString type(qsizetype index) const
    {
        const QString text = m_words.mid(index).join(u' ');
        if (!columnType().match(text).hasMatch())
            fail(QStringLiteral("'%1' is not a column type").arg(text));
        return text;
    }

    // The column names of word index: one name, or a numbered range expanded.
    QStringList columns(qsizetype index) const
    {
        const QString &word = m_words[index];
        const QRegularExpressionMatch range = numberedRange().match(word);
        if (!range.hasMatch())
            return {name(index)};
        const QString first = range.captured(2);
        const int width = first.startsWith(u'0') ? int(first.size()) : 0;
        const int from = first.toInt();
        const int to = range.captured(4).toInt();
        if (from >= to)
            fail(QStringLiteral("'%1' is not a numbered range").arg(word));
        QStringList names;
        for (int number = from; number <= to; ++number)
            names << range.captured(1) + QString::number(number).rightJustified(width, u'0') + range.captured(3);
        if (names.back() != range.captured(1) + range.captured(4) + range.captured(3))
            fail(QStringLiteral("'%1' is not a numbered range").arg(word));
        return names;
    }

    ColumnRunItems run(int expectedNumber) const
    {
        expectWords(2, 3);
        if (!isPositiveNumber(m_words[1]) || m_words[1].toInt() != expectedNumber)
            fail(QStringLiteral("run %1 expected").arg(expectedNumber));
        ColumnRunItems run;
        run.number = expectedNumber;
        if (m_words.size() == 3) {
            const QString &condition = m_words[2];
            run.exceptEditions = condition.startsWith(QLatin1String("editions!="));
            if (!run.exceptEditions && !condition.startsWith(QLatin1String("editions=")))
                fail(QStringLiteral("unknown condition '%1'").arg(condition));
            for (const QString &edition : condition.mid(condition.indexOf(u'=') + 1).split(u',')) {
                if (!isPositiveNumber(edition) || edition.toInt() > 21 || run.editions.contains(edition.toInt()))
                    fail(QStringLiteral("bad edition '%1'").arg(edition));
                run.editions << edition.toInt();
            }
        }
        return run;
    }

    QList<ColumnItem> items() const
    {
        const QString &verb = m_words.front();
        ColumnItem item;
        if (verb == QLatin1String("add") || verb == QLatin1String("tryadd")) {
            expectWords(4, 64);
            item.kind = verb == QLatin1String("add") ? ColumnItem::Kind::Add : ColumnItem::Kind::TolerantAdd;
            item.table = name(1);
            item.type = type(3);
            QList<ColumnItem> added;
            for (const QString &column : columns(2)) {
                item.column = column;
                added << item;
            }
            return added;
        }
        if (verb == QLatin1String("len")) {
            expectWords(5, 7);
            item.kind = ColumnItem::Kind::Length;
            item.type = m_words[3];
            if (item.type != QLatin1String("CHAR") && item.type != QLatin1String("VARCHAR"))
                fail(QStringLiteral("length of '%1' (CHAR or VARCHAR only)").arg(item.type));
            if (!isPositiveNumber(m_words[4]))
                fail(QStringLiteral("bad length '%1'").arg(m_words[4]));
            item.length = m_words[4].toInt();
            item.nullability = m_words.mid(5).join(u' ');
            if (!item.nullability.isEmpty() && item.nullability != QLatin1String("NULL")
                && item.nullability != QLatin1String("NOT NULL"))
                fail(QStringLiteral("bad nullability '%1'").arg(item.nullability));
        } else if (verb == QLatin1String("type")) {
            expectWords(4, 64);
            item.kind = ColumnItem::Kind::BaseType;
            item.type = type(3);
        } else if (verb == QLatin1String("rename")) {
            expectWords(4, 4);
            item.kind = ColumnItem::Kind::Rename;
            item.newName = name(3);
        } else if (verb == QLatin1String("drop")) {
            expectWords(3, 3);
            item.kind = ColumnItem::Kind::Drop;
        } else {
            fail(QStringLiteral("unknown item '%1'").arg(verb));
        }
        item.table = name(1);
        item.column = name(2);
        return {item};
    }

private:
    QString m_source;
    int m_lineNo;
    QStringList m_words;
};

} // namespace

bool ColumnRunItems::madeUnder(int editionNo) const
{
    return editions.isEmpty() || editions.contains(editionNo) != exceptEditions;
}

QList<ColumnRunItems> ParseColumnInventory(const QString &text, const QString &source)
{
    QList<ColumnRunItems> runs;
    const QStringList lines = text.split(u'\n');
    for (int index = 0; index < lines.size(); ++index) {
        const QString &line = lines[index];
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const LineParser parser(source, index + 1, line);
        if (parser.words().front() == QLatin1String("run")) {
            if (!runs.isEmpty() && runs.back().items.isEmpty())
                parser.fail(QStringLiteral("run %1 has no items").arg(runs.back().number));
            runs << parser.run(int(runs.size()) + 1);
        } else if (runs.isEmpty()) {
            parser.fail(QStringLiteral("item before the first run"));
        } else {
            runs.back().items << parser.items();
        }
    }
    if (runs.isEmpty() || runs.back().items.isEmpty())
        throw ColumnInventoryError(QStringLiteral("%1: ends without items").arg(source).toStdString());
    return runs;
}

const QList<ColumnRunItems> &ColumnInventory(const QString &step)
{
    // A map keeps its values in place, so the references handed out stay valid.
    static std::map<QString, QList<ColumnRunItems>> inventories;
    static QMutex guard;
    const QMutexLocker lock(&guard);
    auto found = inventories.find(step);
    if (found == inventories.end()) {
        const QString path = QStringLiteral("columns/") + step + QStringLiteral(".cols");
        QString text;
        try {
            text = UpdateDataFile(path);
        } catch (const std::runtime_error &) {
            throw std::logic_error("no column runs for step " + step.toStdString());
        }
        found = inventories.emplace(step, ParseColumnInventory(text, path)).first;
    }
    return found->second;
}

} // namespace navirko
