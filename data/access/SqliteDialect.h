// Everything in which SQLite differs from the other engines, in one place: the
// translator's rule table, declared types and column definitions, the spelling of
// the layer's own tables, the row identity, the triggers that keep the rules of
// fields and how each names its error, and the one table from SQLite's result
// codes to the engine's error numbers.
#pragma once

#include "common/CxError.h"
#include "data/access/EngineDialect.h"
#include "data/access/FieldRules.h"
#include "data/access/TableSchema.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>

namespace SqliteEngine {

// The work that met a busy or locked file: it decides what the caller is told.
enum class BusyMeans { OpenFile, Write, Schema, Read };

class Dialect final : public EngineDialect {
public:
    static const Dialect &Get();

    const JetSql::Dialect &Rules() const override;
    QString DeclaredType(const FieldSchema &field) const override;
    QString Parameter(int n) const override;
    QString RowIdentity() const override;
    QString CheckedColumn(const QString &name) const override;
    QString IntegerType() const override;
    QString TextType(bool ignoreCase) const override;
    QString Replace(const QString &table, const QStringList &columns) const override;

    // The triggers that keep a table's rules (see FieldRules), each refusing a row
    // with its rule's error (RuleMessage); empty when the table has no rules.
    QString RuleTriggers(const QString &schema, const QString &table, const std::vector<FieldRules::Rule> &rules) const;
    QString DropRuleTriggers(const QString &schema, const QString &table) const;
};

// The SQLite column type that keeps a field's type and size ("VARCHAR(50)").
QString DeclaredType(const FieldSchema &field);
// A field read back from a declared type (for tables made by other programs).
FieldSchema FieldFromDeclaredType(const QString &name, const QString &declared);
// The collation the program declares its text columns with: Jet's comparison
// (letter case ignored, any letter), which every connection of the program has.
inline QString ProgramCollation() { return QStringLiteral("CXNOCASE"); }
// The collation of files written for other programs to read: SQLite's own,
// which every SQLite reader has.
inline QString SharedCollation() { return QStringLiteral("NOCASE"); }
// The column definition in CREATE TABLE; text columns take the collation given.
QString ColumnDefinition(const FieldSchema &field, const QString &collation = ProgramCollation());

// The text a trigger aborts with for a rule the layer keeps, and the error it
// stands for: "cx:<number>:<arguments>".
QString RuleMessage(int32_t number, const QStringList &arguments);

// The engine error of a result code (extended codes on), where the code alone
// says it; `file` names the database the failed work was on.
std::optional<CxError> ErrorOfCode(int code, const QString &message, BusyMeans work, const std::function<QString()> &file);
// The engine error of a failed statement `sql`: a rule's own error, then the code,
// then SQLite's words; anything else is a syntax error quoting `shownAs`, the
// statement as the caller wrote it, or else `sql`.
[[noreturn]] void RaiseStatementError(int code, const QString &message, BusyMeans work,
                                      const std::function<QString()> &file, const QString &sql, const QString &shownAs);

} // namespace SqliteEngine
