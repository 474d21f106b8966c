// Field collections and fields. A change to a field of an appended table goes to
// the engine at once; a field of a definition not yet appended changes the
// definition; a type or size of an appended field cannot change (3219).
#include "data/access/MyField.h"

#include "common/diagnostics/WER.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyIndex.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"

// Gives one collection type and one field type over two live sources, a recordset's columns or a
// table's definition, plus a detached declaration for a field being described. Item builds a
// wrapper that Init resolves to a column number or a table state with a field name, and later
// calls look the field up again through that. Reads of a declaration go through Declaration, and
// edits to one go through change, which picks the detached, pending or engine path. Append turns a
// detached field into a table field by ending in BindToTable.
void MyFields::Init(const std::shared_ptr<MyTableDef> &tabledef)
{
    table_ = tabledef;
}

void MyFields::Init2(const std::shared_ptr<MyRecordset> &recordset)
{
    recordset_ = recordset;
}

void MyFields::Init3(const std::shared_ptr<MyIndex> &index)
{
    index_ = index;
}

int16_t MyFields::count()
{
    if (recordset_)
        return static_cast<int16_t>(recordset_->FieldCount());
    if (table_)
        return static_cast<int16_t>(table_->State()->Current().fields.size());
    // A collection given only an index has neither source and counts as empty.
    return 0;
}

std::shared_ptr<MyField> MyFields::Item(const Variant &index)
{
    // Each call makes a separate wrapper, which holds the collection alive. The collection itself
    // must be owned by a shared_ptr, or shared_from_this throws.
    auto f = std::make_shared<MyField>();
    f->Init(shared_from_this(), index);
    return f;
}

Variant MyFields::FValue(const Variant &index)
{
    if (!recordset_) {
        // Unlike a bad column, which raises, a collection without a recordset makes an assertion
        // report and hands back an Empty value.
        WER::ReportAssert(false, QStringLiteral("DAOF3213232"));
        return Variant();
    }
    // Only a String is taken as a name, so the text "2" looks for a column named 2, while the
    // number 2 means the third column.
    const int column = index.Type() == VarType::String ? recordset_->ColumnOf(index.ToString()) : index.ToInt32();
    if (column < 0 || column >= recordset_->FieldCount())
        DaoErrors::Raise(DaoErr::ItemNotFound);
    return recordset_->FieldValue(column);
}

void MyFields::Append(const std::shared_ptr<MyField> &field)
{
    if (!table_)
        DaoErrors::Raise(DaoErr::NotSupported);
    // Binding drops the detached declaration, so appending the same object a second time ends
    // here.
    if (!field->IsNewDefinition())
        DaoErrors::Raise(DaoErr::NameInCollection);
    // This has to be a copy: BindToTable resets the field's own declaration and is then still
    // using def.name.
    const FieldSchema def = field->Declaration();
    const auto &state = table_->State();
    if (state->appended) {
        state->db->ChangeTable(state->name, [&](EngineDriver &engine) { engine.AddField(state->name, def); });
    } else {
        // A pending definition has no engine behind it yet, so the blank and duplicate names are
        // refused here. For an appended table the engine gets the declaration unchecked.
        if (def.name.trimmed().isEmpty())
            DaoErrors::Raise(DaoErr::InvalidOperation);
        if (state->pending.Field(def.name))
            DaoErrors::Raise(DaoErr::FieldDefinedTwice);
        state->pending.fields << def;
    }
    // Binding comes last, so a field whose append raised above stays a new definition and can be
    // corrected and appended again.
    field->BindToTable(state, def.name);
}

void MyFields::Delete(const QString &name)
{
    if (!table_)
        DaoErrors::Raise(DaoErr::NotSupported);
    const auto &state = table_->State();
    if (state->appended) {
        state->db->ChangeTable(state->name, [&](EngineDriver &engine) { engine.DropField(state->name, name); });
        return;
    }
    const int at = state->pending.FieldIndex(name);
    if (at < 0)
        DaoErrors::Raise(DaoErr::ItemNotFound);
    state->pending.fields.removeAt(at);
}

void MyFields::Refresh()
{
    // Every question goes to the engine, so there is nothing to read again.
}

bool MyFields::Exists(const QString &name)
{
    if (name.trimmed().isEmpty())
        return false;
    // An error while reading the source also answers false, so false does not prove that the name
    // is free.
    try {
        if (recordset_)
            return recordset_->ColumnOf(name) >= 0;
        if (table_)
            return table_->State()->Current().Field(name) != nullptr;
    } catch (const CxError &) {
    }
    return false;
}

// Binds the wrapper to one field, trying the recordset first. A recordset field is remembered by
// column number, a table field by name, and a collection with neither source raises ItemNotFound.
void MyField::Init(const std::shared_ptr<MyFields> &fields, const Variant &index)
{
    fields_ = fields;
    if (auto rs = fields->Recordset()) {
        const int column = index.Type() == VarType::String ? rs->ColumnOf(index.ToString()) : index.ToInt32();
        if (column < 0 || column >= rs->FieldCount())
            DaoErrors::Raise(DaoErr::ItemNotFound);
        recordset_ = rs;
        column_ = column;
        return;
    }
    if (auto t = fields->Table()) {
        // The pointer f points into this local copy, so the copy must live until the name has been
        // taken from it.
        const TableSchema current = t->State()->Current();
        const FieldSchema *f = nullptr;
        if (index.Type() == VarType::String)
            f = current.Field(index.ToString());
        else {
            const int position = index.ToInt32();
            if (position >= 0 && position < current.fields.size())
                f = &current.fields[position];
        }
        if (!f)
            DaoErrors::Raise(DaoErr::ItemNotFound);
        table_ = t->State();
        // A position is turned into a name here, so the wrapper stays with its field when others
        // are moved, added or dropped around it.
        fieldName_ = f->name;
        return;
    }
    DaoErrors::Raise(DaoErr::ItemNotFound);
}

void MyField::Init2(const std::shared_ptr<MyFields> &fields, const QString &name, const Variant &type, const Variant &size)
{
    fields_ = fields;
    standalone_ = std::make_shared<FieldSchema>();
    standalone_->name = name;
    // An omitted type or size leaves the default that FieldSchema sets.
    if (!type.IsEmpty() && !type.IsNull())
        standalone_->type = type.ToInt32();
    if (!size.IsEmpty() && !size.IsNull())
        standalone_->size = size.ToInt32();
}

void MyField::BindToTable(const std::shared_ptr<TableDefState> &table, const QString &name)
{
    // The detached declaration must be gone before setOrdinalPosition is called, or that method
    // would only store the position again. A negative position means none was asked for, and the
    // field stays where the append put it. On an appended table the move is a second engine change
    // after the field was added.
    const int16_t position = pendingPosition_;
    standalone_.reset();
    table_ = table;
    fieldName_ = name;
    if (position >= 0)
        setOrdinalPosition(position);
}

// Returns a copy, so editing the result changes nothing; edits go through change. A table field is
// looked up by name on each call and raises ItemNotFound once it has been dropped.
FieldSchema MyField::Declaration()
{
    if (standalone_)
        return *standalone_;
    if (recordset_)
        return recordset_->Column(column_).field;
    if (!table_)
        DaoErrors::Raise(DaoErr::ObjectInvalid);
    const TableSchema t = table_->Current();
    const FieldSchema *f = t.Field(fieldName_);
    if (!f)
        DaoErrors::Raise(DaoErr::ItemNotFound);
    return *f;
}

// Applies one edit wherever the declaration lives. shapeChange marks edits that are allowed while
// a field is detached or pending but refused once its table is appended. Fields of a recordset
// cannot be edited this way at all.
void MyField::change(const std::function<void(FieldSchema &)> &apply, bool shapeChange)
{
    if (standalone_) {
        apply(*standalone_);
        return;
    }
    if (recordset_ || !table_)
        DaoErrors::Raise(DaoErr::InvalidOperation);
    if (!table_->appended) {
        FieldSchema *f = table_->pending.Field(fieldName_);
        if (!f)
            DaoErrors::Raise(DaoErr::ItemNotFound);
        // apply may rename the field in place, and fieldName_ must follow or the next lookup would
        // miss it.
        const QString before = f->name;
        apply(*f);
        if (f->name != before)
            fieldName_ = f->name;
        return;
    }
    if (shapeChange)
        DaoErrors::Raise(DaoErr::InvalidOperation);
    // The edit is made on a copy and sent with the old name beside it, which is how the engine can
    // tell which field a rename concerns. fieldName_ takes the new name only after ChangeTable
    // returns, so a refused change leaves the wrapper on the old one.
    FieldSchema f = Declaration();
    apply(f);
    table_->db->ChangeTable(table_->name,
                            [&](EngineDriver &engine) { engine.ChangeField(table_->name, fieldName_, f); });
    fieldName_ = f.name;
}

int32_t MyField::FType()
{
    // A recordset column carries a type and a name of its own beside the declaration, and those
    // are the ones reported.
    if (recordset_)
        return recordset_->Column(column_).type;
    return Declaration().type;
}

void MyField::setFType(int32_t type)
{
    change([type](FieldSchema &f) { f.type = type; }, true);
}

QString MyField::name()
{
    if (recordset_)
        return recordset_->Column(column_).name;
    // The remembered name is returned without a lookup, so this still answers after the field has
    // been dropped, where Declaration would raise.
    return standalone_ ? standalone_->name : fieldName_;
}

void MyField::setName(const QString &name)
{
    change([&name](FieldSchema &f) { f.name = name; });
}

Variant MyField::value()
{
    if (!recordset_)
        DaoErrors::Raise(DaoErr::InvalidOperation);
    return recordset_->FieldValue(column_);
}

void MyField::setValue(const Variant &value)
{
    if (!recordset_)
        DaoErrors::Raise(DaoErr::InvalidOperation);
    recordset_->SetFieldValue(column_, value);
}

int32_t MyField::Size()
{
    const FieldSchema f = Declaration();
    // Asking for the size of a field that is not Text is reported, but the effective size is still
    // returned.
    WER::ReportAssert(f.type == DaoType::Text, QStringLiteral("MYF8789789"));
    return f.EffectiveSize();
}

void MyField::setSize(int32_t size)
{
    change([size](FieldSchema &f) { f.size = size; }, true);
}

QString MyField::ValidationRule()
{
    return Declaration().validationRule;
}

void MyField::setValidationRule(const QString &rule)
{
    change([&rule](FieldSchema &f) { f.validationRule = rule; });
}

QString MyField::ValidationText()
{
    return Declaration().validationText;
}

void MyField::setValidationText(const QString &text)
{
    change([&text](FieldSchema &f) { f.validationText = text; });
}

bool MyField::AllowZeroLength()
{
    return Declaration().allowZeroLength;
}

void MyField::setAllowZeroLength(bool allow)
{
    change([allow](FieldSchema &f) { f.allowZeroLength = allow; });
}

Variant MyField::Defaultvalue()
{
    return Variant(Declaration().defaultValue);
}

void MyField::setDefaultvalue(const Variant &value)
{
    // Null and Empty both clear the default.
    const QString text = (value.IsNull() || value.IsEmpty()) ? QString() : value.ToString();
    change([&text](FieldSchema &f) { f.defaultValue = text; });
}

bool MyField::Required()
{
    return Declaration().required;
}

void MyField::setRequired(bool required)
{
    change([required](FieldSchema &f) { f.required = required; });
}

int16_t MyField::Attributes()
{
    const FieldSchema f = Declaration();
    int32_t a = f.attributes;
    // When neither storage flag is stored, one is derived from the type: a Text field with
    // attributes 0 reads as VariableField, a Long as FixedField.
    if (!(a & (DaoAttr::FixedField | DaoAttr::VariableField)))
        a |= (DaoType::IsText(f.type) || f.type == DaoType::Binary) ? DaoAttr::VariableField : DaoAttr::FixedField;
    // Only a recordset column with a base of 0 or more that does not number itself is marked
    // updatable.
    if (recordset_ && recordset_->Column(column_).base >= 0 && !f.IsAutoIncrement())
        a |= DaoAttr::UpdatableField;
    return static_cast<int16_t>(a);
}

void MyField::setAttributes(int16_t attributes)
{
    // These three flags are the ones removed before storing, because Attributes works them out on
    // reading.
    constexpr int32_t keep = DaoAttr::FixedField | DaoAttr::VariableField | DaoAttr::UpdatableField;
    // Only turning automatic numbering on or off counts as a shape change, so other flags can
    // still be set on an appended table.
    const bool shape = (attributes & DaoAttr::AutoIncrField) != (Declaration().attributes & DaoAttr::AutoIncrField);
    // The unsigned cast prevents sign extension: -32768 becomes 32768 instead of also setting the
    // upper sixteen bits.
    change([attributes](FieldSchema &f) { f.attributes = static_cast<uint16_t>(attributes) & ~keep; }, shape);
}

int16_t MyField::ordinalPosition()
{
    if (recordset_)
        return static_cast<int16_t>(column_);
    // A detached field with no position asked for holds -1 and reports 0.
    if (standalone_)
        return pendingPosition_ < 0 ? 0 : pendingPosition_;
    return static_cast<int16_t>(table_->Current().FieldIndex(fieldName_));
}

void MyField::setOrdinalPosition(int16_t position)
{
    if (standalone_) {
        // Kept until BindToTable, since a detached field has no neighbours to be placed among.
        pendingPosition_ = position;
        return;
    }
    if (recordset_ || !table_)
        DaoErrors::Raise(DaoErr::InvalidOperation);
    if (!table_->appended) {
        const int at = table_->pending.FieldIndex(fieldName_);
        if (at < 0)
            DaoErrors::Raise(DaoErr::ItemNotFound);
        // Out-of-range positions go to the nearest end: among 4 fields, 9 becomes 3 and -1 becomes
        // 0. The field was found, so the list is not empty and the upper bound is at least 0.
        table_->pending.fields.move(at, std::clamp<int>(position, 0, static_cast<int>(table_->pending.fields.size()) - 1));
        return;
    }
    table_->db->ChangeTable(table_->name,
                            [&](EngineDriver &engine) { engine.MoveField(table_->name, fieldName_, position); });
}
