// Table, index and database statements printed back to T-SQL.
#include "tsql/ast/print_util.h"

namespace tsql::ast {

using namespace print;

namespace {

QString clusteringText(Clustering value)
{
    switch (value) {
    case Clustering::Clustered: return QStringLiteral(" CLUSTERED");
    case Clustering::Nonclustered: return QStringLiteral(" NONCLUSTERED");
    case Clustering::Unspecified: break;
    }
    return {};
}

QString action(ReferentialAction value)
{
    switch (value) {
    case ReferentialAction::Cascade: return QStringLiteral("CASCADE");
    case ReferentialAction::SetNull: return QStringLiteral("SET NULL");
    case ReferentialAction::SetDefault: return QStringLiteral("SET DEFAULT");
    case ReferentialAction::NoAction: break;
    }
    return QStringLiteral("NO ACTION");
}

QString indexColumns(const std::vector<IndexColumn> &columns)
{
    QStringList list;
    for (const IndexColumn &column : columns)
        list << column.toString();
    return QLatin1Char('(') + list.join(QLatin1String(", ")) + QLatin1Char(')');
}

QString elements(const std::vector<ColumnDef> &columns, const std::vector<Constraint> &constraints)
{
    QStringList list;
    for (const ColumnDef &column : columns)
        list << column.toString();
    for (const Constraint &constraint : constraints)
        list << constraint.toString();
    return list.join(QLatin1String(", "));
}

} // namespace

QString IndexColumn::toString() const
{
    return quoteIdentifier(name) + (descending ? QLatin1String(" DESC") : QString());
}

QString OptionSetting::toString() const
{
    return value.isEmpty() ? name : name + QLatin1String(" = ") + value;
}

QString Constraint::toString() const
{
    QString text = name.isEmpty() ? QString() : QLatin1String("CONSTRAINT ") + quoteIdentifier(name) + QLatin1Char(' ');
    switch (kind) {
    case Kind::PrimaryKey:
    case Kind::Unique:
        text += kind == Kind::PrimaryKey ? QLatin1String("PRIMARY KEY") : QLatin1String("UNIQUE");
        text += clusteringText(this->clustering);
        if (!columns.empty())
            text += QLatin1Char(' ') + indexColumns(columns);
        if (!options.empty())
            text += QLatin1String(" WITH (") + print::options(options) + QLatin1Char(')');
        if (!fileGroup.isEmpty())
            text += QLatin1String(" ON ") + quoteIdentifier(fileGroup);
        return text;
    case Kind::Check:
        text += QLatin1String("CHECK ");
        if (notForReplication)
            text += QLatin1String("NOT FOR REPLICATION ");
        return text + QLatin1Char('(') + expr->toString() + QLatin1Char(')');
    case Kind::ForeignKey:
        if (!columns.empty())
            text += QLatin1String("FOREIGN KEY ") + indexColumns(columns) + QLatin1Char(' ');
        text += QLatin1String("REFERENCES ") + references.toString();
        if (!referencedColumns.isEmpty())
            text += QLatin1String(" (") + names(referencedColumns) + QLatin1Char(')');
        if (onDelete != ReferentialAction::NoAction)
            text += QLatin1String(" ON DELETE ") + action(onDelete);
        if (onUpdate != ReferentialAction::NoAction)
            text += QLatin1String(" ON UPDATE ") + action(onUpdate);
        if (notForReplication)
            text += QLatin1String(" NOT FOR REPLICATION");
        return text;
    case Kind::Default:
        text += QLatin1String("DEFAULT ") + print::expr(expr, Primary);
        if (!forColumn.isEmpty())
            text += QLatin1String(" FOR ") + quoteIdentifier(forColumn);
        if (!options.empty())
            text += QLatin1String(" WITH VALUES");
        return text;
    }
    return text;
}

const Constraint *ColumnDef::defaultConstraint() const
{
    for (const Constraint &constraint : constraints) {
        if (constraint.kind == Constraint::Kind::Default)
            return &constraint;
    }
    return nullptr;
}

QString ColumnDef::toString() const
{
    QString text = quoteIdentifier(name);
    if (computed)
        return text + QLatin1String(" AS ") + print::expr(computed, Primary);
    text += QLatin1Char(' ') + type.toString();
    if (!collation.isEmpty())
        text += QLatin1String(" COLLATE ") + quoteIdentifier(collation);
    if (identity) {
        text += QLatin1String(" IDENTITY");
        if (!identitySeed.isEmpty())
            text += QLatin1Char('(') + identitySeed + QLatin1String(", ") + identityIncrement + QLatin1Char(')');
    }
    if (rowGuidCol)
        text += QLatin1String(" ROWGUIDCOL");
    if (nullability == Nullability::Null)
        text += QLatin1String(" NULL");
    else if (nullability == Nullability::NotNull)
        text += QLatin1String(" NOT NULL");
    for (const Constraint &constraint : constraints)
        text += QLatin1Char(' ') + constraint.toString();
    return text;
}

QString CreateTableStatement::toString() const
{
    QString text = QLatin1String("CREATE TABLE ") + name.toString() + QLatin1String(" (") + elements(columns, constraints)
        + QLatin1Char(')');
    if (!fileGroup.isEmpty())
        text += QLatin1String(" ON ") + quoteIdentifier(fileGroup);
    if (!textImageOn.isEmpty())
        text += QLatin1String(" TEXTIMAGE_ON ") + quoteIdentifier(textImageOn);
    return text;
}

QString AlterTableStatement::toString() const
{
    QString text = QLatin1String("ALTER TABLE ") + table.toString();
    if (withCheck == Check::Check)
        text += QLatin1String(" WITH CHECK");
    else if (withCheck == Check::NoCheck)
        text += QLatin1String(" WITH NOCHECK");
    switch (action) {
    case Action::Add:
        return text + QLatin1String(" ADD ") + elements(columns, constraints);
    case Action::AlterColumn:
        return text + QLatin1String(" ALTER COLUMN ") + columns.front().toString();
    case Action::Drop: {
        QStringList list;
        bool columnMode = false;
        for (const DropItem &item : drops) {
            QString entry;
            if (item.column != columnMode || list.isEmpty())
                entry = item.column ? QLatin1String("COLUMN ") : QLatin1String("CONSTRAINT ");
            columnMode = item.column;
            list << entry + quoteIdentifier(item.name);
        }
        return text + QLatin1String(" DROP ") + list.join(QLatin1String(", "));
    }
    case Action::CheckConstraints:
        return text + (enableConstraints ? QLatin1String(" CHECK CONSTRAINT ") : QLatin1String(" NOCHECK CONSTRAINT "))
            + (names.isEmpty() ? QStringLiteral("ALL") : print::names(names));
    case Action::EnableTrigger:
    case Action::DisableTrigger:
        return text + (action == Action::EnableTrigger ? QLatin1String(" ENABLE TRIGGER ") : QLatin1String(" DISABLE TRIGGER "))
            + (names.isEmpty() ? QStringLiteral("ALL") : print::names(names));
    case Action::LockEscalation:
        return text + QLatin1String(" SET (LOCK_ESCALATION = ") + lockEscalation + u')';
    }
    return text;
}

QString DropTableStatement::toString() const
{
    QStringList list;
    for (const ObjectName &table : tables)
        list << table.toString();
    return QLatin1String(ifExists ? "DROP TABLE IF EXISTS " : "DROP TABLE ") + list.join(QLatin1String(", "));
}

bool CreateIndexStatement::dropExisting() const
{
    for (const OptionSetting &option : options) {
        if (option.name == QLatin1String("DROP_EXISTING"))
            return option.value.isEmpty() || option.value.compare(QLatin1String("ON"), Qt::CaseInsensitive) == 0;
    }
    return false;
}

QString CreateIndexStatement::toString() const
{
    QString text = QStringLiteral("CREATE");
    if (unique)
        text += QLatin1String(" UNIQUE");
    text += clusteringText(this->clustering) + QLatin1String(" INDEX ") + quoteIdentifier(name) + QLatin1String(" ON ")
        + table.toString() + QLatin1Char(' ') + indexColumns(columns);
    if (!includeColumns.isEmpty())
        text += QLatin1String(" INCLUDE (") + names(includeColumns) + QLatin1Char(')');
    if (where)
        text += QLatin1String(" WHERE ") + where->toString();
    if (!options.empty())
        text += QLatin1String(" WITH (") + print::options(options) + QLatin1Char(')');
    if (!fileGroup.isEmpty())
        text += QLatin1String(" ON ") + quoteIdentifier(fileGroup);
    return text;
}

QString DropIndexStatement::toString() const
{
    QStringList list;
    for (const Target &target : indexes) {
        if (target.onForm)
            list << quoteIdentifier(target.index) + QLatin1String(" ON ") + target.table.toString();
        else
            list << target.table.toString() + QLatin1Char('.') + quoteIdentifier(target.index);
    }
    return QLatin1String(ifExists ? "DROP INDEX IF EXISTS " : "DROP INDEX ") + list.join(QLatin1String(", "));
}

QString CreateDatabaseStatement::toString() const
{
    QString text = QLatin1String("CREATE DATABASE ") + quoteIdentifier(name);
    if (!fileSpecs.isEmpty())
        text += QLatin1Char(' ') + fileSpecs;
    if (!collation.isEmpty())
        text += QLatin1String(" COLLATE ") + quoteIdentifier(collation);
    return text;
}

QString DropDatabaseStatement::toString() const
{
    return QLatin1String(ifExists ? "DROP DATABASE IF EXISTS " : "DROP DATABASE ") + print::names(names);
}

QString AlterDatabaseStatement::toString() const
{
    QString text = QLatin1String("ALTER DATABASE ") + (current ? QStringLiteral("CURRENT") : quoteIdentifier(name));
    if (!collation.isEmpty())
        return text + QLatin1String(" COLLATE ") + quoteIdentifier(collation);
    QStringList list;
    for (const OptionSetting &option : options)
        list << (option.value.isEmpty()            ? option.name
                 : option.value.front().isDigit() ? option.toString()
                                                  : option.name + QLatin1Char(' ') + option.value);
    text += QLatin1String(" SET ") + list.join(QLatin1String(", "));
    if (!termination.isEmpty())
        text += QLatin1String(" WITH ") + termination;
    return text;
}

} // namespace tsql::ast
