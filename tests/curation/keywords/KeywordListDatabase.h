// A database for the keyword list's tests, made from the standard template:
// food descriptions added by name into folders made by name (the template's
// own Templates and Deleted Items folders among them), a client study's
// QueltDocuments table when a test asks for one, and the session opened on it.
#pragma once

#include "tests/session/SessionTestSupport.h"
#include "tests/common/PrintQString.h"

#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "session/DBClass.h"
#include "session/ProgramDatabaseBuilder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

namespace KeywordListTest {

constexpr int32_t kKeywordListRecipeTemplate = 11; // "Recipe" of the standard template
constexpr int32_t kQueltFoodsFolder = 1766744447;

class KeywordListDatabase : public ::testing::Test {
protected:
    void SetUp() override { Afresh(); }
    void TearDown() override
    {
        if (session_ && session_->DB())
            session_->CloseDB();
    }

    // The database as the template has it, the session closed (a table's next case).
    void Afresh()
    {
        TearDown();
        QFile::remove(Path());
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        ASSERT_TRUE(QFile::copy(shipped, Path()));
        QFile(Path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    QString Path() const { return folder.Path(QStringLiteral("fdd keywords.CXB")); }

    // The id of the folder of that name, made when the database lacks it.
    int32_t Folder(const QString &name)
    {
        auto db = DAODBEngine::OpenDatabase(Path(), false, false, false, false);
        const Variant found = db->LookupValue(QStringLiteral("SELECT ID FROM Folders WHERE Name=?"), {Variant(name)});
        db->CloseDB();
        if (!found.IsEmpty())
            return found.ToInt32();
        const int32_t id = nextFolderId_++;
        Raw(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (?, ?, 0)"), {Variant(id), Variant(name)});
        return id;
    }

    // A recipe document of that name in the named folder ("Foods" unless told).
    void AddName(const QString &name, const QString &folderName = QStringLiteral("Foods"))
    {
        const int32_t id = nextId_++;
        Raw(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType) VALUES (?, ?, ?, ?, 1)"),
            {Variant(id), Variant(name), Variant(Folder(folderName)), Variant(kKeywordListRecipeTemplate)});
    }

    // The client study's table of names, and one name in it (the study's folder unless told).
    void MakeReferenceTable()
    {
        Raw(QStringLiteral("CREATE TABLE QueltDocuments (Id LONG, Name TEXT(255), FolderId LONG)"), {});
    }
    void AddReference(const QString &name, int32_t folderId = kQueltFoodsFolder)
    {
        Raw(QStringLiteral("INSERT INTO QueltDocuments (Id, Name, FolderId) VALUES (?, ?, ?)"),
            {Variant(nextId_++), Variant(name), Variant(folderId)});
    }

    DBClass &Open()
    {
        if (session_ && session_->DB())
            session_->CloseDB();
        session_ = std::make_shared<DBClass>();
        session_->OpenDB2(Path());
        EXPECT_FALSE(session_->iserror()) << boxes.All().toStdString();
        return *session_;
    }
    DBClass &session() { return *session_; }

    // A statement on the file through a connection of its own.
    void Raw(const QString &sql, const QVector<Variant> &values)
    {
        auto db = DAODBEngine::OpenDatabase(Path(), false, false, false, false);
        db->Execute(sql, Variant(int32_t(128)), values);
        db->CloseDB();
    }

    SessionTest::Folder folder;
    SessionTest::Boxes boxes;

private:
    std::shared_ptr<DBClass> session_;
    int32_t nextFolderId_ = 100;
    int32_t nextId_ = 5000;
};

} // namespace KeywordListTest
