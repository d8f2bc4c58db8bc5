// Every update script with an objects file (scripts/schemaupdate/objects) is
// run, the way the steps run it, on a copy of a company made by the real
// installation and creation programs: it must leave the listed objects and
// counts, and a second run must fail nowhere and leave the catalogue as it
// was. Both on a current and on a version-8 data folder. A script that is
// still empty and has no objects file is listed as pending.
// NAVIRKO_UPDATE_SCRIPTS="QUlke,QAnsi" limits a run to those scripts.
#include "objects_file.h"

#include "dataaccess/connection.h"
#include "dataaccess/statement.h"
#include "foundation/app_context.h"
#include "foundation/edition.h"
#include "foundation/server_settings.h"
#include "schemaupdate/update_engine.h"
#include "schemaupdate/update_report.h"
#include "schemaupdate/update_scripts.h"
#include "support/embedded_sa.h"
#include "support/fake_prompter.h"
#include "support/site/test_site.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <map>

namespace navirko::test {

namespace {

const QString kScripts = QStringLiteral(NAVIRKO_SOURCE_DIR "/scripts/schemaupdate");
const QString kCompany = QStringLiteral("FIRMA2024");

QString ReadText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString ObjectsPath(const QString &component)
{
    return kScripts + QStringLiteral("/objects/") + component + QStringLiteral(".txt");
}

// The scripts the steps name: every .sql directly in the folder, by name,
// but the brand and model list of the import (tested with the import).
QStringList Components()
{
    QStringList names;
    for (const QString &file : QDir(kScripts).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name))
        if (file != u"QDataAktar.sql")
            names << file.chopped(4);
    const QString only = qEnvironmentVariable("NAVIRKO_UPDATE_SCRIPTS");
    if (!only.isEmpty()) {
        const QStringList wanted = only.split(u',', Qt::SkipEmptyParts);
        names.removeIf([&](const QString &name) { return !wanted.contains(name); });
    }
    return names;
}

// The created site of the given version, checked to emulate that version.
QString TemplateSite(int version)
{
    const QString site = CreatedSiteTemplate(version);
    const auto product = QueryRows(EmbeddedSa(site, kCompany),
                                   QStringLiteral("SELECT CAST(SERVERPROPERTY('ProductVersion') AS varchar(30))"));
    EXPECT_TRUE(!product.empty() && product.front().value(0).toString().startsWith(QString::number(version) + u'.'))
        << "the data folder emulates version " << version;
    return site;
}

QString Kinds(const QMap<QString, int> &count)
{
    QStringList items;
    for (auto it = count.cbegin(); it != count.cend(); ++it)
        if (it.value() != 0)
            items << it.key() + u'=' + QString::number(it.value());
    return items.join(u' ');
}

class ScriptSite {
public:
    explicit ScriptSite(const QString &templateSite) : m_previous(QDir::currentPath())
    {
        EXPECT_TRUE(CopyFolder(templateSite, m_folder.path()));
        QDir::setCurrent(m_folder.path());
        SetProgramFolder(m_folder.path());
        SelectEdition(10);
        ReadServerSettings(m_engine.ServerName);
        m_engine.openCompany(kCompany);
    }
    ~ScriptSite()
    {
        m_engine.Database1.close();
        QDir::setCurrent(m_previous);
        ResetAppContext();
    }

    // Runs the script as its objects file says; the failures, and for a
    // query the OK value.
    QStringList run(const QString &component, const QString &how, QVariant *ok = nullptr)
    {
        return execute(UpdateScript(component), how, ok);
    }

    // Runs sql as one batch; the failure, if any.
    QStringList runSql(const QString &sql)
    {
        return execute(sql, QStringLiteral("batch"), nullptr);
    }

    // The first value of sql's first row as a number, -1 without a row.
    int count(const QString &sql)
    {
        dataaccess::Statement statement(m_engine.Database1);
        statement.setText(sql);
        statement.open();
        return statement.next() ? statement.value(0).toInt() : -1;
    }

    // Objects with their types, columns with type, length and nullability,
    // index names.
    QStringList catalogue()
    {
        const QString queries[] = {
            QStringLiteral("SELECT name, xtype FROM sysobjects ORDER BY name, xtype"),
            QStringLiteral("SELECT o.name, c.colid, c.name, c.xtype, c.length, c.isnullable FROM syscolumns c "
                           "JOIN sysobjects o ON o.id = c.id ORDER BY o.name, c.colid"),
            QStringLiteral("SELECT o.name, i.name FROM sysindexes i JOIN sysobjects o ON o.id = i.id "
                           "WHERE i.name IS NOT NULL ORDER BY o.name, i.name")};
        QStringList lines;
        for (const QString &sql : queries) {
            dataaccess::Statement statement(m_engine.Database1);
            statement.setText(sql);
            statement.open();
            while (statement.next()) {
                QStringList values;
                for (int i = 0; i < statement.record().count(); ++i)
                    values << statement.value(i).toString();
                lines << values.join(u' ');
            }
        }
        return lines;
    }

private:
    QStringList execute(const QString &script, const QString &how, QVariant *ok)
    {
        QStringList failures;
        if (how == u"runner") {
            const qsizetype before = m_prompter.reportLines.size();
            m_engine.parsescript(script);
            return m_prompter.reportLines.mid(before);
        }
        try {
            dataaccess::Statement statement(m_engine.Database1);
            statement.setText(script);
            if (how == u"batch") {
                statement.execute();
            } else {
                statement.open();
                if (!statement.next() || statement.record().indexOf(QStringLiteral("OK")) < 0)
                    failures << QStringLiteral("no row with an OK column");
                else if (ok)
                    *ok = statement.value(QStringLiteral("OK"));
            }
        } catch (const std::exception &e) {
            failures << ErrorText(e);
        }
        return failures;
    }

    QTemporaryDir m_folder;
    QString m_previous;
    FakePrompter m_prompter;
    UpdateEngine m_engine{m_prompter};
};

QString Quoted(const QString &name)
{
    return u'\'' + name + u'\'';
}

void CheckObjects(ScriptSite &site, const ObjectsFile &file)
{
    static const std::map<QString, QString> xtypes{{QStringLiteral("U"), QStringLiteral("'U'")},
                                                   {QStringLiteral("V"), QStringLiteral("'V'")},
                                                   {QStringLiteral("P"), QStringLiteral("'P'")},
                                                   {QStringLiteral("FN"), QStringLiteral("'FN','IF','TF'")},
                                                   {QStringLiteral("TR"), QStringLiteral("'TR'")}};
    for (const auto &[kind, name] : file.objects)
        EXPECT_EQ(site.count(QStringLiteral("SELECT COUNT(*) FROM sysobjects WHERE name=%1 AND xtype IN (%2)")
                                 .arg(Quoted(name), xtypes.at(kind))),
                  1)
            << kind.toStdString() << ' ' << name.toStdString();
    for (const QString &column : file.columns)
        EXPECT_EQ(site.count(QStringLiteral("SELECT COUNT(*) FROM syscolumns WHERE id=OBJECT_ID(%1) AND name=%2")
                                 .arg(Quoted(column.section(u'.', 0, 0)), Quoted(column.section(u'.', 1)))),
                  1)
            << "column " << column.toStdString();
    for (const QString &index : file.indexes)
        EXPECT_EQ(site.count(QStringLiteral("SELECT COUNT(*) FROM sysindexes WHERE id=OBJECT_ID(%1) AND name=%2")
                                 .arg(Quoted(index.section(u'.', 0, 0)), Quoted(index.section(u'.', 1)))),
                  1)
            << "index " << index.toStdString();
    for (const auto &[table, rows] : file.rows)
        EXPECT_EQ(site.count(QStringLiteral("SELECT COUNT(*) FROM ") + table), rows) << "rows of " << table.toStdString();
    for (int mark : file.marks)
        EXPECT_EQ(site.count(QStringLiteral("SELECT COUNT(*) FROM GUNCEL WHERE ID=%1 AND STATU=1").arg(mark)), 1)
            << "marker " << mark;
}

std::string Difference(const QStringList &before, const QStringList &after)
{
    std::string out;
    for (const QString &line : before)
        if (!after.contains(line))
            out += "- " + line.toStdString() + '\n';
    for (const QString &line : after)
        if (!before.contains(line))
            out += "+ " + line.toStdString() + '\n';
    return out;
}

void CheckComponent(const QString &templateSite, const QString &component, const ObjectsFile &file)
{
    const QString script = UpdateScript(component);
    EXPECT_EQ(Kinds(CountCreatedObjects(script)), Kinds(file.count)) << "objects the script text creates";

    ScriptSite site(templateSite);
    for (const auto &[kind, text] : file.prepare) {
        if (kind == u"BEFORE")
            EXPECT_EQ(site.runSql(text), QStringList()) << "before: " << text.toStdString();
        else {
            const QString objects = ReadText(ObjectsPath(text));
            const QString how = objects.isEmpty() ? QStringLiteral("batch") : ReadObjectsFile(objects).run;
            EXPECT_EQ(site.run(text, how), QStringList()) << "needed script " << text.toStdString();
        }
    }
    EXPECT_EQ(site.run(component, file.run), QStringList()) << "first run";
    for (const QString &text : file.after)
        EXPECT_EQ(site.runSql(text), QStringList()) << "after: " << text.toStdString();
    CheckObjects(site, file);

    const QStringList before = site.catalogue();
    QVariant ok;
    EXPECT_EQ(site.run(component, file.run, &ok), QStringList()) << "second run";
    if (file.run == u"query" && !file.marks.isEmpty()) {
        EXPECT_EQ(ok.toInt(), 0) << "a marked correction runs once";
    }
    const QStringList after = site.catalogue();
    EXPECT_TRUE(before == after) << "the second run changed the catalogue:\n" << Difference(before, after);
    CheckObjects(site, file);
}

class UpdateScriptsTest : public testing::TestWithParam<int> {};

} // namespace

TEST_P(UpdateScriptsTest, LeaveTheirObjectsAndChangeNothingTheSecondTime)
{
    const QString templateSite = TemplateSite(GetParam());
    QStringList pending;
    for (const QString &component : Components()) {
        const QString objects = ReadText(ObjectsPath(component));
        if (objects.isEmpty()) {
            if (UpdateScript(component).trimmed().isEmpty())
                pending << component;
            else
                ADD_FAILURE() << component.toStdString() << ": a script without objects file";
            continue;
        }
        SCOPED_TRACE(component.toStdString());
        const ObjectsFile file = ReadObjectsFile(objects);
        EXPECT_EQ(file.errors, QStringList()) << "unreadable lines of the objects file";
        try {
            CheckComponent(templateSite, component, file);
        } catch (const std::exception &e) {
            ADD_FAILURE() << ErrorText(e).toStdString();
        }
    }
    if (!pending.isEmpty())
        std::cout << "pending (empty, no objects file): " << pending.join(u' ').toStdString() << std::endl;
}

INSTANTIATE_TEST_SUITE_P(ServerVersions, UpdateScriptsTest, testing::Values(16, 8),
                         [](const testing::TestParamInfo<int> &info) { return "Version" + std::to_string(info.param); });

} // namespace navirko::test
