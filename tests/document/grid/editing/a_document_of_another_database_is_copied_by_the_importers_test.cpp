// Copying a document of another program database into the folder of the
// document being edited goes through the importers; without them nothing is
// copied, and the grid says so rather than claiming a copy; with the program's
// own the document arrives there and its new id comes back for the row.
#include "EditingFixture.h"

#include "common/diagnostics/AppEvents.h"
#include "dbcontrol/Importers.h"
#include "exchange/import/widgets/ImportFromCiboluxDatabaseProgressDlg.h"
#include "session/ProgramDatabaseBuilder.h"
#include "session/ProgramSchema.h"
#include "session/DBClass.h"

namespace FoodGridEditingTest {
namespace {

// Stands in for the real importers: it copies nothing, notes each request as text such as "7 into
// 3", and returns whatever id the test put in answer.
class CopyingImporters : public Importers {
public:
    int32_t ImportDoc(DBClass &session, MyDatabase &source, int32_t docId, int32_t folderId) override
    {
        (void)session, (void)source;
        // The folder is written into the text with the document id, so one comparison checks both
        // what was asked for and where it was to go.
        asked << QStringLiteral("%1 into %2").arg(docId).arg(folderId);
        return answer;
    }
    QStringList asked;
    int32_t answer = 0;
};

// Installs importers for the length of a scope. The destructor sets null and does not bring back
// what was installed before, so scopes of this kind must not be nested. It also runs when an
// ASSERT leaves the test early.
struct ImportersScope {
    explicit ImportersScope(std::shared_ptr<Importers> importers) { SetImporters(std::move(importers)); }
    ~ImportersScope() { SetImporters(nullptr); }
};

using DocumentImport = BoundEditingGrid;

// Another database holding two recipes of its own, under an id free in the
// edited database and one that database uses too.
QString OtherDatabase(const SessionTest::Folder &folder)
{
    const QString other = folder.Path(QStringLiteral("Other.CXB"));
    SessionTest::MakeDatabase(other, ProgramSchema::CurrentVersion, ProgramDatabase::SampleContent{0, 0, 0, 0});
    auto db = DAODBEngine::OpenDatabase(other, false, false, false, false);
    // Document 11 goes in first, as its own template, since both recipes name it in
    // BasedOnTemplateID.
    for (const QString &sql :
         {QStringLiteral("INSERT INTO Documents (ID, FolderID, Name, BasedOnTemplateID) VALUES (11, 1, 'Recipe', 11)"),
          QStringLiteral("INSERT INTO Documents (ID, FolderID, Name, BasedOnTemplateID) VALUES (5005, 3, 'Pear tart', 11)"),
          QStringLiteral("INSERT INTO Documents (ID, FolderID, Name, BasedOnTemplateID) VALUES (11011, 3, 'Plum tart', 11)")})
        db->Execute(sql, Variant(128));
    db->CloseDB();
    return other;
}

TEST_F(DocumentImport, WithoutImportersNothingIsCopiedAndTheCallerHearsSo)
{
    // Both start with values the call must overwrite: had it left them alone, newId would still be
    // -5 and done still true.
    int32_t newId = -5;
    bool done = true;
    edit().ImportDocument(session(), database.Address(), kTemplate, newId, done);
    EXPECT_FALSE(done);
    EXPECT_EQ(newId, 0);
}

TEST_F(DocumentImport, TheCopyGoesIntoTheEditedDocumentsFolderAndIsAnnounced)
{
    auto importers = std::make_shared<CopyingImporters>();
    importers->answer = kTemplate;
    ImportersScope scope(importers);
    AppEvents *hub = CreateAppEventHub();
    QList<int32_t> announced;
    auto connection = QObject::connect(hub, &AppEvents::DocumentChanged, [&](int32_t id) { announced << id; });

    int32_t newId = 0;
    bool done = false;
    edit().ImportDocument(session(), database.Address(), 7, newId, done);
    // The lambda holds a reference to the local list, so the connection must end before the
    // function does.
    QObject::disconnect(connection);

    EXPECT_TRUE(done);
    EXPECT_EQ(newId, kTemplate);
    int32_t folder = docControl->FolderID();
    // A document in the templates folder has its copies sent to "Documents", so the expected
    // folder is worked out by the same rule. Where that folder is missing the lookup gives -1, and
    // the expected text then carries the -1.
    if (folder == session().TemplatesFolderID())
        folder = session().FolderIdFromName(QStringLiteral("Documents"));
    EXPECT_EQ(importers->asked, QStringList{QStringLiteral("7 into %1").arg(folder)});
    EXPECT_EQ(announced, QList<int32_t>{kTemplate});
}

TEST_F(DocumentImport, TheProgramsImportersCopyTheDocumentIntoTheEditedDocumentsFolder)
{
    const QString other = OtherDatabase(database.Folder());
    // Takes id 11011 before the import, so the other database's 'Plum tart' cannot arrive under
    // its own id.
    session().ExecuteSQL(QStringLiteral("INSERT INTO Documents (ID, FolderID, Name, BasedOnTemplateID) VALUES (11011, 3, 'Our own', 11)"));
    // A new document's copies go into "Documents".
    session().ExecuteSQL(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (40, 'Documents', 0)"));
    ImportersScope scope(std::make_shared<ProgramDatabaseImporters>());
    int32_t folder = docControl->FolderID();
    if (folder == session().TemplatesFolderID())
        folder = session().FolderIdFromName(QStringLiteral("Documents"));
    // -1 is what the lookup gives when no folder has the name. Stopping here keeps the cases from
    // comparing against a folder that does not exist.
    ASSERT_NE(folder, -1);

    const struct {
        int32_t docId;
        bool keepsId;
        QString name;
    } cases[] = {{5005, true, QStringLiteral("Pear tart")}, {11011, false, QStringLiteral("Plum tart")}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.docId);
        int32_t newId = 0;
        bool done = false;
        edit().ImportDocument(session(), other, c.docId, newId, done);
        EXPECT_TRUE(done);
        // Compares two truths rather than two ids: 5005 is free and must come back as 5005, while
        // 11011 is taken and must come back as some other number, whichever it is.
        EXPECT_EQ(newId == c.docId, c.keepsId) << newId;
        EXPECT_EQ(session().DocName(newId), c.name);
        EXPECT_EQ(session().DB()->LookupValue(QStringLiteral("SELECT FolderID FROM Documents WHERE ID=?"), {Variant(newId)}).ToInt32(),
                  folder);
    }
    // The clash must be settled by giving the copy a new id, never by overwriting the row that
    // held 11011 first.
    EXPECT_EQ(session().DocName(11011), QStringLiteral("Our own"));
}

TEST_F(DocumentImport, WithNoFolderToReceiveItNothingIsCopiedAndTheCallerHearsSo)
{
    // A new document, whose copies would go into a "Documents" folder this database lacks.
    ASSERT_EQ(docControl->FolderID(), session().TemplatesFolderID());
    ASSERT_EQ(session().FolderIdFromName(QStringLiteral("Documents")), -1);
    const QString other = OtherDatabase(database.Folder());
    ImportersScope scope(std::make_shared<ProgramDatabaseImporters>());
    // Counted after the importers are installed and before the call, so that a half-made copy
    // would show as a difference at the end.
    const Variant before = session().DB()->LookupValue(QStringLiteral("SELECT COUNT(*) FROM Documents"), {});
    int32_t newId = -5;
    bool done = true;
    const QStringList reports = SessionTest::WithReports([&] { edit().ImportDocument(session(), other, 5005, newId, done); });
    EXPECT_EQ(reports.size(), 1);
    // The check above does not stop the test on failure, so the list is tested for being empty
    // before first() is called on it.
    EXPECT_TRUE(!reports.isEmpty() && reports.first().endsWith(QStringLiteral("IFD939283"))) << reports.join(' ').toStdString();
    EXPECT_FALSE(done);
    EXPECT_EQ(newId, 0);
    EXPECT_EQ(session().DB()->LookupValue(QStringLiteral("SELECT COUNT(*) FROM Documents"), {}).ToInt32(), before.ToInt32());
}

} // namespace
} // namespace FoodGridEditingTest
