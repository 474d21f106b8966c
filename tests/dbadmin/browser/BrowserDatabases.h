// What the browser's tests share: a machine of their own (program, Data and
// Templates folders, settings), program databases made by code with folders and
// templates added row by row, data-source files written beside them and found by
// the shared server, and a list that records what was done to its items.
#pragma once

#include "tests/datasources/RegistryTestSupport.h"

#include "dbadmin/browser/ObjectListControl.h"

#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "datasources/DataSources.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/ProgramDatabaseBuilder.h"
#include "session/StandardMeasures.h"

#include <QDir>
#include <QFile>
#include <memory>
#include <vector>

namespace BrowserTest {

// A list whose items carry a serial number, so a test sees which items were kept
// and which were added again.
class RecordingList : public ObjectListControl {
public:
    // The serial is given once, in AddItem, and no other method changes it, so it identifies an
    // item even when its text, data or row is the same as another's.
    struct Item {
        QString text;
        int32_t data = 0;
        bool ticked = false;
        int serial = 0;
    };

    // With false the control reports a list without tick boxes through HasTicks; the ticked flags
    // are still stored and can be read back.
    explicit RecordingList(bool ticks = true) : ticks_(ticks) {}

    int32_t ListCount() const override { return int32_t(items.size()); }
    // The accessors use at(), so a row outside the list, -1 included, throws instead of reading a
    // neighbour's memory.
    QString List(int32_t index) const override { return items.at(index).text; }
    int32_t ItemData(int32_t index) const override { return items.at(index).data; }
    void SetItemData(int32_t index, int32_t data) override { items.at(index).data = data; }
    int32_t NewIndex() const override { return newIndex; }
    void AddItem(const QString &text) override
    {
        // The counter is raised before use, so the first item gets serial 1; a new item starts
        // with data 0 and no tick.
        items.push_back({text, 0, false, ++serials});
        // Items are appended, so the new one is in the last row; code that fills the list can pass
        // this index to SetItemData next.
        newIndex = int32_t(items.size()) - 1;
        ++adds;
    }
    void RemoveItem(int32_t index) override
    {
        // erase does not check its argument, so the index must be an existing row. Later items
        // move up one row and keep their serials.
        items.erase(items.begin() + index);
        ++removes;
    }
    void Clear() override
    {
        // Emptying the list does not count towards removes, and serials runs on: after two items
        // and a Clear, the next item gets 3, so a refill shows up as new items.
        items.clear();
        newIndex = -1;
    }
    bool HasTicks() const override { return ticks_; }
    bool Selected(int32_t index) const override { return items.at(index).ticked; }
    void SetSelected(int32_t index, bool ticked) override { items.at(index).ticked = ticked; }

    QStringList Texts() const
    {
        QStringList texts;
        for (const Item &item : items)
            texts << item.text;
        return texts;
    }
    QVector<int32_t> Data() const
    {
        QVector<int32_t> data;
        for (const Item &item : items)
            data << item.data;
        return data;
    }
    QVector<int32_t> TickedData() const
    {
        QVector<int32_t> data;
        for (const Item &item : items)
            if (item.ticked)
                data << item.data;
        return data;
    }
    // Comparing two calls shows what a refresh did. Items A and B give 1, 2; after A is removed
    // and C added the result is 2, 3, so B was kept. The local vector hides the counter of the
    // same name.
    QVector<int> Serials() const
    {
        QVector<int> serials;
        for (const Item &item : items)
            serials << item.serial;
        return serials;
    }
    // Ticks every item carrying this data value, duplicates included, and leaves other ticks
    // alone; a value not in the list changes nothing.
    void Tick(int32_t data)
    {
        for (Item &item : items)
            if (item.data == data)
                item.ticked = true;
    }

    std::vector<Item> items;
    int32_t newIndex = -1;
    // Must not be reset during a test, or two items could share a serial; adds and removes are
    // plain tallies beside it.
    int serials = 0;
    int adds = 0;
    int removes = 0;

private:
    bool ticks_;
};

// Sets up process-wide state on top of the base machine and takes it down again, so that one
// test's sessions, data sources and nutrients do not reach the next.
class BrowserMachine : public RegistryTest::Machine {
protected:
    void SetUp() override
    {
        Machine::SetUp();
        // Cleared here as well as in TearDown, so the test starts without nutrients loaded earlier
        // in the run.
        CurrentNutrients.reset();
        InstallDataSourceServices();
        QDir().mkpath(Root() + QStringLiteral("/program/Templates"));
        // The copy relies on the mkpath above, which also makes the program folder; QFile::copy
        // creates no folders itself.
        QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Nutrients.MDB"),
                    Root() + QStringLiteral("/program/Nutrients.MDB"));
    }
    void TearDown() override
    {
        // Sessions go first, while the services installed around them are still in place; the
        // shared server is released only after the globals are set to null, and the base machine
        // is taken down last.
        sessions_.clear();
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
        SetStandardMeasures(nullptr);
        ReleaseSharedServer();
        CurrentNutrients.reset();
        Machine::TearDown();
    }

    QString TemplatesFolder() const { return Root() + QStringLiteral("/program/Templates"); }

    // A new database (its templates, deleted-items and "My Documents" folders)
    // in the database folder, of any extension.
    QString MakeDatabase(const QString &fileName)
    {
        const QString path = DatabaseFolder() + QLatin1Char('/') + fileName;
        ProgramDatabase::CreateFile(path);
        return path;
    }
    // Each call opens its own connection and closes it again, so the change reaches the file from
    // outside any session returned by Open. The values fill the question marks in order.
    static void Execute(const QString &path, const QString &sql, const QVector<Variant> &values = {})
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        db->Execute(sql, Variant(int32_t(128)), values);
        db->CloseDB();
    }
    static void AddFolder(const QString &path, int32_t id, const QString &name)
    {
        Execute(path, QStringLiteral("INSERT INTO Folders (ID, Name, FolderType, IsPublished) VALUES (?, ?, 0, False)"),
                {Variant(id), Variant(name)});
    }
    // The name comes first in the values because SET precedes WHERE; an id with no row updates
    // nothing.
    static void RenameFolder(const QString &path, int32_t id, const QString &name)
    {
        Execute(path, QStringLiteral("UPDATE Folders SET Name=? WHERE ID=?"), {Variant(name), Variant(id)});
    }
    // A template is stored as an ordinary Documents row; the fixed FolderId is what puts it in the
    // templates folder.
    static void AddTemplate(const QString &path, int32_t id, const QString &name, int16_t docType, int16_t ranking)
    {
        Execute(path,
                QStringLiteral("INSERT INTO Documents (ID, FolderId, Name, DocType, TemplateRanking) "
                               "VALUES (?, ?, ?, ?, ?)"),
                {Variant(id), Variant(ProgramDatabase::TemplatesFolderId), Variant(name), Variant(docType),
                 Variant(ranking)});
    }

    // The fixture keeps ownership and the pointer stays valid until TearDown; opening more
    // sessions moves only the unique_ptrs, not the sessions. A failed open is recorded as a test
    // failure, but the session is still returned and the test goes on.
    DBClass *Open(const QString &path)
    {
        auto session = std::make_unique<DBClass>();
        session->OpenDB2(path);
        EXPECT_FALSE(session->iserror()) << path.toStdString();
        sessions_.push_back(std::move(session));
        return sessions_.back().get();
    }

    // Writes one data-source file per id and lets the shared server find them.
    void InstallDataSources(const std::vector<std::pair<int32_t, QString>> &sources)
    {
        // Files are named s1.CXS, s2.CXS and so on, starting again at 1 in each call, so a second
        // call in the same test reuses the first names. One Refresh after the loop covers them
        // all.
        int file = 0;
        for (const auto &[id, name] : sources)
            RegistryTest::WriteDataSource(DatabaseFolder(), QStringLiteral("s%1.CXS").arg(++file),
                                          RegistryTest::OneFood(id, name));
        SharedServer()->Registry().Refresh(DatabaseFolder());
    }

    // Leaves an empty file: WriteOnly creates a missing one and truncates an existing one. The
    // assertion returns from this function only, not from the calling test.
    static void Touch(const QString &folder, const QString &name)
    {
        QFile file(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
    }

private:
    std::vector<std::unique_ptr<DBClass>> sessions_;
};

} // namespace BrowserTest
