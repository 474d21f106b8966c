// MyIndexes and MyIndex list, test for and drop the indexes of a table and give an
// index's name and field list ("+DocID;+Type"). DAOIndex is a new index being
// described: MyTableDef.CreateIndex makes it, the caller gives it its fields and
// flags, and MyIndexes.Append adds it to the table.
#pragma once

#include "common/Variant.h"
#include "data/access/TableSchema.h"

#include <QString>
#include <cstdint>
#include <memory>

class MyTableDef;
class MyField;

class DAOIndex : public CxObject {
public:
    QString name() const { return s_.name; }
    void setName(const QString &name) { s_.name = name; }
    // The field list as text: "+DocID;-Type" (a name without sign is ascending).
    QString Fields() const { return s_.FieldsText(); }
    void setFields(const QString &text) { s_.columns = IndexSchema::ParseFieldsText(text); }
    bool Primary() const { return s_.primary; }
    void setPrimary(bool v) { s_.primary = v; }
    bool Unique() const { return s_.unique; }
    void setUnique(bool v) { s_.unique = v; }
    bool Required() const { return s_.required; }
    void setRequired(bool v) { s_.required = v; }
    bool IgnoreNulls() const { return s_.ignoreNulls; }
    void setIgnoreNulls(bool v) { s_.ignoreNulls = v; }
    // A field of the index, appended with AppendField (descending for a reverse order).
    IndexColumn CreateField(const QString &name, bool descending = false) const { return IndexColumn{name, descending}; }
    void AppendField(const IndexColumn &field) { s_.columns << field; }

    const IndexSchema &Schema() const { return s_; }

private:
    IndexSchema s_;
};

class MyIndex;

class MyIndexes : public CxObject, public std::enable_shared_from_this<MyIndexes> {
public:
    void Init(const std::shared_ptr<MyTableDef> &tabledef);
    int16_t count();
    std::shared_ptr<MyIndex> Item(const Variant &index);
    void Append(const std::shared_ptr<DAOIndex> &index);
    void Delete(const QString &name);
    bool Exists(const QString &name);
    std::shared_ptr<MyTableDef> Table() const { return table_; }

private:
    std::shared_ptr<MyTableDef> table_;
};

class MyIndex : public CxObject {
public:
    QString name() const;
    // Renaming an index is not available (3251).
    void setName(const QString &name);
    void Init(const std::shared_ptr<MyIndexes> &indexes, const Variant &index);
    void Init2(const std::shared_ptr<MyIndexes> &indexes, const QString &name);
    // "+DocID;+Type": the fields in index order, "-" before a descending one.
    QString Fields() const;
    bool Primary() const;
    bool Unique() const;
    bool Required() const;
    // Only for indexes of a server catalog: an internal error here.
    std::shared_ptr<MyField> CreateField(const QString &name);

private:
    IndexSchema schema() const;

    std::shared_ptr<MyIndexes> indexes_;
    QString name_;
    bool bound_ = false;
};
