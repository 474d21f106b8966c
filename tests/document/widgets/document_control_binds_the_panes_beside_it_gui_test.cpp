// The document host control on a form with fake panes: which controls are
// bound, what the broadcasts tell them, how the dirty state is made up, what a
// failed open leaves, the nutrition-panel switches and the document's requests.
#include "document/widgets/DocumentControl.h"

#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "nutrients/composition/Composition.h"
#include "session/DBClass.h"
#include "session/DatabaseControls.h"

#include "tests/common/CommonTestSupport.h"
#include "tests/document/DocumentDatabase.h"

#include <QLabel>
#include <QMetaObject>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// A pane as the grids and text boxes of the editor are: bound by DataSource,
// loading from and storing into the document through the host control.
class FakePane : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource)
    Q_PROPERTY(bool Dirty READ Dirty)
    Q_PROPERTY(bool Dirty2 READ Dirty2)

public:
    // Takes the log by reference, so that all panes of a form write into one list and their order
    // can be checked as well.
    FakePane(const QString &name, const QString &dataSource, QWidget *parent, QStringList &log)
        : QWidget(parent), dataSource_(dataSource), log_(log)
    {
        setObjectName(name);
    }
    QString DataSource() const { return dataSource_; }
    bool Dirty() const
    {
        // Counts the question itself, in one counter for both change states. The getter is const,
        // hence the mutable counter.
        ++dirtyReads;
        return dirty;
    }
    bool Dirty2() const
    {
        ++dirtyReads;
        return dirty2;
    }
    // Invokable, so that the control can call it by name without knowing the class. With save
    // false it loads; force matters only when storing and is recorded in the log text.
    Q_INVOKABLE void Update(DocumentControl *host, bool save = false, bool force = false)
    {
        if (!save) {
            log_ << objectName() + QStringLiteral(" load");
            return;
        }
        log_ << objectName() + (force ? QStringLiteral(" store force") : QStringLiteral(" store"));
        // Stores under a key made from the pane's name: Grid writes "from Grid" to GridEdit. Going
        // through the host and not the document is what the broadcast test checks.
        host->setDataProperty(objectName() + QStringLiteral("Edit"), Variant(QStringLiteral("from ") + objectName()));
        // Clears the first change state only; dirty2 keeps its value through a store.
        dirty = false;
    }

    bool dirty = false;
    bool dirty2 = false;
    mutable int dirtyReads = 0;

private:
    QString dataSource_;
    QStringList &log_;
};

// Names the host control and takes its updates, but keeps no change state.
class PaneWithoutDirty : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource)

public:
    // Its DataSource names the host, so it counts as bound, but it has no Dirty property for the
    // host to read.
    explicit PaneWithoutDirty(QWidget *parent) : QWidget(parent) { setObjectName(QStringLiteral("Notes")); }
    QString DataSource() const { return QStringLiteral("Doc"); }
    Q_INVOKABLE void Update(DocumentControl *, bool = false, bool = false) {}
};

// The editor's form: the host control "Doc", panes bound in any case (one
// inside a container), a pane of another host and a plain widget.
class Form {
public:
    Form()
    {
        form.setObjectName(QStringLiteral("Editor"));
        doc = new DocumentControl(&form);
        doc->setObjectName(QStringLiteral("Doc"));
        // The panes name the host as "doc" and "DOC" while it is called "Doc": a binding that
        // minded the case would find neither.
        grid = new FakePane(QStringLiteral("Grid"), QStringLiteral("doc"), &form, log);
        auto *tab = new QWidget(&form);
        // Sits in a container and not directly on the form, so a search through the direct
        // children alone would miss it.
        measures = new FakePane(QStringLiteral("Measures"), QStringLiteral("DOC"), tab, log);
        other = new FakePane(QStringLiteral("Other"), QStringLiteral("ActiveDoc"), &form, log);
        // Has no DataSource property at all; broadcasts and dirty checks must pass over it without
        // an error.
        new QWidget(&form);
        session = Database().Session();
        doc->Doc()->SetDB2(session);
    }
    // One database for every case: making one takes a while.
    static DocumentTest::DocumentDatabase &Database()
    {
        // Made on first use and never deleted, so it lasts until the process ends. Rows added by
        // one test stay for the others, and new tests need ids of their own.
        static DocumentTest::DocumentDatabase *database = nullptr;
        if (!database) {
            database = new DocumentTest::DocumentDatabase;
            database->Make(DocumentTest::Engine::Sqlite);
            database->Open();
        }
        return *database;
    }
    QStringList Take()
    {
        // Empties the log as it reads it, so the next call shows only what happened since.
        QStringList taken = log;
        log.clear();
        return taken;
    }

    QWidget form;
    QStringList log;
    DocumentControl *doc = nullptr;
    FakePane *grid = nullptr;
    FakePane *measures = nullptr;
    FakePane *other = nullptr;
    std::shared_ptr<DBClass> session;
};

TEST(DocumentControl, BroadcastsReachTheBoundPanesOnlyWithTheirForceFlag)
{
    struct Case {
        const char *name;
        std::function<void(DocumentControl &)> run;
        QStringList expected;
    };
    // An ordinary save, a save as and a recalculation force the panes to store; a save with its
    // second argument false stores without force; an open loads. Other belongs to a different host
    // and must not show up in any list.
    const Case cases[] = {
        {"save", [](DocumentControl &c) { bool ok = true; c.Save(ok); },
         {"Grid store force", "Measures store force"}},
        {"quiet save", [](DocumentControl &c) { bool ok = true; c.Save(ok, false); },
         {"Grid store", "Measures store"}},
        {"save as", [](DocumentControl &c) { bool ok = true; c.SaveAs(QStringLiteral("Pie"), 3, ok); },
         {"Grid store force", "Measures store force"}},
        {"recalculation asks for the edits",
         [](DocumentControl &c) { int16_t code = 0; c.Doc()->Recalc(code); },
         {"Grid store force", "Measures store force"}},
        {"old file open loads", [](DocumentControl &c) { c.xxOpenFile(QString(), false); },
         {"Grid load", "Measures load"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Form f;
        c.run(*f.doc);
        EXPECT_EQ(f.Take(), c.expected);
        if (c.expected.first().contains(QStringLiteral("store"))) {
            // Read in lower case although the pane wrote GridEdit: the keys of the store ignore
            // case.
            EXPECT_EQ(f.doc->DataProperty(QStringLiteral("gridedit")).ToString(), QStringLiteral("from Grid"))
                << "panes write through the host control";
        }
    }
}

TEST(DocumentControl, AFailedSaveLeavesTheControlDirty)
{
    Form f;
    CommonTest::AnswerBoxes boxes(0);
    // Starts as true, so the check below proves that Save itself cleared it and did not merely
    // return false.
    bool success = true;
    // The document of a new form was never opened or named, and here the save does not go through.
    EXPECT_FALSE(f.doc->Save(success));
    EXPECT_FALSE(success);
    EXPECT_TRUE(f.doc->Dirty());
}

TEST(DocumentControl, AutoSaveStoresThePanesAndKeepsTheDirtyFlag)
{
    for (bool dirty : {false, true}) {
        SCOPED_TRACE(dirty);
        Form f;
        f.doc->setDirty(dirty);
        // Makes the store visible: the pane clears its own state when it stores, so any dirty
        // state left afterwards is the control's own flag.
        f.grid->dirty = true;
        try {
            f.doc->AutoSave();
        } catch (const CxError &) {
            // Whether the file could be written is the autosave writer's matter.
        }
        EXPECT_EQ(f.Take(), (QStringList{"Grid store force", "Measures store force"}));
        // Checked both ways: an autosave neither clears a set flag, as a real save would, nor sets
        // a clear one.
        EXPECT_EQ(f.doc->Dirty(), dirty) << "the pane cleared its own state; the control's flag stays";
    }
}

TEST(DocumentControl, DirtyIsTheOwnFlagOrElseThePanesAllAsked)
{
    struct Case {
        bool own;
        bool gridDirty;
        bool measuresDirty;
        bool expected;
        // How often each bound pane is asked. The own flag answers at once, with no reads;
        // otherwise both are asked, even when Grid has already said yes.
        int readsEach;
    } cases[] = {
        {true, false, false, true, 0},
        {true, true, true, true, 0},
        {false, false, false, false, 1},
        {false, true, false, true, 1},
        {false, false, true, true, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << c.own << c.gridDirty << c.measuresDirty);
        Form f;
        f.doc->setDirty(c.own);
        f.grid->dirty = c.gridDirty;
        f.measures->dirty = c.measuresDirty;
        // A dirty pane of another host, present in every case: it must neither change the result
        // nor be asked.
        f.other->dirty = true;
        EXPECT_EQ(f.doc->property("Dirty").toBool(), c.expected);
        EXPECT_EQ(f.grid->dirtyReads, c.readsEach);
        EXPECT_EQ(f.measures->dirtyReads, c.readsEach);
        EXPECT_EQ(f.other->dirtyReads, 0);

        // The second change state is made up the same way from Dirty2.
        f.grid->dirty2 = c.gridDirty;
        f.measures->dirty2 = c.measuresDirty;
        // Clears the first states, so a Dirty2 wrongly made up from Dirty would come out false in
        // the last two cases. The own flag counts for Dirty2 as well.
        f.grid->dirty = f.measures->dirty = false;
        EXPECT_EQ(f.doc->property("Dirty2").toBool(), c.expected);
    }
}

TEST(DocumentControl, APaneWithoutAChangeStateIsAnErrorForTheCaller)
{
    Form f;
    new PaneWithoutDirty(&f.form);
    try {
        // A bound pane without the property raises instead of counting as clean, so a pane that
        // lacks it is noticed by the caller.
        f.doc->Dirty();
        ADD_FAILURE() << "no error";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::NoSuchMember);
    }
    // With the own flag set the panes are not asked, so the same form no longer raises.
    f.doc->setDirty(true);
    EXPECT_TRUE(f.doc->Dirty()) << "the own flag answers without asking the panes";
}

TEST(DocumentControl, AFailedOpenLeavesThePanesAndTheFlag)
{
    for (bool dirty : {false, true}) {
        SCOPED_TRACE(dirty);
        Form f;
        f.doc->setDirty(dirty);
        // A mark on the old document: finding it Null after the failed open shows that the content
        // was replaced too, not just the pointer.
        f.doc->setDataProperty(QStringLiteral("Notes"), Variant(QStringLiteral("before")));
        // Holding the old document keeps it alive, so the new one cannot be created at the same
        // address and pass for it.
        const std::shared_ptr<DocumentClass> before = f.doc->Doc();
        bool success = true;
        EXPECT_FALSE(f.doc->OpenDoc(424242, false, success));
        EXPECT_FALSE(success);
        EXPECT_TRUE(f.Take().isEmpty());
        EXPECT_EQ(f.doc->Dirty(), dirty);
        ASSERT_NE(f.doc->Doc(), before) << "a fresh document is hosted";
        // The replacement takes over the database session; without it the next open on this
        // control would have nothing to read from.
        EXPECT_EQ(f.doc->Doc()->db2(), f.session.get()) << "on the same database";
        EXPECT_TRUE(f.doc->DataProperty(QStringLiteral("Notes")).IsNull());
    }
}

TEST(DocumentControl, AnOpenedDocumentLoadsThePanesAndASaveWritesWhatTheyStored)
{
    // Fixed ids, as the database is shared by all cases in this file. The template is added first
    // because Scones refers to it.
    constexpr int32_t kTemplate = 9101;
    constexpr int32_t kScones = 9102;
    auto &database = Form::Database();
    const QString add = QStringLiteral(
        "INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, DateCreated) VALUES (?, ?, ?, ?, 1, ?)");
    const Variant created(DateValue::FromDateTime(QDateTime(QDate(2023, 2, 1), QTime(10, 0))));
    database.Execute(add, {kTemplate, QStringLiteral("Scone template"), ProgramDatabase::TemplatesFolderId,
                           Variant::Null(), created});
    database.Execute(add, {kScones, QStringLiteral("Scones"), ProgramDatabase::MyDocumentsFolderId, kTemplate, created});
    database.Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty) VALUES (?, 1, 'Flour', '2 cup')"),
                     {kScones});

    Form f;
    // Set beforehand, so that the clean state after the open is the work of the open and not just
    // the initial value.
    f.doc->setDirty(true);
    bool success = false;
    ASSERT_TRUE(f.doc->OpenDoc(kScones, false, success));
    EXPECT_TRUE(success);
    EXPECT_EQ(f.Take(), (QStringList{"Grid load", "Measures load"})) << "only the panes bound to this control";
    EXPECT_FALSE(f.doc->Dirty()) << "an opened document is clean";
    EXPECT_EQ(f.doc->DocName(), QStringLiteral("Scones"));
    EXPECT_EQ(f.doc->docid(), kScones);

    // Only a pane is dirty here. The save has to make it store, which clears the pane, so the
    // control reads clean again.
    f.grid->dirty = true;
    EXPECT_TRUE(f.doc->Dirty());
    ASSERT_TRUE(f.doc->Save(success)) << database.Boxes().All().toStdString();
    EXPECT_TRUE(success);
    EXPECT_EQ(f.Take(), (QStringList{"Grid store force", "Measures store force"}));
    EXPECT_FALSE(f.doc->Dirty());

    // Opened through a second document, so the values come from the database and not from the
    // memory of the one that saved.
    DocumentClass reread;
    reread.SetDB2(f.session);
    reread.OpenDoc(kScones, false, true, success);
    ASSERT_TRUE(success);
    EXPECT_EQ(reread.DocName(), QStringLiteral("Scones"));
    EXPECT_TRUE(reread.DataProperty(QStringLiteral("GridEdit")).IsNull()) << "a key of no column is not kept";
    // 9102 is kScones. The quantity must come back as the text "2 cup", as the row was added.
    EXPECT_EQ(database.Column(QStringLiteral("SELECT Qty FROM DocFoods WHERE Id=9102"), QStringLiteral("Qty")),
              QStringList{QStringLiteral("2 cup")})
        << "the food row went through the save unchanged";
}

TEST(DocumentControl, NutritionPanelSwitchesReadTheirDefaultAndMarkTheControlDirty)
{
    struct Case {
        const char *member;
        bool byDefault;
    } cases[] = {
        {"IsShowServesPerPackInNIP", true}, {"IsShowServeSizeInNIP", true}, {"IsShowPerServeInNIP", true},
        {"IsShowDIInNIP", false},           {"IsShowPer100gInNIP", true},   {"IsShowPer100mlInNIP", false},
        {"IsAutoUseDocNameInCI", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.member);
        Form f;
        EXPECT_EQ(f.doc->property(c.member).toBool(), c.byDefault);
        // setProperty returns true only for a declared property that took the value, so this also
        // catches a misspelt or read-only member.
        ASSERT_TRUE(f.doc->setProperty(c.member, c.byDefault)) << "the same value";
        EXPECT_TRUE(f.doc->Dirty()) << "still marks the control dirty";
        // The switch is kept in the document under the member's own name, so it travels with the
        // document and not with the control.
        EXPECT_EQ(f.doc->Doc()->DataProperty(QString::fromLatin1(c.member)).ToBool(), c.byDefault);
        f.doc->setProperty(c.member, !c.byDefault);
        EXPECT_EQ(f.doc->property(c.member).toBool(), !c.byDefault);
    }
    Form f;
    EXPECT_FALSE(f.doc->IsLiquid());
    // Written to the store directly, past any setter: IsLiquid has to read the entry afresh each
    // time and keep no copy.
    f.doc->setDataProperty(QStringLiteral("isliquid"), Variant(true));
    EXPECT_TRUE(f.doc->IsLiquid());
}

TEST(DocumentControl, TheDocumentsRequestsReachTheHostAndItsAnswersTheDocument)
{
    Form f;
    auto live = std::make_shared<Composition>();
    DocumentClass *asked = nullptr;
    // The second parameter is a reference that the handler fills in; whatever it puts there
    // travels back through the host to the document that asked.
    QObject::connect(f.doc, &DocumentControl::RequestAnalysis,
                     [&](DocumentClass &Doc, std::shared_ptr<Composition> &Analysis) {
                         asked = &Doc;
                         Analysis = live;
                     });
    QObject::connect(f.doc, &DocumentControl::RequestFindQty,
                     [](int32_t NutId, float NutVal, int32_t IngredRowNum, bool &success, bool &IsProcessed) {
                         // Succeeds only if nutrient, amount and row all arrive unchanged and in
                         // this order, so swapped arguments would show up as a failure.
                         success = NutId == 208 && NutVal == 500.0f && IngredRowNum == 3;
                         IsProcessed = true;
                     });
    EXPECT_EQ(f.doc->Doc()->Analysis(), live);
    EXPECT_EQ(asked, f.doc->Doc().get());
    EXPECT_TRUE(f.Take().isEmpty()) << "a live total needs no pane to store";

    bool success = false;
    bool processed = false;
    emit f.doc->Doc()->RequestFindQty(208, 500.0f, 3, success, processed);
    EXPECT_TRUE(success);
    EXPECT_TRUE(processed);

    // A document the control no longer hosts does not reach it.
    std::shared_ptr<DocumentClass> released = f.doc->Doc();
    // An open hosts another document whether or not it succeeds, so after this the one held in
    // released belongs to no control. The shared pointer keeps it alive to send one more request.
    f.doc->OpenDoc(1);
    // Cleared because the first request had set it; otherwise the last check would find the old
    // pointer.
    asked = nullptr;
    std::shared_ptr<Composition> none;
    emit released->RequestAnalysis(*released, none);
    EXPECT_EQ(asked, nullptr);
}

TEST(DocumentControl, BindsToTheDatabaseControlItNamesInAnyCase)
{
    // The list of database controls is global, and one left by an earlier test could answer to the
    // same name.
    DatabaseControls::ForgetAllForTests();
    Form f;
    auto *db = new DBCC(&f.form);
    db->setObjectName(QStringLiteral("DB"));
    // The control shows its object name on its label in capitals, though the name itself stays
    // "Doc".
    EXPECT_EQ(f.doc->findChild<QLabel *>()->text(), QStringLiteral("DOC"));

    f.doc->setProperty("DataSource", QStringLiteral("db"));
    EXPECT_EQ(f.doc->DB(), static_cast<DatabaseControl *>(db));
    f.doc->setDataSource(QStringLiteral("Elsewhere"));
    // A name that fits no control drops the earlier binding instead of keeping it.
    EXPECT_EQ(f.doc->DB(), nullptr);

    // The database control's announcement after an open, made by name.
    ASSERT_TRUE(QMetaObject::invokeMethod(f.doc, "Update", Qt::DirectConnection, Q_ARG(DBCC *, db)));
    EXPECT_EQ(f.doc->DB(), static_cast<DatabaseControl *>(db));
    // Deleted ahead of the form, its parent, so that it is gone before the global list is emptied
    // for the next test.
    delete db;
    DatabaseControls::ForgetAllForTests();
}

} // namespace

#include "document_control_binds_the_panes_beside_it_gui_test.moc"
