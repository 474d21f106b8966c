// Single-column lookups of a document or folder and their writers, the
// Properties settings windows read, the wizard-template test, the packing of the
// database into a cabinet, the food-table importers and the checklist tables.
#include "DatabaseWithDocuments.h"

#include "session/CabinetSetup.h"
#include "session/Importers.h"

#include "common/WindowPlacement.h"

using namespace SessionTest;

namespace {

// Two documents share template 100 and cover opposite cases. Document 200 has its own icon 3, a
// SourceID and a negative pass, while 201 leaves those columns unset. Template icon 17 differs
// from 3, so a wrong source for an icon shows in the number.
class DocumentLookups : public DatabaseWithDocuments {
protected:
    // The rows are in place before open(), so the session meets them on its first read.
    void SetUp() override
    {
        DatabaseWithDocuments::SetUp();
        addTemplate(100, QStringLiteral("Recipe"), 17);
        addDocument(200, QStringLiteral("@New recipe"), ProgramDatabase::MyDocumentsFolderId, Variant(int32_t(100)),
                    Variant(int32_t(3)));
        addDocument(201, QStringLiteral("Soup @ home"), ProgramDatabase::MyDocumentsFolderId, Variant(int32_t(100)));
        execute(QStringLiteral("UPDATE Documents SET SourceID='P-17', RecallPass=-2 WHERE ID=200"));
        addFolder(10, QStringLiteral("Soups"));
        open();
    }
};

} // namespace

TEST_F(DocumentLookups, MissingRowsAndNullColumnsGiveTheirStatedAnswers)
{
    // A missing row raises no error. The answer depends on the kind of value: -1 for an id or
    // icon, an empty string for text, 0 for the pass and false for a flag.
    EXPECT_EQ(session_.DocFolderID(999), -1);
    EXPECT_EQ(session_.DocUserId(999), QString());
    EXPECT_EQ(session_.DocUserId2(999), QString());
    EXPECT_EQ(session_.DocRecallPass(999), 0);
    EXPECT_EQ(session_.DocOwnIcon(999), -1);
    EXPECT_FALSE(session_.FolderIsPublished(999));
    EXPECT_FALSE(session_.FolderIsPublishedForLabels(999));

    EXPECT_EQ(session_.DocFolderID(200), ProgramDatabase::MyDocumentsFolderId);
    EXPECT_EQ(session_.DocUserId(200), QStringLiteral("P-17"));
    // The row is there but this column was not filled, so the answer is the same empty string as
    // for a missing document. A caller cannot tell the two apart by this value, and the same holds
    // for the -1 of an icon.
    EXPECT_EQ(session_.DocUserId2(200), QString());
    EXPECT_EQ(session_.DocRecallPass(200), 2) << "a negative pass is made positive";
    EXPECT_EQ(session_.DocRecallPass(201), 0);
    EXPECT_EQ(session_.DocOwnIcon(200), 3) << "its own icon, not the template's 17";
    EXPECT_EQ(session_.DocOwnIcon(201), -1) << "a Null icon";
}

TEST_F(DocumentLookups, FolderFlagsAreWrittenAndAMissingFolderIsIgnored)
{
    // Both flags are set on folder 10, then only one is cleared, which shows that each setter
    // writes false as well as true. The write to 999 must neither raise an error nor create a row,
    // so its flag still reads false afterwards.
    session_.setFolderIsPublished(10, true);
    session_.setFolderIsPublishedForLabels(10, true);
    session_.setFolderIsPublished(999, true);
    EXPECT_TRUE(session_.FolderIsPublished(10));
    EXPECT_TRUE(session_.FolderIsPublishedForLabels(10));
    session_.setFolderIsPublishedForLabels(10, false);
    EXPECT_FALSE(session_.FolderIsPublishedForLabels(10));
    EXPECT_FALSE(session_.FolderIsPublished(999));
    // Document 201 starts in the My Documents folder, so reading 10 back proves the move.
    session_.setDocFolderID(201, 10);
    EXPECT_EQ(session_.DocFolderID(201), 10);
}

TEST_F(DocumentLookups, AWizardTemplateIsADocumentWhoseNameBeginsWithAnAt)
{
    // Both names contain an at sign, but in "Soup @ home" it stands in the middle. Only the first
    // character counts.
    EXPECT_TRUE(session_.IsDocWizard(200));
    EXPECT_FALSE(session_.IsDocWizard(201));
    // A missing document answers false and also files exactly one report, unlike the lookups above
    // that stay silent. WithReports collects what is reported while the lambda runs.
    const QStringList reports = WithReports([&] { EXPECT_FALSE(session_.IsDocWizard(999)); });
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].endsWith(QStringLiteral("-A-DBCC92849828")));
}

TEST_F(DocumentLookups, PropertiesSettings)
{
    // The value is set with three trailing blanks and must come back without them.
    session_.setSenderEmailAddress(QStringLiteral("ann@example.org   "));
    EXPECT_EQ(session_.SenderEmailAddress(), QStringLiteral("ann@example.org"));
    // An empty address is stored as Null, not as an empty text, and the getter turns that Null
    // back into an empty string. The column is read directly because the getter alone would hide
    // the difference.
    session_.setSenderEmailAddress(QString());
    EXPECT_EQ(session_.SenderEmailAddress(), QString());
    EXPECT_EQ(column(QStringLiteral("SELECT SenderEmailAddress FROM Properties"), QStringLiteral("SenderEmailAddress")),
              QStringList{QStringLiteral("<null>")});

    // The row is changed while the session is closed, so the reads after open() meet the new
    // values whether or not the session had kept any earlier ones.
    session_.CloseDB();
    execute(QStringLiteral("UPDATE Properties SET DefaultLocalDocFolder=Null, DefaultLocalDocTemplate=100, "
                           "IsCreateLocalDocsFromFoods=Null, FoodSelectionsRegion=Null, DatasourcePublishingRegion=64"));
    open();
    // Each Null has its own substitute: -1 for the folder and false for the flag. The template and
    // publishing region are filled and come back as stored.
    EXPECT_EQ(session_.DefaultLocalDocsFolder(), -1);
    EXPECT_EQ(session_.DefaultLocalDocsTemplate(), 100);
    EXPECT_FALSE(session_.IsCreateLocalDocsFromFoods());
    EXPECT_EQ(session_.DataSourcePublishingRegion(), 64);
    // A Null region falls back to the country code of the machine. The expected value is therefore
    // asked from the same function, as a fixed number would fail under other regional settings.
    EXPECT_EQ(session_.FoodSelectionsRegion(), Win32API::GetCountryCode());
    session_.setFoodSelectionsRegion(61);
    EXPECT_EQ(column(QStringLiteral("SELECT FoodSelectionsRegion FROM Properties"),
                     QStringLiteral("FoodSelectionsRegion")),
              QStringList{QStringLiteral("61")});
}

namespace {

// Holds what the builder saw. The session owns the builder through a unique_ptr and may destroy it
// before the test looks, so the record lives in the fixture instead.
struct CabinetLog {
    QStringList files;
    QString target;
    int builds = 0;
    // Starts as true so that a build that never ran cannot pass for one that ran with the database
    // closed.
    bool databaseOpenWhileBuilding = true;
};

class RecordingCabinet : public CabinetSetup {
public:
    RecordingCabinet(CabinetLog &log, DBClass &session) : log_(log), session_(session) {}
    void AddDatabaseFile(const QString &path) override { log_.files << path; }
    QString cabfilepath() const override { return log_.target; }
    void setcabfilepath(const QString &path) override { log_.target = path; }
    // The state of the session is noted at the moment of the build, because the session opens its
    // database again before CreateCABFile returns. The file is then created at the path given
    // through setcabfilepath, and a failed open is raised as PathNotFound.
    void BuildCabinet() override
    {
        ++log_.builds;
        log_.databaseOpenWhileBuilding = session_.DB() != nullptr;
        QFile f(log_.target);
        if (!f.open(QIODevice::WriteOnly))
            throw CxError(CxErr::PathNotFound);
        // The tests look only at whether the file exists, so four bytes are enough.
        f.write("MSCF");
    }
    void BuildComponentCabinet(const QString &, const QString &) override
    {
        ADD_FAILURE() << "the session packs its database, never a data source";
    }

private:
    CabinetLog &log_;
    DBClass &session_;
};

// Gives out a new recording builder for each request. The builders share one log, so the counts
// add up across them.
class Installation : public HelpAndInstallation {
public:
    Installation(CabinetLog &log, DBClass &session) : log_(log), session_(session) {}
    std::unique_ptr<CabinetSetup> NewCabinetSetup() override
    {
        return std::make_unique<RecordingCabinet>(log_, session_);
    }

private:
    CabinetLog &log_;
    DBClass &session_;
};

class Packing : public DatabaseWithDocuments {
protected:
    void SetUp() override
    {
        DatabaseWithDocuments::SetUp();
        open();
        cabinet_ = folder_.Path(QStringLiteral("Foods.CXC"));
    }
    // The installed object is shared by the whole program and refers to log_ and session_ of this
    // fixture. Left in place, it would point at destroyed members in the next test.
    void TearDown() override { SetHelpAndInstallation(nullptr); }
    // Kept out of SetUp so that one case can run with no builder installed.
    void install() { SetHelpAndInstallation(std::make_shared<Installation>(log_, session_)); }
    CabinetLog log_;
    QString cabinet_;
};

} // namespace

TEST_F(Packing, TheClosedCompactedDatabaseIsPackedAndOpenedAgain)
{
    install();
    session_.CreateCABFile(cabinet_);
    // The list holds the database path alone: nothing else goes into the cabinet, and the file is
    // added once.
    EXPECT_EQ(log_.files, QStringList{path_});
    EXPECT_EQ(log_.builds, 1);
    EXPECT_FALSE(log_.databaseOpenWhileBuilding);
    EXPECT_TRUE(QFileInfo::exists(cabinet_));
    // The session closed its database for the build, so these two checks show that the same file
    // was opened again.
    EXPECT_TRUE(session_.DB());
    EXPECT_EQ(session_.OpenDatabasePath(), path_);
    EXPECT_TRUE(boxes_.shown.empty()) << boxes_.All().toStdString();
}

TEST_F(Packing, NoToTheFailedCompactionLeavesNoCabinetAndTheDatabaseOpen)
{
    install();
    // Another session holds the file: the compacted copy cannot take its place.
    DBClass other;
    // The second session stays open until the end of the test, so the file is held during the
    // whole of CreateCABFile.
    other.OpenDB2(path_);
    ASSERT_FALSE(other.iserror());
    // The answer is chosen by the text of the box, so the text here must match the one the session
    // shows letter for letter. The same holds for the count below.
    Boxes answers(AnswerNoTo(QStringLiteral("Unable to compacxt database. Continue?")));
    session_.CreateCABFile(cabinet_);
    EXPECT_EQ(answers.Count(QStringLiteral("Unable to compacxt database. Continue?")), 1) << answers.All().toStdString();
    // No ends the work before the builder is asked to build, so there is neither a build nor a
    // file, yet the database is open again under its old path.
    EXPECT_EQ(log_.builds, 0);
    EXPECT_FALSE(QFileInfo::exists(cabinet_));
    EXPECT_TRUE(session_.DB());
    EXPECT_EQ(session_.OpenDatabasePath(), path_);
}

TEST_F(Packing, WithoutACabinetBuilderNothingIsClosedOrClaimed)
{
    // No builder was installed here, so the call must raise CannotCreateObject with this
    // description. Returning normally counts as a failure too, as the caller would believe that a
    // cabinet was made.
    try {
        session_.CreateCABFile(cabinet_);
        ADD_FAILURE() << "a session without the program's builder packs nothing";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::CannotCreateObject);
        EXPECT_EQ(e.Description(), QStringLiteral("The cabinet builder is not installed."));
    }
    EXPECT_FALSE(QFileInfo::exists(cabinet_));
    EXPECT_TRUE(session_.DB());
    EXPECT_EQ(session_.OpenDatabasePath(), path_);
}

namespace {

// The alive count rises in the form's constructor and falls in its destructor, so 0 at the end
// means that each form made was also released.
struct ImportLog {
    QList<FoodTableKind> made;
    int imported = 0;
    int alive = 0;
};

class RecordingImportForm : public FoodTableImportForm {
public:
    explicit RecordingImportForm(ImportLog &log) : log_(log) { ++log_.alive; }
    ~RecordingImportForm() override { --log_.alive; }
    // Counts only when a source database is handed over, so the total of 3 also proves that
    // session_.DB() reached each form.
    void Import(QObject *, DBClass &, const std::shared_ptr<MyDatabase> &source) override
    {
        if (source)
            ++log_.imported;
    }

private:
    ImportLog &log_;
};

class RecordingImporters : public FoodTableImporters {
public:
    explicit RecordingImporters(ImportLog &log) : log_(log) {}
    // Notes the kind before making the form, so the list keeps the order of the requests.
    std::unique_ptr<FoodTableImportForm> NewFoodTableImportForm(FoodTableKind kind) override
    {
        log_.made << kind;
        return std::make_unique<RecordingImportForm>(log_);
    }

private:
    ImportLog &log_;
};

} // namespace

TEST_F(DocumentLookups, EachImportLoadsItsFormForTheImportOnly)
{
    // No importers are installed yet and the call must pass quietly. It leaves no trace in the log
    // below, which is why Nuttab appears there only once.
    session_.ImportFromNuttabDB(nullptr, session_.DB()); // least default: nothing happens
    ImportLog log;
    // The installed object refers to the local log, so it has to be removed again before the log
    // goes out of scope.
    SetFoodTableImporters(std::make_shared<RecordingImporters>(log));
    session_.ImportFromUSDAStandardReferenceDB(nullptr, session_.DB());
    session_.ImportFromImportPellago(nullptr, session_.DB());
    session_.ImportFromNuttabDB(nullptr, session_.DB());
    SetFoodTableImporters(nullptr);
    EXPECT_EQ(log.made, (QList<FoodTableKind>{FoodTableKind::USDAStandardReference, FoodTableKind::Pellago,
                                              FoodTableKind::Nuttab}));
    EXPECT_EQ(log.imported, 3);
    EXPECT_EQ(log.alive, 0) << "no importer form remains loaded";
}

TEST_F(DocumentLookups, TheChecklistTablesAreMadeEachWhenMissing)
{
    // The first table is made by hand beforehand. CreateChecklistTables must check each table
    // separately: stopping at the first one found would leave CheckListNodes missing.
    session_.ExecuteSQL(QStringLiteral("CREATE TABLE CheckLists (CLID Long, CLType Text(1), Name Text(50))"));
    session_.CreateChecklistTables();
    EXPECT_TRUE(session_.TableExists(QStringLiteral("CheckListNodes")))
        << "made though the first table was there already";
    // The insert leaves Level out, yet it reads as 0 and not as "<null>".
    session_.ExecuteSQL(QStringLiteral("INSERT INTO CheckListNodes (Seq, FullName) VALUES (1, 'Fruit')"));
    EXPECT_EQ(Column(*session_.DB(), QStringLiteral("SELECT Level, IsPass1 FROM CheckListNodes"),
                     QStringLiteral("Level")),
              QStringList{QStringLiteral("0")});
    // With both tables there, a further call must do nothing. An error raised here would fail the
    // test, so no expectation is needed.
    session_.CreateChecklistTables();
}

TEST_F(DocumentLookups, ADocumentRowIsCopiedUnderANewIdAndName)
{
    // The icon and the SourceID come from row 200, while the id and the name are those given in
    // the call.
    session_.CopyDocumentRow(200, 500, QStringLiteral("Copy"));
    EXPECT_EQ(session_.DocOwnIcon(500), 3);
    EXPECT_EQ(session_.DocUserId(500), QStringLiteral("P-17"));
    EXPECT_EQ(session_.DocName(500), QStringLiteral("Copy"));
}
