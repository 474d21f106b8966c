// MyFields and MyField: the fields of a recordset's current row and the field
// definitions of a table, shaped after DAO's Fields and Field. A recordset field
// follows its recordset as it moves; a table field reads and changes the table's
// declaration; a new field holds its declaration until it is appended.
#pragma once

#include "common/Variant.h"
#include "data/access/TableSchema.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class MyRecordset;
class MyTableDef;
class MyIndex;
class MyField;
struct TableDefState;

class MyFields : public CxObject, public std::enable_shared_from_this<MyFields> {
public:
    void Init(const std::shared_ptr<MyTableDef> &tabledef);
    void Init2(const std::shared_ptr<MyRecordset> &recordset);
    void Init3(const std::shared_ptr<MyIndex> &index);
    int16_t count();
    // By name or by position from 0; 3265 for a field that is not there.
    std::shared_ptr<MyField> Item(const Variant &index);
    // A field of the current row, without a field wrapper (recordset collections).
    Variant FValue(const Variant &index);
    void Append(const std::shared_ptr<MyField> &field);
    void Delete(const QString &name);
    void Refresh();
    bool Exists(const QString &name);
    std::shared_ptr<MyRecordset> Recordset() const { return recordset_; }
    std::shared_ptr<MyTableDef> Table() const { return table_; }

private:
    std::shared_ptr<MyTableDef> table_;
    std::shared_ptr<MyRecordset> recordset_;
    std::shared_ptr<MyIndex> index_;
};

class MyField : public CxObject {
public:
    int32_t FType();
    void setFType(int32_t type);
    QString name();
    void setName(const QString &name);
    void Init(const std::shared_ptr<MyFields> &fields, const Variant &index);
    void Init2(const std::shared_ptr<MyFields> &fields, const QString &name = {}, const Variant &type = {},
               const Variant &size = {});
    // A Memo is read whole; an empty one reads as Null.
    Variant value();
    void setValue(const Variant &value);
    int32_t Size();
    void setSize(int32_t size);
    QString ValidationRule();
    void setValidationRule(const QString &rule);
    QString ValidationText();
    void setValidationText(const QString &text);
    bool AllowZeroLength();
    void setAllowZeroLength(bool allow);
    Variant Defaultvalue();
    void setDefaultvalue(const Variant &value);
    bool Required();
    void setRequired(bool required);
    int16_t Attributes();
    void setAttributes(int16_t attributes);
    int16_t ordinalPosition();
    void setOrdinalPosition(int16_t position);
    std::shared_ptr<MyFields> Fields() const { return fields_; }
    bool IsADOGuid() const { return false; }

    // Data-access layer only: the declaration behind the field.
    FieldSchema Declaration();
    // Called by MyFields.Append once the declaration is part of a table.
    void BindToTable(const std::shared_ptr<TableDefState> &table, const QString &name);
    bool IsNewDefinition() const { return standalone_ != nullptr; }

private:
    void change(const std::function<void(FieldSchema &)> &apply, bool shapeChange = false);

    std::shared_ptr<MyFields> fields_;
    std::shared_ptr<MyRecordset> recordset_;
    int column_ = -1;
    std::shared_ptr<TableDefState> table_;
    QString fieldName_;
    std::shared_ptr<FieldSchema> standalone_;
    int16_t pendingPosition_ = -1;
};
