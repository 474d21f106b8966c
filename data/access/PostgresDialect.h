// Everything in which PostgreSQL differs from the other engines, in one place: the
// translator's rule table (with what the server at hand supports, and how it
// matches patterns), declared types and column definitions, the named checks that
// keep the rules of fields, the spelling of the layer's own tables, the row
// identity, and the one table from the server's error states to the engine's
// error numbers.
#pragma once

#include "data/access/EngineDialect.h"
#include "data/access/FieldRules.h"
#include "data/access/TableSchema.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>

namespace PostgresEngine {

class Dialect final : public EngineDialect {
public:
    Dialect();

    // What the server at hand offers, learnt at the connect: ICU's collation for
    // LIKE operands, starts_with() (version 11 on), and the layer's collation that
    // compares text without letter case.
    void UseLikeCollation(const QString &collation);
    void UsePlainSearch(bool available);
    void UseIgnoreCaseCollation(bool available);
    bool IgnoresCase() const { return ignoreCase_; }

    const JetSql::Dialect &Rules() const override { return rules_; }
    QString DeclaredType(const FieldSchema &field) const override;
    QString Parameter(int n) const override;
    QString RowIdentity() const override;
    QString CheckedColumn(const QString &name) const override;
    QString IntegerType() const override;
    QString TextType(bool ignoreCase) const override;
    QString Replace(const QString &table, const QStringList &columns) const override;

    // The column in CREATE TABLE, without its default: an AutoNumber is an identity.
    QString ColumnDefinition(const FieldSchema &field) const;
    // A field read back from the server's name of its type.
    static FieldSchema FieldFromServerType(const QString &name, const QString &type);
    // ICU's root collation, which LIKE operands take where the server has it, and
    // the layer's collation that compares text without letter case, made from it.
    static QString IcuCollation() { return QStringLiteral("und-x-icu"); }
    static QString IgnoreCaseCollation() { return QStringLiteral("cx_nocase"); }
    static QString CreateIgnoreCaseCollation();
    // The name of a check that keeps one of Jet's rules for a field; the error
    // the server reports for it is read back from the name.
    static QString RuleName(int32_t number, const QString &field);
    // The check that keeps one of the layer's rules (see FieldRules), named by RuleName.
    QString Check(const FieldRules::Rule &rule) const;
    // The checks for those of a field's rules that are numbered `errors`. The
    // column's own type keeps its size, and NOT NULL or a check of its own keeps
    // Required, so callers ask for the rules they keep by checks.
    QStringList Checks(const TableSchema &table, const FieldSchema &field, std::initializer_list<int32_t> errors) const;

private:
    JetSql::Dialect rules_;
    bool ignoreCase_ = false;
};

// What the server said of a failed statement.
struct ServerError {
    bool answered = true; // false when no result came back (the connection failed)
    QString state;        // SQLSTATE
    QString message;
    QString table, column, constraint;
};

// Raises the engine error for a server error. `knownTable` gives a table's
// declaration only where it is known already: after a failed statement the
// connection can be asked nothing more. A syntax error quotes `statement`.
[[noreturn]] void RaiseServerError(const ServerError &error,
                                   const std::function<std::optional<TableSchema>(const QString &)> &knownTable,
                                   const QString &statement);

} // namespace PostgresEngine
