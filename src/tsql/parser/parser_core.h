// The recursive-descent parser shared by the statement files: token cursor,
// error reporting, names, types, expressions and queries. Each statement
// kind's parse function lives in the file of its stem (select.cpp, ...).
#pragma once

#include "tsql/ast/ast.h"
#include "tsql/parser/parser.h"
#include "tsql/parser/token.h"

#include <vector>

namespace tsql::parser {

using namespace tsql::ast;

class Parser {
public:
    Parser(const QString &text, const ParseOptions &options);

    Batch parseBatch();
    ExprPtr parseWholeExpression();

    // ---- tokens (token_cursor.cpp) ----
    const Token &peek(int ahead = 0) const;
    const Token &next();
    const Token &previous() const;
    bool atEnd() const { return peek().type == TokenType::End; }
    bool atWord(const char *word, int ahead = 0) const { return peek(ahead).isWord(word); }
    bool atSymbol(const char *symbol, int ahead = 0) const { return peek(ahead).isSymbol(symbol); }
    bool acceptWord(const char *word);
    bool acceptWords(const char *first, const char *second); // both or nothing consumed
    bool acceptSymbol(const char *symbol);
    void expectWord(const char *word);
    void expectSymbol(const char *symbol);
    // Throws the syntax error SQL Server gives near `token` (the last token
    // when `token` is the end of the batch).
    [[noreturn]] void failAt(const Token &token) const;
    [[noreturn]] void fail() const { failAt(peek()); }
    // Text of the source between two offsets (module bodies).
    QString sourceText(int begin, int end) const;
    int nestingDepth = 0;

    // ---- names and types (names.cpp) ----
    bool atIdentifier(int ahead = 0) const;   // a non-reserved word (not a label) or a quoted identifier
    QString parseIdentifier();                // the same, consumed
    QStringList parseMultipartName();         // a.b..c, parts may be empty except the last
    ObjectName parseObjectName();
    ObjectName toObjectName(const QStringList &parts) const; // fails when more than 4 parts
    TypeSpec parseType();
    QString parseCollationName();
    QString parseFileGroup();                 // after ON / TEXTIMAGE_ON: [PRIMARY], "default", name

    // ---- expressions (expression.cpp) ----
    ExprPtr parseExpr();                      // a predicate or a value
    ExprPtr parseScalar();                    // a value: no comparison, AND/OR or NOT on top
    ExprPtr parseAnd();
    ExprPtr parseNot();
    ExprPtr parsePredicate();
    ExprPtr parseAdditive();
    ExprPtr parseMultiplicative();
    ExprPtr parseUnary();
    ExprPtr parsePrimary();
    ExprPtr parseNameOrCall();
    ExprPtr parseFunctionArguments(std::shared_ptr<FunctionCall> call);
    ExprPtr parseCase();
    std::shared_ptr<WindowSpec> parseOver();  // window.cpp: OVER (...)
    ExprPtr parseLiteral();
    ExprList parseExprList();                 // a, b, c (at least one)
    bool isStringToken(const Token &token) const;
    bool atQueryStart(int ahead = 0) const;   // SELECT or ( SELECT
    bool atExpressionStart() const;           // control.cpp: optional values of RETURN/THROW
    template <typename T>
    std::shared_ptr<T> make(const Token &at) const
    {
        auto node = std::make_shared<T>();
        node->line = at.line;
        return node;
    }

    // ---- queries (query.cpp, from.cpp) ----
    QueryPtr parseQuery();
    QueryBlock parseQueryBlock();
    void parseTop(ExprPtr &top, bool &percent, bool *withTies);
    SelectItem parseSelectItem();
    bool atApply() const;
    OutputClausePtr parseOutputClause();
    // OUTPUT where the emulated version has it (2005 on); null when absent.
    OutputClausePtr parseOptionalOutput();
    std::vector<TableSourcePtr> parseFromList();
    TableSourcePtr parseTableSource();
    TableSourcePtr parseTablePrimary();
    TableSourcePtr parseJoins(TableSourcePtr left);
    bool atJoin() const;
    QStringList parseTableHints();            // after WITH or at '(' of an old-style hint list
    // Target of INSERT/UPDATE/DELETE: a table or @table variable, then an optional WITH (hints).
    void parseChangeTarget(ObjectName &target, QStringList &hints);
    // The [FROM ...] [WHERE expr | WHERE CURRENT OF cursor] tail of UPDATE and DELETE.
    void parseChangeFromWhere(std::vector<TableSourcePtr> &from, ExprPtr &where, QString &currentOf);
    QString parseAlias();                     // [AS] alias or empty
    std::vector<OrderItem> parseOrderBy();
    bool parseDescending();                   // [ASC | DESC]: true after DESC

    // ---- option lists (options.cpp) ----
    std::vector<OptionSetting> parseWithOptions(); // WITH (a = b, ...) or WITH a, b = c
    // name [= value]; the value as parseOptionValue reads it.
    OptionSetting parseOptionSetting(bool stringValues);
    // A word (upper-cased), an integer, or, when stringValues, a string as written; else a syntax error.
    QString parseOptionValue(bool stringValues);

    // ---- statements ----
    StatementPtr parseStatement();            // statement.cpp
    bool atLabel() const;                     // name: (a GOTO target)
    // Statements up to (not including) endWord, or to the end of the batch when null.
    StatementList parseStatementsUntil(const char *endWord);
    StatementPtr parseSelectStatement();      // select.cpp
    StatementPtr parseWithStatement();        // select.cpp: WITH name AS (...) SELECT ...
    void parseQueryOptions(Query &query);     // select.cpp: OPTION (...)
    void parseOffsetFetch(Query &query);      // query.cpp: OFFSET ... [FETCH ...]
    StatementPtr parseInsert();               // insert.cpp
    StatementPtr parseUpdate();               // update.cpp
    StatementPtr parseDelete();               // delete.cpp
    StatementPtr parseTruncate();             // truncate_table.cpp
    StatementPtr parseCreate();               // create.cpp (dispatch)
    StatementPtr parseAlter();
    StatementPtr parseDrop();                 // drop.cpp
    StatementPtr parseCreateTable();          // create_table.cpp
    ColumnDef parseColumnDef(bool alterColumn);
    bool atConstraintStart() const;
    Constraint parseConstraint(bool columnLevel);
    void parseKeyConstraintTail(Constraint &constraint, bool columnLevel);
    void parseTableElements(std::vector<ColumnDef> &columns, std::vector<Constraint> &constraints);
    StatementPtr parseAlterTable();           // alter_table.cpp
    StatementPtr parseCreateIndex(bool unique, Clustering clustering); // create_index.cpp
    std::vector<IndexColumn> parseIndexColumns(); // (a [ASC|DESC], ...)
    StatementPtr parseDropIndex();            // drop_index.cpp
    StatementPtr parseCreateDatabase();       // database.cpp
    StatementPtr parseDropDatabase();
    StatementPtr parseAlterDatabase();
    StatementPtr parseUse();                  // use.cpp
    StatementPtr parseSet();                  // set.cpp
    StatementPtr parseGrant();                // grant.cpp
    StatementPtr parseIf();                   // control.cpp
    StatementPtr parseBegin();
    StatementPtr parseWhile();
    StatementPtr parseReturn();
    StatementPtr parsePrint();
    StatementPtr parseRaiserror();
    StatementPtr parseThrow();
    StatementPtr parseDeclare();              // declare.cpp
    // After CURSOR: options, FOR select, FOR READ ONLY | UPDATE [OF ...].
    void parseCursorDefinition(DeclareCursorStatement &statement); // declare.cpp
    StatementPtr parseExecute(bool keywordWritten); // execute.cpp
    StatementPtr parseCursorStatement();      // cursor.cpp: OPEN/FETCH/CLOSE/DEALLOCATE
    CursorRef parseCursorRef();
    StatementPtr parseTransaction();          // transaction.cpp
    StatementPtr parseLogin(bool create, bool alter); // login.cpp
    StatementPtr parseBackup();               // backup.cpp
    StatementPtr parseDbcc();                 // dbcc.cpp
    StatementPtr parseModule(ModuleAction action); // module.cpp
    std::vector<ProcedureParameter> parseParameters(bool parenthesised);

    ParseOptions options;

private:
    std::vector<Token> m_tokens;
    QString m_text;
    size_t m_pos = 0;
    bool m_firstStatement = true; // the statement being parsed opens the batch
};

} // namespace tsql::parser
