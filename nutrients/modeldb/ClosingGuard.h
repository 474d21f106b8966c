// Closes the database and recordset a load opened, also when the load fails
// half-way; closing after a failure never hides the failure.
#pragma once

#include "data/access/MyDatabase.h"
#include "data/access/MyRecordset.h"

#include <memory>

namespace NutrientsDB {

struct ClosingGuard {
    std::shared_ptr<MyDatabase> db;
    std::shared_ptr<MyRecordset> rs;

    ClosingGuard() = default;
    ClosingGuard(const ClosingGuard &) = delete;
    ClosingGuard &operator=(const ClosingGuard &) = delete;
    ~ClosingGuard()
    {
        try {
            if (rs)
                rs->CloseRS();
            if (db && db->IsOpen())
                db->CloseDB();
        } catch (...) {
        }
    }
};

} // namespace NutrientsDB
