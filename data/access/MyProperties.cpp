// Database properties: the engine's own are computed, the program's are kept by
// the engine (in a file's own property table).
#include "data/access/MyProperties.h"

#include "data/access/DaoErrors.h"
#include "data/access/JetText.h"
#include "data/access/JetValues.h"
#include "data/access/MyDatabase.h"
#include "data/access/TableSchema.h"
#include "data/access/Workspace.h"

// Presents computed and stored database properties as one list, which Entries rebuilds from the
// engine on each call. Lookups, tests and changes search that list, and its builtIn mark keeps the
// computed ones from being changed or deleted. A MyProperty holds only a name and goes back
// through the collection to read or write.
void MyProperties::Init(const std::shared_ptr<MyDatabase> &database)
{
    database_ = database;
}

QList<MyProperties::Entry> MyProperties::Entries()
{
    EngineDriver &e = database_->Engine();
    // The eight computed entries come first, so they hold positions 0 to 7 and the first stored
    // property is at 8.
    QList<Entry> out = {
        {QStringLiteral("Name"), DaoType::Text, Variant(e.Name()), true},
        {QStringLiteral("Connect"), DaoType::Text, Variant(QString()), true},
        {QStringLiteral("Transactions"), DaoType::Boolean, Variant(true), true},
        {QStringLiteral("Updatable"), DaoType::Boolean, Variant(e.Updatable()), true},
        {QStringLiteral("CollatingOrder"), DaoType::Long, Variant(static_cast<int32_t>(1033)), true},
        {QStringLiteral("QueryTimeout"), DaoType::Integer, Variant(static_cast<int16_t>(60)), true},
        {QStringLiteral("Version"), DaoType::Text, Variant(e.Version()), true},
        {QStringLiteral("RecordsAffected"), DaoType::Long, Variant(static_cast<int32_t>(database_->RecordsAffected())), true},
    };
    for (const StoredProperty &p : e.Properties())
        out << Entry{p.name, p.type, p.value, false};
    return out;
}

int16_t MyProperties::count()
{
    return static_cast<int16_t>(Entries().size());
}

std::shared_ptr<MyProperty> MyProperties::Item(const Variant &index)
{
    auto p = std::make_shared<MyProperty>();
    p->Init(shared_from_this(), index);
    return p;
}

bool MyProperties::Exists(const QString &name)
{
    if (name.trimmed().isEmpty())
        return false;
    // An engine error while listing also answers false.
    try {
        for (const Entry &e : Entries())
            if (JetText::Equal(e.name, name))
                return true;
    } catch (const CxError &) {
    }
    return false;
}

void MyProperties::Append(const QString &name, int32_t type, const Variant &value)
{
    if (name.trimmed().isEmpty())
        DaoErrors::Raise(DaoErr::InvalidOperation);
    if (!DaoType::IsKnown(type))
        DaoErrors::Raise(DaoErr::BadFieldType);
    // The search covers the computed entries too, so a stored property cannot take a name such as
    // Version.
    if (Exists(name))
        DaoErrors::Raise(DaoErr::NameInCollection);
    // The value is converted to the declared type before it is stored.
    database_->Engine().SetProperty({name, type, JetValues::Coerce(value, type)});
}

void MyProperties::Delete(const QString &name)
{
    for (const Entry &e : Entries())
        if (JetText::Equal(e.name, name)) {
            if (e.builtIn)
                DaoErrors::Raise(DaoErr::InvalidOperation);
            // The name passed on is the one from the list, not the caller's spelling, which
            // JetText::Equal may accept in another form. The loop runs over its own list, so
            // deleting from the engine does not disturb it.
            database_->Engine().DeleteProperty(e.name);
            return;
        }
    DaoErrors::Raise(DaoErr::ItemNotFound);
}

void MyProperties::SetValue(const QString &name, const Variant &value)
{
    for (const Entry &e : Entries())
        if (JetText::Equal(e.name, name)) {
            if (e.builtIn)
                DaoErrors::Raise(DaoErr::InvalidOperation);
            // The property keeps its type, and the new value is converted to it: a Long property
            // given text goes through Coerce to Long.
            database_->Engine().SetProperty({e.name, e.type, JetValues::Coerce(value, e.type)});
            return;
        }
    DaoErrors::Raise(DaoErr::PropertyNotFound);
}

void MyProperty::Init(const std::shared_ptr<MyProperties> &properties, const Variant &index)
{
    properties_ = properties;
    // Cleared first, so a reused object whose new lookup fails does not stay bound to its former
    // property.
    bound_ = false;
    try {
        const auto entries = properties->Entries();
        if (index.Type() == VarType::String) {
            for (const auto &e : entries)
                if (JetText::Equal(e.name, index.ToString())) {
                    name_ = e.name;
                    bound_ = true;
                }
        } else {
            const int position = index.ToInt32();
            if (position >= 0 && position < entries.size()) {
                // A position is fixed to a name here, so the object keeps to its property when the
                // list changes. A position outside the list raises nothing and leaves it unbound.
                name_ = entries[position].name;
                bound_ = true;
            }
        }
    } catch (const CxError &) {
        // A lookup that fails leaves the property unbound; the caller learns it on reading.
    }
}

Variant MyProperty::value()
{
    if (!bound_)
        throw CxError(CxErr::ObjectNotSet);
    // The value comes from a fresh list, so it shows later changes. A property deleted since Init
    // raises the same error as one never found.
    for (const auto &e : properties_->Entries())
        if (JetText::Equal(e.name, name_))
            return e.value;
    throw CxError(CxErr::ObjectNotSet);
}

void MyProperty::setValue(const Variant &value)
{
    if (!bound_)
        throw CxError(CxErr::ObjectNotSet);
    // A property deleted since Init is still bound here, so SetValue raises PropertyNotFound for
    // it, not ObjectNotSet.
    properties_->SetValue(name_, value);
}
