// MyProperties and MyProperty: the properties of the database itself, the
// engine's own (Name, Updatable, Version ...) and those the program defined.
#pragma once

#include "common/Variant.h"

#include <QList>
#include <QString>
#include <cstdint>
#include <memory>

class MyDatabase;

class MyProperties : public CxObject, public std::enable_shared_from_this<MyProperties> {
public:
    struct Entry {
        QString name;
        int32_t type = 0;
        Variant value;
        bool builtIn = false;
    };

    void Init(const std::shared_ptr<MyDatabase> &database);
    int16_t count();
    // A property by name or position; a missing one gives an unbound property, no error.
    std::shared_ptr<class MyProperty> Item(const Variant &index);
    bool Exists(const QString &name);
    // 3367 when a property of the name exists.
    void Append(const QString &name, int32_t type, const Variant &value);
    void Delete(const QString &name);
    std::shared_ptr<MyDatabase> Database() const { return database_; }

    // Data-access layer only.
    QList<Entry> Entries();
    void SetValue(const QString &name, const Variant &value);

private:
    std::shared_ptr<MyDatabase> database_;
};

class MyProperty : public CxObject {
public:
    void Init(const std::shared_ptr<MyProperties> &properties, const Variant &index);
    // Raises 91 (object not set) for a property that was not found.
    Variant value();
    // A property the program defined takes a new value; the engine's own are read-only.
    void setValue(const Variant &value);
    QString name() const { return name_; }
    bool IsBound() const { return bound_; }

private:
    std::shared_ptr<MyProperties> properties_;
    QString name_;
    bool bound_ = false;
};
