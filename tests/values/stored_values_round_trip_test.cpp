// A nutrient value written to a table's Value and Status columns reads back as the
// same value (a partial value as unknown), and nothing else that a table may hold
// reads back as a valid-looking value it never was.
#include "values/StoredNutVal.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

namespace StoredValuesRoundTripTest {

using namespace CalcFunctions;

namespace {

// Runs values through a real SQLite table, so the tests check what the columns hand back and not
// just what was passed in. A value goes through NutValToStored to a Value and Status pair, write
// binds the pair into one row, and read fetches the row and rebuilds the value with
// NutValFromStored. The second test skips the encoder and writes pairs by hand. read takes the
// first matching row, so a nutrient number may be written only once per Db.
struct Db {
    Db()
    {
        EXPECT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        exec("CREATE TABLE DocNutrients (Id INTEGER, Nutrient INTEGER, Value REAL, Status INTEGER, Note TEXT)");
    }
    ~Db() { sqlite3_close(db); }
    void exec(const char *sql) { EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql; }

    static void bind(sqlite3_stmt *st, int index, const Variant &v)
    {
        // Null and empty both become SQL NULL. They are tested first because the last branch turns
        // whatever is left into a double.
        if (v.IsNull() || v.IsEmpty())
            sqlite3_bind_null(st, index);
        else if (v.Type() == VarType::Long || v.Type() == VarType::Integer)
            sqlite3_bind_int(st, index, v.ToInt32());
        else if (v.Type() == VarType::String)
            sqlite3_bind_text(st, index, v.ToString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
        else
            sqlite3_bind_double(st, index, v.ToDouble());
    }
    static Variant column(sqlite3_stmt *st, int index)
    {
        // SQLite keeps a type per stored value, not per column, so one column can return a number
        // for one row and text for another.
        switch (sqlite3_column_type(st, index)) {
        case SQLITE_NULL: return Variant::Null();
        case SQLITE_INTEGER: return Variant(static_cast<int32_t>(sqlite3_column_int(st, index)));
        case SQLITE_FLOAT: return Variant(sqlite3_column_double(st, index));
        default: return Variant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, index))));
        }
    }

    void write(int nutrient, const Variant &value, const Variant &status)
    {
        sqlite3_stmt *st = nullptr;
        // ASSERT leaves the method at once, which gtest allows only where the return type is void;
        // read returns a value and so has to use EXPECT.
        ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO DocNutrients (Id, Nutrient, Value, Status) VALUES (1, ?, ?, ?)",
                                     -1, &st, nullptr),
                  SQLITE_OK);
        sqlite3_bind_int(st, 1, nutrient);
        bind(st, 2, value);
        bind(st, 3, status);
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
        sqlite3_finalize(st);
    }
    NutVal read(int nutrient, Variant *value = nullptr, Variant *status = nullptr)
    {
        sqlite3_stmt *st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, "SELECT Value, Status FROM DocNutrients WHERE Nutrient = ?", -1, &st, nullptr),
                  SQLITE_OK);
        sqlite3_bind_int(st, 1, nutrient);
        // A marker that no case expects, so a missing row fails the comparison instead of passing
        // as unknown.
        NutVal result = 999;
        if (sqlite3_step(st) == SQLITE_ROW) {
            const Variant v = column(st, 0), s = column(st, 1);
            if (value)
                *value = v;
            if (status)
                *status = s;
            result = NutValFromStored(v, s);
        }
        sqlite3_finalize(st);
        return result;
    }

    sqlite3 *db = nullptr;
};

TEST(StoredValues, RoundTripThroughValueAndStatusColumns)
{
    struct Case {
        int nutrient;
        NutVal written;
        // Differs from written only for the partial value: -34.5 means at least 2.5, but both
        // columns come out NULL, so the bound is lost.
        NutVal readBack;
        bool valueNull;
        bool statusNull;
    } cases[] = {
        {216, NV::NA, NV::NA, true, false},
        {3, 12.5f, 12.5f, false, true},
        {4, -34.5f, NV::Unknown, true, true}, // a partial value is stored as unknown
        {5, NV::Unknown, NV::Unknown, true, true},
        {6, 0.0f, 0.0f, false, true},
        {220, NV::Yes, NV::Yes, true, false},
    };
    Db db;
    for (const auto &c : cases) {
        const StoredNutVal s = NutValToStored(c.written);
        db.write(c.nutrient, s.Value, s.Status);
    }
    for (const auto &c : cases) {
        Variant value, status;
        EXPECT_EQ(db.read(c.nutrient, &value, &status), c.readBack) << c.nutrient;
        EXPECT_EQ(value.IsNull(), c.valueNull) << c.nutrient;
        EXPECT_EQ(status.IsNull(), c.statusNull) << c.nutrient;
    }
    Variant status;
    db.read(216, nullptr, &status);
    // NA is -13 as an encoded value and is stored as the positive code 13 beside a NULL amount.
    EXPECT_EQ(status.ToInt32(), 13);
}

TEST(StoredValues, WhatTheSystemNeverWritesReadsAsUnknown)
{
    Db db;
    db.write(1, Variant::Null(), Variant(int32_t(0)));  // not a known 0
    db.write(2, Variant::Null(), Variant(int32_t(40))); // not a partial value
    db.write(3, Variant::Null(), Variant(int32_t(3)));  // a code without a word
    db.write(4, Variant(-5.0), Variant::Null());        // a negative amount
    // The REAL column keeps text that is no number as text, so this row comes back through the
    // string branch of column.
    db.write(5, Variant(QStringLiteral("abc")), Variant::Null());
    db.write(6, Variant::Null(), Variant(1.0));         // a status stored as a real number
    db.write(7, Variant(2.5), Variant(int32_t(1)));     // the amount wins over a stray status
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(db.read(n), NV::Unknown) << n;
    EXPECT_EQ(db.read(6), NV::Yes);
    EXPECT_EQ(db.read(7), 2.5f);
}

} // namespace

} // namespace StoredValuesRoundTripTest
