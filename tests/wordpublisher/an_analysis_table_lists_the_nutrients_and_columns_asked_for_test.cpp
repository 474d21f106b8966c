// An analysis table after the caret: a heading row, then a row for each
// nutrient the kind lists (enabled for view and for the database), its cells
// the named values of the columns in their fixed order; the file's kind gives
// the default columns; Menuvo leaves plain text; a caret in a table is refused.
#include "PublishedTableFixture.h"

#include "wordpublisher/AnalysisTables.h"
#include "wordpublisher/FieldCodes.h"

#include "tests/common/PrintQString.h"

#include <gtest/gtest.h>

using namespace PublishedTable;
using namespace FieldValueFakes;

namespace {

// Fixture for the table tests. The constructor fills source with a food record, adds reference
// values and then builds the value table from it, so values holds what source held at that moment.
// A test that edits source afterwards changes which nutrients are listed, but not the texts in
// values. Most tests go through Build; those that need the caret, the progress or a second table
// call InsertAnalysisTable themselves.
struct AnalysisTable : ::testing::Test {
    Source source;
    FieldValueTable values;
    CountingProgress progress;
    AnalysisTable()
    {
        // The recorded messages are global and outlast a test, so they are cleared here; otherwise
        // a test that compares the whole list would also see messages from an earlier one.
        GlobalX::ClearRecordedMessages();
        MakeFoodRecord(source);
        // Energy and protein have an RDI, protein an EAR; carbohydrate (not in
        // the database) and sugars (hidden) have an RDI too but are not listed.
        source.references.rdiValues = {{111, 8700.0f}, {3, 46.0f}, {5, 130.0f}, {27, 50.0f}};
        // Both reference maps must be set before BuildFieldValues runs, because the RDI and EAR
        // texts in values are made from them.
        source.references.ear = {{3, 37.0f}};
        // The variable map is a temporary that is gone when this statement ends; the fixture keeps
        // only the filled value table.
        BuildFieldValues(source, *std::make_unique<DocumentVariableMap>(), values);
    }
    // Builds the table into a fresh file and returns the file read back.
    Docx::DocxPackage Build(AnalysisTableKind kind, AnalysisColumns columns,
                            const std::vector<std::pair<QString, QString>> &properties = {{QStringLiteral("ISDIET"),
                                                                                           QStringLiteral("True")}},
                            bool menuvo = false)
    {
        // WorkingDocument works on this package itself, which is why rereading package after the
        // insertion shows the table.
        Docx::DocxPackage package = TwoParagraphs(properties);
        WorkingDocument document{package, values, menuvo};
        // The caret {0, 9} is the end of the first paragraph: "Analysis:" has nine characters.
        const BuiltTable built = InsertAnalysisTable(document, source, {0, 9}, kind, columns, progress);
        // The file had no table before, so the new one has index 0; a refused insertion would give
        // -1. EXPECT is used because ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(built.table, 0);
        return Reread(package);
    }
};

TEST_F(AnalysisTable, AKindThatListsNothingGivesTheHeadingRowAlone)
{
    // The fixture sets no UL, so no nutrient qualifies. The table is still inserted, with its
    // headings only.
    const Docx::DocxPackage file = Build(TableKind::ULs, Column::ULPercent);
    ASSERT_EQ(file.Body().Tables().size(), 1u);
    // The helpers count tables from 0 but rows and cells from 1, so row 1 is the heading row and
    // row 2 the first nutrient.
    EXPECT_EQ(RowCount(file, 0), 1);
    EXPECT_EQ(RowTextsAt(file, 0, 1), (QStringList{QStringLiteral("Nutrient"), QStringLiteral("UL(%)")}));
}

TEST_F(AnalysisTable, AllNutrientsTakesTheColumnsOfTheFilesKind)
{
    // One file kind, given by its custom properties, and the headings expected when no columns are
    // asked for.
    struct Case {
        const char *what;
        std::vector<std::pair<QString, QString>> properties;
        QStringList headings;
    };
    // A file without ISDIET takes the same daily columns as a food record; only "False" gives the
    // per serve and per 100 g pair.
    const Case cases[] = {
        {"a food record", {{QStringLiteral("ISDIET"), QStringLiteral("True")}},
         {QStringLiteral("Nutrient"), QStringLiteral("Avg/Day"), QStringLiteral("RDI"), QStringLiteral("RDI(%)")}},
        {"a recipe", {{QStringLiteral("ISDIET"), QStringLiteral("False")}},
         {QStringLiteral("Nutrient"), QStringLiteral("Per Serve"), QStringLiteral("Per 100g")}},
        {"no ISDIET", {}, {QStringLiteral("Nutrient"), QStringLiteral("Avg/Day"), QStringLiteral("RDI"),
                           QStringLiteral("RDI(%)")}},
    };
    for (const Case &c : cases) {
        // Columns of 0 asks for the defaults, which are chosen from the file's ISDIET property and
        // not from source: the source is the same food record in all three cases.
        const Docx::DocxPackage file = Build(TableKind::Every, 0, c.properties);
        EXPECT_EQ(RowTextsAt(file, 0, 1), c.headings) << c.what;
        // Energy, protein and the energy from fat; carbohydrate and sugars are left out.
        EXPECT_EQ(RowCount(file, 0), 4) << c.what;
    }
}

TEST_F(AnalysisTable, ValuesAreNamedByTheirColumnsFamilyAndTheNutrientId)
{
    // Build's default properties mark the file as a food record, so the four cells are name, daily
    // average, RDI and RDI percentage.
    const Docx::DocxPackage file = Build(TableKind::Every, 0);
    // A tag is the column's family followed by the nutrient id: A_AVGDAY_ and 111 give
    // A_AVGDAY_111. Later updates find the cell by this name.
    EXPECT_EQ(RowTagsAt(file, 0, 2), (QStringList{QStringLiteral("A_N_111"), QStringLiteral("A_AVGDAY_111"),
                                                QStringLiteral("A_RDI_111"), QStringLiteral("A_RDIP_111")}));
    // Rows are not sorted by id: energy (111) comes before protein (3), and the energy from fat
    // (1003) is last.
    EXPECT_EQ(RowTagsAt(file, 0, 3).first(), QStringLiteral("A_N_3"));
    EXPECT_EQ(RowTagsAt(file, 0, 4).first(), QStringLiteral("A_N_1003"));
    // A value's cell shows its text and a blank, as a field button places it.
    EXPECT_EQ(CellTextAt(file, 0, 2, 1), values.Value(QStringLiteral("A_N_111")) + QStringLiteral(" "));
    // Row 3 is protein and cell 2 its daily average. The added blank belongs to the cell's text,
    // so a comparison has to include or trim it.
    EXPECT_EQ(CellTextAt(file, 0, 3, 2), values.Value(QStringLiteral("A_AVGDAY_3")) + QStringLiteral(" "));
}

TEST_F(AnalysisTable, RDIsListsOnlyTheNutrientsWithAnRDIInTwoColumns)
{
    // Four ids have an RDI in the fixture, but 5 and 27 are not listable and 1003 has none. That
    // leaves 111 and 3, which with the heading make three rows.
    const Docx::DocxPackage file = Build(TableKind::RDIs, Column::RDIPercent);
    ASSERT_EQ(RowCount(file, 0), 3);
    EXPECT_EQ(RowTextsAt(file, 0, 1), (QStringList{QStringLiteral("Nutrient"), QStringLiteral("RDI(%)")}));
    // The name column comes first although only the percentage was asked for; the column flags add
    // to it.
    EXPECT_EQ(RowTagsAt(file, 0, 2), (QStringList{QStringLiteral("A_N_111"), QStringLiteral("A_RDIP_111")}));
    EXPECT_EQ(RowTagsAt(file, 0, 3), (QStringList{QStringLiteral("A_N_3"), QStringLiteral("A_RDIP_3")}));
}

TEST_F(AnalysisTable, KindsListTheUnionOfTheirBits)
{
    // EARs lists protein alone; with the energy ratios the energy from fat joins it.
    EXPECT_EQ(RowCount(Build(TableKind::EARs, Column::EARPercent), 0), 2);
    // Kinds are bits, so two can be joined with |. A nutrient is listed when at least one of the
    // kinds holds for it: protein by its EAR, 1003 as an energy ratio.
    const Docx::DocxPackage both = Build(TableKind::EARs | TableKind::EnergyRatios, Column::EARPercent);
    ASSERT_EQ(RowCount(both, 0), 3);
    EXPECT_EQ(RowTagsAt(both, 0, 2).first(), QStringLiteral("A_N_3"));
    EXPECT_EQ(RowTagsAt(both, 0, 3).first(), QStringLiteral("A_N_1003"));
}

TEST_F(AnalysisTable, EachKindListsTheNutrientsItsTestHolds)
{
    // Protein is in the profile and has every reference value and goal; energy
    // has a maximum goal and a UL. Carbohydrate (not in the database) and sugars
    // (hidden) hold everything and are never listed.
    for (const int32_t id : {3, 5, 27}) {
        source.references.ai[id] = 1.0f;
        source.references.ulValues[id] = 1.0f;
        // A minimum goal of zero still counts as a goal: protein is expected in the MinGoals list
        // below.
        source.minGoals.goal[id] = 0.0f;
        source.maxGoals.goal[id] = 2.0f;
    }
    // Energy gets no minimum goal, EAR or AI here, so it should appear only for MaxGoals, ULs,
    // RDIs (from the fixture) and Every.
    source.maxGoals.goal[111] = 9000.0f;
    source.references.ulValues[111] = 10000.0f;
    // The argument of items is a position in the list, not a nutrient id; protein has id 3 but
    // stands at position 1.
    source.nutrients->items(1)->ShowInSummaryView = true; // protein
    struct Case {
        AnalysisTableKind kind;
        QStringList names;
    };
    // Each row names the ids in list order. Ids 5 and 27 satisfy many of these tests and still
    // appear in no row, which shows that the enabled checks apply to each kind, not only to Every.
    const Case cases[] = {
        {TableKind::Profile, {QStringLiteral("A_N_3")}},
        {TableKind::MinGoals, {QStringLiteral("A_N_3")}},
        {TableKind::MaxGoals, {QStringLiteral("A_N_111"), QStringLiteral("A_N_3")}},
        {TableKind::EnergyRatios, {QStringLiteral("A_N_1003")}},
        {TableKind::EARs, {QStringLiteral("A_N_3")}},
        {TableKind::AIs, {QStringLiteral("A_N_3")}},
        {TableKind::RDIs, {QStringLiteral("A_N_111"), QStringLiteral("A_N_3")}},
        {TableKind::ULs, {QStringLiteral("A_N_111"), QStringLiteral("A_N_3")}},
        {TableKind::Every, {QStringLiteral("A_N_111"), QStringLiteral("A_N_3"), QStringLiteral("A_N_1003")}},
    };
    // ListedNutrients is asked directly, without building a table. The value table was filled
    // before the edits above, and only the ids matter here.
    for (const Case &c : cases) {
        QStringList listed;
        for (const NutrientRef &n : ListedNutrients(source, c.kind))
            listed << NutrientValueName(Family::Name, n->id);
        EXPECT_EQ(listed, c.names) << c.kind;
    }
}

TEST_F(AnalysisTable, TheFourGoalColumnsComeInTheirFixedOrder)
{
    // The flags are joined in a mixed order on purpose. They form one number, so the order they
    // are written in is lost and the table must use its own.
    const Docx::DocxPackage file = Build(TableKind::Every, Column::MaxGoalPercent | Column::MinGoal |
                                                               Column::MaxGoal | Column::MinGoalPercent);
    EXPECT_EQ(RowTextsAt(file, 0, 1), (QStringList{QStringLiteral("Nutrient"), QStringLiteral("Min.Goal"),
                                                 QStringLiteral("Min.Goal(%)"), QStringLiteral("Max.Goal"),
                                                 QStringLiteral("Max.Goal(%)")}));
    // Row 3 is protein, after the heading and energy. Its tags must follow the same order as the
    // headings, or values would stand under the wrong column.
    EXPECT_EQ(RowTagsAt(file, 0, 3), (QStringList{QStringLiteral("A_N_3"), QStringLiteral("A_MINGOAL_3"),
                                                QStringLiteral("A_MINGOALP_3"), QStringLiteral("A_MAXGOAL_3"),
                                                QStringLiteral("A_MAXGOALP_3")}));
}

TEST_F(AnalysisTable, EveryColumnHasItsHeadingAndFamilyInOrder)
{
    // 0xFFFF sets sixteen column bits at once, and EARs keeps the table to a single nutrient row,
    // protein, so row 2 holds the full set of tags.
    const Docx::DocxPackage file = Build(TableKind::EARs, 0xFFFF);
    QStringList headings, tags;
    // The expected headings and tags come from the program's own column order, so a column added
    // there is covered without a change here.
    for (const AnalysisColumn &c : AnalysisColumnOrder()) {
        headings << c.heading;
        tags << c.family + QStringLiteral("3");
    }
    EXPECT_EQ(RowTextsAt(file, 0, 1), headings);
    EXPECT_EQ(RowTagsAt(file, 0, 2), tags);
    // The lists above would agree even if the shared order itself changed, so this part of it is
    // also fixed in plain text. Position 0 is the nutrient name.
    EXPECT_EQ(headings.mid(1, 3), (QStringList{QStringLiteral("Per Serve"), QStringLiteral("Per 100g"),
                                               QStringLiteral("Avg/Day")}))
        << "per serve and per 100 g come before the daily average";
}

TEST_F(AnalysisTable, TheTableStandsAfterTheCaretsParagraphWithTheCaretAfterIt)
{
    // Built by hand instead of through Build, because the test needs the returned caret and the
    // package as the insertion left it.
    Docx::DocxPackage package = TwoParagraphs({{QStringLiteral("ISDIET"), QStringLiteral("True")}});
    WorkingDocument document{package, values, false};
    const BuiltTable built = InsertAnalysisTable(document, source, {0, 9}, TableKind::RDIs, Column::RDIPercent, progress);
    const auto paragraphs = package.Body().Paragraphs();
    EXPECT_EQ(paragraphs.front().text, QStringLiteral("Analysis:"));
    // Paragraphs inside cells are counted too, so the one just before the caret's is the table's
    // last cell, while the caret itself stands outside the table and is ready for the next
    // insertion.
    EXPECT_FALSE(paragraphs.at(size_t(built.caret.paragraph)).inTableCell);
    EXPECT_TRUE(paragraphs.at(size_t(built.caret.paragraph - 1)).inTableCell);
    EXPECT_EQ(paragraphs.back().text, QStringLiteral("The end."));
    EXPECT_EQ(progress.texts, QStringList{QStringLiteral("Building Table...")});
    // Energy and protein are the two nutrients listed; the heading row takes no step.
    EXPECT_EQ(progress.maximum, 2);
    EXPECT_EQ(progress.steps, 2);
    EXPECT_EQ(progress.closes, 1);
    EXPECT_EQ(progress.reopened, 0) << "the window opens once, with the table's rows";
    EXPECT_TRUE(EveryPartParses(package));
    // The table has the package's table style, which its styles part now holds.
    const QByteArray main = package.PartBytes(package.MainPartName());
    const QString style = Docx::ListTableStyle().styleId;
    EXPECT_TRUE(main.contains(("tblStyle w:val=\"" + style + "\"").toUtf8()));
    // Each part is searched for the style's definition, so the test does not depend on the name of
    // the part that holds it. A reference to a style that is defined nowhere would leave the table
    // unstyled.
    bool styled = false;
    for (const QString &name : package.PartNames())
        styled = styled || package.PartBytes(name).contains(("w:styleId=\"" + style + "\"").toUtf8());
    EXPECT_TRUE(styled);
}

TEST_F(AnalysisTable, ASecondTableRefersToTheFirstOnesValues)
{
    Docx::DocxPackage package = TwoParagraphs({{QStringLiteral("ISDIET"), QStringLiteral("True")}});
    WorkingDocument document{package, values, false};
    const BuiltTable first = InsertAnalysisTable(document, source, {0, 9}, TableKind::RDIs, Column::RDIPercent, progress);
    // The second table starts from the caret that the first returned; {0, 9} would put it before
    // the first one and change which table has index 0.
    InsertAnalysisTable(document, source, first.caret, TableKind::RDIs, Column::RDIPercent, progress);
    const Docx::DocxPackage file = Reread(package);
    ASSERT_EQ(file.Body().Tables().size(), 2u);
    // Same kind and columns, so each name is already in the file. The second table's cells carry
    // the reference tag, so a named value is held once and the others follow it.
    EXPECT_EQ(RowTagsAt(file, 1, 2), (QStringList{RefTag(QStringLiteral("A_N_111")), RefTag(QStringLiteral("A_RDIP_111"))}));
    EXPECT_EQ(CellTextAt(file, 1, 2, 1), CellTextAt(file, 0, 2, 1).trimmed() + QStringLiteral(" "));
}

TEST_F(AnalysisTable, MenuvoLeavesPlainTextAndNoNamedValue)
{
    // No ISDIET here, so the daily columns apply. The last argument turns Menuvo on.
    const Docx::DocxPackage file = Build(TableKind::Every, 0, {}, true);
    // Neither a control nor a bookmark may remain, so nothing in this file can be found by name
    // later; the cell only shows the text.
    EXPECT_TRUE(file.Body().Controls().empty());
    EXPECT_TRUE(file.Body().Bookmarks().empty());
    EXPECT_EQ(CellTextAt(file, 0, 2, 1).trimmed(), values.Value(QStringLiteral("A_N_111")));
}

TEST_F(AnalysisTable, ACaretInATableIsRefusedAndNothingChanges)
{
    Docx::DocxPackage package = TwoParagraphs({{QStringLiteral("ISDIET"), QStringLiteral("True")}});
    WorkingDocument document{package, values, false};
    const BuiltTable first = InsertAnalysisTable(document, source, {0, 9}, TableKind::RDIs, Column::RDIPercent, progress);
    // Taken after the first table is in, so the comparison below covers the refused insertion
    // alone.
    const QByteArray before = package.PartBytes(package.MainPartName());
    // The paragraph before the returned caret is the first table's last cell, which puts this
    // caret inside a table.
    const BuiltTable second = InsertAnalysisTable(document, source, {first.caret.paragraph - 1, 0}, TableKind::Every, 0,
                                                  progress);
    EXPECT_EQ(second.table, -1);
    EXPECT_EQ(package.PartBytes(package.MainPartName()), before);
    // The list holds exactly one message, so the first insertion showed none and the refusal
    // showed its own once.
    EXPECT_EQ(PublishedFile::ShownMessages(), QStringList{NestedTableMessage});
}

TEST_F(AnalysisTable, TheMenusItemsInsertTheirKindsAndColumns)
{
    const auto &items = AnalysisMenuItems();
    // ASSERT, because the lines below index up to 8 and would read past the end of a shorter list.
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[0].text, QStringLiteral("All Nutrients Table"));
    // Columns of 0 leaves the choice to the kind of file the table is inserted in.
    EXPECT_EQ(items[0].columns, 0);
    EXPECT_EQ(items[4].text, QStringLiteral("RDIs"));
    EXPECT_EQ(items[4].kind, TableKind::RDIs);
    EXPECT_EQ(items[8].columns, Column::AvgDay);
    EXPECT_EQ(InsertColumnMenuItems().size(), 8u);
}

} // namespace
