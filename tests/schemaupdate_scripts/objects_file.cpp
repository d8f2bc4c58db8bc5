// Reading objects files and counting the CREATE statements of a script.
#include "objects_file.h"

#include <QRegularExpression>
#include <QSet>

ObjectsFile ReadObjectsFile(const QString &text)
{
    static const QStringList objectKinds{QStringLiteral("U"), QStringLiteral("V"), QStringLiteral("P"),
                                         QStringLiteral("FN"), QStringLiteral("TR")};
    ObjectsFile file;
    for (const QString &raw : text.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        const QString &key = words.front();
        bool ok = words.size() >= 2;
        if (key == u"BEFORE" && ok)
            file.prepare.emplace_back(key, line.mid(key.size()).trimmed());
        else if (key == u"AFTER" && ok)
            file.after << line.mid(key.size()).trimmed();
        else if (key == u"RUN" && words.size() == 2)
            file.run = words[1];
        else if (key == u"NEEDS" && words.size() == 2)
            file.prepare.emplace_back(key, words[1]);
        else if (objectKinds.contains(key) && words.size() == 2)
            file.objects.emplace_back(key, words[1]);
        else if (key == u"COL" && words.size() == 2 && words[1].contains(u'.'))
            file.columns << words[1];
        else if (key == u"IX" && words.size() == 2 && words[1].contains(u'.'))
            file.indexes << words[1];
        else if (key == u"ROWS" && words.size() == 3)
            file.rows.emplace_back(words[1], words[2].toInt(&ok));
        else if (key == u"CHECK" && words.size() >= 3) {
            const int count = words[1].toInt(&ok);
            file.rows.emplace_back(line.section(u' ', 2, -1, QString::SectionSkipEmpty), count);
        } else if (key == u"MARK" && words.size() == 2)
            file.marks << words[1].toInt(&ok);
        else if (key == u"COUNT" && ok) {
            for (const QString &item : words.mid(1)) {
                const QString kind = item.section(u'=', 0, 0);
                bool numberOk = false;
                file.count[kind] = item.section(u'=', 1).toInt(&numberOk);
                ok = ok && numberOk && objectKinds.contains(kind);
            }
        } else
            ok = false;
        if (!ok)
            file.errors << line;
    }
    if (file.run != u"runner" && file.run != u"batch" && file.run != u"query")
        file.errors << QStringLiteral("RUN must be runner, batch or query");
    return file;
}

QMap<QString, int> CountCreatedObjects(const QString &script)
{
    QString text = script;
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    text.remove(QRegularExpression(QStringLiteral("--[^\n]*")));
    static const QRegularExpression create(
        QStringLiteral("\\bCREATE\\s+(TABLE|PROC|PROCEDURE|VIEW|FUNCTION|TRIGGER)\\s+(?:\\[?dbo\\]?\\s*\\.\\s*)?\\[?([#\\w]+)"),
        QRegularExpression::CaseInsensitiveOption);
    static const QMap<QString, QString> kinds{{QStringLiteral("TABLE"), QStringLiteral("U")},
                                              {QStringLiteral("PROC"), QStringLiteral("P")},
                                              {QStringLiteral("PROCEDURE"), QStringLiteral("P")},
                                              {QStringLiteral("VIEW"), QStringLiteral("V")},
                                              {QStringLiteral("FUNCTION"), QStringLiteral("FN")},
                                              {QStringLiteral("TRIGGER"), QStringLiteral("TR")}};
    QMap<QString, QSet<QString>> names;
    for (auto match = create.globalMatch(text); match.hasNext();) {
        const auto m = match.next();
        if (!m.captured(2).startsWith(u'#'))
            names[kinds.value(m.captured(1).toUpper())].insert(m.captured(2).toUpper());
    }
    QMap<QString, int> count;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        count[it.key()] = int(it.value().size());
    return count;
}
