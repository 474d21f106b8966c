// A document's name, description, type and icon as the session reads them after
// the rows changed: the session's own writes show at once, a row another user
// added is found, and a re-read of the documents table shows everywhere.
#include "DatabaseWithDocuments.h"

#include "common/TextConversions.h"

#include <functional>

namespace SessionTest {
namespace {

// The icons differ on purpose: 17 and 21 for the templates and 3 for document 200 itself, so each
// answer shows which row it came from.
class RowsAsTheyStand : public DatabaseWithDocuments {
protected:
    void SetUp() override
    {
        DatabaseWithDocuments::SetUp();
        addTemplate(100, QStringLiteral("Recipe"), 17);
        addTemplate(101, QStringLiteral("Menu"), 21);
        addDocument(200, QStringLiteral("Pumpkin soup"), ProgramDatabase::MyDocumentsFolderId, Variant(int32_t(100)),
                    Variant(int32_t(3)));
        execute(QStringLiteral("UPDATE Documents SET Description='Thick' WHERE ID=200"));
        open();
        // Every case starts with the rows read once.
        ASSERT_EQ(session_.DocName(200), QStringLiteral("Pumpkin soup"));
    }

    QString seenByTheTable(int32_t id)
    {
        auto table = session_.DocumentsTable();
        table->SeekRow(QStringLiteral("="), Variant(id));
        return table->NoMatch() ? QStringLiteral("<none>") : GlobalX::NullToText(table->FValue(QStringLiteral("Name")));
    }
};

TEST_F(RowsAsTheyStand, ADocumentAnotherUserAddedAfterTheFirstReadIsFound)
{
    // The row is written past the session, after its first read and with no Requery. A lookup that
    // trusted only what was read at first would miss it.
    addDocument(300, QStringLiteral("Leek pie"), ProgramDatabase::MyDocumentsFolderId, Variant(int32_t(101)),
                Variant::Null(), 2);
    EXPECT_EQ(session_.DocName(300), QStringLiteral("Leek pie"));
    EXPECT_EQ(session_.doctype(300), 2);
    // The document has no icon of its own and shows 21, the icon of template 101.
    EXPECT_EQ(session_.DocIcon(QStringLiteral("300")), QStringLiteral("21"));
    EXPECT_FALSE(session_.IsDocWizard(300));
    EXPECT_EQ(session_.DocName(999), QString());
}

TEST_F(RowsAsTheyStand, TheSessionsOwnWritesAreReadAtOnce)
{
    bool done = false;
    // The new name begins with an at sign, so IsDocWizard must change its answer along with the
    // name. A stale name would show in both.
    session_.RenameDocument(200, QStringLiteral("@Soup wizard"), done);
    ASSERT_TRUE(done);
    EXPECT_EQ(session_.DocName(200), QStringLiteral("@Soup wizard"));
    EXPECT_TRUE(session_.IsDocWizard(200));
    EXPECT_EQ(seenByTheTable(200), QStringLiteral("@Soup wizard"));

    session_.setDocDescription(200, QStringLiteral("Thin"));
    EXPECT_EQ(session_.DocDescription(200), QStringLiteral("Thin"));

    // A template is itself a row of Documents, so the same setter and getter work on its id.
    session_.setDocName(100, QStringLiteral("Soups"));
    EXPECT_EQ(session_.DocName(100), QStringLiteral("Soups"));
    EXPECT_EQ(seenByTheTable(100), QStringLiteral("Soups"));
}

TEST_F(RowsAsTheyStand, ADocumentTheSessionDeletedIsNoLongerFound)
{
    // The row is found through the table first, so that its absence after the deletion is a real
    // change.
    EXPECT_EQ(seenByTheTable(200), QStringLiteral("Pumpkin soup"));
    bool deleted = false;
    session_.DeleteDocument(200, deleted, true);
    ASSERT_TRUE(deleted);
    EXPECT_EQ(session_.DocName(200), QString());
    // A document that is not found has type -1 and icon "4", which is neither its own icon nor
    // that of its template.
    EXPECT_EQ(session_.doctype(200), -1);
    EXPECT_EQ(session_.DocIcon(QStringLiteral("200")), QStringLiteral("4"));
    EXPECT_EQ(seenByTheTable(200), QStringLiteral("<none>"));
}

TEST_F(RowsAsTheyStand, ARereadOfTheDocumentsTableShowsInEveryAttribute)
{
    // Both the document and the template it now points to are changed past the session, so a right
    // icon needs both rows to be read afresh.
    execute(QStringList{QStringLiteral("UPDATE Documents SET Name='Leek soup', Description='Smooth', DocType=2, "
                                       "BasedOnTemplateID=101 WHERE ID=200"),
                        QStringLiteral("UPDATE Documents SET Icon=5 WHERE ID=101")});
    session_.DocumentsTable()->Requery();
    EXPECT_EQ(session_.DocName(200), QStringLiteral("Leek soup"));
    EXPECT_EQ(session_.DocDescription(200), QStringLiteral("Smooth"));
    EXPECT_EQ(session_.doctype(200), 2);
    // The icon comes from template 101, whose icon has just become 5. The document's own icon is
    // still 3 and plays no part in DocIcon.
    EXPECT_EQ(session_.DocIcon(QStringLiteral("200")), QStringLiteral("5"));
}

TEST_F(RowsAsTheyStand, ManyDocumentsAskedForFollowTheirRowsAsAFewDo)
{
    QStringList rows;
    // The first arg() fills both places of %1, the id and the number in the name, and the second
    // fills %2 with the folder. The ids run from 300 to 359, sixty rows in all.
    for (int32_t id = 300; id < 360; ++id)
        rows << QStringLiteral("INSERT INTO Documents (ID, FolderId, BasedOnTemplateID, Name, DocType) "
                               "VALUES (%1, %2, 101, 'Dish %1', 1)")
                    .arg(id)
                    .arg(ProgramDatabase::MyDocumentsFolderId);
    execute(rows);
    for (int32_t id = 300; id < 360; ++id) {
        EXPECT_EQ(session_.DocName(id), QStringLiteral("Dish %1").arg(id));
        EXPECT_EQ(session_.DocIcon(QString::number(id)), QStringLiteral("21"));
    }
    // Added after sixty documents have been read, and based on the other template, so its icon 17
    // cannot be left over from the 21 of the rows before.
    addDocument(400, QStringLiteral("Leek pie"), ProgramDatabase::MyDocumentsFolderId, Variant(int32_t(100)));
    EXPECT_EQ(session_.DocName(400), QStringLiteral("Leek pie"));
    EXPECT_EQ(session_.DocIcon(QStringLiteral("400")), QStringLiteral("17"));

    bool done = false;
    session_.RenameDocument(333, QStringLiteral("Dish renamed"), done);
    ASSERT_TRUE(done);
    EXPECT_EQ(session_.DocName(333), QStringLiteral("Dish renamed"));
    // One row changes its type and its neighbour 351 does not, so the answers must follow the
    // right row and not merely be refreshed.
    execute(QStringLiteral("UPDATE Documents SET DocType=2 WHERE ID=350"));
    session_.DocumentsTable()->Requery();
    EXPECT_EQ(session_.doctype(350), 2);
    EXPECT_EQ(session_.doctype(351), 1);
    EXPECT_EQ(session_.DocName(999), QString());
}

TEST_F(RowsAsTheyStand, AClosedSessionReadsNoAttribute)
{
    session_.CloseDB();
    // Each read runs on its own, so one that fails to raise ObjectNotSet is noted and the others
    // are still tried. Document 200 was read during SetUp, so a remembered name must not be given
    // out after closing.
    for (const auto &read : std::initializer_list<std::function<void()>>{
             [&] { session_.DocName(200); }, [&] { session_.DocDescription(200); },
             [&] { session_.DocIcon(QStringLiteral("200")); }}) {
        try {
            read();
            ADD_FAILURE() << "no error";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), CxErr::ObjectNotSet);
        }
    }
}

} // namespace
} // namespace SessionTest
