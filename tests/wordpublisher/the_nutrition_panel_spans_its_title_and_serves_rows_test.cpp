// The nutrition information panel: four heading rows (the title spanning the
// row, the serves rows spanning columns 2 to the last), then a row of named
// values a panel nutrient; 3 columns, or 4 with the daily-intake column; the
// per-100 heading runs straight into its unit; Menuvo's panel is plain text.
#include "PublishedTableFixture.h"

#include "wordpublisher/NutritionPanel.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

using namespace PublishedTable;
using namespace FieldValueFakes;

namespace {

// A label that shows the daily-intake column when asked to.
struct PanelLabel : FakeLabel, PanelDailyIntakeColumn {
    // The label answers for the texts and, through its second base, for the daily-intake column.
    // The answer is fixed when the label is made.
    PanelLabel(const LabelTexts &texts, bool daily) : FakeLabel(texts), daily(daily) {}
    bool daily;
    bool IsShowDailyIntakeColumn() override { return daily; }
};

// The override hands out a PanelLabel in place of the plain fake, and the caller owns it. It
// passes on the current label texts and flag, so a change to source.daily or source.label shows in
// the next label made. The count is raised here because the override replaces the base's method.
struct PanelSource : Source {
    bool daily = false;
    std::unique_ptr<FieldLabelTexts> NewLabel() override
    {
        ++labelsMade;
        return std::make_unique<PanelLabel>(label, daily);
    }
};

struct Panel : ::testing::Test {
    PanelSource source;
    FieldValueTable values;
    CountingProgress progress;
    Panel()
    {
        // Messages are recorded globally, so those of an earlier test would otherwise show up in
        // the list that the last test compares.
        GlobalX::ClearRecordedMessages();
        MakeRecipe(source);
        // The faked recipe brings two panel rows; these three make five. They must be added before
        // BuildFieldValues, or the table would have no NIP_ values for them.
        source.label.panel.append({5, QStringLiteral("Carbohydrate"), QStringLiteral("20g"), QStringLiteral("6%"),
                                   QStringLiteral("8g")});
        source.label.panel.append({27, QStringLiteral("Sugars"), QStringLiteral("4g"), QStringLiteral("4%"),
                                   QStringLiteral("1.6g")});
        source.label.panel.append({1003, QStringLiteral("Fat"), QStringLiteral("5g"), QStringLiteral("7%"),
                                   QStringLiteral("2g")});
        // The temporary variable map lives until the end of this statement, long enough for the
        // call; what the build writes into it is not needed here.
        BuildFieldValues(source, *std::make_unique<DocumentVariableMap>(), values);
    }
    // Each call starts from a new two-paragraph package, so the panel is always the first table,
    // index 0, and one test can build several times.
    Docx::DocxPackage Build(bool menuvo = false)
    {
        Docx::DocxPackage package = TwoParagraphs();
        WorkingDocument document{package, values, menuvo};
        const BuiltTable built = InsertNIP(document, source, {0, 9}, progress);
        EXPECT_EQ(built.table, 0);
        EXPECT_TRUE(EveryPartParses(package));
        return Reread(package);
    }
};

TEST_F(Panel, AnEmptyPanelGivesTheFourHeadingRows)
{
    // Only the source's label is emptied; values still holds the entries built in the constructor.
    // Getting no nutrient rows shows that the rows are taken from the label's panel and not from
    // the names in the table.
    source.label.panel.clear();
    const Docx::DocxPackage file = Build();
    ASSERT_EQ(RowCount(file, 0), 4);
    EXPECT_EQ(CellTextAt(file, 0, 1, 1), PanelTitle);
    EXPECT_EQ(CellTextAt(file, 0, 2, 1), QStringLiteral("Servings per package:"));
    EXPECT_EQ(CellTextAt(file, 0, 3, 1), QStringLiteral("Serving size:"));
    EXPECT_EQ(CellTagsAt(file, 0, 2, 2), QStringList{QStringLiteral("SERVESPERPACK")});
    EXPECT_EQ(CellTagsAt(file, 0, 3, 2), QStringList{QStringLiteral("SERVINGSIZE")});
    EXPECT_EQ(progress.texts, QStringList{QStringLiteral("Building NIP...")});
    // The maximum is the number of nutrient rows, so the four headings do not count.
    EXPECT_EQ(progress.maximum, 0);
    EXPECT_EQ(progress.reopened, 0) << "the window opens once, with the panel's rows";
    EXPECT_EQ(progress.closes, 1);
}

TEST_F(Panel, TheDailyIntakeColumnDecidesTheColumnsAndWhereThePer100ValuesGo)
{
    struct Case {
        bool daily;
        int columns;
        QStringList headings;
        QStringList fifthRow;
    };
    const Case cases[] = {
        {false, 3, {QString(), QStringLiteral("Average Quantity per Serving"), QStringLiteral("Average Quantity Per 100g ")},
         {QStringLiteral("NIP_N_111"), QStringLiteral("NIP_PERSERVE_111"), QStringLiteral("NIP_PER100_111")}},
        {true, 4, {QString(), QStringLiteral("Average Quantity per Serving"), QStringLiteral("% Daily Intake (Per Serve)"),
                   QStringLiteral("Average Quantity Per 100g ")},
         {QStringLiteral("NIP_N_111"), QStringLiteral("NIP_PERSERVE_111"), QStringLiteral("NIP_DI_111"),
          QStringLiteral("NIP_PER100_111")}},
    };
    for (const Case &c : cases) {
        // The values need no rebuilding: the NIP_DI_ entries are stored with or without the
        // column, and the flag decides only whether the panel shows them. Without it the per-100
        // values stand in column 3, with it in column 4.
        source.daily = c.daily;
        const Docx::DocxPackage file = Build();
        ASSERT_EQ(RowCount(file, 0), 4 + 5) << c.daily;
        EXPECT_EQ(CellCount(file, 0, 4), c.columns);
        EXPECT_EQ(RowTextsAt(file, 0, 4), c.headings);
        EXPECT_EQ(RowTagsAt(file, 0, 5), c.fifthRow);
        EXPECT_EQ(RowTagsAt(file, 0, 9).first(), QStringLiteral("NIP_N_1003")) << "the panel's order, not the nutrients'";
        // Row 1 spans the row; rows 2 and 3 span columns 2 to the last.
        const auto spans = SpansAt(file, 0);
        // The list of spans counts rows from 0, while the cell helpers count from 1, so at(4) is
        // row 5. With the daily column the spans are {4}, {1, 3}, {1, 3} and, for a nutrient row,
        // {1, 1, 1, 1}.
        EXPECT_EQ(spans.at(0), std::vector<int>{c.columns});
        EXPECT_EQ(spans.at(1), (std::vector<int>{1, c.columns - 1}));
        EXPECT_EQ(spans.at(2), (std::vector<int>{1, c.columns - 1}));
        EXPECT_EQ(spans.at(4), std::vector<int>(size_t(c.columns), 1));
    }
}

TEST_F(Panel, ThePer100HeadingIsFollowedAtOnceByItsUnit)
{
    for (const bool ml : {false, true}) {
        source.label.per100ml = ml;
        // The unit is a named value, so changing the label alone is not enough; the table has to
        // be built again before the panel can show "mL".
        BuildFieldValues(source, *std::make_unique<DocumentVariableMap>(), values);
        const Docx::DocxPackage file = Build();
        const QString unit = ml ? QStringLiteral("mL") : QStringLiteral("g");
        // Without the daily column the per-100 heading is column 3. The text ends in a blank that
        // follows the unit: "Average Quantity Per 100g ".
        EXPECT_EQ(CellTextAt(file, 0, 4, 3), PanelPer100Heading + unit + QStringLiteral(" "));
        EXPECT_EQ(CellTagsAt(file, 0, 4, 3), QStringList{QStringLiteral("PER100UNIT")});
    }
}

TEST_F(Panel, MenuvosPanelHoldsNoNamedValue)
{
    const Docx::DocxPackage file = Build(true);
    EXPECT_TRUE(file.Body().Controls().empty());
    EXPECT_EQ(CellTextAt(file, 0, 1, 1), PanelTitle);
    // The text is trimmed so that a blank beside the value does not matter.
    EXPECT_EQ(CellTextAt(file, 0, 5, 1).trimmed(), values.Value(QStringLiteral("NIP_N_111")));
}

TEST_F(Panel, ACaretInATableIsRefused)
{
    Docx::DocxPackage package = TwoParagraphs();
    WorkingDocument document{package, values, false};
    const BuiltTable first = InsertNIP(document, source, {0, 9}, progress);
    // The document part is kept as bytes, so that even a change that leaves the text alike would
    // be noticed.
    const QByteArray before = package.PartBytes(package.MainPartName());
    // The first call leaves the caret just after the table, so one paragraph back lies in its last
    // cell. The refusal gives -1 as the table's index, shows exactly one message and leaves the
    // document as it was.
    EXPECT_EQ(InsertNIP(document, source, {first.caret.paragraph - 1, 0}, progress).table, -1);
    EXPECT_EQ(package.PartBytes(package.MainPartName()), before);
    EXPECT_EQ(PublishedFile::ShownMessages(), QStringList{NestedTableMessage});
}

} // namespace
