// The one translator from the Jet dialect that callers write to the SQL of an
// engine. It works on tokens (literals, bracketed names, words, operators), so the
// inside of a literal is never changed; what differs between engines is a rule
// table per dialect. Table names are handed to a resolver so that each engine can
// say where a table lives (an attached file, a linked table, an exact-case name).
#pragma once

#include "common/Variant.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>
#include <vector>

namespace JetSql {

enum class Tok : uint8_t { Space, Word, Name, String, Date, Number, Param, Op };

struct Token {
    Tok kind = Tok::Space;
    QString text; // the word, the operator, or a literal's or name's value without its quotes
    int pos = 0;  // 0-based position in the statement
    bool tableRef = false;
    bool alias = false;
    bool assign = false; // the "=" of a SET assignment
};

// 3075 for an unterminated literal, name or date.
std::vector<Token> Tokenize(const QString &sql);

enum class StatementKind { Select, Insert, Update, Delete, Other };

// How a dialect that matches Jet patterns as regular expressions spells them.
// %1 and %2 stand for the operand and the pattern; %1 alone for one text.
struct RegexLike {
    QString operandCast;      // written just after the operand; %1 the collation, quoted
    QString matches;          // operator: the operand matches the pattern, ignoring case
    QString notMatches;
    QString like;             // operator for a pattern built by an expression
    QString notLike;
    QString capitals;         // a text in capitals
    QString contains;         // the search forms of a plain pattern, in capitals
    QString startsWith;
    QString endsWith;
    QString equals;
};

// The rule table of one engine.
struct Dialect {
    QString name;
    // Where set, the engine matches Jet patterns as case-insensitive regular
    // expressions, spelled as it says (PostgreSQL); without it the pattern is kept
    // as written for the engine's own like() function (SQLite).
    std::optional<RegexLike> regexLike;
    // A regex dialect writes a plain pattern (JetText::PlainLike) as a search for
    // its text in the operand, both in capitals: a regular expression's cost
    // grows without bound with its length. The search needs starts_with(), which
    // the server has from version 11: the driver turns this on when it does.
    bool plainLikeAsSearch = false;
    QString likeCollation;          // collation given to a LIKE operand (regex dialects)
    // The mark of the statement's nth value; %1 the number ("$%1"), or none ("?").
    QString parameterMark = QStringLiteral("?");
    // A column alias keeps the case it was given wherever the statement uses it
    // (the engine folds names it reads unquoted).
    bool aliasesKeepCase = false;
    bool booleanPredicates = false;  // a bare Yes/No operand becomes "(x<>0)"
    // Jet functions to engine text: key "name/argc" or "name" (lower case);
    // the template takes $1 ... $9 for the arguments.
    QHash<QString, QString> functions;
    // Where set, a run of operands joined by "&" becomes a call of this function
    // on them (Jet writes numbers and Null its own way); else "&" becomes "||".
    QString joinFunction;
    // "A RIGHT JOIN B ON c" is written "B LEFT JOIN A ON c" where the statement
    // joins just those two tables and names its columns: an engine that runs a
    // right join as a scan of A for every row of B (SQLite) then looks A up by
    // its index instead. A bare "*" keeps the right join, whose column order it
    // would change.
    bool rightJoinAsLeft = false;

    // The mark of the nth value (from 1).
    QString Parameter(int n) const { return parameterMark.contains(QLatin1String("%1")) ? parameterMark.arg(n) : parameterMark; }
};

const Dialect &SqliteDialect();
const Dialect &PostgresDialect();

class NameResolver {
public:
    virtual ~NameResolver() = default;
    // Engine text for a table in a table position (FROM, JOIN, UPDATE, INTO).
    // renamed is set when the engine's name differs from the one written, so that
    // the statement keeps the written name as an alias.
    virtual QString Table(const QString &name, bool &renamed) const = 0;
    // Engine text for a column or other name; nullopt keeps the dialect's own form.
    virtual std::optional<QString> Column(const QString &name) const
    {
        (void)name;
        return std::nullopt;
    }
};

struct Translation {
    QString sql;
    StatementKind kind = StatementKind::Other;
    int parameters = 0;
    QList<int> likeParameters; // 0-based parameters that carry a Jet LIKE pattern
    // Those of them matched as a plain search: they take the pattern's text
    // (JetText::PlainLike), the others the pattern as a regular expression.
    QList<int> plainLikeParameters;
    QStringList tables;        // table names in table positions, as written
};

// With the values of the statement's "?" marks at hand, a LIKE whose bound
// pattern is plain is written as a plain search too.
Translation Translate(const QString &jetSql, const Dialect &dialect, const NameResolver *resolver = nullptr,
                      const QVector<Variant> *parameters = nullptr);
StatementKind KindOf(const QString &jetSql);

// The shape of a SELECT, as a driver needs it to keep rows writable: a plain
// query (no grouping, aggregate, DISTINCT or UNION) can carry the identity of
// each row of its top-level tables, written just after "SELECT [TOP n]".
struct SelectShape {
    bool plain = false;
    int insertAt = -1; // position in the Jet text where extra columns may go
    struct Table {
        QString name;
        QString alias;
    };
    QList<Table> tables;
};
SelectShape AnalyzeSelect(const QString &jetSql);

// The one quoting helper for text in SQL: single quotes, each inner one doubled.
QString Quote(const QString &text);
QString QuoteIdentifier(const QString &name);

// A field's validation rule as a condition on the field ("=19" on DBVersion gives
// DBVersion = 19); the resolver places the field.
QString RuleCondition(const QString &rule, const QString &fieldName, const Dialect &dialect,
                      const NameResolver *resolver);
// A default value ("0", "False", "'abc'", "=Now()", "GenGUID()") as an engine
// expression; constant is cleared when it calls a function.
QString DefaultExpression(const QString &jetDefault, const Dialect &dialect, bool *constant = nullptr);

} // namespace JetSql
