// The shared helpers of the upgrade steps, over the schema declaration.
#include "session/SchemaSteps.h"

#include "data/access/DaoErrors.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyIndex.h"
#include "data/access/MyTableDef.h"
#include "session/ProgramSchema.h"

namespace SchemaSteps {

namespace {

// Turns the schema declaration into table, field and index changes for the upgrade steps. Field
// lookups start from declaredTable, so an undeclared table raises ItemNotFound before any database
// is touched. The FieldSchema values they give can go to AppendField, which adds outright, or to
// AddIfMissing, which picks a helper by type.
const ProgramSchema::SchemaTable &declaredTable(const QString &table)
{
    const ProgramSchema::SchemaTable *t = ProgramSchema::Table(table);
    if (!t)
        DaoErrors::Raise(DaoErr::ItemNotFound);
    return *t;
}

} // namespace

FieldSchema DeclaredField(const QString &table, const QString &field, int version)
{
    const ProgramSchema::SchemaField *f = declaredTable(table).Field(field);
    if (!f)
        DaoErrors::Raise(DaoErr::ItemNotFound);
    return f->FormAt(version);
}

// A table without `first` gives an empty list, and one without `last` runs on to its final field.
// For fields A, B, C, D, the run from B to C gives B and C.
QList<FieldSchema> DeclaredRun(const QString &table, const QString &first, const QString &last)
{
    QList<FieldSchema> out;
    bool inside = false;
    for (const ProgramSchema::SchemaField &f : declaredTable(table).fields) {
        if (f.field.name.compare(first, Qt::CaseInsensitive) == 0)
            inside = true;
        if (inside)
            out << f.field;
        // Tested after the append so that `last` is itself included; equal names give a run of one
        // field. The `inside` test keeps a `last` declared ahead of `first` from ending the loop
        // early.
        if (inside && f.field.name.compare(last, Qt::CaseInsensitive) == 0)
            break;
    }
    return out;
}

void CreateDeclaredTable(MyDatabase &database, const QString &table, int version)
{
    ProgramSchema::CreateTable(database, declaredTable(table).At(version));
}

FieldSchema TextField(const QString &name, int32_t size)
{
    FieldSchema f;
    f.name = name;
    f.type = DaoType::Text;
    f.size = size;
    return f;
}

void AppendField(MyTableDef &table, const FieldSchema &f)
{
    // Only Text carries a size; for other types the size argument is an empty Variant.
    auto field = table.CreateField(f.name, Variant(f.type), f.type == DaoType::Text ? Variant(f.size) : Variant());
    if (!f.defaultValue.isEmpty())
        field->setDefaultvalue(Variant(f.defaultValue));
    table.Fields()->Append(field);
}

void AddIfMissing(MyTableDef &table, const FieldSchema &f)
{
    using namespace GlobalDBFunctions;
    // An empty declared default counts as none: a Boolean then gets False, and the Integer and
    // fallback cases pass Null.
    const bool hasDefault = !f.defaultValue.isEmpty();
    switch (f.type) {
    case DaoType::Boolean:
        AddBooleanField(table, f.name, hasDefault && Variant(f.defaultValue).ToBool(), true, false);
        break;
    case DaoType::Integer:
        AddIntegerField(table, f.name, hasDefault ? Variant(f.defaultValue) : Variant::Null(), true, false);
        break;
    case DaoType::Long:
        AddLongField(table, f.name, true, false, Variant(false));
        break;
    case DaoType::Single:
        AddSingleField(table, f.name, true, Variant(false));
        break;
    case DaoType::Date:
        AddDateField(table, f.name, true);
        break;
    case DaoType::Memo:
        AddMemoField(table, f.name, true);
        break;
    case DaoType::Text:
        AddTextField(table, f.name, f.defaultValue, static_cast<int16_t>(f.EffectiveSize()), true, false);
        break;
    default:
        AddField(table, f.name, hasDefault ? Variant(f.defaultValue) : Variant::Null(), f.type, true);
        break;
    }
}

void AddDeclared(MyTableDef &table, const QString &tableName, const QStringList &fields)
{
    // Names are looked up one at a time, so an undeclared one raises after the fields ahead of it
    // have been handled.
    for (const QString &f : fields)
        AddIfMissing(table, DeclaredField(tableName, f));
}

void AppendPrimaryKey(MyTableDef &table, const QString &fields)
{
    // The fields and flags are set before the append, so the index joins the table already
    // complete.
    auto key = table.CreateIndex(QStringLiteral("PrimaryKey"));
    key->setFields(fields);
    key->setPrimary(true);
    key->setUnique(true);
    key->setRequired(true);
    table.Indexes()->Append(key);
}

std::shared_ptr<MyTableDef> TableDef(MyDatabase &database, const QString &table)
{
    return database.TableDefs()->Item(Variant(table));
}

} // namespace SchemaSteps
