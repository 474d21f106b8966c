// A program database for the ingredient mapping's tests: a copy of the standard
// template with items given by code (name, method, MapTo, folder), food rows
// that use them, interview databases "koz.mdb" and "koz.cxb" (SQLite files
// with a DocFoods table of food names) written beside it, the session on it,
// and any table read back as texts.
#pragma once

#include "tests/links/TemplateDatabaseCopy.h"

#include <sqlite3.h>

namespace MappingTest {

// Folders of the standard template.
constexpr int32_t kTemplatesFolder = 1;
constexpr int32_t kDeletedItemsFolder = 2;
constexpr int32_t kIngredientsFolder = 7;
constexpr int32_t kRecipesFolder = 5;

// One document; an empty MapTo is stored as Null.
struct ItemRow {
    QString name;
    int16_t calcMethod = 1;
    QString mapTo = {};
    int32_t folder = kIngredientsFolder;
};

class MappingItemsDatabase : public LinkTest::TemplateDatabaseCopy {
public:
    explicit MappingItemsDatabase(const QString &fileName = QStringLiteral("Kitchen.CXB"))
        : TemplateDatabaseCopy(fileName)
    {
    }

    // Adds the document with a cached calculation "cached" and gives its id.
    int32_t Add(const ItemRow &item)
    {
        const int32_t id = nextId_++;
        Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType, CalcMethod, MapTo, CObj) "
                               "VALUES (?, ?, ?, 1, ?, ?, 'cached')"),
                {Variant(id), Variant(item.name), Variant(item.folder), Variant(item.calcMethod),
                 item.mapTo.isEmpty() ? Variant::Null() : Variant(item.mapTo)});
        return id;
    }
    // Many items in one transaction, named "Item 00001" on, all method 1 without MapTo.
    void AddMany(int count)
    {
        auto db = DAODBEngine::OpenDatabase(Path(), false, false, false, false);
        db->BeginTrans();
        for (int n = 0; n < count; ++n)
            db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType, CalcMethod) "
                                       "VALUES (?, ?, 7, 1, 1)"),
                        Variant(int32_t(128)),
                        {Variant(nextId_++), Variant(QStringLiteral("Item %1").arg(n + 1, 5, 10, QLatin1Char('0')))});
        db->CommitTrans();
        db->CloseDB();
    }
    // A food row of the document using the item (a food of this database), or a
    // data-source food when dataSource is given.
    void AddFoodRow(int32_t docId, int16_t seqNo, int32_t foodId, int32_t dataSource = 0)
    {
        Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, fooddsid, FoodID, FoodName, Qty) "
                               "VALUES (?, ?, ?, ?, 'x', '1g')"),
                {Variant(docId), Variant(seqNo), dataSource ? Variant(dataSource) : Variant::Null(), Variant(foodId)});
    }

    // An interview database of that name beside the program database whose
    // DocFoods rows carry the names (an empty name is a Null one).
    void WriteInterviewDatabase(const QString &name, const QStringList &foodNames) const
    {
        const QString path = Beside(name);
        QFile::remove(path);
        sqlite3 *db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE DocFoods (Id INTEGER, SeqNo INTEGER, FoodName VARCHAR(255))", nullptr,
                               nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_stmt *insert = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO DocFoods (Id, SeqNo, FoodName) VALUES (1, ?, ?)", -1, &insert,
                                     nullptr),
                  SQLITE_OK);
        int seq = 0;
        for (const QString &foodName : foodNames) {
            const QByteArray utf8 = foodName.toUtf8();
            sqlite3_bind_int(insert, 1, seq++);
            if (foodName.isEmpty())
                sqlite3_bind_null(insert, 2);
            else
                sqlite3_bind_text(insert, 2, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_close(db);
    }

private:
    int32_t nextId_ = 1000;
};

} // namespace MappingTest
