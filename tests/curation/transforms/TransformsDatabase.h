// A working FDD database for the transforms' tests: "kelmora2009.mdb" made
// from the standard template in a folder of the test's own, with the folder 15
// as its deleted-items folder, the template's "Food" document, and the tables a
// curated working copy holds (DocTerms, DocTerms2, AUSNUTFoodGroups,
// DocumentsQueltFDD). Tests add documents, terms, food groups, measures and
// earlier names, run the transforms bound to it and read any table back.
#pragma once

#include "tests/curation/transforms/FDDTransformsTestAccess.h"
#include "tests/data/access/DatabaseFixtures.h"
#include "tests/session/SessionTestSupport.h"

#include "common/TextConversions.h"
#include "curation/transforms/FDDTransformFunctionsClass.h"
#include "data/access/DAODBEngine.h"
#include "session/DBClass.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace TransformsTest {

constexpr int32_t kDeletedFolder = 15;
constexpr int32_t kTemplatesFolder = 1;
constexpr int32_t kFoodsFolder = 6; // "Foods" of the standard template
constexpr int32_t kFoodDocument = 12; // "Food" of the standard template

// One row of the curator's term table; what is left out stays Null.
struct TermRow {
    QString term;
    QString newTerm = {};
    Variant isSplit = {};
    Variant delTerm = {};
    Variant delFood = {};
    QString questions = {};
};

// One document as a test writes it; empty texts are Null.
struct DocRow {
    QString name;
    int32_t folder = kFoodsFolder;
    QString description = {};
    Variant foodgroup = {};
};

inline Variant TextOrNull(const QString &text)
{
    return text.isEmpty() ? Variant::Null() : Variant(text);
}

// Each row of the query on the file as its columns' texts joined by "|" ("" for
// Null), read on a connection of its own.
inline QStringList TransformRows(const QString &path, const QString &sql)
{
    return Fixtures::QueryRows(path, sql);
}

class TransformsDatabase : public ::testing::Test {
protected:
    using Access = FDDTransformsTestAccess;

    void SetUp() override
    {
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        ASSERT_TRUE(QFile::copy(shipped, WorkingPath()));
        QFile(WorkingPath()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Exec(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (15, 'Deleted FDD Items', 0)"));
        Exec(QStringLiteral("UPDATE Properties SET DeletedItemsfolder=15"));
        Exec(QStringLiteral("CREATE TABLE DocTerms (id LONG, seq LONG, term TEXT(255), name TEXT(255))"));
        Exec(QStringLiteral("CREATE TABLE DocTerms2 (Term TEXT(255) CONSTRAINT DocTerms2Term UNIQUE, NewTerm TEXT(255), "
                            "Questions TEXT(255), IsSplit YESNO, DelTerm YESNO, DelFood YESNO)"));
        Exec(QStringLiteral("CREATE TABLE AUSNUTFoodGroups (id LONG, Name TEXT(255), IsHomemadeOrCommercial YESNO, "
                            "Additions TEXT(255))"));
        Exec(QStringLiteral("CREATE TABLE DocumentsQueltFDD (Name TEXT(255))"));
    }
    void TearDown() override
    {
        if (auto &session = Access::WorkDB(fdd); session && session->DB())
            session->CloseDB();
    }

    QString WorkingPath() const { return folder.Path(QStringLiteral("kelmora2009.mdb")); }

    // A statement on the working file through a connection of its own.
    void Exec(const QString &sql, const QVector<Variant> &values = {}) { ExecOn(WorkingPath(), sql, values); }
    static void ExecOn(const QString &path, const QString &sql, const QVector<Variant> &values = {})
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        db->Execute(sql, Variant(int32_t(128)), values);
        db->CloseDB();
    }

    // A food document (a copy of nothing: only its row); the id it was given.
    int32_t AddDocument(const DocRow &row)
    {
        const QStringList max = Rows(QStringLiteral("SELECT MAX(ID) FROM Documents"));
        const int32_t id = std::max(1000, (max.isEmpty() ? 0 : max.first().toInt()) + 1);
        Exec(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, Description, FoodGroup, DocType, "
                            "BasedOnTemplateID) VALUES (?, ?, ?, ?, ?, 1, 12)"),
             {Variant(id), TextOrNull(row.name), Variant(row.folder), TextOrNull(row.description), row.foodgroup});
        return id;
    }
    int32_t AddDocument(const QString &name, int32_t folderId = kFoodsFolder)
    {
        return AddDocument(DocRow{.name = name, .folder = folderId});
    }
    void AddDocuments(const QStringList &names)
    {
        for (const QString &name : names)
            AddDocument(name);
    }
    int32_t AddFolder(const QString &name)
    {
        const QStringList max = Rows(QStringLiteral("SELECT MAX(ID) FROM Folders"));
        const int32_t id = (max.isEmpty() ? 0 : max.first().toInt()) + 1;
        Exec(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (?, ?, 0)"), {Variant(id), Variant(name)});
        return id;
    }
    void AddTerm(const TermRow &row)
    {
        Exec(QStringLiteral("INSERT INTO DocTerms2 (Term, NewTerm, IsSplit, DelTerm, DelFood, Questions) "
                            "VALUES (?, ?, ?, ?, ?, ?)"),
             {TextOrNull(row.term), TextOrNull(row.newTerm), row.isSplit, row.delTerm, row.delFood,
              TextOrNull(row.questions)});
    }
    void AddFoodGroup(int32_t id, const Variant &isHomemadeOrCommercial, const QString &additions = {})
    {
        Exec(QStringLiteral("INSERT INTO AUSNUTFoodGroups (id, Name, IsHomemadeOrCommercial, Additions) "
                            "VALUES (?, ?, ?, ?)"),
             {Variant(id), Variant(QStringLiteral("Group %1").arg(id)), isHomemadeOrCommercial, TextOrNull(additions)});
    }
    void AddMeasure(int32_t docId, const QString &measure, double weight, const QString &description = {})
    {
        Exec(QStringLiteral("INSERT INTO DocMeasures (Id, Measure, EPWeight, Description) VALUES (?, ?, ?, ?)"),
             {Variant(docId), Variant(measure), Variant(weight), TextOrNull(description)});
    }
    void AddEarlierName(const QString &name)
    {
        Exec(QStringLiteral("INSERT INTO DocumentsQueltFDD (Name) VALUES (?)"), {Variant(name)});
    }

    // Opens the transforms' own session on the working file.
    FDDTransformFunctionsClass &Open()
    {
        Access::OpenWorkingDatabase(fdd, WorkingPath());
        EXPECT_TRUE(Access::WorkDB(fdd) && Access::WorkDB(fdd)->DB()) << boxes.All().toStdString();
        return fdd;
    }
    void Close() { Access::CloseWorkingDatabase(fdd); }

    QStringList Rows(const QString &sql) const { return TransformRows(WorkingPath(), sql); }
    // Every document's name, in name order (ties by id), outside the template folder.
    QStringList Names() const
    {
        return Rows(QStringLiteral("SELECT Name FROM Documents WHERE FolderID<>1 ORDER BY Name, ID"));
    }
    // The names of a folder's documents by the folder's id or name, in name order.
    QStringList NamesIn(int32_t folderId) const
    {
        return Rows(QStringLiteral("SELECT Name FROM Documents WHERE FolderID=%1 ORDER BY Name, ID").arg(folderId));
    }
    QStringList NamesIn(const QString &folderName) const
    {
        return NamesIn(FolderId(folderName));
    }
    // -1 without such a folder.
    int32_t FolderId(const QString &name) const
    {
        auto db = DAODBEngine::OpenDatabase(WorkingPath(), false, true, false, false);
        const Variant id = db->LookupValue(QStringLiteral("SELECT ID FROM Folders WHERE Name=?"), {Variant(name)});
        db->CloseDB();
        return id.IsEmpty() || id.IsNull() ? -1 : id.ToInt32();
    }
    QString NameOf(int32_t docId) const
    {
        const QStringList rows = Rows(QStringLiteral("SELECT Name FROM Documents WHERE ID=%1").arg(docId));
        return rows.isEmpty() ? QString() : rows.first();
    }
    int32_t FolderOf(int32_t docId) const
    {
        const QStringList rows = Rows(QStringLiteral("SELECT FolderID FROM Documents WHERE ID=%1").arg(docId));
        return rows.isEmpty() ? -1 : rows.first().toInt();
    }

    SessionTest::Folder folder;
    SessionTest::Boxes boxes;
    FDDTransformFunctionsClass fdd;
};

} // namespace TransformsTest
