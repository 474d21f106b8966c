// How a database engine spells what the layer asks of it: the translator's rule
// table, declared types, quoted names, statement parameters and the layer's own
// tables. One dialect per engine answers these; the code that serves both engines
// (the metadata store, the rules of fields) asks its dialect and never which
// engine it is on.
#pragma once

#include "data/access/JetSql.h"
#include "data/access/TableSchema.h"

#include <QString>
#include <QStringList>

class EngineDialect {
public:
    virtual ~EngineDialect() = default;

    // The rules the translator writes the Jet dialect by.
    virtual const JetSql::Dialect &Rules() const = 0;
    // The engine's column type that keeps a field's type and size.
    virtual QString DeclaredType(const FieldSchema &field) const = 0;
    // A name as the engine reads it, whatever letters it holds.
    QString Name(const QString &name) const { return JetSql::QuoteIdentifier(name); }
    // The mark of the statement's nth value (from 1).
    virtual QString Parameter(int n) const = 0;
    // The hidden column that tells a table's rows apart, in the order they were stored.
    virtual QString RowIdentity() const = 0;
    // A column of the row a rule of the layer is checked on, as the engine's check reads it.
    virtual QString CheckedColumn(const QString &name) const = 0;

    // Column types of the layer's own tables: whole numbers, and text compared
    // with or without letter case.
    virtual QString IntegerType() const = 0;
    virtual QString TextType(bool ignoreCase) const = 0;
    // Writes a row into `table` (its columns in order), replacing the row whose
    // first column holds the same key.
    virtual QString Replace(const QString &table, const QStringList &columns) const = 0;
};
