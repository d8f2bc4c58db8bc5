// The shape of the tree the executor relies on: names, aliases, dateparts,
// column definitions, EXEC arguments, lines and module text.
#include "tsql/parser/parser.h"

#include <gtest/gtest.h>

using namespace tsql::ast;

namespace {

StatementPtr only(const char *sql, tsql::ParseOptions options = {})
{
    tsql::Batch batch = tsql::parseBatch(QString::fromUtf8(sql), options);
    EXPECT_EQ(batch.statements.size(), 1u);
    return batch.statements.front();
}

const QueryBlock &block(const StatementPtr &statement)
{
    return statement->as<SelectStatement>()->query->first();
}

} // namespace

TEST(ParserTree, SelectItemForms)
{
    const auto s = only("SELECT a AS x, y = b, c z, t.*, *, @v = d, e FROM t");
    const auto &items = block(s).items;
    ASSERT_EQ(items.size(), 7u);
    EXPECT_EQ(items[0].alias, "x");
    EXPECT_EQ(items[0].aliasStyle, SelectItem::AliasStyle::As);
    EXPECT_EQ(items[1].alias, "y");
    EXPECT_EQ(items[1].aliasStyle, SelectItem::AliasStyle::Equals);
    EXPECT_EQ(items[1].expr->as<ColumnRef>()->column(), "b");
    EXPECT_EQ(items[2].alias, "z");
    EXPECT_EQ(items[3].kind, SelectItem::Kind::Star);
    EXPECT_EQ(items[3].expr->as<Star>()->qualifier, QStringList{"t"});
    EXPECT_EQ(items[4].kind, SelectItem::Kind::Star);
    EXPECT_EQ(items[5].kind, SelectItem::Kind::Assign);
    EXPECT_EQ(items[5].variable, "@v");
    EXPECT_TRUE(items[6].alias.isEmpty());
}

TEST(ParserTree, MultipartNames)
{
    const auto s = only("SELECT [db].dbo.t.[c d], x..y.z FROM master..sysdatabases");
    const auto &q = block(s);
    EXPECT_EQ(q.items[0].expr->as<ColumnRef>()->parts, (QStringList{"db", "dbo", "t", "c d"}));
    EXPECT_EQ(q.items[1].expr->as<ColumnRef>()->parts, (QStringList{"x", "", "y", "z"}));
    const ObjectName &table = q.from[0]->name;
    EXPECT_EQ(table.database, "master");
    EXPECT_TRUE(table.schema.isEmpty());
    EXPECT_EQ(table.name, "sysdatabases");
}

TEST(ParserTree, FunctionArguments)
{
    const auto s = only("SELECT DATEADD(dd, 1, x), COUNT(*), COUNT(DISTINCT a), CONVERT(decimal(18,2), b, 1), CAST(c AS nvarchar(max))");
    const auto &items = block(s).items;
    const auto *dateadd = items[0].expr->as<FunctionCall>();
    ASSERT_TRUE(dateadd);
    EXPECT_EQ(dateadd->arguments[0]->as<DatePart>()->name, "dd");
    EXPECT_TRUE(items[1].expr->as<FunctionCall>()->arguments[0]->as<Star>());
    EXPECT_TRUE(items[2].expr->as<FunctionCall>()->distinct);
    const auto *convert = items[3].expr->as<Convert>();
    EXPECT_EQ(convert->type.name, "decimal");
    EXPECT_EQ(convert->type.arguments, (QList<int>{18, 2}));
    EXPECT_TRUE(convert->style);
    EXPECT_TRUE(items[4].expr->as<Cast>()->type.max);
}

TEST(ParserTree, OperatorPrecedence)
{
    const auto s = only("SELECT 1 WHERE NOT a = 1 OR b = 2 AND c + d * e = f");
    const auto *where = block(s).where->as<Binary>();
    ASSERT_TRUE(where);
    EXPECT_EQ(where->op, BinaryOp::Or);
    EXPECT_EQ(where->left->as<Unary>()->op, UnaryOp::Not);
    const auto *conj = where->right->as<Binary>();
    EXPECT_EQ(conj->op, BinaryOp::And);
    const auto *sum = conj->right->as<Binary>()->left->as<Binary>();
    EXPECT_EQ(sum->op, BinaryOp::Add);
    EXPECT_EQ(sum->right->as<Binary>()->op, BinaryOp::Multiply);
}

TEST(ParserTree, CreateTableColumns)
{
    const auto s = only("CREATE TABLE dbo.T (ID int IDENTITY(1, -1) NOT NULL CONSTRAINT PK_T PRIMARY KEY NONCLUSTERED,"
                        " [AD] [varchar] (10) COLLATE Turkish_CI_AS NULL CONSTRAINT DF_T_AD DEFAULT ('x'),"
                        " F float(53)) ON [PRIMARY] TEXTIMAGE_ON [PRIMARY]");
    const auto *table = s->as<CreateTableStatement>();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->name.schema, "dbo");
    ASSERT_EQ(table->columns.size(), 3u);
    const ColumnDef &id = table->columns[0];
    EXPECT_TRUE(id.identity);
    EXPECT_EQ(id.identitySeed, "1");
    EXPECT_EQ(id.identityIncrement, "-1");
    EXPECT_EQ(id.nullability, Nullability::NotNull);
    EXPECT_EQ(id.constraints[0].kind, Constraint::Kind::PrimaryKey);
    EXPECT_EQ(id.constraints[0].clustering, Clustering::Nonclustered);
    const ColumnDef &ad = table->columns[1];
    EXPECT_EQ(ad.type.name, "varchar");
    EXPECT_EQ(ad.type.arguments, QList<int>{10});
    EXPECT_EQ(ad.collation, "Turkish_CI_AS");
    ASSERT_TRUE(ad.defaultConstraint());
    EXPECT_EQ(ad.defaultConstraint()->name, "DF_T_AD");
    EXPECT_EQ(ad.defaultConstraint()->expr->as<Literal>()->text, "x");
    EXPECT_EQ(table->fileGroup, "PRIMARY");
    EXPECT_EQ(table->textImageOn, "PRIMARY");
}

TEST(ParserTree, AlterTableWithNoCheckAddsKey)
{
    const auto s = only("ALTER TABLE [dbo].[M] WITH NOCHECK ADD CONSTRAINT [PK_M] PRIMARY KEY NONCLUSTERED ([VERSION]) ON [PRIMARY]");
    const auto *alter = s->as<AlterTableStatement>();
    ASSERT_TRUE(alter);
    EXPECT_EQ(alter->withCheck, AlterTableStatement::Check::NoCheck);
    ASSERT_EQ(alter->constraints.size(), 1u);
    EXPECT_EQ(alter->constraints[0].name, "PK_M");
    EXPECT_EQ(alter->constraints[0].columns[0].name, "VERSION");
    EXPECT_EQ(alter->constraints[0].fileGroup, "PRIMARY");
}

TEST(ParserTree, ExecuteArguments)
{
    const auto s = only("EXEC @rc = SP_X 5, @a = N'x', @b = @v OUTPUT, @c = DEFAULT, bare");
    const auto *exec = s->as<ExecuteStatement>();
    ASSERT_TRUE(exec);
    EXPECT_EQ(exec->returnVariable, "@rc");
    EXPECT_EQ(exec->procedure.name, "SP_X");
    ASSERT_EQ(exec->arguments.size(), 5u);
    EXPECT_TRUE(exec->arguments[0].name.isEmpty());
    EXPECT_EQ(exec->arguments[1].name, "@a");
    EXPECT_TRUE(exec->arguments[2].output);
    EXPECT_TRUE(exec->arguments[3].value->as<DefaultValue>());
    EXPECT_EQ(exec->arguments[4].value->as<ColumnRef>()->column(), "bare"); // a bare word stands for its text
}

TEST(ParserTree, UpdateWhoseFromRepeatsTheTarget)
{
    const auto s = only("UPDATE CARI SET MUH_KOD=HKOD FROM CARI INNER JOIN HSPLAN ON (MUH_KOD=EHKOD)");
    const auto *update = s->as<UpdateStatement>();
    ASSERT_TRUE(update);
    EXPECT_EQ(update->target.name, "CARI");
    ASSERT_EQ(update->from.size(), 1u);
    EXPECT_EQ(update->from[0]->kind, TableSource::Kind::Join);
    EXPECT_EQ(update->from[0]->left->name.name, "CARI");
}

TEST(ParserTree, StatementLinesAndIfElse)
{
    const tsql::Batch batch = tsql::parseBatch(QStringLiteral("use master\n\nif exists(select 1)\n  select 1\nelse\n  select 2"));
    ASSERT_EQ(batch.statements.size(), 2u);
    EXPECT_EQ(batch.statements[0]->line, 1);
    const auto *ifs = batch.statements[1]->as<IfStatement>();
    ASSERT_TRUE(ifs);
    EXPECT_EQ(ifs->line, 3);
    EXPECT_EQ(ifs->then->line, 4);
    EXPECT_EQ(ifs->otherwise->line, 6);
    EXPECT_TRUE(ifs->condition->as<Exists>());
}

TEST(ParserTree, QuotedIdentifierOffMakesDoubleQuotesStrings)
{
    tsql::ParseOptions off;
    off.quotedIdentifier = false;
    const auto s = only("SELECT \"a\"", off);
    EXPECT_EQ(block(s).items[0].expr->as<Literal>()->type, Literal::Type::String);
    const tsql::Batch batch = tsql::parseBatch(QStringLiteral("SET QUOTED_IDENTIFIER OFF SELECT \"a\""));
    EXPECT_TRUE(block(batch.statements[1]).items[0].expr->as<Literal>());
}

TEST(ParserTree, ModuleKeepsTheBatchText)
{
    const char *text = "/* header */\nCREATE PROCEDURE P @A int = 1 AS\nSELECT @A\nRETURN 0\n";
    const auto s = only(text);
    const auto *procedure = s->as<CreateProcedureStatement>();
    ASSERT_TRUE(procedure);
    EXPECT_EQ(procedure->header.sourceText, QString::fromUtf8(text));
    EXPECT_EQ(procedure->parameters[0].name, "@A");
    EXPECT_EQ(procedure->body.size(), 2u);
}
