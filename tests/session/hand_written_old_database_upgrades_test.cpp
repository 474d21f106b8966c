// A version-12 database whose tables are written out here by hand, as Jet
// data-definition statements, from what a file of that version holds (not derived
// from the schema declaration), upgrades to the shape of a new version-19 database
// and keeps its rows. Databases built from the declaration cannot show that the
// declaration is wrong about what older files hold; this one can.
#include "SessionTestSupport.h"

#include "session/ProgramSchema.h"

#include <QRegularExpression>

using namespace SessionTest;

namespace {

// The tables of a version-12 program database. Fields of the oldest files have
// the types and sizes the template database gives them; the rest have the types,
// sizes and defaults of the steps that added them.
const char *const kVersion12Tables = R"sql(
CREATE TABLE Properties (
    DBVersion SHORT, DeletedItemsfolder LONG, TemplatesFolder LONG, StartUpTemplateID LONG, PublishID LONG,
    PublishRevision LONG, IsPublished YESNO, FirstPublished DATETIME, LastPublished DATETIME,
    LastPublishFileName TEXT(255), LastPublishSourcePath TEXT(255), IsAllowSelectionFromDatabase YESNO,
    IsAllowSelectionFromDataSources YESNO, RefDataSourcePathName TEXT(255), UpdateID LONG, Comment TEXT(255),
    SenderEmailAddress TEXT(50),
    IsCreateLocalDocsFromFoods YESNO DEFAULT False, DefaultLocalDocFolder LONG, DefaultLocalDocTemplate LONG,
    LicenseAgreement MEMO, AllowAnalysesOnlyOnPublish YESNO, Description MEMO,
    CXSCacheTimeStamp DATETIME, StatusID SHORT, DatasourcePublishingRegion SHORT, DatabaseType SHORT,
    FoodSelectionsRegion SHORT,
    DBGuid GUID, ServerURL TEXT(255));
CREATE INDEX PrimaryKey ON Properties (DBVersion);

CREATE TABLE Folders (
    ID LONG, Name TEXT(100), FolderType LONG, IsPublished YESNO, IsPublishedForLabels YESNO DEFAULT False);
CREATE UNIQUE INDEX PrimaryKey ON Folders (ID) WITH PRIMARY;

CREATE TABLE Documents (
    ID LONG, FolderId LONG, BasedOnTemplateID LONG, Icon LONG, Name TEXT(100), Description TEXT(255), notes MEMO,
    SourceID TEXT(20), method MEMO, IngredientList MEMO, TemplateDescription TEXT(255), DefaultMeasure TEXT(50),
    ServeType TEXT(20), YieldType TEXT(20), MoistureType TEXT(20), ServeValue SINGLE, yieldvalue SINGLE,
    VolumeML SINGLE, VolumeG SINGLE, EdiblePortion SINGLE, IsLiquid YESNO, DocType SHORT, Version SHORT,
    TemplateRanking SHORT, ShowSummary YESNO, IsPublished YESNO, IsIncrementalPublish YESNO, IsSuperceded YESNO,
    Gender TEXT(10), Age SINGLE, Weight SINGLE, Height SINGLE, Pregnancy TEXT(10), Lactation YESNO,
    activity TEXT(20),
    MapTo TEXT(30), CalcMethod SHORT, CObj MEMO,
    IListName TEXT(255), ServesPerPack SINGLE, MoisturePercent SINGLE, CostPerUnit SINGLE, CostUnit SINGLE,
    IsShowDIInNIP YESNO, IsHidePerServeInNIP YESNO, IsHidePer100gInNIP YESNO, IsShowPer100mlInNIP YESNO,
    IsAutoUseDocNameInCI YESNO, IListAdditiveCodeNumber TEXT(255), IListSubIngredientStatement MEMO,
    IListCalculationMethod LONG,
    IListSubIngredientStatementLT5 MEMO, LabelName TEXT(50), ServingSizeDescription TEXT(20),
    StorageInstructions TEXT(50), DoNotAllowFoodSelectionsFromDataSources YESNO DEFAULT False,
    DoNotShowInIngredientStatement YESNO DEFAULT False, SourceID2 TEXT(20), PreparationInstructions TEXT(255),
    LabelDescription MEMO, LabelFootNotes MEMO, IsHideServeSizeInNIP YESNO DEFAULT False,
    IsHideServesPerPackInNIP YESNO DEFAULT False, IsShowTIVEN YESNO DEFAULT False, DateCreated DATETIME,
    DateLastModified DATETIME, UserName TEXT(255), AsConsumed YESNO DEFAULT False,
    IsApprovedName YESNO DEFAULT False, OriginalName TEXT(100), EnergyCalculationMethod SHORT DEFAULT 0,
    RMRMeasured SINGLE,
    VersionGUID GUID DEFAULT GenGUID(),
    IngredientType SHORT,
    AdditiveClassName TEXT(99), ReconstitutionRatio SINGLE, DeclarationGroup TEXT(99), IngredientGroups TEXT(99),
    RecallPass SHORT, DOB DATETIME,
    InterviewType SHORT, InterviewScript SHORT, FirstName TEXT(50));
CREATE UNIQUE INDEX PrimaryKey ON Documents (ID) WITH PRIMARY;
CREATE INDEX FolderId ON Documents (FolderId);
CREATE INDEX MapToIdx ON Documents (MapTo);
CREATE INDEX CalcMethodIdx ON Documents (CalcMethod);

CREATE TABLE DocFoods (
    Id LONG, SeqNo SHORT, Day TEXT(20), Meal TEXT(20), time TEXT(20), FoodID LONG, fooddsid LONG,
    FoodDSRevision LONG, FoodName TEXT(255), Qty TEXT(255), Freq TEXT(20), Weight SINGLE, Note TEXT(255),
    Reserved1 TEXT(50), Reserved2 TEXT(50), Reserved4 TEXT(50), Reserved5 TEXT(255), Reserved6 TEXT(50),
    RetentionFactorID LONG,
    NodeID LONG, Level SHORT DEFAULT True, Description TEXT(50));
CREATE INDEX Id ON DocFoods (Id);

CREATE TABLE DocNutrients (Id LONG, Nutrient LONG, Value SINGLE, Note TEXT(255), Status BYTE);
CREATE INDEX Id ON DocNutrients (Id);

CREATE TABLE DocMeasures (Id LONG, Measure TEXT(50), EPWeight SINGLE, Description TEXT(255));
CREATE UNIQUE INDEX PrimaryKey ON DocMeasures (Id, Measure) WITH PRIMARY;
CREATE INDEX Measure ON DocMeasures (Measure);

CREATE TABLE DocFoodItemsGridCols (Id LONG, ColNo SHORT, colid LONG, Caption TEXT(50), Width LONG);
CREATE INDEX Id ON DocFoodItemsGridCols (Id);

CREATE TABLE DocGoals (ID LONG, Nutrient LONG, MinGoal SINGLE, MaxGoal SINGLE);
CREATE INDEX ID ON DocGoals (ID);

CREATE TABLE DocTabs (ID LONG, SeqNo SHORT, TabID LONG, Caption TEXT(50), isvisible YESNO);
CREATE INDEX ID ON DocTabs (ID);

CREATE TABLE DocAnalyses (DocID LONG);
CREATE INDEX DocID ON DocAnalyses (DocID);

CREATE TABLE Nutrients (
    id LONG, Name TEXT(100), ShortName TEXT(50), Units TEXT(20), DisplayOrder SINGLE, DecimalPlaces SHORT,
    AltDisplayName TEXT(100), INFOODSTagName TEXT(20), CanBeEnabled YESNO, CanSetAsGoal YESNO,
    IsEnabledForView YESNO, IsEnabledForEdit YESNO, IsEnergy SHORT, IsEnergyRatio SHORT, IsPMSFatRatio SHORT,
    IsRDI SHORT, ShowInSummaryView SHORT, IsPublished YESNO);
CREATE UNIQUE INDEX PrimaryKey ON Nutrients (id) WITH PRIMARY;

CREATE TABLE SelectFromDataSources (dsid LONG, dsname TEXT(255), IsSelected YESNO);
CREATE UNIQUE INDEX PrimaryKey ON SelectFromDataSources (dsid) WITH PRIMARY;

CREATE TABLE DocCellFormats (
    DocID LONG, RowNo SHORT, ColNo SHORT, Status LONG, ForeColor LONG, BackColor LONG, RowID LONG);
CREATE UNIQUE INDEX PrimaryKey ON DocCellFormats (DocID, RowNo, ColNo) WITH PRIMARY;

CREATE TABLE DocNutLabelDefs (DocID LONG, NutID LONG);
CREATE INDEX PrimaryKey ON DocNutLabelDefs (DocID);

CREATE TABLE Nutrients3 (NutID LONG, Name TEXT(255), Enabled YESNO);
CREATE INDEX PrimaryKey ON Nutrients3 (NutID);

CREATE TABLE DocCharacterisingIngredients (DocID LONG, CharacterisingIngredient TEXT(255));
CREATE INDEX PrimaryKey ON DocCharacterisingIngredients (DocID);

CREATE TABLE LabelProperties (
    Name TEXT(255), ShowTitle YESNO, ShowIngredientStatement YESNO, ShowStorageInstructions YESNO, ShowNIP YESNO,
    ShowUserInfo YESNO, IsV338Label YESNO, IsShowLessThan YESNO, IsShowCalories YESNO, IsShowMMOLS YESNO,
    IsUseRoundingRules YESNO, IsShowNIPGridlines YESNO, FontName TEXT(50), FontBold YESNO, FontItalic YESNO,
    FontSize SINGLE, IngredientStatementCase SHORT, NutrientCase SHORT, StorageInstructionsCase SHORT,
    NameCase SHORT, AdvisoryCase SHORT, AllergenCase SHORT, InfoCase SHORT,
    IsShowContaminantsStatement YESNO DEFAULT True, IsShowContainsStatement YESNO DEFAULT True,
    IsAppendContainsToIS YESNO DEFAULT True, IsAppendContaminantsToIS YESNO DEFAULT True,
    CharacterisingComponentsCase SHORT, IsShowCharacterisingComponents YESNO DEFAULT True,
    IsAppendCCToIS YESNO DEFAULT True, IsShowMissingAllergens YESNO DEFAULT True,
    IsEmphasizeAllergens YESNO DEFAULT True, ContaminantsStatement MEMO, ShowAdvisories YESNO DEFAULT False,
    ShowAllergens YESNO DEFAULT False, PreparationInstructionsCase SHORT, LabelFootnotesCase SHORT,
    LabelDescriptionCase SHORT, IsShowLabelDescription YESNO DEFAULT True,
    IsShowPreparationInstructions YESNO DEFAULT True, IsShowLabelFootnotes YESNO DEFAULT True,
    IsUseFSANZLessThanValues YESNO DEFAULT False, IsRoundVerySmallValuesToZero YESNO DEFAULT False);
CREATE UNIQUE INDEX PrimaryKey ON LabelProperties (Name) WITH PRIMARY;

CREATE TABLE DocOverrideMappings (DocID LONG, Type SHORT, CalculationMethod SHORT, MapFoodID TEXT(20));
CREATE UNIQUE INDEX PrimaryKey ON DocOverrideMappings (DocID, Type) WITH PRIMARY;

CREATE TABLE DocHistory (
    DocID LONG NOT NULL, VersionGUID GUID NOT NULL, RevNum COUNTER NOT NULL,
    ModifiedAt DATETIME NOT NULL DEFAULT Now());
CREATE UNIQUE INDEX PrimaryKey ON DocHistory (VersionGUID) WITH PRIMARY;
CREATE INDEX DocIDIdx ON DocHistory (DocID) WITH DISALLOW NULL;
CREATE UNIQUE INDEX RevNumIdx ON DocHistory (RevNum) WITH DISALLOW NULL;

-- The published label tables as the label services made them when no nutrient
-- was enabled for labelling: no per-nutrient columns, and no index.
CREATE TABLE cx_labels (
    DocID LONG, RefID TEXT(255), RefID2 TEXT(255), DatePublished DATETIME, DocName TEXT(255),
    LabelName TEXT(255), Folder TEXT(255), ServeSize TEXT(255), ServesPerPack TEXT(255),
    IsPer100ML YESNO DEFAULT False, IngredientStatement MEMO, StorageInstructions MEMO, AdvisoryStatements MEMO,
    ContainsAllergensStatement MEMO, ContaminantsStatement MEMO, Description MEMO, Footer MEMO,
    PreparationInstructions MEMO, RefID3 TEXT(255), RefID4 TEXT(255));

CREATE TABLE cx_labelnutrients (
    DocID LONG, RefID TEXT(255), RefID2 TEXT(255), SeqNo SHORT, NutrientName TEXT(50), PerServe TEXT(50),
    Per100g TEXT(50), Per100ml TEXT(50), DailyIntakePercent TEXT(50), PerServeValue SINGLE, Per100gValue SINGLE,
    Per100mlValue SINGLE, DailyIntakePercentValue SINGLE, RefID3 TEXT(255), RefID4 TEXT(255));
)sql";

// A few rows of each kind the user enters.
const char *const kVersion12Rows = R"sql(
INSERT INTO Properties (DBVersion, DeletedItemsfolder, TemplatesFolder, StartUpTemplateID, PublishRevision,
    IsPublished, IsAllowSelectionFromDatabase, IsAllowSelectionFromDataSources, RefDataSourcePathName, UpdateID,
    Comment, StatusID, DBGuid)
    VALUES (12, 2, 1, 0, 0, False, True, True, 'Nutrient Reference Values for Australia and New Zealand', 7,
    'Kitchen recipes', 4, '{0C1D2E3F-4A5B-4C6D-8E9F-A0B1C2D3E4F5}');
INSERT INTO Folders (ID, Name, FolderType, IsPublished, IsPublishedForLabels)
    VALUES (1, 'Templates', 1, False, False);
INSERT INTO Folders (ID, Name, FolderType, IsPublished, IsPublishedForLabels)
    VALUES (2, 'Deleted Items', 2, False, False);
INSERT INTO Folders (ID, Name, FolderType, IsPublished, IsPublishedForLabels)
    VALUES (3, 'My Documents', 0, False, False);
INSERT INTO Folders (ID, Name, FolderType, IsPublished, IsPublishedForLabels) VALUES (41, 'Soups', 0, True, True);
INSERT INTO Documents (ID, FolderId, Name, DocType, Version, TemplateRanking, MapTo, CalcMethod, IListName,
    LabelName, VersionGUID, IngredientType, FirstName, RecallPass)
    VALUES (700001, 41, 'Pumpkin soup', 1, 3, 0, 'SOUP-PUMPKIN', 1, 'Pumpkin soup', 'Pumpkin',
    '{11111111-2222-3333-4444-555555555555}', 2, NULL, NULL);
INSERT INTO Documents (ID, FolderId, Name, DocType, Version, TemplateRanking, MapTo, CalcMethod, IListName,
    LabelName, VersionGUID, IngredientType, FirstName, RecallPass)
    VALUES (700002, 3, 'Tuesday recall', 2, 3, 0, NULL, 1, NULL, NULL,
    '{66666666-7777-8888-9999-AAAAAAAAAAAA}', NULL, 'Ann', -2);
INSERT INTO DocFoods (Id, SeqNo, FoodID, fooddsid, FoodName, Qty, NodeID, Level)
    VALUES (700001, 1, 5001, 1, 'Pumpkin, raw',
    '2 cups, peeled, seeded and cut into pieces about the size of a walnut', 0, 1);
INSERT INTO DocFoods (Id, SeqNo, FoodID, fooddsid, FoodName, Qty, NodeID, Level)
    VALUES (700001, 2, 5002, 1, 'Stock, vegetable', '1 litre', 0, 1);
INSERT INTO DocMeasures (Id, Measure, EPWeight, Description) VALUES (700001, 'bowl', 350, 'measure');
INSERT INTO DocMeasures (Id, Measure, EPWeight, Description) VALUES (700001, 'cup', 250, 'measure');
INSERT INTO DocNutrients (Id, Nutrient, Value, Status) VALUES (700001, 112, 180.5, 1);
INSERT INTO DocHistory (DocID, VersionGUID, ModifiedAt)
    VALUES (700001, '{11111111-2222-3333-4444-555555555555}', #2012-03-04 10:20:30#);
INSERT INTO DocHistory (DocID, VersionGUID, ModifiedAt)
    VALUES (700002, '{66666666-7777-8888-9999-AAAAAAAAAAAA}', #2012-03-05 11:00:00#);
INSERT INTO LabelProperties (Name, ShowTitle, FontName, FontSize, NameCase) VALUES ('Shelf label', True, 'Arial', 9, 2);
INSERT INTO cx_labels (DocID, DocName, LabelName) VALUES (700001, 'Pumpkin soup', 'Pumpkin');
)sql";

// The statements of a script, without its comments.
QStringList statementsOf(const QString &script)
{
    // Turns one long script into single statements in the order written. The order matters to the
    // caller: an index can be made only on a table that exists, and rows need their table.
    QString text = script;
    // Comments must go before the line breaks do. simplified() below joins a statement into one
    // line, so a comment left in front of CREATE TABLE cx_labels would swallow the whole
    // statement. The pattern does not look at quotes, so a text value in the scripts must not hold
    // two hyphens in a row.
    text.remove(QRegularExpression(QStringLiteral("--[^\n]*")));
    QStringList statements;
    // The split does not look at quotes either, so a text value must not contain a semicolon; the
    // long quantity of the pumpkin row uses commas. The piece after the last semicolon is only a
    // line break and is dropped. simplified() also shortens runs of spaces inside values, so the
    // values use single ones.
    for (const QString &s : text.split(QLatin1Char(';')))
        if (!s.trimmed().isEmpty())
            statements << s.simplified();
    return statements;
}

// Builds the old file in three steps: an empty database, all tables with their indexes, then the
// rows. Nothing here consults ProgramSchema, which keeps the starting point independent of the
// declaration that the test later compares with.
void makeVersion12Database(const QString &path)
{
    DAODBEngine::CreateDatabase(path);
    auto db = DAODBEngine::OpenDatabase(path, true, false, false, false);
    // The layer's Execute takes Jet's table statements through the table
    // definitions, which keep the field types, sizes and index names given.
    for (const QString &statement : statementsOf(QString::fromUtf8(kVersion12Tables)))
        db->Execute(statement, Variant(int32_t(128)));
    // The rows go in as written, and DocHistory gives no RevNum because that field is a counter.
    // The database numbers the two history rows itself, and those numbers are among the values
    // that must survive the upgrade.
    for (const QString &statement : statementsOf(QString::fromUtf8(kVersion12Rows)))
        db->Execute(statement, Variant(int32_t(128)));
    // The connection is closed here, so the test and the session each open the finished file by
    // its path.
    db->CloseDB();
}

// Reads a query into one string for each record, with the fields in the order asked for. The first
// measure, for example, becomes 700001 | bowl | 350 | measure. Results are compared by position,
// so a query that can return several records needs an ORDER BY.
QStringList rows(MyDatabase &db, const QString &sql, const QStringList &fields)
{
    QStringList out;
    auto rs = db.OpenRecordset(sql, RecordsetType::Snapshot);
    // A query without records skips the loop and gives an empty list. The test treats that as a
    // failure for the rows it means to follow.
    while (!rs->EOF_()) {
        QStringList values;
        for (const QString &f : fields) {
            const Variant v = rs->FValue(f);
            // Null gets a text of its own so that it cannot pass for an empty string. The second
            // document's MapTo must read <null> before and after the upgrade; an upgrade that
            // turned it into blank text would be noticed.
            values << (v.IsNull() ? QStringLiteral("<null>") : v.ToString());
        }
        out << values.join(QStringLiteral(" | "));
        rs->MoveNext();
    }
    rs->CloseRS();
    return out;
}

// This form opens the file itself and serves before any session exists. Once the session has the
// database open, the test uses the form above with the session's own connection.
QStringList rows(const QString &path, const QString &sql, const QStringList &fields)
{
    auto db = DAODBEngine::OpenDatabase(path, false, true, false, false);
    QStringList out = rows(*db, sql, fields);
    // The file is closed before returning, so this reading holds no connection when the session
    // starts its upgrade.
    db->CloseDB();
    return out;
}

// What the user entered, table by table: the query and the fields compared.
struct Kept {
    const char *sql;
    // The fields are named one by one although the queries select everything. The upgrade adds
    // columns to some tables, and comparing whole records would then fail even where each old
    // value was kept.
    QStringList fields;
};

// The list is built once and the same object is returned each time. The test relies on that fixed
// order to match the rows read before the upgrade with those read after it.
const std::vector<Kept> &keptRows()
{
    // The choice of fields catches quiet losses. The long Qty has 69 characters, so cutting it to
    // 50 would show. VersionGUID has a generated default, so a copied record that was given a new
    // one would show too. DBVersion is left out of the Properties entry because the upgrade has to
    // change it.
    static const std::vector<Kept> kept = {
        {"SELECT * FROM Folders ORDER BY ID", {"ID", "Name", "FolderType", "IsPublished", "IsPublishedForLabels"}},
        {"SELECT * FROM Documents ORDER BY ID",
         {"ID", "FolderId", "Name", "DocType", "MapTo", "IListName", "LabelName", "VersionGUID", "IngredientType",
          "FirstName", "RecallPass"}},
        {"SELECT * FROM DocFoods ORDER BY Id, SeqNo", {"Id", "SeqNo", "FoodID", "FoodName", "Qty", "Level"}},
        {"SELECT * FROM DocMeasures ORDER BY Id, Measure", {"Id", "Measure", "EPWeight", "Description"}},
        {"SELECT * FROM DocNutrients ORDER BY Id, Nutrient", {"Id", "Nutrient", "Value", "Status"}},
        {"SELECT * FROM DocHistory ORDER BY RevNum", {"DocID", "VersionGUID", "RevNum", "ModifiedAt"}},
        {"SELECT * FROM LabelProperties ORDER BY Name", {"Name", "ShowTitle", "FontName", "FontSize", "NameCase"}},
        {"SELECT * FROM cx_labels ORDER BY DocID", {"DocID", "DocName", "LabelName"}},
        {"SELECT * FROM Properties", {"DeletedItemsfolder", "TemplatesFolder", "Comment", "StatusID", "DBGuid"}},
    };
    return kept;
}

} // namespace

// The test runs in a fixed order: build the old file, read its rows, let the open upgrade it, then
// compare the version, the shape and the rows. The readings before the open cannot be made up for
// later, since OpenDB2 changes the file itself.
TEST(HandWrittenOldDatabase, Version12ReachesTheNewShapeAndKeepsItsRows)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Kitchen.CXB"));
    makeVersion12Database(path);
    // A fatal assertion inside a helper ends only that helper, so the test has to ask whether one
    // failed before it goes on.
    ASSERT_FALSE(HasFatalFailure());
    // One row saying 12 proves that the open below has a real upgrade to do. Otherwise the later
    // checks could pass on a file that was current from the start.
    ASSERT_EQ(rows(path, QStringLiteral("SELECT DBVersion FROM Properties"), {QStringLiteral("DBVersion")}),
              QStringList{QStringLiteral("12")});
    // Holds one list of rows for each entry of keptRows(), in the same order, so that index i
    // means the same query in both.
    std::vector<QStringList> before;
    for (const Kept &k : keptRows()) {
        before.push_back(rows(path, QString::fromLatin1(k.sql), k.fields));
        // An empty result here would make the later comparison worthless, because an empty list
        // equals an empty list whether or not the upgrade lost anything.
        EXPECT_FALSE(before.back().isEmpty()) << k.sql;
    }

    // This must exist before the open, since the upgrade tells the user about the old version
    // while OpenDB2 runs. Its collected text is also printed when the open fails, which gives the
    // reason along with the failure.
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    // The file climbs seven versions, from 12 to 19, but the user is to be told once and not at
    // each step.
    EXPECT_EQ(boxes.Count(QStringLiteral("was created using an earlier version of Cibolux")), 1) << boxes.All().toStdString();
    // The version is read from the database and not taken from the session, so it shows that the
    // upgrade recorded its result in the file.
    EXPECT_EQ(session.DBVersion(*session.DB()), ProgramSchema::CurrentVersion);

    // The reference belongs to the session and holds only until CloseDB, so every query through it
    // comes before that call.
    MyDatabase &db = *session.DB();
    // The comparison returns a list of differences, and an empty list means that the upgraded
    // tables match the declared ones. On failure the differences are printed one to a line, which
    // names what an upgrade step left out.
    const QStringList diff = ProgramSchema::CompareShapes(ProgramSchema::DeclaredShape(ProgramSchema::CurrentVersion),
                                                          ProgramSchema::ShapeOf(db));
    EXPECT_TRUE(diff.isEmpty()) << diff.join(QLatin1Char('\n')).toStdString();

    // The same queries now run on the upgraded tables. A lost record, a changed value or a new
    // history number makes the two lists differ, and the query is printed to tell which table it
    // was. This has to come before the label row is inserted below, as that row would add a second
    // record to LabelProperties.
    for (size_t i = 0; i < keptRows().size(); ++i)
        EXPECT_EQ(rows(db, QString::fromLatin1(keptRows()[i].sql), keptRows()[i].fields), before[i]) << keptRows()[i].sql;
    // The label options added on the way take their defaults in rows added later
    // only; the row that was there holds no value, which a Yes/No field reads as False.
    db.Execute(QStringLiteral("INSERT INTO LabelProperties (Name) VALUES ('Box label')"), Variant(int32_t(128)));
    // Neither option is in the version-12 table, so reading them at all shows that the upgrade
    // added them. Box label sorts before Shelf label and takes the defaults True and False. Shelf
    // label was there earlier and reads False for both, even for the option whose default is True,
    // so existing labels do not pick up that default.
    EXPECT_EQ(rows(db, QStringLiteral("SELECT * FROM LabelProperties ORDER BY Name"),
                   {QStringLiteral("Name"), QStringLiteral("IgnoreMissingValuesForVitamins"),
                    QStringLiteral("IsExcludeAllergenProductStatements")}),
              (QStringList{QStringLiteral("Box label | True | False"), QStringLiteral("Shelf label | False | False")}));
    // The database is closed while the temporary folder still exists; folder is declared first and
    // so is destroyed last, after the session and the message boxes.
    session.CloseDB();
}
