// Table definitions over the engine's catalog. Nothing is cached here: every
// question goes to the engine, which keeps the catalog as data.
#include "data/access/MyTableDef.h"

#include "data/access/DaoErrors.h"
#include "data/access/JetText.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyIndex.h"

// Answers questions about tables from the engine and builds new definitions in memory until they
// are appended. A MyTableDef works through a shared TableDefState: while appended is false,
// setters write to pending; afterwards the state holds just a name, and this method fetches the
// schema afresh on each call. Append is the step that turns one into the other, and changes to the
// database's tables go through ChangeTable.
TableSchema TableDefState::Current() const
{
    if (!appended)
        return pending;
    auto t = db->Engine().Table(name);
    if (!t)
        DaoErrors::Raise(DaoErr::ItemNotFound);
    return *t;
}

void MyTableDefs::Init(const std::shared_ptr<MyDatabase> &database)
{
    database_ = database;
}

int16_t MyTableDefs::count()
{
    return static_cast<int16_t>(database_->Engine().TableNames().size());
}

std::shared_ptr<MyTableDef> MyTableDefs::Item(const Variant &index)
{
    auto t = std::make_shared<MyTableDef>();
    t->Init(shared_from_this(), index);
    return t;
}

// A blank name is answered without asking the engine. An engine error also gives false, so false
// does not prove that the table is absent.
bool MyTableDefs::Exists(const QString &name)
{
    if (name.trimmed().isEmpty())
        return false;
    try {
        return database_->Engine().Table(name).has_value();
    } catch (const CxError &) {
        return false;
    }
}

void MyTableDefs::Append(const std::shared_ptr<MyTableDef> &tabledef)
{
    const auto &state = tabledef->State();
    if (state->appended)
        DaoErrors::Raise(DaoErr::NameInCollection);
    // The table is created before the state changes, so a failure leaves the definition pending
    // and it can be appended again. The name must be copied out before pending is cleared, and the
    // shared state lets wrappers made earlier see the new table.
    database_->ChangeTable(state->pending.name, [&](EngineDriver &engine) { engine.CreateTable(state->pending); });
    state->appended = true;
    state->db = database_;
    state->name = state->pending.name;
    state->pending = TableSchema();
}

void MyTableDefs::Delete(const QString &name)
{
    database_->ChangeTable(name, [&](EngineDriver &engine) { engine.DropTable(name); });
}

void MyTableDef::Init(const std::shared_ptr<MyTableDefs> &tabledefs, const Variant &index)
{
    tabledefs_ = tabledefs;
    EngineDriver &engine = tabledefs->Database()->Engine();
    QString name;
    // A string is looked up by name and the engine's own spelling is kept. Anything else is a
    // position: with 3 tables, 0 to 2 are valid, and -1 or 3 raises ItemNotFound.
    if (index.Type() == VarType::String) {
        const auto t = engine.Table(index.ToString());
        if (!t)
            DaoErrors::Raise(DaoErr::ItemNotFound);
        name = t->name;
    } else {
        const QStringList names = engine.TableNames();
        const int position = index.ToInt32();
        if (position < 0 || position >= names.size())
            DaoErrors::Raise(DaoErr::ItemNotFound);
        name = names[position];
    }
    state_ = std::make_shared<TableDefState>();
    state_->db = tabledefs->Database();
    state_->appended = true;
    state_->name = name;
}

void MyTableDef::Init2(const std::shared_ptr<MyTableDefs> &tabledefs, const QString &name)
{
    tabledefs_ = tabledefs;
    state_ = std::make_shared<TableDefState>();
    state_->db = tabledefs->Database();
    state_->pending.name = name;
}

std::shared_ptr<MyFields> MyTableDef::Fields()
{
    auto f = std::make_shared<MyFields>();
    f->Init(shared_from_this());
    return f;
}

void MyTableDef::RefreshLink()
{
    if (!state_->appended)
        DaoErrors::Raise(DaoErr::InvalidOperation);
    state_->db->Engine().RefreshLink(state_->name);
}

QString MyTableDef::Connect() const
{
    return state_->Current().connect;
}

void MyTableDef::setConnect(const QString &connect)
{
    if (state_->appended)
        DaoErrors::Raise(DaoErr::InvalidOperation);
    state_->pending.connect = connect;
}

QString MyTableDef::name() const
{
    return state_->Name();
}

void MyTableDef::setName(const QString &name)
{
    if (!state_->appended) {
        state_->pending.name = name;
        return;
    }
    // The state takes the new name only after the rename has succeeded, since the lambda still
    // needs the old one.
    state_->db->ChangeTable(state_->name, [&](EngineDriver &engine) { engine.RenameTable(state_->name, name); });
    state_->name = name;
}

QString MyTableDef::SourceTableName() const
{
    return state_->Current().sourceTableName;
}

void MyTableDef::setSourceTableName(const QString &source)
{
    if (state_->appended)
        DaoErrors::Raise(DaoErr::InvalidOperation);
    state_->pending.sourceTableName = source;
}

// The field is only made here; this method does not add it to the table's fields.
std::shared_ptr<MyField> MyTableDef::CreateField(const QString &name, const Variant &type, const Variant &size)
{
    auto f = std::make_shared<MyField>();
    f->Init2(Fields(), name, type, size);
    return f;
}

std::shared_ptr<DAOIndex> MyTableDef::CreateIndex(const QString &name)
{
    auto i = std::make_shared<DAOIndex>();
    i->setName(name);
    return i;
}

std::shared_ptr<MyIndexes> MyTableDef::Indexes()
{
    auto i = std::make_shared<MyIndexes>();
    i->Init(shared_from_this());
    return i;
}
