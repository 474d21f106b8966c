// The database-wide commands of the control: the XML publisher check with its
// settings switch, the wizard pages bound to the session, the importers, the
// export and the links given the control or its session, and the version-1
// import that refreshes the database only when it was not cancelled.
#include "DBControlTestSupport.h"

#include "common/StartupFlags.h"
#include "common/widgets/DialogPreparation.h"
#include "data/access/MyDatabase.h"
#include "dbcontrol/ApplicationLinks.h"
#include "dbcontrol/Importers.h"
#include "session/ExportPublishing.h"
#include "session/LabelPublishing.h"

#include <memory>

using namespace DBControlTest;

namespace {

// Answers as an installed documentor would: the caller gets a non-null object, and tries shows
// whether it was asked at all.
class FakeLabelPublishing : public LabelPublishing {
public:
    std::shared_ptr<CxObject> NewXMLDocumentor() override
    {
        ++tries;
        return std::make_shared<CxObject>();
    }
    int tries = 0;
};

// Counts the tries, then fails as a missing documentor does.
class MissingDocumentor : public LabelPublishing {
public:
    std::shared_ptr<CxObject> NewXMLDocumentor() override
    {
        // Counted before the base call, so the try is recorded even when that call leaves by an
        // exception.
        ++tries;
        return LabelPublishing::NewXMLDocumentor();
    }
    int tries = 0;
};

// Imports nothing. Each call leaves a line of text in calls, in call order, along with the
// addresses it was given, which the tests compare and never own.
class FakeImporters : public Importers {
public:
    void ImportFromCiboluxDatabase(QWidget *owner, DBClass &session, const QString &fromdb) override
    {
        calls << QStringLiteral("database ") + fromdb;
        seen(owner, &session);
    }
    void ImportFromDataSource(QWidget *owner, DBClass &session, const QString &cxs) override
    {
        calls << QStringLiteral("data source ") + cxs;
        seen(owner, &session);
    }
    void ImportRovani1Data(DBCC &control) override
    {
        // No owner window comes with this command, so seenOwner keeps whatever an earlier call
        // left there.
        calls << QStringLiteral("older program");
        seenControl = &control;
    }
    bool ImportCXVersion1Data(DBCC &control, QWidget *owner) override
    {
        calls << QStringLiteral("version 1");
        seenControl = &control;
        seenOwner = owner;
        // The result means cancelled, not succeeded: after true the control must refresh nothing,
        // after false it must reopen its database.
        return cancelVersion1;
    }
    // Shared by the two importers that work on a session; the two that take the whole control set
    // seenControl themselves.
    void seen(QWidget *owner, DBClass *session)
    {
        seenOwner = owner;
        seenSession = session;
    }
    QStringList calls;
    QWidget *seenOwner = nullptr;
    DBClass *seenSession = nullptr;
    DBCC *seenControl = nullptr;
    // Starts as cancelled, so a test that wants the refresh has to set it to false before the
    // command runs.
    bool cancelVersion1 = true;
};

// Shows no wizard and publishes nothing; it counts the wizard starts and keeps the last control,
// owner and session by address for the tests to compare.
class FakeExport : public ExportPublishing {
public:
    void StartExportWizard(DatabaseControl &control, QObject *owner) override
    {
        ++wizards;
        seenControl = &control;
        seenOwner = owner;
    }
    bool PublishData(DBClass &session) override
    {
        published = &session;
        return true;
    }
    int wizards = 0;
    DatabaseControl *seenControl = nullptr;
    QObject *seenOwner = nullptr;
    DBClass *published = nullptr;
};

// Every member goes through note, so controls gains one entry per call and its length tells how
// many commands reached the links.
class FakeLinks : public ApplicationLinks {
public:
    bool IsLinked(DBCC &control) override { return note(control, true); }
    QString LinkName(DBCC &control) override
    {
        // Called for its record only; the answer is dropped because this member returns text.
        note(control, true);
        return QStringLiteral("Kitchen Manager");
    }
    bool CanAutoSynchronise(DBCC &control) override { return note(control, true); }
    void Synchronise(DBCC &control, bool IsUpdateAll, bool isnewingredient, qintptr hWnd) override
    {
        note(control, true);
        // The two flags are formatted as numbers, so true, false and 77 become "1 0 77".
        synchronised = QStringLiteral("%1 %2 %3").arg(IsUpdateAll).arg(isnewingredient).arg(hWnd);
    }
    void MapIngredients(DBCC &control) override { note(control, true); }
    bool note(DBCC &control, bool answer)
    {
        controls << &control;
        return answer;
    }
    QList<DBCC *> controls;
    QString synchronised;
};

// What the wizard pages were bound to, kept beyond the pages' own lifetime.
struct PageBindings {
    static inline DBClass *xml = nullptr;
    static inline DBClass *label = nullptr;
    // Starts true because the command is expected to pass false; a page that was never bound would
    // fail the check instead of passing it by accident.
    static inline bool labelFlag = true;
    static void Clear() { xml = nullptr, label = nullptr, labelFlag = true; }
};

// Wizard pages as label publishing builds them: bound through Init.
class XmlPage : public QWidget {
    Q_OBJECT
public:
    // Q_INVOKABLE enters Init in the page's meta-object, which lets code that knows only a QWidget
    // call it by name.
    Q_INVOKABLE void Init(DBClass *session) { PageBindings::xml = session; }
};

// Its Init takes a second argument, unlike the XML page's, so the two pages together cover both
// forms of binding.
class LabelPage : public QWidget {
    Q_OBJECT
public:
    Q_INVOKABLE void Init(DBClass *session, bool unused)
    {
        PageBindings::label = session;
        // Kept in spite of the parameter's name, because the test checks which value the command
        // passes.
        PageBindings::labelFlag = unused;
    }
};

// The wizard window with the page of the type asked for; a type it does not
// know gets a page that cannot be bound.
class FakeWizard : public GlobalX::WizardHost {
public:
    // Constructor and destructor keep live in step with the hosts that exist, so 0 after a command
    // proves that the command destroyed its host.
    FakeWizard() { ++live; }
    ~FakeWizard() override { --live; }
    QWidget *Window() override { return &window_; }
    QWidget *Init(const QString &contentTypeName) override
    {
        types << contentTypeName;
        QWidget *page = nullptr;
        if (contentTypeName == QStringLiteral("PublishXMLDocumentsWizard"))
            page = new XmlPage;
        else if (contentTypeName == QStringLiteral("PublishLabellingInfoWizard"))
            page = new LabelPage;
        else
            page = new QWidget;
        // The parent owns the page from here on, so it goes when window_ does and the caller must
        // not delete it.
        page->setParent(&window_);
        return page;
    }
    // SetUp does not reset this count, unlike types, so a host left alive by one test would also
    // show in the next.
    static inline int live = 0;
    static inline QStringList types;

private:
    // Held by value: the pointer from Window() is good only as long as the host lives.
    QWidget window_;
};

class DatabaseCommands : public DatabaseControlTest {
protected:
    void SetUp() override
    {
        // The base fixture is prepared first; the recorders are then in place before the test body
        // gives a command.
        DatabaseControlTest::SetUp();
        SetImporters(importers_);
        SetExportPublishing(export_);
        SetApplicationLinks(links_);
        FakeWizard::types.clear();
        PageBindings::Clear();
    }
    void TearDown() override
    {
        // These hooks are set through free functions and would outlast the test. The label
        // publishing, the wizard factory and the switch are undone here as well, so a test that
        // stops early at an ASSERT leaves nothing behind.
        SetImporters(nullptr);
        SetExportPublishing(nullptr);
        SetApplicationLinks(nullptr);
        SetLabelPublishing(nullptr);
        GlobalX::SetWizardFactory({});
        MainModule::XmlPublisherOn = false;
        DatabaseControlTest::TearDown();
    }
    // This open itself updates the bound controls once, so tests that call it count updates from
    // 1.
    void Open() { host_.db->SetDatabasePath(MakeDatabase(QStringLiteral("Kitchen.CXB"))); }

    Host host_;
    QWidget owner_;
    // The fixture keeps its own pointer with the concrete type, so a test can still read the
    // records after the hook has been cleared.
    std::shared_ptr<FakeImporters> importers_ = std::make_shared<FakeImporters>();
    std::shared_ptr<FakeExport> export_ = std::make_shared<FakeExport>();
    std::shared_ptr<FakeLinks> links_ = std::make_shared<FakeLinks>();
};

TEST_F(DatabaseCommands, WithTheXmlPublisherSwitchOffNothingIsTriedOrShown)
{
    // This documentor would succeed, so the false answer and the zero tries can come only from the
    // switch being looked at first.
    auto documentor = std::make_shared<FakeLabelPublishing>();
    SetLabelPublishing(documentor);
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    MainModule::XmlPublisherOn = false;
    EXPECT_FALSE(host_.db->IsXMLPublisherInstalled());
    EXPECT_EQ(documentor->tries, 0);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(DatabaseCommands, WithTheSwitchOnAMissingDocumentorIsShownOnceWithItsErrorNumber)
{
    auto missing = std::make_shared<MissingDocumentor>();
    SetLabelPublishing(missing);
    MainModule::XmlPublisherOn = true;
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    EXPECT_FALSE(host_.db->IsXMLPublisherInstalled());
    EXPECT_EQ(missing->tries, 1);
    // An ASSERT, because front() below is undefined on an empty container.
    ASSERT_EQ(boxes.boxes.size(), 1u);
    const QString text = boxes.boxes.front().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Unable to configure XML publisher: "))) << text.toStdString();
    // Only the two ends of the text are checked; the error description between them is left free.
    EXPECT_TRUE(text.endsWith(QStringLiteral(" (429)"))) << text.toStdString();
    EXPECT_EQ(boxes.boxes.front().Icon(), GlobalX::Msg::Information);
}

TEST_F(DatabaseCommands, WithTheSwitchOnAnInstalledDocumentorAnswersTrueWithoutABox)
{
    auto documentor = std::make_shared<FakeLabelPublishing>();
    SetLabelPublishing(documentor);
    MainModule::XmlPublisherOn = true;
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    EXPECT_TRUE(host_.db->IsXMLPublisherInstalled());
    EXPECT_EQ(documentor->tries, 1);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(DatabaseCommands, ACancelledVersion1ImportRefreshesNothing)
{
    Open();
    // Kept from before the import, to tell a reopened database from the one that was there.
    const auto database = host_.db->DB();
    importers_->cancelVersion1 = true;
    host_.db->ImportCXVersion1Data(&owner_);
    EXPECT_EQ(importers_->calls, QStringList{QStringLiteral("version 1")});
    EXPECT_EQ(importers_->seenControl, host_.db);
    EXPECT_EQ(importers_->seenOwner, &owner_);
    EXPECT_EQ(host_.db->DB(), database) << "the database was not reopened";
    EXPECT_EQ(host_.doc->updates, 1) << "no bound control was updated";

    SetImporters(nullptr); // the least importer shows no wizard: cancelled
    host_.db->ImportCXVersion1Data(&owner_);
    EXPECT_EQ(host_.db->DB(), database);
    EXPECT_EQ(host_.doc->updates, 1);
}

TEST_F(DatabaseCommands, AFinishedVersion1ImportRefreshesTheDatabaseAndItsBoundControls)
{
    Open();
    const auto database = host_.db->DB();
    importers_->cancelVersion1 = false;
    host_.db->ImportCXVersion1Data(&owner_);
    EXPECT_NE(host_.db->DB(), database) << "the database was reopened";
    EXPECT_TRUE(host_.db->DB());
    // One update from Open() and one from the refresh after the import.
    EXPECT_EQ(host_.doc->updates, 2);
    EXPECT_EQ(host_.view->updates, 2);
}

TEST_F(DatabaseCommands, ImportersReceiveTheSessionOrTheControl)
{
    Open();
    host_.db->ImportFromCiboluxDatabase(&owner_, QStringLiteral("/data/Other.CXB"));
    EXPECT_EQ(importers_->seenSession, host_.db->DBClass());
    EXPECT_EQ(importers_->seenOwner, &owner_);
    // Cleared so that the next check cannot pass on the pointer left by the import above.
    importers_->seenSession = nullptr;
    host_.db->ImportFromtCXSFile(&owner_, QStringLiteral("/data/Foods.CXS"));
    EXPECT_EQ(importers_->seenSession, host_.db->DBClass());
    host_.db->ImportRovani1Data();
    EXPECT_EQ(importers_->seenControl, host_.db);
    EXPECT_EQ(importers_->calls, (QStringList{QStringLiteral("database /data/Other.CXB"),
                                              QStringLiteral("data source /data/Foods.CXS"),
                                              QStringLiteral("older program")}));
}

TEST_F(DatabaseCommands, ExportDataAndTheExportWizardAreTheSameCommand)
{
    Open();
    host_.db->ExportData(&owner_);
    host_.db->ExportDataAsMDBWizard(&owner_);
    // Two differently named commands, each starting the wizard once.
    EXPECT_EQ(export_->wizards, 2);
    EXPECT_EQ(export_->seenControl, static_cast<DatabaseControl *>(host_.db));
    EXPECT_EQ(export_->seenOwner, &owner_);
    host_.db->xPublishData();
    EXPECT_EQ(export_->published, host_.db->DBClass());
}

TEST_F(DatabaseCommands, LinkCommandsPassTheControlAndReturnTheLinksAnswer)
{
    EXPECT_TRUE(host_.db->IsLinked().ToBool());
    EXPECT_EQ(host_.db->LinkName().ToString(), QStringLiteral("Kitchen Manager"));
    EXPECT_TRUE(host_.db->CanAutoSynchronise());
    host_.db->Synchronise(true, false, 77);
    EXPECT_EQ(links_->synchronised, QStringLiteral("1 0 77"));
    host_.db->MapIngredients();
    // Five commands were given above, so five entries are expected, each of them this control.
    // Open() was not called: the link commands need no database.
    EXPECT_EQ(links_->controls, QList<DBCC *>(5, host_.db));

    SetApplicationLinks(nullptr); // no linked application
    EXPECT_FALSE(host_.db->IsLinked().ToBool());
    EXPECT_EQ(host_.db->LinkName().ToString(), QString());
    EXPECT_FALSE(host_.db->CanAutoSynchronise());
}

TEST_F(DatabaseCommands, WizardPagesAreBoundToTheSessionShownAndUnloaded)
{
    Open();
    // The factory makes a new host for each command, and the command has to dispose of it.
    GlobalX::SetWizardFactory([] { return new FakeWizard; });
    host_.db->PublishXMLDocumentsWizard();
    // The page is already gone here; the static binding is what remains to be read.
    EXPECT_EQ(PageBindings::xml, host_.db->DBClass());
    EXPECT_EQ(FakeWizard::live, 0) << "the wizard window was unloaded";
    host_.db->PublishLabellingInfo();
    EXPECT_EQ(PageBindings::label, host_.db->DBClass());
    EXPECT_FALSE(PageBindings::labelFlag) << "the label page's second argument is false";
    EXPECT_EQ(FakeWizard::types,
              (QStringList{QStringLiteral("PublishXMLDocumentsWizard"), QStringLiteral("PublishLabellingInfoWizard")}));
    EXPECT_EQ(FakeWizard::live, 0);
}

TEST_F(DatabaseCommands, AWizardThatCannotBeMadeOrBoundRaisesAndLeavesNoWindowLoaded)
{
    Open();
    // An empty factory: no host can be made, which must raise an error and not pass silently.
    GlobalX::SetWizardFactory({});
    try {
        host_.db->PublishLabellingInfo();
        ADD_FAILURE() << "no wizard window exists";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::CannotCreateObject);
    }
    // A page that has no Init.
    GlobalX::SetWizardFactory([] {
        // Derives from FakeWizard so that live counts it too, but its page is a plain QWidget with
        // no Init to call.
        struct Unbindable : FakeWizard {
            QWidget *Init(const QString &) override { return new QWidget(Window()); }
        };
        return new Unbindable;
    });
    try {
        host_.db->PublishXMLDocumentsWizard();
        ADD_FAILURE() << "the page cannot be bound";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::NoSuchMember);
    }
    // The host existed when the binding raised, so 0 shows it was destroyed on the error path as
    // well.
    EXPECT_EQ(FakeWizard::live, 0) << "the next wizard finds the window free";
}

TEST_F(DatabaseCommands, CommandsOnTheSessionNeedAnOpenDatabase)
{
    // Open() is left out on purpose. No wizard factory is set here either, and the wizard commands
    // must still report the missing session, not the missing window.
    const std::vector<std::pair<const char *, std::function<void()>>> commands = {
        {"xPublishData", [&] { host_.db->xPublishData(); }},
        {"PublishXMLDocumentsWizard", [&] { host_.db->PublishXMLDocumentsWizard(); }},
        {"PublishLabellingInfo", [&] { host_.db->PublishLabellingInfo(); }},
        {"ImportFromCiboluxDatabase", [&] { host_.db->ImportFromCiboluxDatabase(&owner_, QStringLiteral("x")); }},
        {"ImportFromtCXSFile", [&] { host_.db->ImportFromtCXSFile(&owner_, QStringLiteral("x")); }},
    };
    for (const auto &[name, command] : commands) {
        SCOPED_TRACE(name);
        try {
            command();
            ADD_FAILURE() << "no database is open";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), CxErr::ObjectNotSet);
        }
    }
    // The error came before anything was handed on: neither the importers nor the export saw a
    // call.
    EXPECT_TRUE(importers_->calls.isEmpty());
    EXPECT_EQ(export_->published, nullptr);
}

} // namespace

#include "database_commands_start_their_forms_gui_test.moc"
