// The analysis table: a diet record's per-day and reference columns and a
// recipe's per-serve, daily-intake and per 100 g ones, as far as the document
// can fill them; the nutrients the row selection takes, in the collection's
// order; one table with each column widened to its widest text; the 8700 kJ
// footnote under a label recipe table and the person named under a diet
// record's references; and nothing at all when no nutrient qualifies.
#include "AnalysisTableFixture.h"

#include "nutrients/model/NutList.h"
#include "reports/surface/KeptPage.h"
#include "values/NutVal.h"

#include <QStringList>

namespace ReportTest {
namespace {

using namespace AnalysisTable;
using ReportSurface::FlowBlock;

// Keeps the cells in column order, so a caption or a row can be compared whole, with its empty
// cells counted.
QStringList Texts(const std::vector<ReportSurface::FlowCell> &cells)
{
    QStringList texts;
    for (const ReportSurface::FlowCell &cell : cells)
        texts << cell.text;
    return texts;
}

// A paragraph's text may be split over several runs with fonts of their own, so the runs are
// joined before comparing.
QString ParagraphText(const FlowBlock &block)
{
    QString text;
    for (const ReportSurface::FlowRun &run : block.runs)
        text += run.text;
    return text;
}

// Adds a ready set of nutrients to the base fixture. Only two of the four can be rows of an
// ordinary table, so the tests also see what is filtered out.
class AnalysisTablePrint : public AnalysisTableTest {
protected:
    // Iron with an RDI, energy, an allergen and a nutrient not for view.
    void AddFourNutrients()
    {
        Add(33, QStringLiteral("Iron"), QStringLiteral("mg")).ShowInSummaryView = true;
        Add(112, QStringLiteral("Energy"), QStringLiteral("kJ"), 0).IsEnergy = true;
        Add(400, QStringLiteral("Peanut"), QString()).IsAllergen = true;
        Add(50, QStringLiteral("Hidden"), QStringLiteral("g")).IsEnabledForView = false;
        SetAmount(33, 12.345);
        SetAmount(112, 8000);
    }
};

TEST_F(AnalysisTablePrint, TheColumnsAreThoseAskedThatTheDocumentCanFill)
{
    AddFourNutrients();
    Loaded();
    // The format and the header run in parallel, split at '|'. A format part gives the alignment
    // sign and a width in twips, and the header starts with an empty caption for the nutrient's
    // name. The same bits mean different columns by style: 0x407 gives Avg/Day for a diet record,
    // but the serving, daily-intake and per 100 g columns for a recipe with serves. Without serves
    // a plain recipe table loses the first two, while a label keeps them.
    const struct Case {
        const char *what;
        int32_t style;
        const char *serves; // nullptr: not typed (unknown)
        bool rdi;           // the person has an RDI
        bool minGoals, maxGoals;
        int32_t rows, columns;
        bool label;
        const char *format;
        const char *header;
    } cases[] = {
        {"a diet record's summary", DietRecord, nullptr, false, false, false, 0x10, 0x2207, false,
         "<~1800|>1000|>1200|>1000|<1500", "|Avg/Day|EAR|EAR(%)|Alerts"},
        {"per day rather than per serve", DietRecord, "3", true, true, true, 0x10, 0x407, false, "<~1800|>1000",
         "|Avg/Day"},
        {"a diet record without per day", DietRecord, nullptr, false, false, false, 0x100, 0x4, false, "<~1800|>~1200",
         "|Presence"},
        {"every reference in the order of the captions", DietRecord, nullptr, true, true, true, 0x10, 0xFBE1, false,
         "<~1800|>1000|>1200|>1000|>1200|>1000|>1200|>1000|>1200|>1000|>1200|>1000|>1200|>1000|>1200|>1000|>1200|>1000|"
         "<800|>800|<1500",
         "|Avg/Day|EAR|EAR(%)|RDI|RDI(%)|AI|AI(%)|UL|UL(%)|SDT-Min|(%)|SDT-Max|(%)|Min.Goal|Min.Goal(%)|Max.Goal|"
         "Max.Goal(%)|Goal|Goal(%)|Alerts"},
        {"no RDI anywhere", DietRecord, nullptr, false, true, true, 0x10, 0x21, false, "<~1800|>1000", "|Avg/Day"},
        {"no minimum goals", DietRecord, nullptr, false, false, true, 0x10, 0xC1, false, "<~1800|>1000|>1200|>1000",
         "|Avg/Day|Max.Goal|Max.Goal(%)"},
        {"a range of one goal", DietRecord, nullptr, false, false, true, 0x10, 0x101, true, "<~1800|>1000|<800|>800",
         "|Avg/Day|Goal|Goal(%)"},
        {"no goals, no range", DietRecord, nullptr, false, false, false, 0x10, 0x101, true, "<~1800|>1000", "|Avg/Day"},
        {"a recipe with its serves", Recipe, "3", true, true, true, 0x10, 0x407, false, "<~1800|>~1200|>~1500|>~1200",
         "|Quantity per Serving|% Daily Intake (per Serving)|Quantity per 100g"},
        {"a recipe of unknown serves", Recipe, nullptr, false, false, false, 0x10, 0x407, false, "<~1800|>~1200",
         "|Quantity per 100g"},
        {"the label keeps them all the same", Recipe, nullptr, false, false, false, 0x80, 0x407, true,
         "<~1800|<~1200|<~1500|<~1200",
         "|Average Quantity per Serving|% Daily Intake (per Serving)|Average Quantity per 100g"},
        {"per 100 mL", Recipe, nullptr, false, false, false, 0x80, 0x802, true, "<~1800|<~1200|<~1300",
         "|Average Quantity per Serving|Average Quantity per 100mL"},
        {"a recipe's allergens", Recipe, "2", false, false, false, 0x100, 0x4, false, "<~1800|>~1200", "|Presence"},
        {"no reference columns for a recipe", Recipe, "2", true, true, true, 0x10, 0xF3E0, false, "<~1800", ""},
    };
    for (const Case &c : cases) {
        // The editor is shared by the cases, so style, serves, references and goals are all set or
        // cleared anew. A value left from the case before could bring in a column that this one
        // expects to be missing.
        editor_.style = c.style;
        SetServes(c.serves ? QString::fromUtf8(c.serves) : QString());
        editor_.person.kinds.clear();
        // An EAR is there in all cases, so the EAR columns depend on the bits asked for, while the
        // RDI columns also depend on the case's flag.
        SetReference("EAR", 33, 6);
        if (c.rdi)
            SetReference("RDI", 33, 18);
        editor_.goals.minimums.clear();
        editor_.goals.maximums.clear();
        // The minimum is set on iron and the maximum on energy, so a goal column must appear even
        // when only one nutrient of the table has such a goal.
        if (c.minGoals)
            editor_.goals.minimums[33] = 8;
        if (c.maxGoals)
            editor_.goals.maximums[112] = 9000;
        const Columns columns = AnalysisColumns(core_, c.rows, c.columns, c.label);
        EXPECT_EQ(columns.format, QString::fromUtf8(c.format)) << c.what;
        EXPECT_EQ(columns.header, QString::fromUtf8(c.header)) << c.what;
    }
}

TEST_F(AnalysisTablePrint, ThePersonHasReferenceValuesOfAKindWhenOneOfTheNutrientsHasOne)
{
    Add(3, QStringLiteral("Protein"), QStringLiteral("g"));
    Add(33, QStringLiteral("Iron"), QStringLiteral("mg"));
    // The id 1001 is far beyond the three nutrients added here, so a search that used positions as
    // ids would miss its value.
    Add(1001, QStringLiteral("Energy from fat"), QStringLiteral("%")).IsEnergyRatio = true;
    Loaded();
    const struct {
        const char *kind;
        ReferenceKind asked;
    } kinds[] = {{"RDI", ReferenceKind::RDI}, {"EAR", ReferenceKind::EAR},       {"AI", ReferenceKind::AI},
                 {"UL", ReferenceKind::UL},   {"SDTMin", ReferenceKind::SDTMin}, {"SDTMax", ReferenceKind::SDTMax}};
    for (const auto &k : kinds) {
        editor_.person.kinds.clear();
        EXPECT_FALSE(HasReferenceValues(core_, k.asked)) << k.kind << ": none yet";
        // Ids beyond the number of nutrients count as well: the values are kept by id.
        SetReference(k.kind, 1001, 20);
        EXPECT_TRUE(HasReferenceValues(core_, k.asked)) << k.kind;
        // Cleared again so that the next answer rests on iron alone and not on the value of
        // nutrient 1001.
        editor_.person.kinds.clear();
        SetReference(k.kind, 33, 8);
        EXPECT_TRUE(HasReferenceValues(core_, k.asked)) << k.kind;
        // One kind's values must not answer for another: with only an RDI set, the other five
        // kinds still report none.
        for (const auto &other : kinds) {
            if (other.asked == k.asked)
                continue;
            EXPECT_FALSE(HasReferenceValues(core_, other.asked)) << other.kind << " after " << k.kind;
        }
    }
    // With no document set the answer must be a plain false, not an error. The editor is put back
    // before the fixture is torn down.
    core_.setDoc(nullptr);
    EXPECT_FALSE(HasReferenceValues(core_, ReferenceKind::RDI)) << "no editor";
    core_.setDoc(&editor_);
}

TEST_F(AnalysisTablePrint, TheRowSelectionTakesItsNutrientsInTheCollectionsOrder)
{
    // The nutrients are set up so that most qualify in one way of their own, which ties a row bit
    // to a name in the cases below. Each returned reference is used up before the next Add, so
    // nothing relies on it staying valid while the collection grows.
    Nutrient &summary = Add(3, QStringLiteral("Protein"), QStringLiteral("g"));
    summary.ShowInSummaryView = true;
    Add(33, QStringLiteral("Iron"), QStringLiteral("mg"));
    Add(34, QStringLiteral("Zinc"), QStringLiteral("mg"));
    Add(35, QStringLiteral("Calcium"), QStringLiteral("mg"));
    Add(45, QStringLiteral("Sodium"), QStringLiteral("mg"));
    Nutrient &ratio = Add(1001, QStringLiteral("Energy from protein"), QStringLiteral("%"));
    ratio.IsEnergyRatio = true;
    Nutrient &allergen = Add(400, QStringLiteral("Peanut"), QString());
    allergen.IsAllergen = true;
    allergen.ShowInSummaryView = true;
    allergen.IsMandatoryNutrient = true;
    Nutrient &mandatory = Add(4, QStringLiteral("Fat"), QStringLiteral("g"));
    mandatory.IsMandatoryNutrient = true;
    Add(27, QStringLiteral("Sugars"), QStringLiteral("g"));
    // Strawberry is marked for the summary view, yet no expected list names it: a characterising
    // component is not a row of these tables. Potassium, which is not enabled for the DB, is
    // likewise missing from the full list.
    Nutrient &characterising = Add(290, QStringLiteral("Strawberry"), QStringLiteral("%"));
    characterising.IsCharacterisingComponent = true;
    characterising.ShowInSummaryView = true;
    Nutrient &notForDB = Add(46, QStringLiteral("Potassium"), QStringLiteral("mg"));
    notForDB.IsEnabledForDB = false;
    // These four lines give iron an RDI, zinc an EAR, calcium a minimum and sodium a maximum. They
    // are selected by 0x1, 0x400, 0x2 and 0x4 in that order.
    SetReference("RDI", 33, 18);
    SetReference("EAR", 34, 6);
    editor_.goals.minimums[35] = 1000;
    editor_.goals.maximums[45] = 2300;
    // Sugars carries no flag at all, so its row in the recipe's 0x80 case comes from this list
    // alone. The initializer_list is spelled out because make_shared can't deduce a type from bare
    // braces, and the cast gives the Variant a pointer to the base class.
    editor_.properties[QStringLiteral("NutLabelDefs")] = Variant(std::static_pointer_cast<CxObject>(
        std::make_shared<NutList>(std::initializer_list<int32_t>{27})));
    Loaded();

    // Bits add up: 0x8 | 0x406 takes the summary nutrient and those with an EAR, a minimum or a
    // maximum, here Protein, Zinc, Calcium and Sodium. The style matters too. Peanut has the
    // summary flag, but 0x8 takes it only for a recipe. 0x80 takes nothing for a diet record, and
    // 0x1 nothing for a recipe although iron has an RDI.
    const struct {
        int32_t style;
        int32_t rows;
        QStringList names;
    } cases[] = {
        {DietRecord, 0x10, {"Protein", "Iron", "Zinc", "Calcium", "Sodium", "Energy from protein", "Fat", "Sugars"}},
        {DietRecord, 0x8, {"Protein"}},
        {DietRecord, 0x20, {"Energy from protein"}},
        {DietRecord, 0x1, {"Iron"}},
        {DietRecord, 0x400, {"Zinc"}},
        {DietRecord, 0x2, {"Calcium"}},
        {DietRecord, 0x4, {"Sodium"}},
        {DietRecord, 0x8 | 0x406, {"Protein", "Zinc", "Calcium", "Sodium"}},
        {DietRecord, 0x100, {"Peanut"}},
        {DietRecord, 0x80, {}},
        {Recipe, 0x8, {"Protein", "Peanut"}},
        {Recipe, 0x80, {"Peanut", "Fat", "Sugars"}},
        {Recipe, 0x1, {}},
        {Recipe, 0x100, {"Peanut"}},
    };
    for (const auto &c : cases) {
        editor_.style = c.style;
        QStringList names;
        // The rows are asked for one by one in collection order, so the names come out in the
        // order of the Add calls, whichever bit selected them.
        for (int16_t i = 0; i < Loaded()->count(); ++i)
            if (IsAnalysisRow(core_, *Loaded()->items(i), c.rows))
                names << Loaded()->items(i)->Name;
        EXPECT_EQ(names, c.names) << c.style << " " << c.rows;
    }
}

TEST_F(AnalysisTablePrint, ADietRecordsTableNamesThePersonUnderItsReferences)
{
    AddFourNutrients();
    SetReference("RDI", 33, 18);
    SetReference("EAR", 33, 6);
    editor_.person.details = QStringLiteral("Female, 30years, 60kg");
    const float width = Print(0x10, 0x2207 | Column::RDI);

    // Three blocks are expected: the table, the line about the person and a closing paragraph of
    // one space.
    ASSERT_EQ(Flow().size(), 3u);
    const FlowBlock &table = Flow()[0];
    ASSERT_EQ(table.kind, FlowBlock::Kind::Table);
    EXPECT_EQ(Texts(table.caption), QStringList({"", "Avg/Day", "EAR", "EAR(%)", "RDI", "RDI(%)", "Alerts"}));
    ASSERT_EQ(table.rows.size(), 2u) << "the allergen and the hidden nutrient are no rows";
    // The percentages are the amount over the reference: 12.345 / 6 is 206% and 12.345 / 18 is
    // 69%. The amount is above the EAR but below the RDI, so the alert names only the RDI.
    EXPECT_EQ(Texts(table.rows[0]), QStringList({"Iron (mg)", "12.35", "6.00", "206%", "18.00", "69%", "<RDI"}));
    // Energy has an amount but no reference values, so its reference, percentage and alert cells
    // stay empty instead of showing zero.
    EXPECT_EQ(Texts(table.rows[1]), QStringList({"Energy (kJ)", "8000", "", "", "", "", ""}));
    const QList<QChar> alignments(table.alignments.begin(), table.alignments.end());
    EXPECT_EQ(alignments, QList<QChar>({u'<', u'>', u'>', u'>', u'>', u'>', u'<'}));
    // The returned width is the sum of the final column widths. It is added up in double and
    // compared as float, the type Print returns.
    double sum = 0;
    for (double w : table.widths)
        sum += w;
    EXPECT_FLOAT_EQ(width, float(sum));

    ASSERT_EQ(Flow()[1].kind, FlowBlock::Kind::Paragraph);
    EXPECT_EQ(ParagraphText(Flow()[1]), QStringLiteral("NRVs based on: Female, 30years, 60kg"));
    EXPECT_EQ(ParagraphText(Flow()[2]), QStringLiteral(" "));
    for (const ReportSurface::DrawnText &text : ReportSurface::DrawnTexts(surface().Pages()))
        if (text.text.startsWith(QStringLiteral("NRVs"))) {
            EXPECT_DOUBLE_EQ(text.font.size, 7.5) << "three quarters of the table's 10 points";
        }
    // The smaller font and the spacing of the person's line must not leak into what the report
    // prints next.
    EXPECT_DOUBLE_EQ(surface().FontSize(), 10);
    EXPECT_DOUBLE_EQ(surface().SpaceBefore(), 0);
    EXPECT_DOUBLE_EQ(surface().SpaceAfter(), 0);
}

TEST_F(AnalysisTablePrint, WithoutAnRDIForAnyNutrientThereIsNoRDIColumnAndNoPersonLine)
{
    AddFourNutrients();
    SetReference("EAR", 33, 6);
    editor_.person.details = QStringLiteral("Female, 30years, 60kg");
    Print(0x10, 0x2207 | Column::RDI);
    // The RDI column was asked for, but no nutrient has a value for it. The EAR column stays, and
    // still the line about the person is missing, leaving the table and the closing paragraph.
    ASSERT_EQ(Flow().size(), 2u);
    EXPECT_EQ(Texts(Flow()[0].caption), QStringList({"", "Avg/Day", "EAR", "EAR(%)", "Alerts"}));
    EXPECT_EQ(ParagraphText(Flow()[1]), QStringLiteral(" "));

    // An RDI but no description of the person: no line either.
    surface().StartDoc();
    SetReference("RDI", 33, 18);
    editor_.person.details.clear();
    Print(0x10, 0x2207 | Column::RDI);
    ASSERT_EQ(Flow().size(), 2u);
    // Seven captions mean that RDI and RDI(%) are back, so the missing line is due to the empty
    // description and not to a missing reference.
    EXPECT_EQ(Texts(Flow()[0].caption).size(), 7);
}

TEST_F(AnalysisTablePrint, NoQualifyingNutrientDrawsNothingAndLeavesTheWidthAndSpacing)
{
    Add(400, QStringLiteral("Peanut"), QString()).IsAllergen = true;
    Add(401, QStringLiteral("Sesame"), QString()).IsAllergen = true;
    // Values other than zero are needed here, because a spacing reset to zero would otherwise look
    // the same as one left alone.
    surface().setSpaceBefore(40);
    surface().setSpaceAfter(60);
    // The last argument is the width so far. With no table to print it comes back unchanged.
    EXPECT_FLOAT_EQ(Print(0x10, 0x2207, false, 100), 100);
    EXPECT_TRUE(Flow().empty());
    EXPECT_TRUE(ReportSurface::DrawnTexts(surface().Pages()).empty());
    // The paragraphs that follow are spaced as they were.
    EXPECT_DOUBLE_EQ(surface().SpaceBefore(), 40);
    EXPECT_DOUBLE_EQ(surface().SpaceAfter(), 60);
}

TEST_F(AnalysisTablePrint, EachColumnIsWidenedToItsWidestTextAndNeverNarrowed)
{
    const QString longName = QStringLiteral("Vitamin B12, cyanocobalamin and hydroxocobalamin together");
    Add(33, longName, QStringLiteral("ug"));
    Add(34, QStringLiteral("Zinc"), QStringLiteral("mg"));
    SetAmount(33, 2.4);
    // A float near this size can only hold multiples of 8, so 123456789.5 becomes 123456792, the
    // number whose text is measured below.
    SetAmount(34, 123456789.5);
    Print(0x10, Column::AvgPerDay | Column::Alerts);
    ASSERT_FALSE(Flow().empty());
    const FlowBlock &table = Flow()[0];
    ASSERT_EQ(table.widths.size(), 3u);
    // The unit belongs to the measured text, and 180 twips, an eighth of an inch, are added to the
    // widest text of the column.
    EXPECT_DOUBLE_EQ(table.widths[0], core_.TextWidthOf(surface(), longName + QStringLiteral(" (ug)")) + 180.0);
    EXPECT_DOUBLE_EQ(table.widths[1], core_.TextWidthOf(surface(), QStringLiteral("123456792.00")) + 180.0)
        << "the amount as a float holds it";
    EXPECT_DOUBLE_EQ(table.widths[2], 1500) << "the alerts keep their format's width";
}

TEST_F(AnalysisTablePrint, OnlyALabelRecipeTableWithTheDailyIntakeHasTheFootnote)
{
    editor_.style = Recipe;
    SetServes(QStringLiteral("4"));
    Nutrient &energy = Add(112, QStringLiteral("Energy"), QStringLiteral("kJ"));
    energy.IsMandatoryNutrient = true;
    energy.AnzfaDI = 8700;
    // 1044 of the 8700 kJ reference is 12%, the figure in the daily-intake cell. The label prints
    // the amount itself as 1040kJ, while 696 stays as it is.
    SetAmount(112, 1044, QStringLiteral("PerServe"));
    SetAmount(112, 696, QStringLiteral("Per100g"));
    const QString footnote = QStringLiteral(
        "Percentage Daily Intakes are based on an average adult diet of 8700 kJ. Your daily intakes may be higher "
        "or lower depending on your energy needs.");

    const float width = Print(0x80, 0x406, true);
    // The blocks are the table, the footnote as a table of its own and the closing paragraph.
    ASSERT_EQ(Flow().size(), 3u);
    EXPECT_EQ(Texts(Flow()[0].caption),
              QStringList({"", "Average Quantity per Serving", "% Daily Intake (per Serving)", "Average Quantity per 100g"}));
    EXPECT_EQ(Texts(Flow()[0].rows.at(0)), QStringList({"ENERGY  ", "1040kJ", "12%", "696kJ"}));
    const FlowBlock &note = Flow()[1];
    // The footnote is a table with one cell, so it wraps within the width of the table above it
    // and not across the whole page.
    ASSERT_EQ(note.kind, FlowBlock::Kind::Table);
    ASSERT_EQ(note.rows.size(), 1u);
    EXPECT_EQ(Texts(note.rows[0]), QStringList({footnote}));
    ASSERT_EQ(note.widths.size(), 1u);
    EXPECT_DOUBLE_EQ(note.widths[0], width) << "one cell exactly as wide as the table";
    for (const ReportSurface::DrawnText &text : ReportSurface::DrawnTexts(surface().Pages()))
        if (text.text.startsWith(QStringLiteral("Percentage"))) {
            EXPECT_DOUBLE_EQ(text.font.size, 8);
        }
    // The footnote's 8 points apply to the footnote only, and the table's size is current again
    // afterwards.
    EXPECT_DOUBLE_EQ(surface().FontSize(), 10);

    // The plain summary with the same column, and a label table without it.
    for (const auto &[label, columns] : {std::pair{false, 0x406}, std::pair{true, 0x6}}) {
        surface().StartDoc();
        Print(0x80, columns, label);
        ASSERT_EQ(Flow().size(), 2u) << label << " " << columns;
        EXPECT_EQ(ParagraphText(Flow()[1]), QStringLiteral(" "));
    }
}

TEST_F(AnalysisTablePrint, ARecipesAllergenTableShowsEachAllergensPresence)
{
    editor_.style = Recipe;
    Add(3, QStringLiteral("Protein"), QStringLiteral("g"));
    Add(400, QStringLiteral("Peanut"), QString()).IsAllergen = true;
    Add(401, QStringLiteral("Sesame"), QString()).IsAllergen = true;
    // Presence is stored as an amount with a special value, and the table turns it into the word
    // Yes or No.
    SetAmount(400, NV::Yes, QStringLiteral("Per100g"));
    SetAmount(401, NV::No, QStringLiteral("Per100g"));
    Print(0x100, 0x4);
    ASSERT_FALSE(Flow().empty());
    EXPECT_EQ(Texts(Flow()[0].caption), QStringList({"", "Presence"}));
    // Protein was added as well, so two rows show that the allergen selection passes over other
    // nutrients.
    ASSERT_EQ(Flow()[0].rows.size(), 2u);
    EXPECT_EQ(Texts(Flow()[0].rows[0]), QStringList({"Peanut", "Yes"}));
    EXPECT_EQ(Texts(Flow()[0].rows[1]), QStringList({"Sesame", "No"}));

    // A diet record keeps the column, but its rows have no such cell.
    surface().StartDoc();
    editor_.style = DietRecord;
    Print(0x100, 0x4);
    ASSERT_FALSE(Flow().empty());
    EXPECT_EQ(Texts(Flow()[0].caption), QStringList({"", "Presence"}));
    // Only the name cell is checked, through at(), which throws on a missing row or cell where
    // operator[] would be undefined behaviour.
    EXPECT_EQ(Flow()[0].rows.at(0).at(0).text, QStringLiteral("Peanut"));
}

} // namespace
} // namespace ReportTest
