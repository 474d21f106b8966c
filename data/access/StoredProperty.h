// A property of a database that the program defined itself (not one the engine
// has of its own), as a driver stores and lists it: a name, its DAO type and its
// value.
#pragma once

#include "common/Variant.h"
#include "data/access/TableSchema.h"

#include <QString>
#include <cstdint>

struct StoredProperty {
    QString name;
    int32_t type = DaoType::Text;
    Variant value;
};
