// The USDA import over a database that holds some of it already, stopped
// halfway, or given what it cannot use: a second run updates the same folders
// and foods, a food made before keeps its own columns, Cancel rolls the step
// back and runs no further step, and a release that does not convert, lacks a
// table or holds no rows in one, or a database without the food template is
// refused without a half-import; a step that stops, however late, leaves
// every table of the database as it was.
#include "UsdaImportTestSupport.h"
#include "../../document/KilledWriteChecks.h"

#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"

#include <QFile>

namespace usda_import_again {

using UsdaImportTest::TargetDatabase;

// The counts of what the import writes.
QVector<double> importedCounts(TargetDatabase &db)
{
    QVector<double> counts;
    for (const char *table : {"Folders", "Documents", "DocNutrients", "DocMeasures"})
        counts << db.Count(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table));
    return counts;
}

TEST(UsdaImportAgain, ASecondRunUpdatesTheSameFoldersAndFoodsAndAFoodMadeBeforeKeepsItsMethod)
{
    UsdaAsciiRelease release(UsdaImportTest::Sr28Folder());
    TargetDatabase db;
    const int32_t folder = int32_t(db.Count(QStringLiteral("SELECT MIN(ID) FROM Folders WHERE FolderType=0")));
    db.session.ExecuteSQL(QStringLiteral("INSERT INTO Documents (ID, Name, FolderId, method, Description) VALUES "
                                         "(1001, 'My butter', %1, 'Melt it slowly', 'kept')")
                              .arg(folder));
    db.Import(*release.Database());
    ASSERT_TRUE(db.finished) << db.boxes.All().toStdString();
    const QVector<double> first = importedCounts(db);
    db.Import(*release.Database());
    ASSERT_TRUE(db.finished) << db.boxes.All().toStdString();
    EXPECT_EQ(importedCounts(db), first);
    EXPECT_EQ(db.boxes.Count(QStringLiteral("Finished importing from usda-sr28.")), 2);

    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM Folders WHERE ID=100")), 1);
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM Documents WHERE ID=1001")), 1);
    EXPECT_FLOAT_EQ(db.Value(1001, 4).ToSingle(), 81.11f);
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM DocNutrients WHERE Id=1001 AND Nutrient=4")), 1);
    EXPECT_FLOAT_EQ(db.Grams(1001, QStringLiteral("stick")).ToSingle(), 113.0f);
    const QString of1001 = QStringLiteral(" FROM Documents WHERE ID=1001");
    EXPECT_EQ(db.Lookup(QStringLiteral("SELECT Name") + of1001).ToString().toStdString(), "Butter,salted");
    EXPECT_EQ(db.Lookup(QStringLiteral("SELECT FolderId") + of1001).ToDouble(), 100);
    EXPECT_EQ(db.Lookup(QStringLiteral("SELECT method") + of1001).ToString().toStdString(), "Melt it slowly");
    EXPECT_EQ(db.Lookup(QStringLiteral("SELECT Description") + of1001).ToString().toStdString(), "kept");
}

TEST(UsdaImportCancelled, CancelWhileTheValuesAreStoredLeavesNoneAndRunsNoFurtherStep)
{
    UsdaAsciiRelease release(UsdaImportTest::Sr28Folder());
    TargetDatabase db;
    db.session.ExecuteSQL(QStringLiteral("INSERT INTO DocMeasures (Id, Measure, EPWeight) VALUES (1, 'earlier', 7)"));
    db.session.ExecuteSQL(QStringLiteral("INSERT INTO DocNutrients (Id, Nutrient, [Value]) VALUES (1, 3, 7)"));
    const double measures = db.Count(QStringLiteral("SELECT COUNT(*) FROM DocMeasures"));
    // One pump as the run starts, one per food, one after the foods' step,
    // then the third row of the values.
    db.Import(*release.Database(), 1 + 8789 + 1 + 3);
    EXPECT_FALSE(db.finished);
    EXPECT_FALSE(db.failed);
    EXPECT_TRUE(db.boxes.shown.empty()) << db.boxes.All().toStdString();
    // The values' step stopped after its third row; the measures' never showed its bar.
    EXPECT_EQ(db.bar.maxima, (QVector<int32_t>{8789, 51974}));
    EXPECT_EQ(db.bar.increments, 8789 + 3);
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM Documents WHERE ID=1001")), 1) << "the foods' step was done";
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM DocNutrients")), 0);
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM DocMeasures")), measures);
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM DocMeasures WHERE Measure='earlier'")), 1);
}

// A release of a few lines written by code.
class UsdaImportRefusals : public ::testing::Test {
protected:
    void write(const char *file, const QByteArray &lines)
    {
        QFile f(folder_.Path(QLatin1String(file)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines);
    }
    // One food with its values and measures; `replace` changes one file.
    void writeRelease(const char *file = nullptr, const QByteArray &replacement = {})
    {
        QList<std::pair<const char *, QByteArray>> files = {
            {"FD_GROUP.txt", "~0100~^~Dairy and Egg Products~\r\n"},
            {"FOOD_DES.txt", "~01001~^~0100~^~Butter, salted~^~BUTTER,WITH SALT~^^^~Y~^^0^^6.38^^^\r\n"},
            {"NUT_DATA.txt", "~01001~^~203~^0.85^16^0.074^~1~^^^^^^^^^^^11/1976^\r\n"
                             "~01001~^~204~^81.11^580^0.065^~1~^^^^^^^^^^^11/1976^\r\n"},
            {"WEIGHT.txt", "~01001~^1^1^~stick~^113^^\r\n"
                           "~01001~^2^1^~pat~^5^^\r\n"
                           "~01001~^3^1^~cup~^227^^\r\n"},
        };
        for (const auto &[name, lines] : files)
            write(name, file && qstrcmp(file, name) == 0 ? replacement : lines);
    }

    // A copy of the loaded release changed by one statement, as an Access-form
    // release could come, open read-only.
    std::shared_ptr<MyDatabase> spoiltCopy(const UsdaAsciiRelease &release, const char *statement)
    {
        const QString copy = folder_.Path(QStringLiteral("source%1.db").arg(++copies_));
        if (!QFile::copy(release.DatabasePath(), copy))
            ADD_FAILURE() << "no copy of the release";
        SessionTest::RawStatement(copy, statement);
        return DAODBEngine::OpenDatabase(copy, false, true);
    }

    // A value and a measure of the database's own, which the import replaces.
    static void addEarlierRows(TargetDatabase &db)
    {
        db.session.ExecuteSQL(QStringLiteral("INSERT INTO DocNutrients (Id, Nutrient, [Value]) VALUES (1, 3, 7)"));
        db.session.ExecuteSQL(QStringLiteral("INSERT INTO DocMeasures (Id, Measure, EPWeight) VALUES (1, 'earlier', 7)"));
    }
    // The run stopped at the step, said so (naming the row, when given) in
    // one box, and left every row of the database as it was.
    static void expectTakenBack(TargetDatabase &db, const char *step, const QStringList &before, const char *row = nullptr)
    {
        EXPECT_TRUE(db.failed);
        EXPECT_FALSE(db.finished);
        ASSERT_EQ(db.boxes.shown.size(), 1u) << db.boxes.All().toStdString();
        const QString text = SessionTest::Boxes::Flat(db.boxes.shown[0].text);
        EXPECT_TRUE(text.startsWith(QStringLiteral("Unable to finish \"") + QLatin1String(step) + QStringLiteral("\".")))
            << text.toStdString();
        if (row) {
            EXPECT_TRUE(text.contains(QLatin1String(row))) << text.toStdString();
        }
        EXPECT_EQ(db.session.DB()->TransactionDepth(), 0) << "no transaction is left open";
        EXPECT_TRUE(KilledWriteChecks::SameRows(before, KilledWriteChecks::EveryRow(db.Path())));
        EXPECT_EQ(db.Value(1, 3).ToDouble(), 7) << "the values emptied before the rows are back";
    }
    // The source imported into a database that holds earlier rows: the run
    // stops at the step and takes back everything, as above.
    static void importTakenBack(TargetDatabase &db, MyDatabase &source, const char *step, const char *row = nullptr)
    {
        addEarlierRows(db);
        const QStringList before = KilledWriteChecks::EveryRow(db.Path());
        db.Import(source);
        expectTakenBack(db, step, before, row);
    }

    SessionTest::Folder folder_;
    int copies_ = 0;
};

TEST_F(UsdaImportRefusals, AMeasureIsMadeOnlyWhereItAddsAUnitWithAWeight)
{
    const struct {
        const char *measure;
        const char *amount;
        const char *grams;
        float expected; // grams of one unit; 0 for no measure
    } cases[] = {
        {"stick", "1", "113", 113.0f},
        {"slices", "6", "170", 170.0f / 6.0f},
        {"tsp", "2", "9.4", 4.7f},   // a standard volume unit gets its weight
        {"G", "45", "45", 0.0f},     // a standard weight unit, letter case aside
        {"kg", "1", "1000", 0.0f},
    };
    QByteArray lines;
    int seq = 0;
    for (const auto &c : cases)
        lines += QByteArray("~01001~^") + QByteArray::number(++seq) + '^' + c.amount + "^~" + c.measure + "~^" + c.grams + "^^\r\n";
    writeRelease("WEIGHT.txt", lines);
    UsdaAsciiRelease release(folder_.path());
    TargetDatabase db;
    db.Import(*release.Database());
    ASSERT_TRUE(db.finished) << db.boxes.All().toStdString();
    int made = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.measure);
        const Variant grams = db.Grams(1001, QLatin1String(c.measure));
        if (c.expected == 0.0f) {
            EXPECT_TRUE(grams.IsEmpty());
            continue;
        }
        ++made;
        ASSERT_FALSE(grams.IsEmpty());
        EXPECT_FLOAT_EQ(grams.ToSingle(), c.expected);
    }
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM DocMeasures")), made);
}

// A measure the import cannot take (no amount to weigh one unit by, or the
// first characters a measure keeps the same as another's of the food) is
// never left out in silence: the run stops naming it, its food and field, and
// takes back everything, as for a code that is not a number.
TEST_F(UsdaImportRefusals, AMeasureTheImportCannotTakeStopsTheRunNamingItAndLeavesEveryTableAsItWas)
{
    const QString longText = QStringLiteral("piece, cut from the middle of the block (about two fingers wide)");
    const struct {
        const char *what;
        QByteArray lines;
        QString refusal;
    } cases[] = {
        {"an amount of nothing", "~01001~^1^1^~stick~^113^^\r\n~01001~^2^0^~pat~^5^^\r\n",
         QStringLiteral("The measure \"pat\" of the food 01001 in the table Weight of usda-sr28 cannot be imported: "
                        "its field Amount is 0, and no weight of one measure follows from it. Nothing was imported.")},
        {"two measures alike in their first 50 characters",
         "~01001~^1^1^~" + longText.toLatin1() + "30~^30^^\r\n~01001~^2^1^~" + longText.toLatin1() + "60~^60^^\r\n",
         QStringLiteral("The measure \"") + longText +
             QStringLiteral("60\" of the food 01001 in the table Weight of usda-sr28 cannot be imported: its field "
                            "Msre_Desc begins with the same 50 characters as its measure \"") +
             longText + QStringLiteral("30\", and a measure keeps no more than those. Nothing was imported.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        writeRelease("WEIGHT.txt", c.lines);
        UsdaAsciiRelease release(folder_.path());
        TargetDatabase db;
        importTakenBack(db, *release.Database(), "Importing measures");
        EXPECT_EQ(db.boxes.All().toStdString(),
                  (QStringLiteral("Unable to finish \"Importing measures\". ") + c.refusal).toStdString());
    }
}

// A release in Access form is read by no first pass: a name or measure that
// does not show as itself, or is blank, stops the step that meets it by its
// table, code and field, and the run takes back everything.
TEST_F(UsdaImportRefusals, AnAccessFormNameThatDoesNotShowOrIsBlankStopsTheRunAndLeavesEveryTableAsItWas)
{
    writeRelease("FD_GROUP.txt", "~0100~^~Dairy and Egg Products~\r\n~1400~^~Beverages~\r\n");
    UsdaAsciiRelease release(folder_.path());
    const struct {
        const char *statement;
        const char *step;
        const char *refusal;
    } cases[] = {
        {"UPDATE FD_Group SET FdGrp_Desc='Bever' || char(0x200B) || 'ages' WHERE rowid=2", "Creating folders",
         "The food group 1400 in the table FD_Group of usda-sr28 cannot be imported: its field FdGrp_Desc holds a "
         "character that does not show (U+200B)."},
        {"UPDATE FOOD_DES SET Long_Desc='Butter,' || char(0x81) || ' salted' WHERE rowid=1", "Importing documents",
         "The food 01001 in the table FOOD_DES of usda-sr28 cannot be imported: its field Long_Desc holds a control "
         "character (U+0081)."},
        {"UPDATE FOOD_DES SET Long_Desc='Apple ' || char(0x202E) || 'war' WHERE rowid=1", "Importing documents",
         "The food 01001 in the table FOOD_DES of usda-sr28 cannot be imported: its field Long_Desc holds a character "
         "that reorders the text after it (U+202E)."},
        {"UPDATE FOOD_DES SET Long_Desc='   ' WHERE rowid=1", "Importing documents",
         "The food 01001 in the table FOOD_DES of usda-sr28 cannot be imported: its field Long_Desc holds only "
         "blanks, and the import needs it."},
        {"UPDATE Weight SET Msre_Desc=NULL WHERE rowid=2", "Importing measures",
         "A measure of the food 01001 in the table Weight of usda-sr28 cannot be imported: its field Msre_Desc is "
         "empty, and the import needs it."},
        {"UPDATE Weight SET Msre_Desc='  ' WHERE rowid=2", "Importing measures",
         "A measure of the food 01001 in the table Weight of usda-sr28 cannot be imported: its field Msre_Desc holds "
         "only blanks, and the import needs it."},
        {"UPDATE Weight SET Msre_Desc='cup' || char(0xFEFF) WHERE rowid=3", "Importing measures",
         "A measure of the food 01001 in the table Weight of usda-sr28 cannot be imported: its field Msre_Desc holds "
         "a character that does not show (U+FEFF)."},
        {"UPDATE Weight SET Amount=NULL WHERE rowid=3", "Importing measures",
         "The measure \"cup\" of the food 01001 in the table Weight of usda-sr28 cannot be imported: its field Amount "
         "is empty, and the import needs it."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.statement);
        auto source = spoiltCopy(release, c.statement);
        TargetDatabase db;
        importTakenBack(db, *source, c.step);
        EXPECT_EQ(db.boxes.All().toStdString(), "Unable to finish \"" + std::string(c.step) + "\". " + c.refusal +
                                                    " Nothing was imported.");
        source->CloseDB();
    }
}

// A release in Access form is read by no first pass of the text reader: a
// code that is not a number stops the step that meets it, and the run takes
// back everything, the earlier steps' folders and foods and the tables it
// emptied included.
TEST_F(UsdaImportRefusals, ACodeThatIsNotANumberStopsTheRunAndLeavesEveryTableAsItWas)
{
    writeRelease("FD_GROUP.txt", "~0100~^~Dairy and Egg Products~\r\n~1400~^~Beverages~\r\n~2000~^~Cereal Grains~\r\n");
    UsdaAsciiRelease release(folder_.path());
    const struct {
        const char *statement;
        const char *step;
        const char *row;
    } cases[] = {
        // By the rows' places: the text columns compare in a collation of the program's own.
        {"UPDATE FD_Group SET FdGrp_Desc=NULL WHERE rowid=3", "Creating folders", "FD_Group: food group 2000"},
        {"UPDATE FOOD_DES SET NDB_No='0X001' WHERE rowid=1", "Importing documents", "FOOD_DES: food 0X001"},
        {"UPDATE NUT_DATA SET Nutr_No='2x4' WHERE rowid=2", "Importing nutrient profiles",
         "NUT_DATA: food 01001, nutrient 2x4"},
        {"UPDATE NUT_DATA SET Nutr_Val=NULL WHERE rowid=2", "Importing nutrient profiles",
         "NUT_DATA: food 01001, nutrient 204"},
        {"UPDATE Weight SET NDB_No='0100A' WHERE rowid=3", "Importing measures", "Weight: food 0100A, measure \"cup\""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.statement);
        auto source = spoiltCopy(release, c.statement);
        TargetDatabase db;
        importTakenBack(db, *source, c.step, c.row);
        EXPECT_FALSE(db.bar.visible) << "the stopped step's bar is hidden";
        source->CloseDB();
    }
}

// A step that fails late, for a cause no reader can see (here the database
// refuses a write), takes back every step before it; the enablement the
// windows show goes back with the database's.
TEST_F(UsdaImportRefusals, AStepFailingLateTakesBackEveryStep)
{
    writeRelease();
    UsdaAsciiRelease release(folder_.path());
    const struct {
        const char *trigger;
        const char *step;
    } cases[] = {
        {"CREATE TRIGGER refused BEFORE INSERT ON DocNutrients BEGIN SELECT RAISE(ABORT, 'no room'); END",
         "Importing nutrient profiles"},
        {"CREATE TRIGGER refused BEFORE INSERT ON DocMeasures BEGIN SELECT RAISE(ABORT, 'no room'); END",
         "Importing measures"},
        {"CREATE TRIGGER refused BEFORE UPDATE ON Nutrients BEGIN SELECT RAISE(ABORT, 'no room'); END",
         "Update enabled nutrients"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.step);
        TargetDatabase db;
        addEarlierRows(db);
        SessionTest::RawStatement(db.Path(), c.trigger);
        const QStringList before = KilledWriteChecks::EveryRow(db.Path());
        const NutrientsRef nutrients = db.session.Nutrients();
        QVector<bool> enabled;
        for (int16_t i = 0; i < nutrients->count(); ++i)
            enabled << nutrients->items(i)->IsEnabledForDB;

        db.Import(*release.Database());
        expectTakenBack(db, c.step, before);
        EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM Folders WHERE ID=100")), 0);
        EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM Documents WHERE ID=1001")), 0);
        QVector<bool> after;
        for (int16_t i = 0; i < nutrients->count(); ++i)
            after << nutrients->items(i)->IsEnabledForDB;
        EXPECT_EQ(after, enabled) << "the enablement held for the windows";
        // The session writes its enablement back as it closes.
        SessionTest::RawStatement(db.Path(), "DROP TRIGGER refused");
    }
}

TEST_F(UsdaImportRefusals, WithoutTheFoodTemplateNothingIsWritten)
{
    writeRelease();
    UsdaAsciiRelease release(folder_.path());
    TargetDatabase db;
    db.session.ExecuteSQL(QStringLiteral("UPDATE Documents SET Name='Old food' WHERE Name='Food' AND FolderId=") +
                          QString::number(db.session.TemplatesFolderID()));
    const double folders = db.Count(QStringLiteral("SELECT COUNT(*) FROM Folders"));
    const double documents = db.Count(QStringLiteral("SELECT COUNT(*) FROM Documents"));
    db.Import(*release.Database());
    EXPECT_TRUE(db.failed);
    ASSERT_EQ(db.boxes.shown.size(), 1u) << db.boxes.All().toStdString();
    const QString text = SessionTest::Boxes::Flat(db.boxes.shown[0].text);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Unable to finish \"Creating folders\"."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("template \"Food\""))) << text.toStdString();
    EXPECT_EQ(db.boxes.shown[0].Icon(), GlobalX::Msg::Critical);
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM Folders")), folders);
    EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM Documents")), documents);
}

// The values' and measures' steps empty their tables before they read the
// release: a source without one of the four tables, or with one of them empty,
// is refused by name before the first write.
TEST_F(UsdaImportRefusals, ASourceMissingATableOrHoldingNoRowsInOneChangesNothing)
{
    writeRelease();
    UsdaAsciiRelease release(folder_.path());
    const struct {
        const char *statement;
        const char *message;
    } cases[] = {
        {"DELETE FROM Weight", "The release's table Weight is empty. Nothing was imported."},
        {"DELETE FROM NUT_DATA", "The release's table NUT_DATA is empty. Nothing was imported."},
        {"DELETE FROM FD_Group", "The release's table FD_Group is empty. Nothing was imported."},
        {"DELETE FROM FOOD_DES", "The release's table FOOD_DES is empty. Nothing was imported."},
        {"DROP TABLE Weight", "The release's table Weight is missing. Nothing was imported."},
        {"DROP TABLE NUT_DATA", "The release's table NUT_DATA is missing. Nothing was imported."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.statement);
        auto source = spoiltCopy(release, c.statement);
        TargetDatabase db;
        db.session.ExecuteSQL(QStringLiteral("INSERT INTO DocMeasures (Id, Measure, EPWeight) VALUES (1, 'earlier', 7)"));
        db.session.ExecuteSQL(QStringLiteral("INSERT INTO DocNutrients (Id, Nutrient, [Value]) VALUES (1, 3, 7)"));
        const QVector<double> before = importedCounts(db);
        db.Import(*source);
        EXPECT_TRUE(db.failed);
        EXPECT_FALSE(db.finished);
        ASSERT_EQ(db.boxes.shown.size(), 1u) << db.boxes.All().toStdString();
        EXPECT_EQ(SessionTest::Boxes::Flat(db.boxes.shown[0].text),
                  QStringLiteral("Unable to finish \"Creating folders\". ") + QLatin1String(c.message));
        EXPECT_EQ(importedCounts(db), before);
        EXPECT_EQ(db.Count(QStringLiteral("SELECT COUNT(*) FROM DocMeasures WHERE Measure='earlier'")), 1);
        source->CloseDB();
    }
}

} // namespace usda_import_again
