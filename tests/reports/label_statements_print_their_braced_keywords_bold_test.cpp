// A label's statements print as paragraphs whose braced keywords are bold and
// whose braces never show; the ingredient statement carries what the options
// append to it, the allergen statements print bold or, of unknown status, red,
// an empty block sends nothing, and the allergen bolding preview needs no
// document.
#include "LabelStatementsFixture.h"

#include "tests/common/PrintQString.h"

using namespace ReportTest;
using namespace LabelTest;

namespace {

// Square brackets in the expected texts mark what was drawn bold. An opening brace turns bold on
// and a closing one returns to the state before the paragraph, not to plain: a stray closing brace
// leaves x bold if bold was on already. In a{b}c{d the last brace is not closed, so d stays bold
// to the end, and the surface must still get its earlier state back.
TEST(StyledParagraph, BracesSwitchBoldAndBoldComesBackToItsStateBefore)
{
    const struct {
        const char *text;
        bool boldBefore;
        const char *printed;
    } cases[] = {
        {"a{b}c{d", false, "a[b]c[d]"},
        {"}x", false, "x"},
        {"}x", true, "[x]"},
        {"{milk} and {egg}", false, "[milk] and [egg]"},
        {"Contains {Milk}", true, "[Contains Milk]"},
        {"no marks", false, "no marks"},
    };
    for (const auto &c : cases) {
        // A new core for each case keeps the bold state and the paragraphs of one text out of the
        // next.
        ReportCore core;
        PrintSurface &surface = core.vsPrinterCtlA();
        surface.StartDoc();
        surface.setFontBold(c.boldBefore);
        surface.setTextColor(QColor(0, 0, 128));
        surface.setCalcParagraph(QStringLiteral("A"));
        LabelStatements::PrintStyledParagraph(surface, QString::fromUtf8(c.text));
        EXPECT_EQ(StyledParagraphs(surface), QStringList{QString::fromUtf8(c.printed)}) << c.text;
        EXPECT_EQ(surface.FontBold(), c.boldBefore) << c.text;
        EXPECT_EQ(surface.TextColor(), QColor(0, 0, 128)) << c.text;
        EXPECT_EQ(surface.SpaceAfter(), 0) << c.text;
    }
}

// The full stop is added only to a sentence that has text, but the blank is added whenever there
// is text before it. So Eat. with nothing to append becomes Eat. and a blank, which is where the
// blank at the end of the printed statements can come from, and two empty texts stay empty.
TEST(StyledParagraph, TheSentenceJoinsWithABlankAndEndsInAFullStop)
{
    EXPECT_EQ(LabelStatements::AppendSentence(QString(), QStringLiteral("Contains milk")),
              QStringLiteral("Contains milk."));
    EXPECT_EQ(LabelStatements::AppendSentence(QStringLiteral("Eat."), QStringLiteral("Keep cool")),
              QStringLiteral("Eat. Keep cool."));
    EXPECT_EQ(LabelStatements::AppendSentence(QStringLiteral("Eat."), QString()), QStringLiteral("Eat. "));
    EXPECT_EQ(LabelStatements::AppendSentence(QString(), QString()), QString());
}

class IngredientParagraph : public LabelStatementsTest {
protected:
    // Bound() is called again here after the tests have called it and set their options. The
    // options must survive that second call, as the different cases of the printed statements
    // show.
    QStringList Printed()
    {
        LabelStatements::PrintIngredientStatement(Bound(), core, surface(), false, true);
        return StyledParagraphs(surface());
    }
};

// Emphasis governs the keywords inside the statement only. With it off the braces round milk are
// removed and nothing is made bold, while the appended allergen sentences are bold as a whole,
// down to the blank after the last full stop.
TEST_F(IngredientParagraph, EmphasisOffPrintsTheKeywordsPlainButTheAppendedStatementsBold)
{
    recipe.AddIngredient(QStringLiteral("{milk} powder"), 70).AddIngredient(QStringLiteral("sugar"), 20);
    recipe.Set(Id::Milk, Presence::Yes).Set(Id::Peanuts, Presence::Maybe);
    Bound();
    // Case 4 leaves a text as it was written, so the expected strings keep the spelling of the
    // recipe's ingredients.
    spec.setIngredientStatementCase(4);
    spec.setAllergenCase(4);
    spec.setIsShowContainsStatement(true);
    spec.setIsShowContaminantsStatement(true);
    spec.setIsAppendContainsToIS(true);

    spec.setIsEmphasizeAllergens(false);
    EXPECT_EQ(Printed(), QStringList{"INGREDIENTS: milk powder, sugar. [Contains Milk. May contain Peanuts. ]"});
}

TEST_F(IngredientParagraph, EmphasisOnKeepsTheStatementsKeywordsBold)
{
    recipe.AddIngredient(QStringLiteral("{milk} powder"), 70).AddIngredient(QStringLiteral("sugar"), 20);
    Bound();
    spec.setIngredientStatementCase(4);
    spec.setIsEmphasizeAllergens(true);
    EXPECT_EQ(Printed(), QStringList{"INGREDIENTS: [milk] powder, sugar. "});
}

// With both allergen statements switched on but nothing to say, the appended part must add neither
// a second blank nor an empty bold run.
TEST_F(IngredientParagraph, BothStatementsAppendedButEmptyLeaveTheStatementAFullStopAndOneBlank)
{
    recipe.AddIngredient(QStringLiteral("sugar"), 20);
    Bound();
    spec.setIngredientStatementCase(1);
    spec.setIsShowContainsStatement(true);
    spec.setIsShowContaminantsStatement(true);
    spec.setIsAppendContainsToIS(true);
    spec.setIsAppendCCToIS(false);
    EXPECT_EQ(Printed(), QStringList{"INGREDIENTS: SUGAR. "});
    // State the printing leaves on the surface for the next block: the cell and row separators set
    // to bar and semicolon, and no spacing on either side.
    EXPECT_EQ(surface().TableSep(), QStringLiteral("|;"));
    EXPECT_EQ(surface().SpaceAfter(), 0);
    EXPECT_EQ(surface().SpaceBefore(), 0);
}

// The heading goes through the same case change as the list. Code 3 turns INGREDIENTS into
// Ingredients, whereas codes 1 and 4 leave it in capitals.
TEST_F(IngredientParagraph, TheHeadingTakesTheStatementsCase)
{
    recipe.AddIngredient(QStringLiteral("sugar"), 20);
    Bound();
    spec.setIngredientStatementCase(3);
    EXPECT_EQ(Printed(), QStringList{"Ingredients: Sugar. "});
}

// Without ingredients there is no statement to append to, so the allergen text is not printed on
// its own in its place.
TEST_F(IngredientParagraph, NoStatementPrintsNothingEvenWithAllergensToAppend)
{
    recipe.Set(Id::Milk, Presence::Yes);
    Bound();
    spec.setIsShowContainsStatement(true);
    spec.setIsAppendContainsToIS(true);
    EXPECT_EQ(Printed(), QStringList{});
}

// Runs the blocks in their order on the label under both settings of the components option. A text
// must appear exactly once: either inside the ingredient statement or as a paragraph of its own,
// with the other printer staying silent.
TEST_F(IngredientParagraph, ComponentsGoWhereTheirOptionSaysAndTheContainsTextWhereItsOwnSays)
{
    recipe.AddIngredient(QStringLiteral("flour"), 90);
    recipe.Set(Id::Protein, 10).Set(Id::Milk, Presence::Yes);
    recipe->setCharacterisingComponentsDefs(std::make_shared<NutList>(std::initializer_list<int32_t>{Id::Protein}));
    Bound();
    spec.setIngredientStatementCase(4);
    spec.setCharacterisingComponentsCase(4);
    spec.setAllergenCase(4);
    spec.setIsShowCharacterisingComponents(true);
    spec.setIsShowContainsStatement(true);
    spec.setIsAppendContainsToIS(true);

    // Not appended: the components get their own paragraph, while the allergen printer adds
    // nothing because its text already stands in the statement.
    spec.setIsAppendCCToIS(false);
    LabelStatements::PrintIngredientStatement(spec, core, surface(), false, true);
    LabelStatements::PrintCharacterisingComponents(spec, core, surface());
    LabelStatements::PrintAllergenStatements(spec, core, surface());
    EXPECT_EQ(StyledParagraphs(surface()),
              (QStringList{"INGREDIENTS: flour. [Contains Milk. ]", "Protein: 10%"}));

    spec.setIsAppendCCToIS(true);
    surface().NewPage();
    // The flow keeps the paragraphs of the first round after NewPage, so the second round is read
    // from this index onwards.
    const size_t before = surface().Flow().size();
    LabelStatements::PrintIngredientStatement(spec, core, surface(), false, true);
    LabelStatements::PrintCharacterisingComponents(spec, core, surface());
    ASSERT_GT(surface().Flow().size(), before);
    QStringList after;
    // Entries without text, such as the page change, are skipped and only the printed paragraphs
    // are compared.
    for (size_t i = before; i < surface().Flow().size(); ++i)
        if (!Styled(surface().Flow()[i]).isEmpty())
            after << Styled(surface().Flow()[i]);
    // The components come before the allergens and only the allergens are bold. There are two
    // blanks between them, against one when the components are left out.
    EXPECT_EQ(after, QStringList{"INGREDIENTS: flour. Protein: 10%.  [Contains Milk. ]"});
}

// Sets both allergen statements to be shown and not appended, so that by default they are printed
// by the allergen printer. Single tests then change the one option they are about.
class AllergenParagraphs : public LabelStatementsTest {
protected:
    void SetUp() override
    {
        LabelStatementsTest::SetUp();
        Bound();
        spec.setAllergenCase(4);
        spec.setIsShowContainsStatement(true);
        spec.setIsShowContaminantsStatement(true);
        spec.setIsAppendContainsToIS(false);
    }
    QStringList Printed()
    {
        LabelStatements::PrintAllergenStatements(spec, core, surface());
        return StyledParagraphs(surface());
    }
    // The colours the texts of the page were drawn in.
    std::vector<QColor> Colours() const
    {
        std::vector<QColor> colours;
        surface().EndDoc();
        for (const ReportSurface::DrawnText &t : ReportSurface::DrawnTexts(surface().Pages()))
            if (t.role == ReportSurface::ItemRole::Body && !t.text.trimmed().isEmpty())
                colours.push_back(t.colour);
        return colours;
    }
    // Hides the fixture's accessor of the same name so that the const Colours() can reach the
    // surface. The cast is well defined because the test object itself is not const.
    PrintSurface &surface() const { return const_cast<ReportCore &>(core).vsPrinterCtlA(); }
};

TEST_F(AllergenParagraphs, ContainsAndMayContainPrintWhollyBoldAndLeaveBoldOff)
{
    recipe.Set(Id::Milk, Presence::Yes).Set(Id::Peanuts, Presence::Maybe);
    // Bold is on beforehand and off afterwards: unlike PrintStyledParagraph, this printer does not
    // bring back the earlier state, so a block that follows and wants bold has to set it.
    surface().setFontBold(true);
    EXPECT_EQ(Printed(), (QStringList{"[Contains Milk.]", "[May contain Peanuts.]"}));
    EXPECT_FALSE(surface().FontBold());
}

TEST_F(AllergenParagraphs, OnlyUnknownStatusGivesOneRedParagraphEndingInAFullStop)
{
    recipe.Set(Id::Egg, Presence::Unknown);
    // The red applies to the paragraph only and the text colour must be black again afterwards, or
    // the blocks that follow would print red as well.
    surface().setTextColor(QColor(0, 0, 0));
    EXPECT_EQ(Printed(), QStringList{"Unknown status: Egg."});
    EXPECT_EQ(surface().TextColor(), QColor(0, 0, 0));
    const std::vector<QColor> colours = Colours();
    ASSERT_FALSE(colours.empty());
    for (const QColor &c : colours)
        EXPECT_EQ(c, QColor(255, 0, 0));
}

TEST_F(AllergenParagraphs, AppendedStatementsStayOutButUnknownStatusStillPrints)
{
    recipe.Set(Id::Milk, Presence::Yes).Set(Id::Egg, Presence::Unknown);
    // Appending moves the contains text into the ingredient statement, but the unknown status is
    // not part of that text, so it is still printed here.
    spec.setIsAppendContainsToIS(true);
    EXPECT_EQ(Printed(), QStringList{"Unknown status: Egg."});
}

// With both statements switched off the unknown status is dropped too, although on its own it
// needs neither a contains nor a may contain text.
TEST_F(AllergenParagraphs, NeitherStatementShownPrintsNothing)
{
    recipe.Set(Id::Milk, Presence::Yes).Set(Id::Egg, Presence::Unknown);
    spec.setIsShowContainsStatement(false);
    spec.setIsShowContaminantsStatement(false);
    EXPECT_EQ(Printed(), QStringList{});
}

class LabelBlocks : public LabelStatementsTest {};

TEST_F(LabelBlocks, AnEmptyInstructionOrFootnoteSendsNothingToTheSurface)
{
    using Printer = void (*)(LabelSpec &, ReportCore &, PrintSurface &);
    // The three printers have the same signature, so one loop can hold them all to the same rule.
    const struct {
        const char *what;
        Printer print;
    } printers[] = {
        {"preparation", &LabelStatements::PrintPreparationInstructions},
        {"storage", &LabelStatements::PrintStorageInstructions},
        {"footnotes", &LabelStatements::PrintLabelFootnotes},
    };
    Bound();
    for (const auto &p : printers) {
        // Odd values that a printer would not set itself: if one touched the spacing or the border
        // before finding its text empty, the checks below would show it.
        surface().setSpaceBefore(33);
        surface().setSpaceAfter(44);
        surface().setTableBorder(7);
        // Measuring an empty paragraph brings the measured height to 0, so any later measuring of
        // a text by the printer would leave another value.
        surface().setCalcParagraph(QString());
        p.print(spec, core, surface());
        EXPECT_EQ(surface().SpaceBefore(), 33) << p.what;
        EXPECT_EQ(surface().SpaceAfter(), 44) << p.what;
        EXPECT_EQ(surface().TableBorder(), 7) << p.what;
        EXPECT_EQ(surface().TextHei(), 0) << p.what << ": nothing measured";
        EXPECT_TRUE(surface().Flow().empty()) << p.what;
    }
}

TEST_F(LabelBlocks, EachTextPrintsInItsCaseAFifthOfALineBelowAndLeavesTheSpacingAtZero)
{
    // The braces have to outlast the change to capitals, as they are read only when the paragraph
    // is drawn: the keyword comes out as bold COOL.
    recipe->setStorageInstructions(QStringLiteral("keep {cool} and dry"));
    recipe->setPreparationInstructions(QStringLiteral("stir well"));
    recipe->setLabelFootnotes(QStringLiteral("made here"));
    Bound();
    spec.setStorageInstructionsCase(1);
    spec.setPreparationInstructionsCase(4);
    spec.setLabelFootnotesCase(4);
    surface().setTableBorder(7);
    LabelStatements::PrintPreparationInstructions(spec, core, surface());
    LabelStatements::PrintStorageInstructions(spec, core, surface());
    LabelStatements::PrintLabelFootnotes(spec, core, surface());
    EXPECT_EQ(StyledParagraphs(surface()), (QStringList{"stir well", "KEEP [COOL] AND DRY", "made here"}));
    // A block that did print resets the spacing and the border to 0, even from the 7 set above,
    // where an empty block leaves them as they were.
    EXPECT_EQ(surface().SpaceBefore(), 0);
    EXPECT_EQ(surface().SpaceAfter(), 0);
    EXPECT_EQ(surface().TableBorder(), 0);
}

TEST_F(LabelBlocks, AdvisoriesPrintWheneverThereAreAny)
{
    recipe.Set(Id::BeePollen, Presence::Yes).Set(Id::RoyalJelly, Presence::No);
    Bound();
    LabelStatements::PrintAdvisories(spec, core, surface());
    // The expected text is taken from the label itself, so the test checks that it is printed, not
    // how it is worded. The check for text that follows keeps two empty results from counting as
    // agreement.
    const QString expected = spec.WarningsAndAdvisoriesStatement();
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(StyledParagraphs(surface()), QStringList{expected});
}

TEST_F(LabelBlocks, CharacterisingComponentsPrintAloneOnlyWhenNotAppended)
{
    Bound();
    spec.setIsShowCharacterisingComponents(true);
    spec.setIsAppendCCToIS(true);
    LabelStatements::PrintCharacterisingComponents(spec, core, surface());
    EXPECT_EQ(StyledParagraphs(surface()), QStringList{});
    EXPECT_EQ(surface().SpaceAfter(), 0);
}

// A host that keeps every visibility change in order and ignores the other calls. The surface
// counts as hidden until the first change is recorded.
class RecordingShow : public ReportCore::Host {
public:
    void ShowSurfaceA(bool visible) override { shown.push_back(visible); }
    bool IsSurfaceAVisible() const override { return !shown.empty() && shown.back(); }
    void Resize() override {}
    void RaisePageChanged() override {}
    void RestartUpdateTimer(int) override {}
    void SetWarnings(const KeyedCollection<QString> *) override {}
    QWidget *OwnerWindow() const override { return nullptr; }
    void Repaint(QWidget *) override {}
    void SetHourglass(QWidget *, bool) override {}
    std::vector<bool> shown;
};

TEST(PreviewParagraph, AControlThatNeverRenderedShowsTheTextWithoutADocument)
{
    ReportCore core;
    RecordingShow host;
    core.SetHost(&host);
    // Neither a document nor a label exists, and the preview must not reach for either.
    ASSERT_EQ(core.Doc(), nullptr);
    ASSERT_EQ(core.mLabelSpec(), nullptr);
    // Prints a text on a page of the given width and height in twips at the given font size. The
    // call opens and closes its own document, so the surface ends with one finished page.
    LabelStatements::PrintText(core, QStringLiteral("Contains {milk} and {soy}"), 6000, 3000, 9);
    PrintSurface &surface = core.vsPrinterCtlA();
    EXPECT_EQ(StyledParagraphs(surface), QStringList{"Contains [milk] and [soy]"});
    EXPECT_FALSE(surface.IsDocOpen());
    EXPECT_EQ(surface.PageCount(), 1);
    EXPECT_EQ(surface.Device(), QStringLiteral("Display"));
    EXPECT_EQ(surface.PageWidth(), 6000);
    EXPECT_EQ(surface.PageHeight(), 3000);
    EXPECT_EQ(surface.MarginLeft(), 50);
    EXPECT_EQ(surface.MarginTop(), 50);
    EXPECT_EQ(surface.FontSize(), 9);
    // Exactly one change, to visible: the preview shows the surface itself and does not hide it
    // first.
    EXPECT_EQ(host.shown, std::vector<bool>{true});
    // The host was declared after the core and so is destroyed before it; the core must let go of
    // the pointer while it is still valid.
    core.SetHost(nullptr);
}

// Also runs without any host, which the preview has to cope with. Each call starts its document
// anew, so the first text is gone and not merely followed by the second.
TEST(PreviewParagraph, ASecondTextReplacesTheFirst)
{
    ReportCore core;
    LabelStatements::PrintText(core, QStringLiteral("first"), 6000, 3000, 8);
    LabelStatements::PrintText(core, QStringLiteral("{second}"), 6000, 3000, 8);
    EXPECT_EQ(StyledParagraphs(core.vsPrinterCtlA()), QStringList{"[second]"});
}

} // namespace
