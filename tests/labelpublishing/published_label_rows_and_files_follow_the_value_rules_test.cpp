// What a publication writes for each recipe of the marked folders: one cx_labels
// row and one cx_labelnutrients row a panel line, in name order, with texts cut
// to their columns and Null when empty, numbers rounded halves to even and Null
// when unknown or a status; the two files hold the same values whole.
#include "PublishedRecipes.h"

#include <QFile>

namespace PublishTest {
namespace {

// The order in which the tests read a panel line. The tableRow texts in kLines list their values
// in this same order, joined by "|", so a field that is moved or added here has to be moved or
// added there too.
const QStringList kLineFields{QStringLiteral("DocID"),         QStringLiteral("RefID"),
                              QStringLiteral("RefID2"),        QStringLiteral("SeqNo"),
                              QStringLiteral("NutrientName"),  QStringLiteral("PerServe"),
                              QStringLiteral("Per100g"),       QStringLiteral("Per100ml"),
                              QStringLiteral("DailyIntakePercent"), QStringLiteral("PerServeValue"),
                              QStringLiteral("Per100gValue"),  QStringLiteral("Per100mlValue"),
                              QStringLiteral("DailyIntakePercentValue")};

// Publishes the shared recipes once for each test into a new label database and into the two
// files, all in the test's own folder. The tests then just read what was written.
class Published : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddSharedRecipes(db);
        destination = db.NewLabelDatabase(db.Path(QStringLiteral("Bakery labels.MDB")));
        PublishLabelsSettings settings;
        settings.destination = destination;
        settings.destinationFolder = db.Path(QString());
        result = PublishLabels(db.Session(), settings);
    }
    // Reads without ORDER BY and so relies on the rows coming back in the order they were
    // inserted, which is the publication order that LineCase::row counts in.
    QStringList lines() { return Rows(*destination, QStringLiteral("SELECT * FROM cx_labelnutrients"), kLineFields); }
    // Splitting at the line feed leaves the carriage return at the end of each line, so expected
    // lines have to end in it as well. Index 0 is the header line.
    QList<QByteArray> fileLines(const QString &name)
    {
        QList<QByteArray> out = FileBytes(db.Path(name)).split('\n');
        // The file ends in a line feed, so the split gives one more, empty piece, which is no
        // line.
        out.removeLast(); // after the last line end
        return out;
    }

    PublishingDatabase db;
    std::shared_ptr<MyDatabase> destination;
    PublishLabelsResult result;
};

TEST_F(Published, EveryRecipeOfAMarkedFolderGetsOneLabelRowInNameOrder)
{
    EXPECT_EQ(result.outcome, PublishOutcome::Finished);
    EXPECT_TRUE(result.skippedDocuments.isEmpty());
    // Name order differs from ID order here: Apple juice is 1002 and still comes before Bread,
    // 1001. An order by ID would fail this check.
    EXPECT_EQ(Rows(*destination, QStringLiteral("SELECT * FROM cx_labels"),
                   {QStringLiteral("DocID"), QStringLiteral("DocName"), QStringLiteral("Folder"),
                    QStringLiteral("IsPer100ML")}),
              (QStringList{QStringLiteral("1002|Apple juice|Bakery|True"), QStringLiteral("1001|Bread|Bakery|False"),
                           QStringLiteral("1004|Crumble|_x|False")}));
}

TEST_F(Published, NutrientColumnsAreNamedAfterTheTrimmedOriginalNameAndCutToTwenty)
{
    // The Protein text is "less than 0.1gramsgramsgramsgrams" in full and stops here after twenty
    // characters, at "less than 0.1gramsgr". The Per100ml column is filled for Bread although it
    // is not a per-100-mL recipe; its panel line has Null there.
    EXPECT_EQ(Rows(*destination, QStringLiteral("SELECT * FROM cx_labels WHERE DocID=1001"),
                   {QStringLiteral("EnergyKJ_Per100g"), QStringLiteral("EnergyKJ_PerServe"),
                    QStringLiteral("EnergyKJ_Per100ml"), QStringLiteral("Protein_Per100g")}),
              QStringList{QStringLiteral("1000kJ (239Cal)|500kJ (119Cal)|1030kJ (246Cal)|less than 0.1gramsgr")});
}

TEST_F(Published, EmptyTextsAreStoredAsNull)
{
    // Rows shows a Null as "<null>", so an empty string stored by mistake would read as nothing
    // between the bars and fail.
    EXPECT_EQ(Rows(*destination, QStringLiteral("SELECT * FROM cx_labels WHERE DocID=1004"),
                   {QStringLiteral("RefID"), QStringLiteral("RefID2"), QStringLiteral("LabelName"),
                    QStringLiteral("StorageInstructions"), QStringLiteral("RefID3")}),
              QStringList{QStringLiteral("<null>|<null>|Crumble|<null>|<null>")});
}

// One panel line each: its table row and its line of "LabelNutrients.TAB".
struct LineCase {
    const char *what;
    int row;           // in publication order
    // All thirteen values in the order of kLineFields.
    const char *tableRow;
    // Nine fields without the line end. The file puts the nutrient name before the line number,
    // the reverse of the table, and has no numeric columns; a Null becomes an empty field.
    const char *fileLine;
};

const LineCase kLines[] = {
    {"per 100 mL: Per100g Null, its field empty, Per100gValue still set", 0,
     "1002|R2|X|1|Energy|100kJ (24Cal)|<null>|206kJ (49Cal)|<null>|100|200|206|<null>",
     "1002\tR2\tX\tEnergy\t1\t100kJ (24Cal)\t\t206kJ (49Cal)\t"},
    {"no daily-intake column: both columns Null, the last field empty", 1,
     "1002|R2|X|2|Protein|0.2gramsgramsgramsgrams|<null>|0.5gramsgramsgramsgrams|<null>|0.25|0.5|0.515|<null>",
     "1002\tR2\tX\tProtein\t2\t0.2gramsgramsgramsgrams\t\t0.5gramsgramsgramsgrams\t"},
    {"halves to even at two more decimals than the label's, one for the daily intake", 2,
     "1001|R1|<null>|1|Energy|500kJ (119Cal)|1000kJ (239Cal)|<null>|6%|500.06|1000.12|1030.13|5.7",
     "1001\tR1\t\tEnergy\t1\t500kJ (119Cal)\t1000kJ (239Cal)\t\t6%"},
    {"a value over twenty characters is kept whole in the lines and the file", 3,
     "1001|R1|<null>|2|Protein|less than 0.1gramsgramsgramsgrams|less than 0.1gramsgramsgramsgrams|<null>|0%|0.031|"
     "0.062|0.064|0.1",
     "1001\tR1\t\tProtein\t2\tless than 0.1gramsgramsgramsgrams\tless than 0.1gramsgramsgramsgrams\t\t0%"},
    {"Trace: numeric columns Null, texts kept", 4, "1001|R1|<null>|3|Fat, Total|0.0g|0.0g|<null>|0%|<null>|<null>|<null>|0",
     "1001\tR1\t\tFat, Total\t3\t0.0g\t0.0g\t\t0%"},
    {"unknown: numeric columns Null, texts kept", 5, "1001|R1|<null>|4|Sodium|?|?|<null>|<null>|<null>|<null>|<null>|<null>",
     "1001\tR1\t\tSodium\t4\t?\t?\t\t"},
};

// Inherits the fixture, so each case runs on a complete publication of its own.
class PanelLine : public Published, public ::testing::WithParamInterface<LineCase> {};

TEST_P(PanelLine, IsStoredAndWrittenByTheValueRules)
{
    const LineCase &c = GetParam();
    const QStringList rows = lines();
    // Checked before the row is read, so a short table ends the case with a message and not with
    // an access past the end of the list.
    ASSERT_GT(rows.size(), c.row);
    EXPECT_EQ(rows[c.row], QString::fromUtf8(c.tableRow)) << c.what;
    const QList<QByteArray> file = fileLines(QStringLiteral("LabelNutrients.TAB"));
    ASSERT_GT(file.size(), c.row + 1);
    // One further on than the table row, because the file starts with its header line.
    EXPECT_EQ(file[c.row + 1], QByteArray(c.fileLine) + '\r') << c.what;
}

// Makes one test for each entry, so a new entry in kLines needs no further code.
INSTANTIATE_TEST_SUITE_P(Lines, PanelLine, ::testing::ValuesIn(kLines));

TEST_F(Published, TheFilesStartWithTheirExactHeaderLines)
{
    const QByteArray labels = FileBytes(db.Path(QStringLiteral("Labels.TAB")));
    // Seventeen names separated by tabs, and no tab after the last one.
    EXPECT_TRUE(labels.startsWith("ID\tRefID\tRefID2\tDocName\tLabelName\tFolder\tServeSize\tServesPerPack\tIsPer100ML\t"
                                  "IngredientStatement\tStorageInstructions\tAdvisoryStatements\t"
                                  "ContainsAllergensStatement\tContaminantsStatement\tDescription\tFooter\t"
                                  "PreparationInstructions\r\n"))
        << labels.left(300).toStdString();
    const QByteArray nutrients = FileBytes(db.Path(QStringLiteral("LabelNutrients.TAB")));
    // This header does end in a tab, so it has nine tabs where a data line has eight. The check
    // compares it byte for byte.
    EXPECT_TRUE(nutrients.startsWith("ID\tRefID\tRefID2\tNutrientName\tIndex\tNutrientPerServeValue\t"
                                     "NutrientPer100gValue\tNutrientPer100mlValue\tNutrientDailyIntakePercent\t\r\n"))
        << nutrients.left(200).toStdString();
}

TEST_F(Published, LabelsFileHasOneLineARecipeWithEmptyFieldsForMissingTexts)
{
    const QList<QByteArray> file = fileLines(QStringLiteral("Labels.TAB"));
    ASSERT_EQ(file.size(), 4);
    // Every line has seventeen fields, and a missing text keeps its tab so that later fields stay
    // in their columns. The file writes TRUE and FALSE where the table shows True and False. Half
    // of the per-100-g amount is one serve, so a serve is 50 g, which at 1.03 g a mL makes 48.5
    // and is shown as 49mL.
    EXPECT_EQ(file[1], QByteArray("1002\tR2\tX\tApple juice\tApple Juice\tBakery\t49mL\t?\tTRUE\t\t\t\t\t\t\t\t\r"));
    // The storage text is the eleventh field: the empty ingredient statement before it holds its
    // place.
    EXPECT_EQ(file[2], QByteArray("1001\tR1\t\tBread\tBread Label\tBakery\t50g\t?\tFALSE\t\tKeep Cool\t\t\t\t\t\t\r"));
    EXPECT_EQ(file[3], QByteArray("1004\t\t\tCrumble\tCrumble\t_x\t50g\t?\tFALSE\t\t\t\t\t\t\t\t\r"));
}

TEST(PublishingNothing, EmptiesBothTablesAndWritesOnlyTheHeaderLines)
{
    PublishingDatabase db;
    // The one recipe is in a folder that is not marked, so the run has no document to publish.
    db.AddRecipe(2001, QStringLiteral("Draft"), Folder::Unmarked, {{Id::Energy, 300}});
    auto destination = db.NewLabelDatabase(db.Path(QStringLiteral("labels.MDB")));
    // Rows of a recipe that is not part of this run. They must go even though no new row takes
    // their place, since the tables hold the latest publication and nothing older.
    destination->Execute(QStringLiteral("INSERT INTO cx_labels (DocID, DocName) VALUES (7, 'Old')"));
    destination->Execute(QStringLiteral("INSERT INTO cx_labelnutrients (DocID, NutrientName) VALUES (7, 'Energy')"));
    PublishLabelsSettings settings;
    settings.destination = destination;
    settings.destinationFolder = db.Path(QString());
    const PublishLabelsResult result = PublishLabels(db.Session(), settings);
    EXPECT_EQ(result.documentCount, 0);
    EXPECT_TRUE(Rows(*destination, QStringLiteral("SELECT * FROM cx_labels"), {QStringLiteral("DocID")}).isEmpty());
    EXPECT_TRUE(Rows(*destination, QStringLiteral("SELECT * FROM cx_labelnutrients"), {QStringLiteral("DocID")}).isEmpty());
    // The files are created for an empty run as well, with the header as their single line.
    EXPECT_EQ(FileBytes(db.Path(QStringLiteral("Labels.TAB"))).count("\r\n"), 1);
    EXPECT_EQ(FileBytes(db.Path(QStringLiteral("LabelNutrients.TAB"))).count("\r\n"), 1);
}

TEST(AnOlderLayout, IsCompletedByThePreparationAndLosesItsRows)
{
    PublishingDatabase db;
    db.AddRecipe(2001, QStringLiteral("Scone"), Folder::Marked, {{Id::Energy, 300}});
    const QString path = db.Path(QStringLiteral("old labels.MDB"));
    DAODBEngine::CreateDatabase(path);
    auto destination = DAODBEngine::OpenDatabase(path, true);
    // Both tables exist already but lack most of the columns that a publication writes, among them
    // those of the nutrients.
    destination->Execute(QStringLiteral("CREATE TABLE cx_labels (DocID LONG, RefID TEXT(255), DocName TEXT(255))"));
    destination->Execute(QStringLiteral("CREATE TABLE cx_labelnutrients (DocID LONG, RefID TEXT(255), "
                                        "NutrientName TEXT(50))"));
    destination->Execute(QStringLiteral("INSERT INTO cx_labels (DocID, DocName) VALUES (7, 'Old')"));
    // What the page does with a label database before every publication.
    db.Session().CreateLabelInfoTables(*destination, false);
    PublishLabelsSettings settings;
    settings.destination = destination;
    PublishLabels(db.Session(), settings);
    // A single row comes back, so the old row 7 is gone. The added text columns can be read and
    // are Null for a recipe without such texts. The recipe holds 300 kJ per 100 g, and half of
    // that is one serve: 150.
    EXPECT_EQ(Rows(*destination, QStringLiteral("SELECT * FROM cx_labels"),
                   {QStringLiteral("DocID"), QStringLiteral("PreparationInstructions"), QStringLiteral("RefID4"),
                    QStringLiteral("EnergyKJ_PerServe")}),
              QStringList{QStringLiteral("2001|<null>|<null>|150kJ (36Cal)")});
    // The recipe was given Energy alone and still gets a second line, because the panel has a line
    // for each labelling nutrient, known or not.
    EXPECT_EQ(Rows(*destination, QStringLiteral("SELECT * FROM cx_labelnutrients"),
                   {QStringLiteral("SeqNo"), QStringLiteral("DailyIntakePercentValue")}),
              (QStringList{QStringLiteral("1|<null>"), QStringLiteral("2|<null>")}));
}

TEST(TheProgramDatabase, IsCompletedForALaterLabellingNutrientBeforeItIsWritten)
{
    PublishingDatabase db;
    db.AddRecipe(2001, QStringLiteral("Scone"), Folder::Marked, {{Id::Energy, 300}, {Id::Fat, 7}});
    auto program = db.Session().DB();
    // Made while Fat is not yet a labelling nutrient, so cx_labels has no column for it at this
    // point.
    db.Session().CreateLabelInfoTables(*program, true);
    // Fat becomes a labelling nutrient after the tables were made.
    db.Labels().Def(Id::Fat).IsMandatoryNutrient = true;
    db.Labels().Def(Id::Fat).OriginalName = QStringLiteral("FatTotal");
    PublishLabelsSettings settings;
    settings.destination = program;
    const PublishLabelsResult result = PublishLabels(db.Session(), settings);
    EXPECT_EQ(result.outcome, PublishOutcome::Finished);
    // The column exists and is filled, so the run itself completed the program's own database. A
    // separate label database is not completed in this way: there the run throws, as the last test
    // shows.
    EXPECT_EQ(Rows(*program, QStringLiteral("SELECT * FROM cx_labels"), {QStringLiteral("FatTotal_Per100g")}),
              QStringList{QStringLiteral("7.0g")});
}

TEST(TheFiles, AreWindows1252WithAQuestionMarkForWhatItCannotHold)
{
    PublishingDatabase db;
    db.AddRecipe(2001, QString::fromUtf8("Crème brûlée \u2615"), Folder::Marked, {{Id::Energy, 300}});
    auto destination = db.NewLabelDatabase(db.Path(QStringLiteral("labels.MDB")));
    PublishLabelsSettings settings;
    settings.destination = destination;
    settings.destinationFolder = db.Path(QString());
    PublishLabels(db.Session(), settings);
    // In Windows-1252 the three accented letters are the single bytes E8, FB and E9, and the cup
    // has no byte there, so it becomes a question mark. The plain "e" is written as \x65 because a
    // hex escape runs on as long as hex digits follow, and "\xe9e" would be read as one number.
    EXPECT_TRUE(FileBytes(db.Path(QStringLiteral("Labels.TAB"))).contains("\tCr\xe8me br\xfbl\xe9\x65 ?\t"));
    // The table keeps the name whole, cup included; the replacement concerns the files alone.
    EXPECT_EQ(Rows(*destination, QStringLiteral("SELECT * FROM cx_labels"), {QStringLiteral("DocName")}),
              QStringList{QString::fromUtf8("Crème brûlée \u2615")});
}

TEST(APanelLineNameOverFiftyCharacters, IsCutToFiftyInTheTableAndKeptInTheFile)
{
    PublishingDatabase db;
    // 56 characters long, so the cut at fifty drops " Eaten" and the stored name ends in ", As".
    const QString longName = QStringLiteral("Energy From All The Ingredients Of This Recipe, As Eaten");
    db.Labels().Def(Id::Energy).LabelName = longName;
    db.AddRecipe(2001, QStringLiteral("Scone"), Folder::Marked, {{Id::Energy, 300}});
    auto destination = db.NewLabelDatabase(db.Path(QStringLiteral("labels.MDB")));
    PublishLabelsSettings settings;
    settings.destination = destination;
    settings.destinationFolder = db.Path(QString());
    PublishLabels(db.Session(), settings);
    const QStringList names =
        Rows(*destination, QStringLiteral("SELECT * FROM cx_labelnutrients WHERE SeqNo=1"), {QStringLiteral("NutrientName")});
    ASSERT_EQ(names.size(), 1);
    EXPECT_EQ(names[0], longName.left(50));
    EXPECT_TRUE(FileBytes(db.Path(QStringLiteral("LabelNutrients.TAB"))).contains(longName.toUtf8()));
}

TEST(TheXmlPublishersForm, LeavesTheDateReferencesAndNumbersNullAndEmptiesTheSecondLines)
{
    PublishingDatabase db;
    db.AddRecipe(2001, QStringLiteral("Scone"), Folder::Marked, {{Id::Energy, 300}}, {QStringLiteral("S1")});
    auto program = db.Session().DB();
    db.Session().CreateLabelInfoTables(*program, false);
    // Made by hand with just two columns. Its row belongs to recipe 7, which is not in this run,
    // so it goes only if the whole table is emptied and not just the rows of the published
    // recipes.
    program->Execute(QStringLiteral("CREATE TABLE cx_labelnutrients2 (DocID LONG, NutrientName TEXT(50))"));
    program->Execute(QStringLiteral("INSERT INTO cx_labelnutrients2 (DocID, NutrientName) VALUES (7, 'Energy')"));
    PublishLabelsSettings settings;
    settings.destination = program;
    // Leaves the number columns and DatePublished Null, while the texts and the RefID of the
    // recipe are written as usual.
    settings.withoutNumericColumns = true;
    PublishLabels(db.Session(), settings);
    EXPECT_EQ(Rows(*program, QStringLiteral("SELECT * FROM cx_labels"),
                   {QStringLiteral("RefID"), QStringLiteral("DatePublished"), QStringLiteral("EnergyKJ_PerServe")}),
              QStringList{QStringLiteral("S1|<null>|150kJ (36Cal)")});
    EXPECT_EQ(Rows(*program, QStringLiteral("SELECT * FROM cx_labelnutrients WHERE SeqNo=1"),
                   {QStringLiteral("PerServe"), QStringLiteral("PerServeValue"), QStringLiteral("Per100gValue")}),
              QStringList{QStringLiteral("150kJ (36Cal)|<null>|<null>")});
    // This form clears the second table but does not fill it, unlike PublishAllSpecifications,
    // which writes the same lines to both.
    EXPECT_TRUE(Rows(*program, QStringLiteral("SELECT * FROM cx_labelnutrients2"), {QStringLiteral("DocID")}).isEmpty());
}

TEST(ALabelDatabaseNamedAfterNames, IsWrittenUnderTheNameColumns)
{
    PublishingDatabase db;
    db.AddRecipe(2001, QStringLiteral("Scone"), Folder::Marked, {{Id::Energy, 300}});
    Nutrient &energy = db.Labels().Def(Id::Energy);
    const QString original = energy.OriginalName;
    // NewLabelDatabase names the columns after OriginalName, so the name is lent to it for that
    // one call.
    energy.OriginalName = energy.Name; // the table's columns follow the name
    auto destination = db.NewLabelDatabase(db.Path(QStringLiteral("labels.MDB")));
    // Put back before the run, because energy refers to the definition that the run reads. The run
    // then finds no column under the original name and has to fall back on Energy_PerServe.
    energy.OriginalName = original;
    PublishLabelsSettings settings;
    settings.destination = destination;
    PublishLabels(db.Session(), settings);
    EXPECT_EQ(Rows(*destination, QStringLiteral("SELECT * FROM cx_labels"), {QStringLiteral("Energy_PerServe")}),
              QStringList{QStringLiteral("150kJ (36Cal)")});
}

TEST(ALabelDatabaseWithoutANutrientsColumns, StopsTheRunWithAnError)
{
    PublishingDatabase db;
    db.AddRecipe(2001, QStringLiteral("Scone"), Folder::Marked, {{Id::Energy, 300}});
    auto destination = db.NewLabelDatabase(db.Path(QStringLiteral("labels.MDB")));
    // Set after the label database was made, so Fat has no columns there. The run does not add
    // them and must not leave the nutrient out silently: it ends with a CxError that reaches the
    // caller.
    db.Labels().Def(Id::Fat).IsMandatoryNutrient = true;
    PublishLabelsSettings settings;
    settings.destination = destination;
    EXPECT_THROW(PublishLabels(db.Session(), settings), CxError);
}

} // namespace
} // namespace PublishTest
