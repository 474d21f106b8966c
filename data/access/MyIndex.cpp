// Index collections over the engine's catalog.
#include "data/access/MyIndex.h"

#include "common/diagnostics/WER.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyTableDef.h"

// Lists, adds and drops a table's indexes through the state object shared with the table
// definition. Changes go to the engine when the table is appended and otherwise edit its pending
// definition. Item gives a MyIndex that remembers only the index's name, and its getters read the
// current schema again through schema().
void MyIndexes::Init(const std::shared_ptr<MyTableDef> &tabledef)
{
    table_ = tabledef;
}

int16_t MyIndexes::count()
{
    return static_cast<int16_t>(table_->State()->Current().indexes.size());
}

std::shared_ptr<MyIndex> MyIndexes::Item(const Variant &index)
{
    auto i = std::make_shared<MyIndex>();
    i->Init(shared_from_this(), index);
    return i;
}

void MyIndexes::Append(const std::shared_ptr<DAOIndex> &index)
{
    const auto &state = table_->State();
    const IndexSchema &s = index->Schema();
    // The engine receives the index without the checks below, which serve only a definition still
    // pending.
    if (state->appended) {
        state->db->ChangeTable(state->name, [&](EngineDriver &engine) { engine.CreateIndex(state->name, s); });
        return;
    }
    if (s.name.trimmed().isEmpty())
        DaoErrors::Raise(DaoErr::InvalidOperation);
    if (state->pending.Index(s.name))
        DaoErrors::Raise(DaoErr::IndexExists, {state->pending.name, s.name});
    if (s.columns.isEmpty())
        DaoErrors::Raise(DaoErr::NoFieldsDefined);
    // The pending definition takes a copy, so later changes to the DAOIndex do not reach it.
    state->pending.indexes << s;
}

void MyIndexes::Delete(const QString &name)
{
    const auto &state = table_->State();
    if (state->appended) {
        state->db->ChangeTable(state->name, [&](EngineDriver &engine) { engine.DropIndex(state->name, name); });
        return;
    }
    const int at = state->pending.IndexPosition(name);
    if (at < 0)
        DaoErrors::Raise(DaoErr::ItemNotFound);
    state->pending.indexes.removeAt(at);
}

bool MyIndexes::Exists(const QString &name)
{
    if (name.trimmed().isEmpty())
        return false;
    // A failed read of the catalog also answers false.
    try {
        return table_->State()->Current().Index(name) != nullptr;
    } catch (const CxError &) {
        return false;
    }
}

void MyIndex::Init(const std::shared_ptr<MyIndexes> &indexes, const Variant &index)
{
    indexes_ = indexes;
    // The pointer i points into this copy, which therefore has to outlive the lookup.
    const TableSchema t = indexes->Table()->State()->Current();
    const IndexSchema *i = nullptr;
    if (index.Type() == VarType::String)
        i = t.Index(index.ToString());
    else {
        const int position = index.ToInt32();
        if (position >= 0 && position < t.indexes.size())
            i = &t.indexes[position];
    }
    if (!i)
        DaoErrors::Raise(DaoErr::ItemNotFound);
    // Keeping the name rather than the position means the wrapper still finds its index after
    // others are added or dropped.
    name_ = i->name;
    bound_ = true;
}

void MyIndex::Init2(const std::shared_ptr<MyIndexes> &indexes, const QString &name)
{
    (void)name;
    // The name is not kept and the index stays unbound, so its getters raise ObjectInvalid.
    indexes_ = indexes;
    bound_ = false;
}

IndexSchema MyIndex::schema() const
{
    if (!bound_)
        DaoErrors::Raise(DaoErr::ObjectInvalid);
    // Read afresh on every call, so a dropped index raises ItemNotFound instead of giving old
    // values.
    const TableSchema t = indexes_->Table()->State()->Current();
    const IndexSchema *i = t.Index(name_);
    if (!i)
        DaoErrors::Raise(DaoErr::ItemNotFound);
    return *i;
}

QString MyIndex::name() const
{
    return schema().name;
}

void MyIndex::setName(const QString &name)
{
    (void)name;
    DaoErrors::Raise(DaoErr::NotSupported);
}

QString MyIndex::Fields() const
{
    return schema().FieldsText();
}

bool MyIndex::Primary() const
{
    return schema().primary;
}

bool MyIndex::Unique() const
{
    // A primary index counts as unique even if its own flag is not set: primary true with unique
    // false gives true. Required follows the same rule.
    return schema().unique || schema().primary;
}

bool MyIndex::Required() const
{
    return schema().required || schema().primary;
}

std::shared_ptr<MyField> MyIndex::CreateField(const QString &name)
{
    (void)name;
    // After the report the caller gets a null pointer and must test for it.
    WER::ReportAssert(false, QStringLiteral("MYI8781723"));
    return nullptr;
}
