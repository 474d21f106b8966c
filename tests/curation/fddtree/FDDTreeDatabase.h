// A food-description database for the tree's tests: the standard template
// copied into a test folder, with the folders "Foods" (the template's own),
// "_Archived" and "_Superceded", documents named by the tests in any folder,
// the session opened over it, and a tree written out as one outline text.
#pragma once

#include "tests/common/PrintQString.h"
#include "tests/session/SessionTestSupport.h"

#include "curation/fddtree/FDDTree.h"
#include "data/access/DAODBEngine.h"
#include "session/DBClass.h"
#include "session/ProgramDatabaseBuilder.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace FDDTreeTest {

constexpr int32_t kFoodsFolder = 6;      // "Foods" of the standard template
constexpr int32_t kArchivedFolder = 40;  // "_Archived", made by the fixture
constexpr int32_t kSupercededFolder = 41; // "_Superceded"
constexpr int32_t kNamedFolder = 42;     // "Snack_Bar": an underscore inside the name only

// The tree as one text: each node's text, its children in parentheses after
// it, separated by ", "; with keys, each text is preceded by its key and ":".
inline QString Outline(const FDDTreeNodes &nodes, FDDTreeNodes::Id node, bool keys = false)
{
    QString out = keys ? nodes.Key(node) + QLatin1Char(':') + nodes.Text(node) : nodes.Text(node);
    if (nodes.ChildCount(node) == 0)
        return out;
    QStringList children;
    for (const FDDTreeNodes::Id child : nodes.Children(node))
        children << Outline(nodes, child, keys);
    return out + QLatin1Char('(') + children.join(QStringLiteral(", ")) + QLatin1Char(')');
}
inline QString Outline(const FDDTree &tree, bool keys = false)
{
    return tree.Root() == FDDTreeNodes::None ? QString() : Outline(tree.Nodes(), tree.Root(), keys);
}

// The tree the names make, without the database: the root, then each name's
// path in the order given.
inline void LoadNames(FDDTree &tree, const QStringList &names)
{
    tree.Reset();
    for (const QString &name : names)
        tree.AddNamePath(name);
}

// One database of its own: the template copied into a folder of its own.
class FDDTreeDatabaseFile {
public:
    FDDTreeDatabaseFile()
    {
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        EXPECT_TRUE(QFile::copy(shipped, Path()));
        QFile(Path()).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        const QString folders = QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (?, ?, 0)");
        Execute(folders, {Variant(kArchivedFolder), Variant(QStringLiteral("_Archived"))});
        Execute(folders, {Variant(kSupercededFolder), Variant(QStringLiteral("_Superceded"))});
        Execute(folders, {Variant(kNamedFolder), Variant(QStringLiteral("Snack_Bar"))});
    }
    ~FDDTreeDatabaseFile()
    {
        if (session_ && session_->DB())
            session_->CloseDB();
    }
    FDDTreeDatabaseFile(const FDDTreeDatabaseFile &) = delete;
    FDDTreeDatabaseFile &operator=(const FDDTreeDatabaseFile &) = delete;

    QString Path() const { return folder_.Path(QStringLiteral("FDD Tree.CXB")); }

    // Food documents of those names in the folder, in one transaction.
    void AddNames(const QStringList &names, int32_t folderId = kFoodsFolder)
    {
        auto db = DAODBEngine::OpenDatabase(Path(), false, false, false, false);
        db->BeginTrans();
        for (const QString &name : names)
            db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType) "
                                       "VALUES (?, ?, ?, 11, 1)"),
                        Variant(int32_t(128)), {Variant(nextId_++), Variant(name), Variant(folderId)});
        db->CommitTrans();
        db->CloseDB();
    }

    // The session over the database (opened again on each call).
    DBClass &Open()
    {
        if (session_ && session_->DB())
            session_->CloseDB();
        session_ = std::make_shared<DBClass>();
        session_->OpenDB2(Path());
        EXPECT_FALSE(session_->iserror());
        return *session_;
    }

    void Execute(const QString &sql, const QVector<Variant> &values = {})
    {
        auto db = DAODBEngine::OpenDatabase(Path(), false, false, false, false);
        db->Execute(sql, Variant(int32_t(128)), values);
        db->CloseDB();
    }

private:
    SessionTest::Folder folder_;
    std::shared_ptr<DBClass> session_;
    int32_t nextId_ = 5000;
};

class FDDTreeDatabase : public ::testing::Test {
protected:
    SessionTest::Boxes boxes;
    FDDTreeDatabaseFile database;
};

} // namespace FDDTreeTest
