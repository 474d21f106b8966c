// Opening, saving and saving as, on both engines: a new document gets one id
// for good (a free preferred id, else a random one drawn again while taken),
// starts from its template's name and rows (none from an "@" template), and a
// save that fails leaves the database as it was, while one that fails only after
// it was written says so and counts as saved.
#include "DocumentDatabase.h"

#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "document/DocumentStoreService.h"
#include "document/SaveDraws.h"
#include "session/DocumentStore.h"

#include <QFile>
#include <deque>

using namespace DocumentTest;

namespace {

// The template, the "@" template and the stored document that the tests start from. They also
// serve as ids already taken when a new one is drawn.
constexpr int32_t kTemplate = 11;
constexpr int32_t kWizard = 12;
constexpr int32_t kApplePieDoc = 201;

// Turns an id into the fraction that makes NewDocumentId draw it. That method multiplies by
// 2147483640, rounds and adds 1, so 500 needs 499 / 2147483640; the rounding absorbs the small
// error of the division.
double fractionFor(int32_t id)
{
    return double(id - 1) / 2147483640.0;
}

// The ids the next saves draw, in order; a draw beyond them fails the test.
class ScriptedIds {
public:
    // The draw holds a pointer to this object, so the object must outlive its use. It is installed
    // in the body, after the ids have been stored.
    explicit ScriptedIds(std::deque<int32_t> ids) : ids_(std::move(ids))
    {
        previous_ = SaveDraws::ReplaceIdDraw([this] {
            ++drawn_;
            // Returns a valid fraction after noting the failure, so the save can finish and the
            // test reports the surplus draw instead of breaking off.
            if (ids_.empty()) {
                ADD_FAILURE() << "an id was drawn beyond the script";
                return 0.5;
            }
            const int32_t id = ids_.front();
            ids_.pop_front();
            return fractionFor(id);
        });
    }
    // Puts back the draw that was in place before, so a script must end before an outer one does.
    ~ScriptedIds() { SaveDraws::ReplaceIdDraw(previous_); }
    int Drawn() const { return drawn_; }

private:
    std::deque<int32_t> ids_;
    int drawn_ = 0;
    SaveDraws::IdDraw previous_;
};

// Error handlers on (as without "-noerrh"), and the stress test's injected
// failure when asked for.
class Handlers {
public:
    // The flags are global, and the fault draw is fixed at 1 so that a save meets the same draw on
    // each run. Injection needs both the stress test flag and the inject flag, which are set
    // together here.
    explicit Handlers(bool injectFailure = false)
    {
        DebugMod::ErrorHandlersOn = true;
        DebugMod::StressTestRunning = injectFailure;
        DebugMod::InjectErrorsOn = injectFailure;
        previous_ = SaveDraws::ReplaceFaultDraw([] { return 1; });
    }
    // The flags are set to false and not to their earlier values, so two of these objects must not
    // be nested.
    ~Handlers()
    {
        DebugMod::ErrorHandlersOn = false;
        DebugMod::StressTestRunning = false;
        DebugMod::InjectErrorsOn = false;
        SaveDraws::ReplaceFaultDraw(previous_);
    }

private:
    SaveDraws::FaultDraw previous_;
};

class OpenAndSave : public OnBothEngines {
protected:
    void SetUp() override
    {
        OnBothEngines::SetUp();
        if (IsSkipped())
            return;
        // The three documents have 2, 1 and 3 food rows, so a row count alone tells whose rows a
        // saved document holds.
        addDocument(kTemplate, QStringLiteral("Recipe"), ProgramDatabase::TemplatesFolderId, Variant::Null(),
                    {QStringLiteral("1 cup"), QStringLiteral("2 tbsp")});
        addDocument(kWizard, QStringLiteral("@Quick recipe"), ProgramDatabase::TemplatesFolderId, Variant::Null(),
                    {QStringLiteral("3 g")});
        addDocument(kApplePieDoc, QStringLiteral("Apple pie"), ProgramDatabase::MyDocumentsFolderId, kTemplate,
                    {QStringLiteral("4 g"), QStringLiteral("5 g"), QStringLiteral("6 g")});
        database.Open();
    }

    void addDocument(int32_t id, const QString &name, int32_t folder, const Variant &templateId,
                     const QStringList &quantities)
    {
        // The creation date is a fixed one, so the stored rows do not depend on the day of the
        // run.
        database.Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, BasedOnTemplateID, DocType, "
                                        "DateCreated) VALUES (?, ?, ?, ?, 1, ?)"),
                         {id, name, folder, templateId, DateValue::FromDateTime(QDateTime(QDate(2020, 5, 4), QTime(9, 30)))});
        // SeqNo starts at 1. An empty list of quantities gives a document without food rows.
        for (int i = 0; i < quantities.size(); ++i)
            database.Execute(QStringLiteral("INSERT INTO DocFoods (Id, SeqNo, FoodName, Qty) VALUES (?, ?, ?, ?)"),
                             {id, int16_t(i + 1), QStringLiteral("Food %1").arg(i + 1), quantities[i]});
    }

    // With isNew the id is that of the template to start from; otherwise it is the document
    // itself. A failed open is reported but the document is still returned.
    std::unique_ptr<DocumentClass> open(int32_t id, bool isNew)
    {
        auto doc = database.NewDocument();
        bool opened = false;
        doc->OpenDoc(id, isNew, true, opened);
        EXPECT_TRUE(opened) << id;
        return doc;
    }

    // Takes a child table away, so that a write fails after the documents and
    // food rows; the table comes back in its declared form.
    void dropCellFormats() { database.Execute(QStringLiteral("DROP TABLE DocCellFormats")); }
    // Uses a connection of its own, opened by address with the call that fits the engine, and
    // closes it again. A test that goes on to drop the table once more or to save must call this
    // first.
    void restoreCellFormats()
    {
        auto db = database.engine() == Engine::Sqlite
                      ? DAODBEngine::OpenDatabase(database.Address(), false, false, false, false)
                      : DAODBEngine::OpenDatabase(database.Address());
        ProgramSchema::CreateTable(*db, ProgramSchema::Table(QStringLiteral("DocCellFormats"))
                                            ->At(ProgramSchema::CurrentVersion));
        db->CloseDB();
    }

    // The query must name its column N. No row at all gives an empty text, which counts as 0.
    int count(const QString &sql) { return database.Column(sql, QStringLiteral("N")).value(0).toInt(); }
    int foodRows(int32_t id) { return count(QStringLiteral("SELECT Count(*) AS N FROM DocFoods WHERE Id=%1").arg(id)); }

    // Every documents row and food row, as texts.
    QStringList snapshot()
    {
        // The values are listed column by column in a fixed row order, so equal lists mean equal
        // contents in these columns. DateLastModified is included, so a document that was merely
        // touched also shows as a difference.
        QStringList out;
        for (const char *column : {"ID", "Name", "FolderID", "BasedOnTemplateID", "DateLastModified"})
            out << database.Column(QStringLiteral("SELECT * FROM Documents ORDER BY ID"), QLatin1String(column));
        for (const char *column : {"Id", "SeqNo", "FoodName", "Qty"})
            out << database.Column(QStringLiteral("SELECT * FROM DocFoods ORDER BY Id, SeqNo"), QLatin1String(column));
        return out;
    }
};

TEST(NewDocumentId, RangeAndRounding)
{
    // Halves round to the even neighbour before 1 is added: 0.5 becomes 0 and gives 1, while 1.5
    // and 2.5 both become 2 and give 3. The largest fraction below 1 gives 2147483641, which still
    // fits an int32_t.
    const struct {
        double fraction;
        int32_t id;
    } cases[] = {
        {0.0, 1},
        {0.5, 1073741821},
        {std::nextafter(1.0, 0.0), 2147483641},
        {0.5 / 2147483640.0, 1},
        {1.5 / 2147483640.0, 3},
        {2.5 / 2147483640.0, 3},
    };
    for (const auto &c : cases) {
        // The draw refers to the loop's current case, so it is taken out again before the next
        // pass.
        auto previous = SaveDraws::ReplaceIdDraw([&] { return c.fraction; });
        EXPECT_EQ(DocumentClass::NewDocumentId(), c.id) << c.fraction;
        SaveDraws::ReplaceIdDraw(previous);
    }
}

TEST_P(OpenAndSave, ANewDocumentFromATemplateKeepsOneIdOverTwoSaves)
{
    auto doc = open(kTemplate, true);
    EXPECT_TRUE(doc->isnew());
    // Until the first save, the new document still carries the id of its template; isnew is what
    // tells the two apart.
    EXPECT_EQ(doc->docid(), kTemplate);
    EXPECT_EQ(doc->DocName(), QStringLiteral("Recipe"));
    EXPECT_EQ(doc->BasedOnTemplateID(), kTemplate);
    EXPECT_FALSE(doc->IsModified());

    // Only one id is scripted, so a second draw by the second save would fail the test at once.
    ScriptedIds ids({500});
    bool saved = false;
    doc->setFolderID(ProgramDatabase::MyDocumentsFolderId);
    doc->Save(saved, false, true, 0);
    ASSERT_TRUE(saved) << database.Boxes().All().toStdString();
    EXPECT_EQ(doc->docid(), 500);
    EXPECT_FALSE(doc->isnew());
    doc->Save(saved, false, true, 0);
    EXPECT_TRUE(saved);
    EXPECT_EQ(doc->docid(), 500);
    EXPECT_EQ(ids.Drawn(), 1);
    const QString row = QStringLiteral("SELECT * FROM Documents WHERE ID=500");
    EXPECT_EQ(database.Column(row, QStringLiteral("Name")), QStringList{QStringLiteral("Recipe")});
    EXPECT_EQ(database.Column(row, QStringLiteral("BasedOnTemplateID")), QStringList{QString::number(kTemplate)});
    // Two rows: the template and the one copy. A second save that inserted instead of updating
    // would make it three.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) AS N FROM Documents WHERE Name='Recipe'")), 2);
    EXPECT_EQ(foodRows(500), 2);
}

TEST_P(OpenAndSave, APreferredIdIsUsedWhenFreeAndATakenIdIsDrawnAgain)
{
    // The warnings are checked in the log file, so logging must be on for the whole test; it is
    // switched off at the end.
    DebugMod::LogToFile = true;
    // In "a taken preference" 650 is drawn first but not used, because 201 is preferred; 201 is
    // taken and logged, then 603 is drawn and free. In "a taken draw" 11 and 201 are both taken
    // and logged before 604 fits. The expected ids differ between cases because earlier saves stay
    // in the database.
    const struct {
        const char *name;
        int32_t preferred;
        std::deque<int32_t> draws;
        int32_t expected;
        QStringList logged;
    } cases[] = {
        {"no preference", 0, {601}, 601, {}},
        // The random id is drawn either way.
        {"a free preference", 777, {602}, 777, {}},
        {"a taken preference", kApplePieDoc, {650, 603}, 603, {QString::number(kApplePieDoc)}},
        {"a taken draw", 0, {kTemplate, kApplePieDoc, 604}, 604, {QString::number(kTemplate), QString::number(kApplePieDoc)}},
    };
    for (const auto &c : cases) {
        // A new folder for each case, so the log read below holds only the warnings of this one.
        SessionTest::Folder logFolder;
        DebugMod::SetTempFolderForTests(logFolder.path());
        ScriptedIds ids(c.draws);
        auto doc = open(kTemplate, true);
        bool saved = false;
        doc->Save(saved, false, false, c.preferred);
        EXPECT_TRUE(saved) << c.name;
        EXPECT_EQ(doc->docid(), c.expected) << c.name;
        // A draw too many fails in the script and a draw too few fails here, so the script must be
        // used up exactly.
        EXPECT_EQ(ids.Drawn(), int(c.draws.size())) << c.name;
        QFile file(DebugMod::LogFilePath());
        // A log that cannot be opened reads as empty, which suits the cases without a warning and
        // fails the count in the others.
        const QString written = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
        // Comes after the log path was used, since the path depends on this setting, and before
        // the folder object goes away at the end of the pass.
        DebugMod::SetTempFolderForTests(QString());
        EXPECT_EQ(written.count(QStringLiteral("Warning: A non unique Document ID was generated (")),
                  c.logged.size())
            << c.name;
        for (const QString &id : c.logged)
            EXPECT_TRUE(written.contains(QStringLiteral("Warning: A non unique Document ID was generated (") + id +
                                         QStringLiteral(").")))
                << c.name << " " << written.toStdString();
    }
    DebugMod::LogToFile = false;
}

TEST_P(OpenAndSave, SaveAsOverwritesTheDocumentOfThatNameOrMakesANewOne)
{
    const QString quoted = QStringLiteral("Pie \"deluxe\" it's");
    const struct {
        QString name;
        int32_t expected;
    } cases[] = {
        {QStringLiteral("Apple pie"), kApplePieDoc},
        {quoted, 700},
    };
    // One id for two saves: overwriting "Apple pie" must draw none, or the quoted name would find
    // the script empty.
    ScriptedIds ids({700});
    for (const auto &c : cases) {
        auto doc = open(kTemplate, true);
        doc->setDocName(c.name);
        doc->setFolderID(ProgramDatabase::MyDocumentsFolderId);
        bool saved = false;
        doc->SaveAs(c.name, ProgramDatabase::MyDocumentsFolderId, saved);
        ASSERT_TRUE(saved) << database.Boxes().All().toStdString();
        EXPECT_EQ(doc->docid(), c.expected);
        EXPECT_FALSE(doc->isnew());
        EXPECT_EQ(doc->DocName(), c.name);
        // "Apple pie" had 3 rows and the template has 2, so 2 shows that the old rows were
        // replaced and not added to.
        EXPECT_EQ(foodRows(c.expected), 2) << c.name.toStdString();
        EXPECT_EQ(database.Column(QStringLiteral("SELECT * FROM Documents WHERE ID=%1").arg(c.expected),
                                  QStringLiteral("Name")),
                  QStringList{c.name});
    }
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) AS N FROM Documents WHERE Name='Apple pie'")), 1);
    // The template itself is unchanged.
    EXPECT_EQ(foodRows(kTemplate), 2);
}

TEST_P(OpenAndSave, SaveAsStoresTheNameAndFolderItIsGivenAndAFailureKeepsTheOldOnes)
{
    // The first id is for the save that succeeds, the second is there for the one that fails.
    ScriptedIds ids({710, 720});
    auto doc = open(kTemplate, true);
    const QString templateName = doc->DocName();
    bool saved = false;
    // Neither the name nor the folder was set on the document first.
    doc->SaveAs(QStringLiteral("Pear pie"), ProgramDatabase::MyDocumentsFolderId, saved);
    ASSERT_TRUE(saved) << database.Boxes().All().toStdString();
    EXPECT_EQ(doc->DocName(), QStringLiteral("Pear pie"));
    EXPECT_EQ(doc->FolderID(), ProgramDatabase::MyDocumentsFolderId);
    const QString row = QStringLiteral("SELECT * FROM Documents WHERE ID=%1").arg(doc->docid());
    EXPECT_EQ(database.Column(row, QStringLiteral("Name")), QStringList{QStringLiteral("Pear pie")});
    EXPECT_EQ(database.Column(row, QStringLiteral("FolderID")),
              QStringList{QString::number(ProgramDatabase::MyDocumentsFolderId)});

    // Opened while the table still exists, so the failure comes from the save and not from the
    // opening.
    auto failing = open(kTemplate, true);
    dropCellFormats();
    Handlers handlers;
    failing->SaveAs(QStringLiteral("Plum pie"), ProgramDatabase::MyDocumentsFolderId, saved);
    // The flag was still true from the save before, so the failing call has set it to false.
    EXPECT_FALSE(saved);
    // SaveAs was given "Plum pie"; after the failure the document bears the template's name again.
    EXPECT_EQ(failing->DocName(), templateName);
    restoreCellFormats();
}

TEST_P(OpenAndSave, OpeningNewFromAWizardTemplateStartsWithoutRows)
{
    auto doc = open(kWizard, true);
    EXPECT_EQ(doc->DocName(), QStringLiteral("@Quick recipe"));
    EXPECT_EQ(doc->BasedOnTemplateID(), kWizard);
    ScriptedIds ids({800});
    bool saved = false;
    doc->Save(saved, false, false, 0);
    ASSERT_TRUE(saved);
    EXPECT_EQ(foodRows(800), 0);
    // The template keeps its own row; only the new document starts without any.
    EXPECT_EQ(foodRows(kWizard), 1);

    // The same template opened as itself keeps its rows.
    auto wizard = open(kWizard, false);
    EXPECT_FALSE(wizard->isnew());
    EXPECT_EQ(wizard->DocName(), QStringLiteral("@Quick recipe"));
}

TEST_P(OpenAndSave, OpeningAnIdWithoutARowChangesNothing)
{
    // An open document is used, so that a failed open has an id, a name and rows it could wrongly
    // replace.
    auto doc = open(kApplePieDoc, false);
    bool opened = true;
    doc->OpenDoc(9999, false, true, opened);
    EXPECT_FALSE(opened);
    EXPECT_EQ(doc->docid(), kApplePieDoc);
    EXPECT_EQ(doc->DocName(), QStringLiteral("Apple pie"));
    EXPECT_FALSE(doc->DataProperty(QStringLiteral("Foods")).IsNull());
}

TEST_P(OpenAndSave, AFailedSaveLeavesTheDatabaseAsItWas)
{
    // Both kinds of failure are tried on an existing document, which would be updated, and on a
    // new one, which would be inserted. The late failure matters most: documents and food rows are
    // already written and have to be undone.
    const struct {
        const char *name;
        bool isNew;
        bool inject;     // the stress test's failure before the rows are written
        bool dropTable;  // a failure inside the write, after the documents and food rows
    } cases[] = {
        {"injected, existing", false, true, false},
        {"injected, new", true, true, false},
        {"inside the write, existing", false, false, true},
        {"inside the write, new", true, false, true},
    };
    for (const auto &c : cases) {
        auto doc = open(c.isNew ? kTemplate : kApplePieDoc, c.isNew);
        doc->setDataProperty(QStringLiteral("Description"), QStringLiteral("changed"));
        if (c.dropTable)
            dropCellFormats();
        // Taken after the change in memory, so it shows the stored state that must survive.
        const QStringList before = snapshot();
        const int32_t idBefore = doc->docid();
        Variant foodsBefore = doc->DataProperty(QStringLiteral("Foods"));
        // Messages of the earlier cases are removed, so that the counts of 1 below belong to this
        // case.
        database.Boxes().shown.clear();
        {
            // The inner scope ends the handlers and the script before the checks, so these run
            // under the ordinary settings.
            Handlers handlers(c.inject);
            ScriptedIds ids({900});
            bool saved = true;
            doc->Save(saved, false, false, 0);
            EXPECT_FALSE(saved) << c.name;
        }
        EXPECT_EQ(database.Boxes().Count(QStringLiteral("Unable to save document.")), 1) << c.name;
        if (c.inject) {
            EXPECT_EQ(database.Boxes().Count(QStringLiteral("Division by zero")), 1) << c.name;
        }
        EXPECT_EQ(snapshot(), before) << c.name;
        // A new document goes back to the template's id 11 and does not keep the 900 drawn for the
        // failed save.
        EXPECT_EQ(doc->docid(), idBefore) << c.name;
        EXPECT_EQ(doc->isnew(), c.isNew) << c.name;
        // Still marked as changed, and still new if it was, so a later save has the same work to
        // do.
        EXPECT_TRUE(doc->IsModified()) << c.name;
        EXPECT_EQ(doc->DataProperty(QStringLiteral("Foods")), foodsBefore) << c.name;
        // The next pass needs the table again, either to open a document or to drop it once more.
        if (c.dropTable)
            restoreCellFormats();
    }
}

TEST_P(OpenAndSave, SaveAsOfANewNameThatFailsLeavesNoCopy)
{
    auto doc = open(kApplePieDoc, false);
    dropCellFormats();
    const QStringList before = snapshot();
    // The date is kept as well, because a save that sets it in memory before writing must put it
    // back on failure.
    const Variant modifiedBefore = doc->DataProperty(QStringLiteral("DateLastModified"));
    ScriptedIds ids({950});
    Handlers handlers;
    bool saved = true;
    doc->setDocName(QStringLiteral("Pear pie"));
    doc->SaveAs(QStringLiteral("Pear pie"), ProgramDatabase::MyDocumentsFolderId, saved);
    EXPECT_FALSE(saved);
    // Here the message goes on after a colon, unlike the one of a plain Save, which ends with a
    // full stop.
    EXPECT_EQ(database.Boxes().Count(QStringLiteral("Unable to save document: ")), 1);
    EXPECT_EQ(doc->docid(), kApplePieDoc);
    EXPECT_EQ(database.Column(QStringLiteral("SELECT * FROM Documents WHERE ID=950"), QStringLiteral("Name")),
              QStringList{});
    // Covers both sides: no copy was left under a new id, and the original "Apple pie" was not
    // changed.
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(foodRows(950), 0);
    EXPECT_EQ(foodRows(kApplePieDoc), 3);
    // Nothing was written, and the document in memory says so.
    EXPECT_EQ(doc->DataProperty(QStringLiteral("DateLastModified")), modifiedBefore);
    restoreCellFormats();
}

TEST_P(OpenAndSave, AnErrorAfterTheCommitDoesNotUndoTheSave)
{
    AppEvents *hub = CreateAppEventHub();
    // The listener stands for any code that reacts to a saved document. Its error arises when the
    // rows are already committed, too late to undo them.
    auto failing = QObject::connect(hub, &AppEvents::DocumentChanged, [](int32_t) {
        throw CxError(CxErr::InvalidProcedureCall, QStringLiteral("The listener failed."));
    });
    auto doc = open(kTemplate, true);
    ScriptedIds ids({1000});
    bool saved = false;
    {
        Handlers handlers;
        doc->Save(saved, false, false, 0);
    }
    // The listener would otherwise stay connected and throw in later tests that save a document.
    QObject::disconnect(failing);
    EXPECT_TRUE(saved);
    EXPECT_EQ(doc->docid(), 1000);
    EXPECT_FALSE(doc->isnew());
    EXPECT_EQ(foodRows(1000), 2);
    // The listener's own error is shown, and no message claims that the save failed, since the
    // document is stored.
    EXPECT_EQ(database.Boxes().Count(QStringLiteral("The listener failed.")), 1);
    EXPECT_EQ(database.Boxes().Count(QStringLiteral("Unable to save document")), 0);
}

TEST_P(OpenAndSave, TheInstalledDocumentStoreGivesBoundDocuments)
{
    // Before the installation the default store gives no document at all, which shows that the one
    // below comes from the installed store.
    EXPECT_EQ(InstalledDocumentStore().NewDocument(session()), nullptr);
    InstallDocumentStore();
    std::unique_ptr<StoredDocument> stored = InstalledDocumentStore().NewDocument(session());
    // The store is a program-wide setting and is reset at once. The document is owned by the test
    // and is used further without it.
    SetDocumentStore(nullptr);
    // A plain pointer to the same object, which stays owned by stored; it gives access to what the
    // StoredDocument interface does not offer.
    auto *doc = dynamic_cast<DocumentClass *>(stored.get());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->db2(), &session());
    bool opened = false;
    // Opened through the interface and read through the class, which shows that both reach the
    // same document.
    stored->OpenDoc(kApplePieDoc, false, true, opened);
    EXPECT_TRUE(opened);
    EXPECT_EQ(doc->DocName(), QStringLiteral("Apple pie"));
}

INSTANTIATE_TEST_SUITE_P(Engines, OpenAndSave, ::testing::Values(Engine::Sqlite, Engine::Postgres), EngineParamName);

} // namespace
