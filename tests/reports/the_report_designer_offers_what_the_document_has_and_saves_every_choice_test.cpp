// The report designer's rules without its window: the section rows a recipe, a
// food record, a QPK database and the Menuvo variant get; the key a row is
// stored under; a sub-row and its group row; the printers listed; and the
// choices read from and saved to the template's print settings.
#include "ReportCoreFixture.h"

#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/diagnostics/DebugMod.h"
#include "document/DocumentClass.h"
#include "reports/ReportDesignerRules.h"
#include "tests/common/PrintQString.h"

using namespace ReportTest;
using namespace ReportDesignerRules;

class TheReportDesigner : public ReportCoreTest {
protected:
    void SetUp() override
    {
        ReportCoreTest::SetUp();
        // Names and visibility go by the same index: 1 is Ingredients, 2 Method and 7 Notes. The
        // tests turn pane 1 off to take the foods away.
        editor_.tabNames = {QString(), QStringLiteral("Ingredients"), QStringLiteral("Method"), QString(), QString(),
                            QString(),  QString(), QStringLiteral("Notes")};
        editor_.tabVisible = {true, true, true, false, false, false, false, true};
        settings_.SetEditor(&editor_);
    }
    void TearDown() override
    {
        // The program name and the developer mode are global, so they are put back here, even
        // after a failed check, or the next test would run as the variant this one left.
        MainModule::SetProgramName(QStringLiteral("cibolux"));
        DebugMod::DeveloperMode = false;
        ReportCoreTest::TearDown();
    }
    QStringList captionsOf(const std::vector<SectionRow> &rows)
    {
        QStringList out;
        // The state follows the caption: "- RDI-" is the row "- RDI" turned off and "NRVs+" the
        // group row turned on.
        for (const SectionRow &row : rows)
            out << row.caption + (row.on ? QStringLiteral("+") : QStringLiteral("-"));
        return out;
    }

    PrintSettings settings_;
};

namespace {

// Order matters here: the sub-rows, which begin with a hyphen and a blank, stand directly under
// their group row, and "Ratios" is the first row that no longer belongs to the group.
const QStringList kNRVRows = {"NRVs", "- EAR", "- RDI", "- AI", "- UL", "- SDTs", "Ratios", "Goals"};
const QStringList kLabelRows = {"Nutrient Information Panel", "Ingredient Statement", "Ingredient List (Percentages)",
                                "Allergens"};

} // namespace

TEST_F(TheReportDesigner, OffersTheSectionRowsOfItsDocumentVariantAndDatabase)
{
    const struct {
        const char *what;
        const char *program;
        int32_t style;
        int32_t edition;
        bool foodsPane;
        QStringList rows;
    } cases[] = {
        {"a recipe", "cibolux", 1, 4, true,
         QStringList{"Description", "Ingredients", "Method", "Notes", "Analysis Summary"} + kLabelRows +
             QStringList{"Contributions by Food"}},
        {"a recipe without its ingredients pane", "cibolux", 1, 4, false,
         {"Description", "Method", "Notes", "Analysis Summary"}},
        {"a food record", "cibolux", 2, 4, true,
         QStringList{"Description", "Ingredients", "Method", "Notes", "Analysis Summary"} + kNRVRows +
             QStringList{"Food List (Percentages)", "Contributions by Day/Meal", "Contributions by Food"}},
        {"a food record of a QPK database", "cibolux", 2, 2, true,
         {"Description", "Ingredients", "Method", "Notes", "Analysis Summary", "Food List (Percentages)",
          "Contributions by Day/Meal", "Contributions by Food"}},
        {"a Menuvo food record", "menuvo", 2, 4, true,
         QStringList{"Description", "Ingredients", "Method", "Notes", "Analysis Summary"} + kNRVRows +
             QStringList{"Contributions by Day/Meal", "Contributions by Food"}},
        {"a Menuvo recipe", "menuvo", 1, 4, true,
         {"Description", "Ingredients", "Method", "Notes", "Analysis Summary", "Contributions by Food"}},
    };
    for (const auto &c : cases) {
        // All four inputs are set in every case, since the editor, the session and the program
        // name keep what the last case gave them.
        MainModule::SetProgramName(QLatin1String(c.program));
        editor_.style = c.style;
        editor_.tabVisible[1] = c.foodsPane;
        session_.setDatabaseApplicationEdition(c.edition);
        // The lists are compared whole, so the order of the rows is part of the rule and not just
        // which rows there are.
        EXPECT_EQ(SectionRowCaptions(editor_), c.rows) << c.what;
    }
}

TEST_F(TheReportDesigner, ShowsOnlyTheControlsTheDocumentAndVariantUse)
{
    const struct {
        const char *program;
        int32_t style;
        int16_t docType;
        bool compact, copies, nutrients, include, nrv, graphs;
    } cases[] = {
        {"cibolux", 1, 1, true, true, true, false, false, false},
        {"cibolux", 2, 2, true, true, true, true, true, true},
        {"menuvo", 2, 2, false, false, false, true, true, false},
    };
    for (const auto &c : cases) {
        MainModule::SetProgramName(QLatin1String(c.program));
        editor_.style = c.style;
        // The type is set on the document as well as the style on the editor, so that the two
        // agree on what kind of record it is.
        editor_.document->setDataProperty(QStringLiteral("DocType"), Variant(int32_t(c.docType)));
        const VisibleControls shown = ControlsShown(editor_);
        EXPECT_EQ(shown.compactLayout, c.compact) << c.program << c.style;
        EXPECT_EQ(shown.copiesFrame, c.copies) << c.program << c.style;
        EXPECT_EQ(shown.nutrientsFrame, c.nutrients) << c.program << c.style;
        EXPECT_EQ(shown.includeRDIsGoals, c.include) << c.program << c.style;
        EXPECT_EQ(shown.nrvFrame, c.nrv) << c.program << c.style;
        EXPECT_EQ(shown.designGraphs, c.graphs) << c.program << c.style;
    }
}

TEST_F(TheReportDesigner, ARowIsStoredUnderItsCaptionWithoutHyphensAndOuterBlanks)
{
    const struct {
        const char *caption;
        const char *key;
        bool sub;
    } cases[] = {
        {"- EAR", "EAR", true},
        {"Analysis Summary", "Analysis Summary", false},
        {"  My - own - notes ", "My  own  notes", false},
        {"-RDI", "RDI", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SectionKey(QLatin1String(c.caption)), QLatin1String(c.key)) << c.caption;
        EXPECT_EQ(IsSubSectionRow(QLatin1String(c.caption)), c.sub) << c.caption;
    }
}

TEST_F(TheReportDesigner, ASubRowTurnsItsGroupOffAndAGroupRowGivesItsStateToItsSubRows)
{
    std::vector<SectionRow> rows;
    // The tests below count on these places: 0 is Analysis Summary, 1 the group row NRVs, 2 to 6
    // its sub-rows and 7 the first row after the group.
    for (const QString &caption : QStringList{"Analysis Summary"} + kNRVRows)
        rows.push_back({caption, true});

    // The row is changed first and the rule applied afterwards to its index, as when a person has
    // clicked it. A sub-row turned off takes its group row with it but leaves its neighbours as
    // they were.
    rows[3].on = false; // "- RDI"
    EXPECT_TRUE(ApplySectionGroupRule(rows, 3)) << "a row turned off turns Print All Sections off";
    EXPECT_EQ(captionsOf(rows), (QStringList{"Analysis Summary+", "NRVs-", "- EAR+", "- RDI-", "- AI+", "- UL+",
                                             "- SDTs+", "Ratios+", "Goals+"}));

    // Turning the group on overrides the sub-rows' own states, so "- RDI", off until now, comes on
    // too. Nothing was turned off, so the result is false.
    rows[1].on = true; // "NRVs"
    EXPECT_FALSE(ApplySectionGroupRule(rows, 1));
    EXPECT_EQ(captionsOf(rows), (QStringList{"Analysis Summary+", "NRVs+", "- EAR+", "- RDI+", "- AI+", "- UL+",
                                             "- SDTs+", "Ratios+", "Goals+"}));

    rows[1].on = false;
    EXPECT_TRUE(ApplySectionGroupRule(rows, 1));
    EXPECT_EQ(captionsOf(rows), (QStringList{"Analysis Summary+", "NRVs-", "- EAR-", "- RDI-", "- AI-", "- UL-",
                                             "- SDTs-", "Ratios+", "Goals+"}))
        << "up to the first row that is not a sub-row";

    // The group row doesn't come back when a sub-row does, so a group can be off while some of its
    // sub-rows are on.
    rows[2].on = true; // "- EAR" on: its group stays off, the others keep theirs
    EXPECT_FALSE(ApplySectionGroupRule(rows, 2));
    EXPECT_EQ(captionsOf(rows)[1], QStringLiteral("NRVs-"));
    EXPECT_EQ(captionsOf(rows)[3], QStringLiteral("- RDI-"));

    // Sets every row alike, whatever its group.
    SetAllRows(rows, false);
    for (const SectionRow &row : rows)
        EXPECT_FALSE(row.on) << row.caption.toStdString();
}

// What the Print dialog's OK asks before it prints: a section the report prints,
// a group row with sub-rows only through them.
TEST_F(TheReportDesigner, ASectionIsChosenWhenARowTheReportPrintsIsOn)
{
    const QStringList captions = QStringList{"Description", "Analysis Summary"} + kNRVRows;
    const struct {
        const char *name;
        QStringList on;
        bool chosen;
    } cases[] = {
        {"none", {}, false},
        {"a row", {"Analysis Summary"}, true},
        {"the last row", {"Goals"}, true},
        {"a sub-row", {"- UL"}, true},
        {"a group row alone, its sub-rows off", {"NRVs"}, false},
        {"a group row and a sub-row", {"NRVs", "- EAR"}, true},
    };
    for (const auto &c : cases) {
        std::vector<SectionRow> rows;
        for (const QString &caption : captions)
            rows.push_back({caption, c.on.contains(caption)});
        EXPECT_EQ(IsAnySectionChosen(rows), c.chosen) << c.name;
    }
    EXPECT_FALSE(IsAnySectionChosen({})) << "a document of no rows";
}

TEST_F(TheReportDesigner, ListsTheReadablePrintersAndChoosesOnlyTheStoredOneByItsExactName)
{
    // The unreadable printer comes before the Label Writer on purpose: it takes a place in the
    // catalogue but none in the list.
    catalogue_->AddUnreadable(482);
    catalogue_->Add(QStringLiteral("Label Writer"));
    const struct {
        const char *stored;
        int selected;
    } cases[] = {{"Label Writer", 2}, {"label writer", -1}, {"Gone Printer", -1}, {"", -1}, {"PDF", 1}};
    for (const auto &c : cases) {
        const PrinterList list = ListPrinters(*catalogue_, QLatin1String(c.stored));
        EXPECT_EQ(list.names, (QStringList{"Office Laser", "PDF", "Label Writer"})) << c.stored;
        EXPECT_EQ(list.selected, c.selected) << c.stored;
    }
    EXPECT_TRUE(GlobalX::RecordedMessages().empty()) << "said only to a developer";

    // The same unreadable printer is now reported with its error number, once for each listing;
    // TearDown turns the mode off again.
    DebugMod::DeveloperMode = true;
    SessionTest::Boxes boxes;
    ListPrinters(*catalogue_, QString());
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to determine name for a device: 482")), 1) << boxes.All().toStdString();

    FakePrinterCatalogue none(QStringList{});
    EXPECT_TRUE(ListPrinters(none, QStringLiteral("Office Laser")).names.isEmpty());
}

TEST_F(TheReportDesigner, ReadsTheStoredChoicesWithTheirDefaults)
{
    const QStringList captions{"Description", "- RDI"};
    // Nothing is stored yet, so what comes back are the defaults: every row on, and the printer
    // passed in as the last argument.
    Choices read = ReadChoices(settings_, captions, QStringLiteral("Office Laser"));
    EXPECT_EQ(read.deviceName, QStringLiteral("Office Laser")) << "nothing stored: the system's default";
    EXPECT_EQ(captionsOf(read.rows), (QStringList{"Description+", "- RDI+"}));
    EXPECT_TRUE(read.allNutrients);
    EXPECT_TRUE(read.includeRDIsGoals);
    EXPECT_FALSE(read.collate) << "the designer's own default";
    EXPECT_FALSE(read.compactLayoutForFoods);
    EXPECT_TRUE(read.forceLandscape);
    EXPECT_TRUE(read.nrvGraphs);
    EXPECT_TRUE(read.nrvTables);

    // The row "- RDI" is stored as RDI, by the key rule tested above, in the Sections part below
    // the template's own section.
    store(QStringLiteral("RDI"), QStringLiteral("False"), QStringLiteral("Printing\\12345\\Sections"));
    store(QStringLiteral("NRVGraphs"), QStringLiteral("False"));
    store(QStringLiteral("NRVTables"), QStringLiteral("False"));
    store(QStringLiteral("Copies"), QStringLiteral("5"));
    read = ReadChoices(settings_, captions, QStringLiteral("Office Laser"));
    EXPECT_EQ(captionsOf(read.rows), (QStringList{"Description+", "- RDI-"}));
    EXPECT_FALSE(read.nrvGraphs);
    // Both settings are stored as False, yet the tables read as on: with the graphs off, the
    // stored choice for the tables gives way, so the two are not both off after reading.
    EXPECT_TRUE(read.nrvTables) << "graphs off: tables come on";
    EXPECT_EQ(read.copies, QStringLiteral("1")) << "stored copies are not shown again";

    const struct {
        const char *stored;
        bool all;
    } nutrients[] = {{"1", true}, {"0", false}, {"2", false}, {"-1", false}, {"x", true}};
    for (const auto &n : nutrients) {
        store(QStringLiteral("Nutrients"), QLatin1String(n.stored));
        EXPECT_EQ(ReadChoices(settings_, captions, QString()).allNutrients, n.all) << n.stored;
    }
}

TEST_F(TheReportDesigner, SavesEveryChoiceAsTextAndTheCopiesAsOneForNone)
{
    Choices choices;
    choices.deviceName = QStringLiteral("PDF");
    choices.rows = {{QStringLiteral("Description"), true}, {QStringLiteral("- RDI"), false},
                    {QStringLiteral("NRVs"), false}};
    choices.collate = true;
    choices.allNutrients = false;
    choices.includeRDIsGoals = false;
    choices.compactLayoutForFoods = true;
    choices.forceLandscape = false;
    choices.nrvGraphs = false;
    choices.nrvTables = true;
    const struct {
        const char *typed;
        const char *saved;
    } copies[] = {{"", "1"}, {"0", "1"}, {" 0 ", "1"}, {"00", "00"}, {"3", "3"}, {"two", "two"}};
    for (const auto &c : copies) {
        choices.copies = QLatin1String(c.typed);
        SaveChoices(settings_, choices);
        EXPECT_EQ(stored(QStringLiteral("Printing\\12345"), QStringLiteral("Copies")), QLatin1String(c.saved)) << c.typed;
    }
    const QString section = QStringLiteral("Printing\\12345");
    const QString sections = QStringLiteral("Printing\\12345\\Sections");
    // The printer is kept for each user in the section "Printing" itself, not below the template's
    // number as the other choices are.
    EXPECT_EQ(storedPerUser(QStringLiteral("Printing"), QStringLiteral("DeviceName")), QStringLiteral("PDF"));
    EXPECT_EQ(stored(sections, QStringLiteral("Description")), QStringLiteral("True"));
    EXPECT_EQ(stored(sections, QStringLiteral("RDI")), QStringLiteral("False"));
    EXPECT_EQ(stored(sections, QStringLiteral("NRVs")), QStringLiteral("False"));
    const struct {
        const char *key;
        // Everything is stored as text, the switches as True or False but the nutrients as 1 or 0,
        // which is what ReadChoices expects. "Analyses" is written as True although nothing above
        // sets it.
        const char *value;
    } keys[] = {{"Analyses", "True"},          {"Collate", "True"},          {"Nutrients", "0"},
                {"IncludeRDIsGoals", "False"}, {"CompactLayoutForFoods", "True"}, {"ForceLandscape", "False"},
                {"NRVGraphs", "False"},        {"NRVTables", "True"}};
    for (const auto &k : keys)
        EXPECT_EQ(stored(section, QLatin1String(k.key)), QLatin1String(k.value)) << k.key;

    // Under a prefix the values go there and the printer to its own section.
    settings_.setRegKey(QStringLiteral("LABEL"));
    // The printer and the nutrients now differ from the first save, so the checks below can tell
    // the two sections apart: LABEL holds the new values, and Printing must still hold PDF and 0.
    choices.deviceName = QStringLiteral("Office Laser");
    choices.allNutrients = true;
    SaveChoices(settings_, choices);
    EXPECT_EQ(stored(QStringLiteral("LABEL\\12345"), QStringLiteral("Nutrients")), QStringLiteral("1"));
    EXPECT_EQ(stored(section, QStringLiteral("Nutrients")), QStringLiteral("0"));
    EXPECT_EQ(storedPerUser(QStringLiteral("LABEL"), QStringLiteral("DeviceName")), QStringLiteral("Office Laser"));
    EXPECT_EQ(storedPerUser(QStringLiteral("Printing"), QStringLiteral("DeviceName")), QStringLiteral("PDF"));
}

TEST_F(TheReportDesigner, TakesOnlyDigitsAndBackspaceIntoTheCopies)
{
    // The backspace has to pass with the digits, or a wrong digit could not be taken back. It has
    // no visible form, so a failure shows the character's code.
    for (const QChar c : QStringLiteral("0123456789\b"))
        EXPECT_TRUE(IsCopiesKey(c)) << int(c.unicode());
    // Signs, the decimal point and the blank are refused as letters are, so only whole numbers
    // without a sign can be typed.
    for (const QChar c : QStringLiteral("a -.+x"))
        EXPECT_FALSE(IsCopiesKey(c)) << int(c.unicode());
}
