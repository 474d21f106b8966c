// The least of a database session that the nutrient collection needs to prepare
// itself for a program database and to write its enablement back: the open
// database, recordsets on it, and record edits and saves with the session's
// write-conflict retries. The session fills it in (NutrientSessionOf); tools and
// tests without a session use DatabaseNutrientSession over one open database.
#pragma once

#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"

#include <QString>
#include <cstdint>
#include <memory>

class NutrientSession {
public:
    virtual ~NutrientSession() = default;

    // The open program database, or null when the session has none.
    virtual std::shared_ptr<MyDatabase> DB() const = 0;
    // Type 0 opens a dynaset; edits are never locked pessimistically.
    virtual std::shared_ptr<MyRecordset> OpenRecordset(const QString &source, int32_t type = 0) = 0;
    // Begins an edit of the current row, retrying a write conflict for 3 seconds.
    virtual void EditRecord(MyRecordset &recordset) = 0;
    // Saves the row being edited or added, once more after a write conflict.
    virtual void UpdateRecord(MyRecordset &recordset) = 0;
    // What the last copy of the definitions left the database's table Nutrients
    // holding, as the session keeps it beside the database: empty when it keeps
    // none, and then every preparation copies.
    virtual QString KeptCopyState() const { return {}; }
    virtual void KeepCopyState(const QString &state) { (void)state; }
};

// Any session class with the four members of the same names and shapes
// (DBClass has them) seen as a NutrientSession; one that also keeps the copy's
// state (KeptNutrientCopyState, KeepNutrientCopyState) lends it that too.
template <class Session>
class NutrientSessionOf final : public NutrientSession {
public:
    explicit NutrientSessionOf(Session &session) : session_(session) {}
    std::shared_ptr<MyDatabase> DB() const override { return session_.DB(); }
    std::shared_ptr<MyRecordset> OpenRecordset(const QString &source, int32_t type = 0) override
    {
        return session_.OpenRecordset(source, type);
    }
    void EditRecord(MyRecordset &recordset) override { session_.EditRecord(recordset); }
    void UpdateRecord(MyRecordset &recordset) override { session_.UpdateRecord(recordset); }
    QString KeptCopyState() const override
    {
        if constexpr (requires(const Session &s) { s.KeptNutrientCopyState(); })
            return session_.KeptNutrientCopyState();
        else
            return {};
    }
    void KeepCopyState(const QString &state) override
    {
        if constexpr (requires(Session &s) { s.KeepNutrientCopyState(state); })
            session_.KeepNutrientCopyState(state);
        else
            (void)state;
    }

private:
    Session &session_;
};

// The session's record rules over one open database.
class DatabaseNutrientSession final : public NutrientSession {
public:
    explicit DatabaseNutrientSession(std::shared_ptr<MyDatabase> database) : database_(std::move(database)) {}
    std::shared_ptr<MyDatabase> DB() const override;
    std::shared_ptr<MyRecordset> OpenRecordset(const QString &source, int32_t type = 0) override;
    void EditRecord(MyRecordset &recordset) override;
    void UpdateRecord(MyRecordset &recordset) override;

private:
    std::shared_ptr<MyDatabase> database_;
};
