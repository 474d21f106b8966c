// The changes report against the program database's last published rows: a
// heading line and one or two lines a difference, then the changed, new and
// unchanged documents. Letter case, a stored "?" against nothing, an empty old
// title, vanished lines and documents are no change.
#include "PublishedRecipes.h"

#include "common/diagnostics/DebugMod.h"

#include <QFile>
#include <QRegularExpression>

namespace PublishTest {
namespace {

// Each test starts from a database published once in SetUp, so cx_labels and cx_labelnutrients
// hold the old side of the comparison. A test makes a difference either by rewriting those rows
// through stored() or by changing a recipe through db. An edit made with stored() therefore shows
// up after "Old=", while "New=" is what the recipe publishes now.
class ChangesReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        AddSharedRecipes(db);
        db.Execute(QStringLiteral("UPDATE Documents SET StorageInstructions='Keep in a cool dry place' WHERE ID=1004"));
        program = db.Session().DB();
        db.Session().CreateLabelInfoTables(*program, false);
        PublishLabelsSettings settings;
        settings.destination = program;
        // A fatal failure here keeps the test body from running, so no test compares with label
        // tables that were not filled.
        ASSERT_EQ(PublishLabels(db.Session(), settings).outcome, PublishOutcome::Finished);
    }
    // The report with its date line masked.
    QString report()
    {
        QString text;
        QTextStream stream(&text);
        PublishLabelsSettings settings;
        settings.changesReport = &stream;
        // The rows SetUp published into are the ones compared with, and no destination is set for
        // this run.
        settings.compareWith = program;
        last = PublishLabels(db.Session(), settings);
        stream.flush();
        // The pattern needs "Date:" straight after a line break, so it leaves the "Datebase:" line
        // alone. That line is settled by masking the path below.
        text.replace(QRegularExpression(QStringLiteral("\nDate: [^\n]*\n")), QStringLiteral("\nDate: <now>\n"));
        text.replace(db.Session().DatabasePath(), QStringLiteral("<path>"));
        return text;
    }
    void stored(const QString &set, const QString &table, int32_t doc, const QString &more = {})
    {
        // The pieces go into the statement as they stand: callers quote their own text values, and
        // more has to begin with " AND". Without more, the update hits all rows of the document,
        // which in cx_labelnutrients means its whole panel.
        program->Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + set +
                         QStringLiteral(" WHERE DocID=") + QString::number(doc) + more);
    }

    PublishingDatabase db;
    std::shared_ptr<MyDatabase> program;
    PublishLabelsResult last;
};

// The whole text is compared, so the order of documents, the tabs and the blank lines count too.
// Harmless edits share documents with real ones: Bread's serve size in capitals and its missing
// label name give no line, though its energy does.
TEST_F(ChangesReport, ReportsEachDifferenceAndFilesEveryDocument)
{
    // No change: letter case, a stored "?" against nothing, an empty old title,
    // a stored line and a stored document that are gone.
    stored(QStringLiteral("ServeSize='50G'"), QStringLiteral("cx_labels"), kBread);
    // The rule for "?" has a direction. A stored "?" against nothing is passed over here, while
    // the empty ServesPerPack set further down against a new "?" is reported as "Old=", "New=?".
    stored(QStringLiteral("StorageInstructions='?'"), QStringLiteral("cx_labels"), kJuice);
    stored(QStringLiteral("LabelName=NULL"), QStringLiteral("cx_labels"), kBread);
    program->Execute(QStringLiteral("INSERT INTO cx_labelnutrients (DocID, NutrientName, PerServe) VALUES "
                                    "(1001, 'Gone', '1g')"));
    // "Draft" has a stored row but appears in none of the three lists of the expected text.
    program->Execute(QStringLiteral("INSERT INTO cx_labels (DocID, DocName, ServeSize) VALUES (1003, 'Draft', '1g')"));
    // Changes: an empty stored value against "?", a long text changed near its
    // end and one changed at its first character, a panel value.
    stored(QStringLiteral("ServesPerPack=NULL"), QStringLiteral("cx_labels"), kJuice);
    // Long texts are cut to where they part. "Keep In A Cool Dark Place" and "Keep In A Cool Dry
    // Place" agree up to the "D", so the report shows "...ark Place" and "...ry Place".
    stored(QStringLiteral("StorageInstructions='Keep In A Cool Dark Place'"), QStringLiteral("cx_labels"), kCrumble);
    // The recipe has no statement now, so the texts part at the first character and the old one is
    // printed whole, without dots.
    stored(QStringLiteral("IngredientStatement='Flour, water and salt'"), QStringLiteral("cx_labels"), kCrumble);
    // Energy goes from 1000 to 1100 per 100g, which for a 50g serve is 500 to 550, hence two
    // lines. The other three values give none.
    db.SetValues(kBread, {{Id::Energy, 1100}, {Id::Protein, 0.0625f}, {Id::Fat, NutVal(-4)}, {Id::Sodium, -32}});
    // A recipe published since.
    db.AddRecipe(1005, QStringLiteral("Damper"), Folder::Marked, {{Id::Energy, 900}});

    EXPECT_EQ(report().toStdString(),
              "LABELLING CHANGES SINCE LAST PUBLISHED\n"
              "Datebase: <path>\n"
              "Date: <now>\n"
              "\n"
              "Apple juice (Bakery):\n"
              "\tServesperPack\t\tOld=\tNew=?\n"
              "Bread (Bakery):\n"
              "\tEnergy-PerServe\t\tOld=500kJ (119Cal)\tNew=550kJ (131Cal)\n"
              "\tEnergy-Per100g\t\tOld=1000kJ (239Cal)\tNew=1100kJ (263Cal)\n"
              "Crumble (_x):\n"
              "\tIngredientStatement\t\tOld=Flour, water and salt\n"
              "\tIngredientStatement\t\tNew=\n"
              "\tStorageInstructions\t\tOld=...ark Place\n"
              "\tStorageInstructions\t\tNew=...ry Place\n"
              "\n"
              "SUMMARY OF CHANGED DOCUMENTS\n"
              "\n"
              "Apple juice (Bakery):\n"
              "Bread (Bakery):\n"
              "Crumble (_x):\n"
              "\n"
              "NEW DOCUMENTS\n"
              "\n"
              "Damper (Bakery):\n"
              "\n"
              "UNCHANGED DOCUMENTS\n"
              "\n");
}

TEST_F(ChangesReport, NothingChangedFilesEveryDocumentAsUnchanged)
{
    const QString text = report();
    EXPECT_TRUE(text.endsWith(QStringLiteral("UNCHANGED DOCUMENTS\n\nApple juice (Bakery):\nBread (Bakery):\n"
                                             "Crumble (_x):\n")))
        << text.toStdString();
    // An empty section still keeps its title and the blank lines around it.
    EXPECT_TRUE(text.contains(QStringLiteral("\n\nSUMMARY OF CHANGED DOCUMENTS\n\n\nNEW DOCUMENTS\n\n\n")));
}

TEST_F(ChangesReport, AChangeAtTheFirstCharacterShowsBothWholeTexts)
{
    // "Store" and "Keep" differ at once, so there is no common start to replace with dots, and
    // both texts appear in full.
    stored(QStringLiteral("StorageInstructions='Store In A Cool Dry Place'"), QStringLiteral("cx_labels"), kCrumble);
    const QString text = report();
    EXPECT_TRUE(text.contains(QStringLiteral("Crumble (_x):\n\tStorageInstructions\t\tOld=Store In A Cool Dry Place\n"
                                             "\tStorageInstructions\t\tNew=Keep In A Cool Dry Place\n")))
        << text.toStdString();
}

TEST_F(ChangesReport, APanelOnlyChangeListsTheDocumentWithItsHeadingFirst)
{
    // No column of cx_labels differs here, so the document's heading has to come from the panel
    // comparison alone.
    stored(QStringLiteral("PerServe='4g'"), QStringLiteral("cx_labelnutrients"), kCrumble,
           QStringLiteral(" AND NutrientName='Protein'"));
    const QString text = report();
    EXPECT_TRUE(text.contains(QStringLiteral("\n\nCrumble (_x):\n\tProtein-PerServe\t\tOld=4g\n")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("SUMMARY OF CHANGED DOCUMENTS\n\nCrumble (_x):\n\nNEW DOCUMENTS")));
}

TEST_F(ChangesReport, UnderTheIdeSwitchANewQuestionMarkIsNoChange)
{
    // Bread's sodium is published as "?" now, so a stored amount makes a difference. The first
    // report, taken with the switch off, proves that it is there to be hidden.
    stored(QStringLiteral("PerServe='12mg'"), QStringLiteral("cx_labelnutrients"), kBread,
           QStringLiteral(" AND NutrientName='Sodium'"));
    EXPECT_TRUE(report().contains(QStringLiteral("\tSodium-PerServe\t\tOld=12mg\tNew=?\n")));
    DebugMod::IdeMode = true;
    const QString text = report();
    // The switch is global, so it goes back before anything is checked and does not leak into
    // later tests.
    DebugMod::IdeMode = false;
    EXPECT_FALSE(text.contains(QStringLiteral("Sodium-PerServe"))) << text.toStdString();
}

TEST(AChangesReportOfNoDocument, HoldsItsOpeningLinesAndTheThreeTitles)
{
    // This test makes its own database because the fixture would add recipes.
    PublishingDatabase db;
    auto program = db.Session().DB();
    db.Session().CreateLabelInfoTables(*program, false);
    QString text;
    QTextStream stream(&text);
    PublishLabelsSettings settings;
    settings.changesReport = &stream;
    settings.compareWith = program;
    PublishLabels(db.Session(), settings);
    stream.flush();
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Three opening lines and the eleven compared below make 14; the last is the empty piece after
    // the final line break. The assertion also guards the indexing that follows.
    ASSERT_EQ(lines.size(), 14) << text.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("LABELLING CHANGES SINCE LAST PUBLISHED"));
    EXPECT_EQ(lines[1], QStringLiteral("Datebase: ") + db.Session().DatabasePath());
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Date: ")));
    EXPECT_EQ(lines.mid(3), (QStringList{QString(), QString(), QStringLiteral("SUMMARY OF CHANGED DOCUMENTS"), QString(),
                                         QString(), QStringLiteral("NEW DOCUMENTS"), QString(), QString(),
                                         QStringLiteral("UNCHANGED DOCUMENTS"), QString(), QString()}));
}

} // namespace
} // namespace PublishTest
