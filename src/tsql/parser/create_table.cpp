// CREATE TABLE: column definitions, column and table constraints, file groups.
#include "tsql/parser/parser_core.h"

namespace tsql::parser {
namespace {

QString signedNumber(Parser &parser)
{
    QString sign;
    if (parser.atSymbol("-") || parser.atSymbol("+"))
        sign = parser.next().text == QLatin1String("-") ? QStringLiteral("-") : QString();
    const Token &number = parser.next();
    if (number.type != TokenType::Integer && number.type != TokenType::Decimal)
        parser.failAt(number);
    return sign + number.value;
}

} // namespace

StatementPtr Parser::parseCreateTable()
{
    auto statement = make<CreateTableStatement>(next());
    statement->name = parseObjectName();
    expectSymbol("(");
    parseTableElements(statement->columns, statement->constraints);
    expectSymbol(")");
    if (acceptWord("ON"))
        statement->fileGroup = parseFileGroup();
    if (acceptWord("TEXTIMAGE_ON"))
        statement->textImageOn = parseFileGroup();
    return statement;
}

void Parser::parseTableElements(std::vector<ColumnDef> &columns, std::vector<Constraint> &constraints)
{
    do {
        if (atSymbol(")"))
            return; // a trailing comma is accepted
        if (atConstraintStart())
            constraints.push_back(parseConstraint(false));
        else
            columns.push_back(parseColumnDef(false));
    } while (acceptSymbol(","));
}

bool Parser::atConstraintStart() const
{
    return atWord("CONSTRAINT") || atWord("PRIMARY") || atWord("UNIQUE") || atWord("CHECK") || atWord("FOREIGN")
        || atWord("DEFAULT");
}

ColumnDef Parser::parseColumnDef(bool alterColumn)
{
    ColumnDef column;
    column.name = parseIdentifier();
    if (!alterColumn && acceptWord("AS")) {
        column.computed = parseScalar();
        return column;
    }
    column.type = parseType();
    while (true) {
        if (acceptWord("NULL")) {
            column.nullability = Nullability::Null;
        } else if (acceptWords("NOT", "NULL")) {
            column.nullability = Nullability::NotNull;
        } else if (atWord("COLLATE")) {
            next();
            column.collation = parseCollationName();
        } else if (alterColumn) {
            return column;
        } else if (acceptWord("IDENTITY")) {
            column.identity = true;
            if (acceptSymbol("(")) {
                column.identitySeed = signedNumber(*this);
                expectSymbol(",");
                column.identityIncrement = signedNumber(*this);
                expectSymbol(")");
            }
            if (acceptWords("NOT", "FOR"))
                expectWord("REPLICATION");
        } else if (acceptWord("ROWGUIDCOL")) {
            column.rowGuidCol = true;
        } else if (atConstraintStart() || atWord("REFERENCES")) {
            column.constraints.push_back(parseConstraint(true));
        } else {
            return column;
        }
    }
}

// [CONSTRAINT name] DEFAULT, PRIMARY KEY/UNIQUE, CHECK or FOREIGN KEY. At table level a
// DEFAULT names its column (FOR c); at column level a foreign key may start at REFERENCES.
Constraint Parser::parseConstraint(bool columnLevel)
{
    Constraint constraint;
    if (acceptWord("CONSTRAINT"))
        constraint.name = parseIdentifier();
    if (acceptWord("DEFAULT")) {
        constraint.kind = Constraint::Kind::Default;
        constraint.expr = parseScalar();
        if (!columnLevel) {
            expectWord("FOR");
            constraint.forColumn = parseIdentifier();
        }
        if (acceptWords("WITH", "VALUES"))
            constraint.options.push_back({QStringLiteral("VALUES"), {}});
    } else if (atWord("PRIMARY") || atWord("UNIQUE")) {
        parseKeyConstraintTail(constraint, columnLevel);
    } else if (acceptWord("CHECK")) {
        constraint.kind = Constraint::Kind::Check;
        if (atWord("NOT")) {
            next();
            expectWord("FOR");
            expectWord("REPLICATION");
            constraint.notForReplication = true;
        }
        expectSymbol("(");
        constraint.expr = parseExpr();
        expectSymbol(")");
    } else if (atWord("FOREIGN") || (columnLevel && atWord("REFERENCES"))) {
        if (acceptWord("FOREIGN"))
            expectWord("KEY");
        constraint.kind = Constraint::Kind::ForeignKey;
        parseKeyConstraintTail(constraint, columnLevel);
    } else {
        fail();
    }
    return constraint;
}

// After PRIMARY KEY/UNIQUE (consumed here) or after FOREIGN KEY/at REFERENCES.
void Parser::parseKeyConstraintTail(Constraint &constraint, bool columnLevel)
{
    if (constraint.kind == Constraint::Kind::ForeignKey) {
        if (!columnLevel || atSymbol("("))
            constraint.columns = parseIndexColumns();
        expectWord("REFERENCES");
        constraint.references = parseObjectName();
        if (acceptSymbol("(")) {
            do
                constraint.referencedColumns << parseIdentifier();
            while (acceptSymbol(","));
            expectSymbol(")");
        }
        while (atWord("ON") && (atWord("DELETE", 1) || atWord("UPDATE", 1))) {
            next();
            ReferentialAction &action = next().upper == QLatin1String("DELETE") ? constraint.onDelete : constraint.onUpdate;
            if (acceptWord("CASCADE")) {
                action = ReferentialAction::Cascade;
            } else if (acceptWord("NO")) {
                expectWord("ACTION");
                action = ReferentialAction::NoAction;
            } else if (acceptWord("SET")) {
                if (acceptWord("NULL"))
                    action = ReferentialAction::SetNull;
                else if (acceptWord("DEFAULT"))
                    action = ReferentialAction::SetDefault;
                else
                    fail();
            } else {
                fail();
            }
        }
        if (acceptWords("NOT", "FOR")) {
            expectWord("REPLICATION");
            constraint.notForReplication = true;
        }
        return;
    }
    if (acceptWord("PRIMARY")) {
        expectWord("KEY");
        constraint.kind = Constraint::Kind::PrimaryKey;
    } else {
        expectWord("UNIQUE");
        constraint.kind = Constraint::Kind::Unique;
    }
    if (acceptWord("CLUSTERED"))
        constraint.clustering = Clustering::Clustered;
    else if (acceptWord("NONCLUSTERED"))
        constraint.clustering = Clustering::Nonclustered;
    if (!columnLevel || atSymbol("("))
        constraint.columns = parseIndexColumns();
    if (atWord("WITH"))
        constraint.options = parseWithOptions();
    if (acceptWord("ON"))
        constraint.fileGroup = parseFileGroup();
}

} // namespace tsql::parser
