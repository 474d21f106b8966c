// The settings record as the session serves it (publish id and its write, the
// publish revision, the control that holds the session, the properties dialog)
// and one attribute of one document: name, description, type, icon, folder name.
#include "DatabaseWithDocuments.h"

#include "session/DatabaseDialogs.h"
#include "session/DatabaseControls.h"

#include <QObject>

using namespace SessionTest;

namespace {

class SettingsRecord : public DatabaseWithDocuments {};

// A database control as the session sees it, registered while it lives.
class Control : public DatabaseControl {
public:
    // Members are set in the order of their declaration, path_, object_, slot_, so the path is
    // already in place when Register receives this object. Keep slot_ last.
    explicit Control(QString path) : path_(std::move(path)), slot_(DatabaseControls::Register(this)) {}
    ~Control() override { Unregister(); }
    // A test may call this early and the destructor calls it again. Setting the slot to -1 makes
    // the second call do nothing, so a slot that may by then belong to another control is not
    // released.
    void Unregister()
    {
        if (slot_ >= 0)
            DatabaseControls::Unregister(slot_);
        slot_ = -1;
    }
    // The path is all this control tells of its database, as both session getters return null; a
    // lookup has to match on it.
    QString DatabasePath() const override { return path_; }
    ::DBClass *DBClass() const override { return nullptr; }
    std::shared_ptr<::DBClass> SharedSession() const override { return nullptr; }
    QObject *ControlObject() override { return &object_; }

private:
    QString path_;
    QObject object_;
    int slot_;
};

// Keeps the arguments of the last call and counts the calls, so a test can see what the session
// passed on.
class PropertiesDialog : public DatabaseDialogs {
public:
    DatabaseControl *control = nullptr;
    int32_t tab = 0;
    QString group;
    int shown = 0;
    void ShowPropertiesDialog(DatabaseControl *c, QObject *, int32_t t, const QString &g, bool &cancelled) override
    {
        control = c, tab = t, group = g, ++shown;
        // Answers the opposite of what the session reports when no dialog is installed, so the two
        // cases can be told apart.
        cancelled = false;
    }
};

} // namespace

TEST_F(SettingsRecord, AnUnpublishedDatabaseHasANullPublishIdAndItsWriteMarksTheDatabasePublished)
{
    open();
    EXPECT_TRUE(session_.PublishID().IsNull());
    EXPECT_FALSE(session_.IsPublishedDatabase());
    // One write sets two columns: the id itself and the published flag. Both are read from the
    // file after the close.
    session_.setPublishID(Variant(int32_t(4711)));
    EXPECT_EQ(session_.PublishID().ToInt32(), 4711);
    EXPECT_TRUE(session_.IsPublishedDatabase());
    session_.CloseDB();
    EXPECT_EQ(column(QStringLiteral("SELECT PublishID FROM Properties"), QStringLiteral("PublishID")),
              QStringList{QStringLiteral("4711")});
    EXPECT_EQ(column(QStringLiteral("SELECT IsPublished FROM Properties"), QStringLiteral("IsPublished")),
              QStringList{QStringLiteral("True")});
}

// The value's type decides, not its content: the text "12" could be read as a number and is still
// turned down. The call returns after a single report and the id stays null.
TEST_F(SettingsRecord, APublishIdThatIsNoLongIsAnAssertionAndChangesNothing)
{
    open();
    const QStringList reports = WithReports([&] { session_.setPublishID(Variant(QStringLiteral("12"))); });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].endsWith(QStringLiteral("-A-DBC979898928"))) << reports[0].toStdString();
    EXPECT_TRUE(session_.PublishID().IsNull());
}

TEST_F(SettingsRecord, ThePublishRevisionIsTheRecordsAtTheTimeOfTheCall)
{
    // Done before the open, so the session starts from a null revision and the later 7 can only
    // come from a fresh read.
    execute(QStringLiteral("UPDATE Properties SET PublishRevision=Null"));
    open();
    EXPECT_TRUE(session_.PublishRevision().IsNull());
    // Another program publishes while the database is open.
    execute(QStringLiteral("UPDATE Properties SET PublishRevision=7, PublishID=9"));
    // A single outside update changed both columns. The revision is read from the record at each
    // call and gives 7, while the id was taken at the open and stays null.
    EXPECT_EQ(session_.PublishRevision().ToInt32(), 7);
    EXPECT_TRUE(session_.PublishID().IsNull()) << "the publish id is the value of the open";
}

TEST_F(SettingsRecord, ThePathCannotBeWrittenThroughItsInternalName)
{
    open();
    EXPECT_EQ(session_.xDatabasePath(), path_);
    // The setter reports and returns without throwing, and both getters keep the old path.
    const QStringList reports = WithReports([&] { session_.setxDatabasePath(QStringLiteral("/elsewhere.CXB")); });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].endsWith(QStringLiteral("-F-DBC92181298"))) << reports[0].toStdString();
    EXPECT_EQ(session_.xDatabasePath(), path_);
    EXPECT_EQ(session_.DatabasePath(), path_);
}

TEST_F(SettingsRecord, TheSessionsControlIsTheFirstRegisteredOneHoldingTheSameFile)
{
    const QString link = folder_.Path(QStringLiteral("Link.CXB"));
    ASSERT_TRUE(QFile::link(path_, link));
    const QString other = folder_.Path(QStringLiteral("Other.CXB"));
    MakeDatabase(other, ProgramSchema::CurrentVersion);
    // Registration follows the order of these declarations, and the search takes the first match.
    // The first three must never match the open database: an empty path, a name in other capitals,
    // and a different file.
    Control empty{QString()}, inOtherCase{folder_.Path(QStringLiteral("FOODS.CXB"))}, elsewhere{other};
    // The link is registered before the direct path, so finding it shows two things: files are
    // compared by what they are and not by their spelling, and the earlier control wins.
    Control byLink{link}, direct{path_};

    EXPECT_EQ(session_.FindSessionControl(), nullptr) << "no database is open, though a control has an empty path";
    open();
    EXPECT_EQ(session_.FindSessionControl(), &byLink) << "the same file named otherwise";
    // With both matching controls gone, only the three that must not match are left.
    byLink.Unregister();
    direct.Unregister();
    EXPECT_EQ(session_.FindSessionControl(), nullptr) << "a name in other letter case is another file";
    session_.CloseDB();
    EXPECT_EQ(session_.FindSessionControl(), nullptr);
}

TEST_F(SettingsRecord, ThePropertiesDialogGetsTheSessionsControlTabAndGroup)
{
    open();
    // Starts as false, so the true expected below can only have been set by the call.
    bool cancelled = false;
    session_.ShowPropertiesDlg(nullptr, cancelled, 3, QStringLiteral("Allergens"));
    EXPECT_TRUE(cancelled) << "no dialog is installed: nothing was changed";

    // Registered under the open database's path, so the session can find it and hand it to the
    // dialog.
    Control direct{path_};
    auto dialog = std::make_shared<PropertiesDialog>();
    SetDatabaseDialogs(dialog);
    session_.ShowPropertiesDlg(nullptr, cancelled, 3, QStringLiteral("Allergens"));
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(dialog->shown, 1);
    EXPECT_EQ(dialog->control, &direct);
    EXPECT_EQ(dialog->tab, 3);
    EXPECT_EQ(dialog->group, QStringLiteral("Allergens"));
    // The installed dialog is shared by the whole process; it is taken out again so that later
    // tests do not run into it.
    SetDatabaseDialogs(nullptr);
}

TEST_F(SettingsRecord, TerminateClosesTheDatabase)
{
    open();
    // Called with the database still open and no CloseDB before it, so Terminate has to do the
    // closing itself.
    session_.Terminate();
    EXPECT_FALSE(session_.DB());
    EXPECT_TRUE(session_.OpenDatabasePath().isEmpty());
    EXPECT_FALSE(session_.DocCalc());
}

// Document 200 has a template and an icon of its own that differs from the template's, 3 against
// 17; document 201 has no template, no description and type 2. The rows are written before the
// open, so each test starts with an open session that can see them.
class DocumentAttributes : public DatabaseWithDocuments {
protected:
    void SetUp() override
    {
        DatabaseWithDocuments::SetUp();
        addTemplate(100, QStringLiteral("Recipe"), 17);
        addDocument(200, QStringLiteral("Pumpkin soup"), ProgramDatabase::MyDocumentsFolderId, Variant(int32_t(100)),
                    Variant(int32_t(3)));
        addDocument(201, QStringLiteral("No template"), ProgramDatabase::MyDocumentsFolderId, Variant::Null(),
                    Variant(int32_t(9)), 2);
        execute(QStringLiteral("UPDATE Documents SET Description='Thick' WHERE ID=200"));
        open();
    }
};

TEST_F(DocumentAttributes, MissingIdsGiveEmptyNameTypeMinusOneAndAQuestionMarkFolder)
{
    EXPECT_EQ(session_.DocName(999), QString());
    EXPECT_EQ(session_.DocDescription(999), QString());
    EXPECT_EQ(session_.doctype(999), -1);
    EXPECT_EQ(session_.FolderName(999), QStringLiteral("?"));

    EXPECT_EQ(session_.DocName(200), QStringLiteral("Pumpkin soup"));
    EXPECT_EQ(session_.DocDescription(200), QStringLiteral("Thick"));
    EXPECT_EQ(session_.DocDescription(201), QString()) << "a null description reads as empty text";
    // Document 200 was added without a type and so has the helper's default of 1.
    EXPECT_EQ(session_.doctype(200), 1);
    EXPECT_EQ(session_.doctype(201), 2);
    EXPECT_EQ(session_.FolderName(ProgramDatabase::TemplatesFolderId), QStringLiteral("Templates"));
}

// A key with a colon gives "4" without a document being needed. A key that is no number gives "5".
// A number is looked up as a document id, and the icon is that of the document's template: "200"
// leads to template 100 and so to "17". Without such a document or template it is "4" again.
// "200.5" counts as a number but is not rounded to 200, or it would give "17".
TEST_F(DocumentAttributes, TheIconOfAFoodKey)
{
    const struct {
        const char *key;
        const char *icon;
        const char *why;
    } cases[] = {
        {"12:345", "4", "a data-source food"},
        {":", "4", "a colon alone"},
        {"Apple", "5", "neither a document id nor a data-source key"},
        {"", "5", "an empty key"},
        {"999", "4", "no such document"},
        {"201", "4", "a document without a template"},
        {"200", "17", "the template's icon, not the document's own 3"},
        {"100", "4", "a template has no template itself"},
        {"200.5", "4", "no document has a fractional id"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(session_.DocIcon(QString::fromLatin1(c.key)), QString::fromLatin1(c.icon)) << c.why;
}

TEST_F(DocumentAttributes, NewNamesAndDescriptionsAreStoredAsGivenAndReadBack)
{
    // Holds both kinds of quote, a semicolon and SQL words: the name must reach the column as
    // plain text and not become part of the statement.
    const QString name = QStringLiteral("Mum's \"best\" soup; DROP TABLE Documents --");
    session_.setDocName(200, name);
    EXPECT_EQ(session_.DocName(200), name);
    session_.setDocDescription(200, QStringLiteral("It's 'thin' now"));
    EXPECT_EQ(session_.DocDescription(200), QStringLiteral("It's 'thin' now"));
    // The first reads went through the session; after the close the name is read from the file
    // itself.
    session_.CloseDB();
    EXPECT_EQ(column(QStringLiteral("SELECT Name FROM Documents WHERE ID=200"), QStringLiteral("Name")),
              QStringList{name});
}

TEST_F(DocumentAttributes, ARenameTheDatabaseRefusesIsAnErrorNotASilentNoOp)
{
    // The permissions can only take effect on a new open, so the database opened in SetUp is
    // closed first.
    session_.CloseDB();
    QFile::setPermissions(path_, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    session_.OpenDB2(path_);
    ASSERT_TRUE(session_.IsReadOnly());
    EXPECT_THROW(session_.setDocName(200, QStringLiteral("Other")), CxError);
    // Reading still works on the read-only database, and the refused name has not stuck in the
    // session.
    EXPECT_EQ(session_.DocName(200), QStringLiteral("Pumpkin soup"));
}

TEST_F(DocumentAttributes, ANullNameInAFoundRowReadsEmptyAndANullTypeIsAnInvalidUseOfNull)
{
    session_.CloseDB();
    execute(QStringLiteral("UPDATE Documents SET Name=Null, DocType=Null WHERE ID=201"));
    open();
    // Every list that shows the document asks its name: a row without one lists as "".
    EXPECT_EQ(session_.DocName(201), QString());
    // A row that is missing gives type -1, but a row that is there with a null type raises an
    // error. The try block is used because the error's number is checked too; the line after the
    // call is reached only if nothing was thrown.
    try {
        session_.doctype(201);
        ADD_FAILURE() << "no error";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::InvalidUseOfNull);
    }
}
