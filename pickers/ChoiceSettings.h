// Where the data-source choice keeps its Booleans: per database through the
// database control (the picker's ticks and local-documents choice, the view's
// ticks) or per user in the settings store (the view's local-documents choice).
#pragma once

#include <QString>

class DBCC;

class BooleanSettings {
public:
    virtual ~BooleanSettings() = default;
    virtual bool ReadBoolean(const QString &section, const QString &name, bool defaultValue) = 0;
    virtual void SaveBoolean(const QString &section, const QString &name, bool value) = 0;
};

// The open database's own branch of the settings store.
class DatabaseBooleanSettings : public BooleanSettings {
public:
    explicit DatabaseBooleanSettings(DBCC &db) : db_(db) {}
    bool ReadBoolean(const QString &section, const QString &name, bool defaultValue) override;
    void SaveBoolean(const QString &section, const QString &name, bool value) override;

private:
    DBCC &db_;
};

// The per-user settings store.
class UserBooleanSettings : public BooleanSettings {
public:
    bool ReadBoolean(const QString &section, const QString &name, bool defaultValue) override;
    void SaveBoolean(const QString &section, const QString &name, bool value) override;
};
