// In a recall interview, Enter on a food or a description entry of the food
// list first asks the detail questions the data source stores with the food
// (brand, anything else, how made, ingredients, added fat), or those of the
// description, and files the answers in the row's note; a quantity of a food
// made from the ingredients below it asks how much of the recipe was eaten.
// A cancelled question, like a "New ..." dialog left without a food, leaves
// the edit open.
#include "EditingFixture.h"

#include "tests/common/CommonTestSupport.h"

#include "datasources/BrandDS.h"
#include "datasources/Server.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FoodGridEditingTest {
namespace {

// The data source of foods with stored questions; each food's id is its place
// in the food list below.
constexpr int32_t kProbeSource = 1002;
// The questions are bits that add up in one number. By the table below, 512 asks the brand, 4096
// how it was made, 2 the ingredients, 1 the added fat and 0x8000 anything else, so Jam holds 512 +
// 4096 + 2 = 4610.
struct ProbeSourceFood {
    const char *name;
    int32_t questions;
};
// The order matters: a food's place, counted from 1, is its id in the data source, the second half
// of its key in the list and its index there. Moving an entry changes all three together, because
// each is counted from this table.
const ProbeSourceFood kProbeFoods[] = {
    {"Toast", 512},                   // 1002:1 brand
    {"Flour", 4096 | 2 | 1},          // 1002:2 how made, ingredients, added fat
    {"Bread", 0x8000},                // 1002:3 anything else
    {"Tea", 0},                       // 1002:4 none
    {"Jam", 512 | 4096 | 2},          // 1002:5 brand, how made, ingredients
};

// The food list: the foods above, then description entries of a known kind
// and a word choice.
constexpr int32_t kDescriptionKind = 2;
// The part after the comma decides what is asked: "commercial", "dk", "other" and "homemade" each
// have a rule, "plain" has none. The name used in the prompt comes from the row's own text, not
// from here.
const char *const kDescriptions[] = {"Biscuit, commercial", "Cake,dk", "Cake,other", "Jam,homemade", "Cake,plain"};

// Gives the same entries whatever was typed. Index 0 is the heading, 1 to 5 the foods, 6 to 10 the
// descriptions and 11 the word choice "sweet"; EntryOf counts in this same order.
class ProbeFoodList : public GridFoodList {
protected:
    void Search() override
    {
        // The assignment replaces the earlier entries, so a repeated search does not make the list
        // grow and the indexes stay valid.
        mEntries = {{QStringLiteral("heading"), QString()}};
        int32_t id = 0;
        for (const ProbeSourceFood &food : kProbeFoods)
            mEntries.push_back({QString::fromLatin1(food.name), QStringLiteral("%1:%2").arg(kProbeSource).arg(++id)});
        // A description has a kind but no food key. That is how it differs from the foods above,
        // which have a key, and from "sweet" below, which has neither.
        for (const char *text : kDescriptions)
            mEntries.push_back({QString::fromLatin1(text), QString(), false, kDescriptionKind});
        mEntries.push_back({QStringLiteral("sweet"), QString()});
        // Points at the heading, so nothing is chosen until a test sets an index of its own.
        mListIndex = 0;
    }
};

// Finds an entry's index by counting through both tables: "Tea" is 4, and "Cake,dk" is 5 foods + 2
// = 7. A text in neither table gives 11, the place of "sweet", so new entries belong in one of the
// tables or this count must change with Search.
int32_t EntryOf(const char *text)
{
    int32_t index = 0;
    for (const ProbeSourceFood &food : kProbeFoods) {
        ++index;
        if (qstrcmp(food.name, text) == 0)
            return index;
    }
    for (const char *description : kDescriptions) {
        ++index;
        if (qstrcmp(description, text) == 0)
            return index;
    }
    return index + 1;
}

// The brand dialog answers with the text it is given, or is cancelled.
class ScriptedBrandFinder : public GridBrandFinder {
public:
    // No value means the dialog is cancelled. An empty string is a real answer, the one that ends
    // up in the note as "DK".
    std::optional<QString> answer;
    int shown = 0;
    void ShowFindDlg(const QString &startText, bool required) override
    {
        // The base class is called first because the tests read the starting text and the required
        // flag back from it; this override records neither.
        GridBrandFinder::ShowFindDlg(startText, required);
        ++shown;
        // Flag and name are both set at each showing, so nothing from an earlier answer is left
        // when the dialog is cancelled.
        mCancelled = !answer;
        mBrandName = answer.value_or(QString());
    }
};

// The verbatim dialog types its answer after the asked entry's ":", or gives
// back a text of its own, or is cancelled; it remembers the entry asked.
class ScriptedVerbatimDialog : public GridVerbatimDialog {
public:
    // As with the brand, no value cancels and an empty string is an answer.
    std::optional<QString> typed;
    QString replaceWith;
    int shown = 0;
    QString askedTag;
    void ShowModal() override
    {
        ++shown;
        // The asked entry's line, up to its ":".
        const qsizetype caret = std::min<qsizetype>(mPosition, mText.size());
        // With no line break before the caret, lastIndexOf gives -1 and the line starts at 0. In
        // "BRAND:Homebrand\r\nANYTHING_ELSE:" the caret stands on the last ":", at 30; the break
        // is found at 16, the line starts at 17, and the part before its ":" is "ANYTHING_ELSE".
        const qsizetype lineStart = mText.lastIndexOf(QLatin1Char('\n'), caret - 1) + 1;
        askedTag = mText.mid(lineStart).section(QLatin1Char(':'), 0, 0);
        mCancelled = !typed;
        // A replacement text wins over the typed one, but whether the dialog counts as cancelled
        // still depends on typed alone. Cases that replace the text therefore also give an empty
        // typed answer.
        if (!replaceWith.isEmpty()) {
            mText = replaceWith;
        } else if (typed) {
            // The answer takes the place of what stood between the ":" and the end of that line;
            // later lines are kept. With "HOW_MADE:" and the position at 8, left(9) keeps the ":"
            // and the result is "HOW_MADE:milled".
            const qsizetype end = mText.indexOf(QLatin1Char('\r'), mPosition);
            mText = mText.left(mPosition + 1) + *typed + (end < 0 ? QString() : mText.mid(end));
        }
    }
};

// Writes the brands that count as known, numbered from 1 in the order given. It returns void
// because ASSERT_TRUE can only be used in such a function; a failed save is recorded as a fatal
// failure of the running test.
void WriteBrandsFile(const QStringList &names)
{
    const QString path = Server::BrandsFilePath();
    // The folder may not exist yet, and the file is saved into it at the end.
    QDir().mkpath(QFileInfo(path).absolutePath());
    BrandDS brands;
    brands.Init(path, true, false);
    brands.Alloc(int32_t(names.size()));
    for (qsizetype k = 0; k < names.size(); ++k)
        brands.Add(int32_t(k + 1), names.at(k), QString(), QString(), int32_t(1001 + k));
    ASSERT_TRUE(brands.SaveAs(path));
}

// An interview grid whose database folder holds the probe foods, with a brands file and scripted
// dialogs in place of real ones. The dialogs are shared with the editor, so a test can change
// their answers after they have been handed over.
class ProbeGrid : public InterviewGrid {
protected:
    // The data source file must be in the database folder before the base class opens the session.
    // Its foods are numbered by the same count as in the food list, so key "1002:3" in the list is
    // Bread here too.
    void OpenSession() override
    {
        DataSourceTest::Builder source(kProbeSource, QStringLiteral("Probe foods"));
        int32_t id = 0;
        for (const ProbeSourceFood &food : kProbeFoods)
            source.Add(QString::fromLatin1(food.name), ++id).Value(0, 100).questions = food.questions;
        ASSERT_TRUE(DataSourceTest::WriteFile(database.Folder().Path(QStringLiteral("Probe.CXS")), source.Bytes()));
        InterviewGrid::OpenSession();
    }
    void SetUp() override
    {
        InterviewGrid::SetUp();
        // A failed ASSERT in OpenSession leaves only that function, so the failure is looked for
        // here before the view is used.
        if (HasFatalFailure())
            return;
        WriteBrandsFile({QStringLiteral("Acme"), QStringLiteral("Tip Top")});
        view->BuildProbeTables();
        view->SetRowCount(20);
        edit().SetFoodList(std::make_shared<ProbeFoodList>());
        brands = std::make_shared<ScriptedBrandFinder>();
        edit().SetBrandFinder(brands);
        verbatim = std::make_shared<ScriptedVerbatimDialog>();
        edit().SetVerbatimDialog(verbatim);
    }
    void TearDown() override
    {
        // The brands file lies at a path given by Server, so this fixture removes what it wrote
        // and later tests do not find Acme and Tip Top as known brands.
        QFile::remove(Server::BrandsFilePath());
        InterviewGrid::TearDown();
    }
    // Enter on the list's entry in the Food cell of the row; the out flag.
    bool Accept(int32_t row, const char *entry)
    {
        Place(row, Column::Food);
        edit().BeginCellEdit(QStringLiteral("x"), false);
        // EXPECT rather than ASSERT, since this function returns a value and ASSERT needs a void
        // one.
        EXPECT_TRUE(edit().IsEditing());
        edit().FoodList().setVisible(true);
        edit().FoodList().setFilter(QStringLiteral("x"));
        // Set last, because Search puts the index back to 0 whenever it runs.
        edit().FoodList().setListIndex(EntryOf(entry));
        bool acceptedNothing = false;
        // The flag comes back true when the edit goes on without a food: after a cancelled
        // question, or after a word choice that only narrows the search.
        edit().ProbeFood(acceptedNothing);
        return acceptedNothing;
    }
    std::shared_ptr<ScriptedBrandFinder> brands;
    std::shared_ptr<ScriptedVerbatimDialog> verbatim;
};

// One row of the table: the fields down to replaceWith set the scene and script the dialogs, the
// rest say what must come of it. In every optional field an empty string differs from no value: an
// empty brandStart means the dialog was shown with nothing in it.
struct ProbeCase {
    const char *name;
    // A leading "- " makes the row an ingredient of the cake and "+ " an addition to it. The
    // prompts leave the mark out, so "- flour" is asked about as "the flour". The mark also
    // matters to the rules: "Jam,homemade" asks for ingredients on "- jam" but asks nothing on
    // "jam".
    const char *quickText; // of the edit row, row 2 under the food "cake"
    const char *entry;
    const char *note;
    std::optional<QString> brandAnswer; // none: the brand dialog is cancelled
    std::optional<QString> typed;       // none: the verbatim dialog is cancelled
    const char *replaceWith;            // the verbatim dialog's whole text, when given
    // What happens: the brand dialog's starting text (none: not shown), the
    // verbatim prompt (none: not shown), its tag, and the row's note after.
    std::optional<QString> brandStart;
    std::optional<QString> prompt;
    const char *tag;
    const char *noteAfter;
    // Also the value Accept must return. It has a default so that only the cancelled cases need to
    // spell it out.
    bool cancelled = false;
};

// GoogleTest finds this function through the type's namespace and prints a failing case by its
// name instead of by its bytes.
void PrintTo(const ProbeCase &c, std::ostream *os)
{
    *os << c.name;
}

// Used in two senses: among the expected fields a dialog that must not appear, among the scripted
// answers a dialog that is cancelled.
const std::optional<QString> kNotShown;
// Returns a QString, so even "" fills an optional with an empty text and stays apart from
// kNotShown.
QString ProbeText(const char *text)
{
    return QString::fromUtf8(text);
}

// A known brand saves the second question only when the note holds nothing else: "acme" matches
// Acme whatever its case and ends the matter, but with "served cold" in the note the question is
// still asked. Answers are filed in the order asked, the brand in front. Notes that gain an answer
// behind a brand end in ";", as "BRAND:Acme; HOW_MADE_INGREDIENTS:boiled;" does, while
// "HOW_MADE:milled" does not. A cancelled second question keeps the brand already filed; a
// cancelled brand leaves the note untouched.
const ProbeCase kProbeCases[] = {
    // Brand
    {"AnEmptyBrandIsStoredAsDKAndAsksAnythingElse", "toast", "Toast", "", ProbeText(""), ProbeText("buttered"), "", ProbeText(""),
     ProbeText("Is there anything else you can tell me about the toast?"), "ANYTHING_ELSE",
     "BRAND:DK; ANYTHING_ELSE:buttered;"},
    {"ABrandInTheBrandsFileAsksNothingMore", "toast", "Toast", "", ProbeText("acme"), ProbeText("unused"), "", ProbeText(""), kNotShown, "",
     "BRAND:acme;"},
    {"ABrandNotInTheFileIsAskedAbout", "toast", "Toast", "", ProbeText("Homebrand"), ProbeText("thick"), "", ProbeText(""),
     ProbeText("Is there anything else you can tell me about the toast?"), "ANYTHING_ELSE",
     "BRAND:Homebrand; ANYTHING_ELSE:thick;"},
    {"AKnownBrandOnANoteWithMoreIsAskedAbout", "toast", "Toast", "served cold", ProbeText("Acme"), ProbeText("warm"), "", ProbeText(""),
     ProbeText("Is there anything else you can tell me about the toast?"), "ANYTHING_ELSE",
     "BRAND:Acme; served cold; ANYTHING_ELSE:warm;"},
    {"TheBrandBeforeStartsTheDialog", "toast", "Toast", "BRAND:Tip Top; ", ProbeText("Tip Top"), ProbeText("unused"), "",
     ProbeText("Tip Top"), kNotShown, "", "BRAND:Tip Top;"},
    {"ADKBrandBeforeStartsItEmpty", "toast", "Toast", "BRAND:DK; ", ProbeText("Acme"), ProbeText("unused"), "", ProbeText(""), kNotShown, "",
     "BRAND:Acme;"},
    {"TheBrandGoesBackInFrontWhateverTheDialogReturned", "toast", "Toast", "", ProbeText("Homebrand"), ProbeText(""),
     "BRAND:Changed\r\nANYTHING_ELSE:toasted", ProbeText(""), ProbeText("Is there anything else you can tell me about the toast?"),
     "ANYTHING_ELSE", "BRAND:Homebrand; ANYTHING_ELSE:toasted;"},
    {"ABrandTypedWithoutABrandQuestionIsTakenOut", "bread", "Bread", "", kNotShown, ProbeText(""),
     "BRAND:Typed\r\nANYTHING_ELSE:wholemeal", kNotShown, ProbeText("Is there anything else you can tell me about the bread?"),
     "ANYTHING_ELSE", "ANYTHING_ELSE:wholemeal"},
    {"ACancelledBrandAsksNothingElse", "toast", "Toast", "served cold", kNotShown, ProbeText("unused"), "", ProbeText(""), kNotShown, "",
     "served cold", true},
    {"ACancelledAnswerKeepsTheBrand", "toast", "Toast", "", ProbeText("Homebrand"), kNotShown, "", ProbeText(""),
     ProbeText("Is there anything else you can tell me about the toast?"), "ANYTHING_ELSE", "BRAND:Homebrand;", true},
    // How made, ingredients, added fat, anything else
    {"AllThreeOnAnIngredientInOnePrompt", "- flour", "Flour", "", kNotShown, ProbeText("sifted"), "", kNotShown,
     ProbeText("How was it made? What were the ingredients in the flour? Was any kind of fat or oil used in cooking or "
       "preparing the flour. (What kind?) (Is there anything else you can tell me about the flour?)"),
     "HOW_MADE_INGREDIENTS_ADDED_FAT", "HOW_MADE_INGREDIENTS_ADDED_FAT:sifted"},
    {"OnlyHowMadeOnAFood", "flour", "Flour", "", kNotShown, ProbeText("milled"), "", kNotShown,
     ProbeText("How was it made? (Is there anything else you can tell me about the flour?)"), "HOW_MADE",
     "HOW_MADE:milled"},
    {"BrandThenHowMadeAndIngredientsOnAnAddition", "+ jam", "Jam", "", ProbeText("Acme"), ProbeText("boiled"), "", ProbeText(""),
     ProbeText("How was it made? What were the ingredients in the jam? (Is there anything else you can tell me about the "
       "jam?)"),
     "HOW_MADE_INGREDIENTS", "BRAND:Acme; HOW_MADE_INGREDIENTS:boiled;"},
    {"AnythingElse", "bread", "Bread", "", kNotShown, ProbeText("rye"), "", kNotShown,
     ProbeText("Is there anything else you can tell me about the bread?"), "ANYTHING_ELSE", "ANYTHING_ELSE:rye"},
    {"NoQuestionsAndAnEmptyNoteAsksNothing", "tea", "Tea", "", kNotShown, ProbeText("unused"), "", kNotShown, kNotShown, "", ""},
    {"NoQuestionsButANoteAsksAnythingElse", "tea", "Tea", "with milk", kNotShown, ProbeText("weak"), "", kNotShown,
     ProbeText("Is there anything else you can tell me about the tea?"), "ANYTHING_ELSE", "with milk; ANYTHING_ELSE:weak"},
    // Description entries
    {"ACommercialEntryAsksTheBrand", "biscuit", "Biscuit, commercial", "", kNotShown, ProbeText("Arnott's"), "", kNotShown,
     ProbeText("Do you know the brand or product name? (Is there anything else you can tell me about the biscuit?)"),
     "BRAND2", "BRAND2:Arnott's"},
    {"ADKEntryAsksAnythingElse", "cake", "Cake,dk", "", kNotShown, ProbeText("sponge"), "", kNotShown,
     ProbeText("Is there anything else you can tell me about the cake? (Brand?, How was it made?, If homemade, what were "
       "the ingredients?, Was fat added?)"),
     "ANYTHING_ELSE", "ANYTHING_ELSE:sponge"},
    {"AnOtherEntryAsksAnythingElse", "cake", "Cake,other", "", kNotShown, ProbeText("sponge"), "", kNotShown,
     ProbeText("Is there anything else you can tell me about the cake? (Brand?, How was it made?, If homemade, what were "
       "the ingredients?, Was fat added?)"),
     "ANYTHING_ELSE", "ANYTHING_ELSE:sponge"},
    {"AHomemadeIngredientAsksItsIngredients", "- jam", "Jam,homemade", "", kNotShown, ProbeText("plums"), "", kNotShown,
     ProbeText("Do you know the ingredients in the jam?"), "INGREDIENTS", "INGREDIENTS:plums"},
    {"AHomemadeFoodAsksNothing", "jam", "Jam,homemade", "", kNotShown, ProbeText("unused"), "", kNotShown, kNotShown, "", ""},
    {"AnEntryNoRuleAsksAboutAsksNothingWhateverTheNote", "cake", "Cake,plain", "BRAND:Acme; iced", kNotShown,
     ProbeText("unused"), "", kNotShown, kNotShown, "", "BRAND:Acme; iced"},
    {"ACancelledDescriptionAnswerLeavesTheNote", "biscuit", "Biscuit, commercial", "crumbly", kNotShown, kNotShown, "",
     kNotShown, ProbeText("Do you know the brand or product name? (Is there anything else you can tell me about the biscuit?)"),
     "BRAND2", "crumbly", true},
};

// The parameter is added here and not in ProbeGrid, because that fixture also serves plain TEST_F
// tests, which have no parameter.
class DetailProbes : public ProbeGrid, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(DetailProbes, TheAnswersGoIntoTheNoteBeforeTheRowTakesTheFood)
{
    const ProbeCase &c = GetParam();
    // Row 1 already has its food; row 2 has only its text, so it is the one to be filled and can
    // be an ingredient of, or an addition to, the cake above.
    WriteRows(*view, {GridRow{.food = QStringLiteral("Cake"), .desc = QStringLiteral("cake")},
                      GridRow{.desc = ProbeText(c.quickText)}});
    view->SetFoodNote(2, ProbeText(c.note));
    brands->answer = c.brandAnswer;
    verbatim->typed = c.typed;
    // Most cases pass "" here, which the dialog takes as no replacement.
    verbatim->replaceWith = ProbeText(c.replaceWith);

    EXPECT_EQ(Accept(2, c.entry), c.cancelled);

    // The count must match exactly, so a brand dialog shown twice for one food fails as well as
    // one not shown.
    EXPECT_EQ(brands->shown, c.brandStart ? 1 : 0);
    if (c.brandStart) {
        EXPECT_EQ(brands->StartText(), *c.brandStart);
        EXPECT_TRUE(brands->IsResponseRequired());
    }
    // Stops the case here if the dialog did not appear as expected, since the prompt and tag below
    // only mean something after a showing.
    ASSERT_EQ(verbatim->shown, c.prompt ? 1 : 0);
    if (c.prompt) {
        EXPECT_EQ(verbatim->Prompt(), *c.prompt);
        EXPECT_EQ(verbatim->askedTag, ProbeText(c.tag));
        EXPECT_TRUE(verbatim->IsResponseRequired());
    }
    // Checked after a cancel too: the note may already have gained a brand by then, though the
    // food itself is not taken.
    EXPECT_EQ(view->FoodNote(2), ProbeText(c.noteAfter));
    if (c.cancelled) {
        EXPECT_TRUE(edit().IsEditing()) << "the edit stays open";
        EXPECT_EQ(edit().EditRow(), 2);
        EXPECT_EQ(view->FoodName(2), QString()) << "nothing is taken";
    } else {
        // A description entry fills the food name with its own text just as a food does, so one
        // comparison serves both kinds.
        EXPECT_EQ(view->FoodName(2), ProbeText(c.entry).trimmed());
    }
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Probes, DetailProbes, ::testing::ValuesIn(kProbeCases),
                         [](const ::testing::TestParamInfo<ProbeCase> &info) { return std::string(info.param.name); });

TEST_F(ProbeGrid, AWordChoiceStillNarrowsTheSearchAndAsksNothing)
{
    WriteRows(*view, {GridRow{.desc = QStringLiteral("sweet")}});

    // "sweet" has neither key nor kind, so no food is accepted and the flag is true, though
    // nothing was cancelled.
    EXPECT_TRUE(Accept(1, "sweet"));

    EXPECT_EQ(brands->shown + verbatim->shown, 0);
    EXPECT_TRUE(edit().IsEditing());
    // The chosen word replaces the typed "x" and is followed by a space, ready for the next word.
    EXPECT_EQ(edit().EditBox().Text(), QStringLiteral("sweet "));
}

// ---- The quantity of a food made from the ingredients below it

class QuantityProbe : public ProbeGrid {
protected:
    // Enter on a quantity goes through the same ProbeFood call as Enter on a food; the column
    // being edited makes the difference. The result is true when the edit stays open.
    bool EnterQuantity(int32_t row, const QString &typed)
    {
        Place(row, Column::Quantity);
        edit().BeginCellEdit(typed, false);
        EXPECT_TRUE(edit().IsEditing());
        edit().EditBox().SetText(typed);
        edit().MeasuresList().setFilter(QStringLiteral("cup"));
        bool acceptedNothing = false;
        edit().ProbeFood(acceptedNothing);
        return acceptedNothing;
    }
};

TEST_F(QuantityProbe, AFoodFollowedByAnIngredientAsksHowMuchOfTheRecipe)
{
    // The question depends on the first food found below the row. An empty row between is passed
    // over, as the first case shows with Flour two rows down; an addition there does not count,
    // and an ingredient's own quantity is not asked about even with another ingredient beneath it.
    const struct {
        const char *name;
        QVector<GridRow> rows;
        int32_t row;
        std::optional<QString> typed;
        bool asked;
        const char *noteAfter;
        const char *quantityAfter;
    } cases[] = {
        {"AnsweredTheQuantityIsTaken",
         {GridRow{.food = QStringLiteral("Cake"), .desc = QStringLiteral("cake")}, GridRow{},
          GridRow{.food = QStringLiteral("Flour"), .desc = QStringLiteral("- flour")}},
         1, ProbeText("a quarter"), true, "HOW_MUCH:a quarter", "2 cup"},
        {"EmptyItIsNotRequired",
         {GridRow{.food = QStringLiteral("Cake"), .desc = QStringLiteral("cake")},
          GridRow{.food = QStringLiteral("Flour"), .desc = QStringLiteral("- flour")}},
         1, ProbeText(""), true, "HOW_MUCH:", "2 cup"},
        {"CancelledTheEditStaysOpen",
         {GridRow{.food = QStringLiteral("Cake"), .desc = QStringLiteral("cake")},
          GridRow{.food = QStringLiteral("Flour"), .desc = QStringLiteral("- flour")}},
         1, kNotShown, true, "", ""},
        {"AnAdditionBelowAsksNothing",
         {GridRow{.food = QStringLiteral("Cake"), .desc = QStringLiteral("cake")},
          GridRow{.food = QStringLiteral("Cream"), .desc = QStringLiteral("+ cream")}},
         1, ProbeText("unused"), false, "", "2 cup"},
        {"AnIngredientsOwnQuantityAsksNothing",
         {GridRow{.food = QStringLiteral("Cake"), .desc = QStringLiteral("cake")},
          GridRow{.food = QStringLiteral("Flour"), .desc = QStringLiteral("- flour")},
          GridRow{.food = QStringLiteral("Sugar"), .desc = QStringLiteral("- sugar")}},
         2, ProbeText("unused"), false, "", "2 cup"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Clears all but the heading row and the first column. The cases write two or three rows,
        // so the third row of one must not stay beneath the two rows of the next, and a note from
        // an earlier case must not pass for a new one.
        for (int32_t row = 1; row < view->RowCount(); ++row) {
            for (int32_t col = 1; col < cells().Cols(); ++col)
                cells().SetTextMatrix(row, col, QString());
        }
        WriteRows(*view, c.rows);
        // The one dialog serves all the cases, so its count starts again for each.
        verbatim->shown = 0;
        verbatim->typed = c.typed;

        // True only where the question was asked and cancelled; "unused" answers count as typed
        // and so expect false.
        EXPECT_EQ(EnterQuantity(c.row, QStringLiteral("2 cup")), !c.typed && c.asked);

        ASSERT_EQ(verbatim->shown, c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_EQ(verbatim->Prompt(), QStringLiteral("How much of the total recipe was that?"));
            EXPECT_EQ(verbatim->askedTag, QStringLiteral("HOW_MUCH"));
            // Unlike the detail questions, this one may be left empty: the note then gets a bare
            // "HOW_MUCH:" and the quantity is still taken.
            EXPECT_FALSE(verbatim->IsResponseRequired());
        }
        EXPECT_EQ(view->FoodNote(c.row), ProbeText(c.noteAfter));
        EXPECT_EQ(view->FoodQty(c.row), ProbeText(c.quantityAfter));
        // The column is tested as well, so an editor that has moved on to another cell is not
        // mistaken for a quantity still being edited.
        EXPECT_EQ(edit().IsEditing() && edit().EditCol() == Column::Quantity, !c.typed && c.asked);
        // Ends whatever edit is open before the next case rewrites the grid under it.
        if (edit().IsEditing())
            edit().CommitCellEdit(true);
    }
}

// ---- Outside an interview nothing is asked

class NoInterviewProbes : public BoundEditingGrid {};

// The dialogs are given answers although none should be shown, so a question asked by mistake
// would go through and be seen in the counts. Both entries would ask something in an interview:
// Jam through its stored questions, "Jam,homemade" because the row is an ingredient.
TEST_F(NoInterviewProbes, AFoodWithQuestionsIsTakenAtOnce)
{
    view->SetRowCount(20);
    edit().SetFoodList(std::make_shared<ProbeFoodList>());
    auto brands = std::make_shared<ScriptedBrandFinder>();
    brands->answer = QStringLiteral("Acme");
    edit().SetBrandFinder(brands);
    auto verbatim = std::make_shared<ScriptedVerbatimDialog>();
    verbatim->typed = QStringLiteral("x");
    edit().SetVerbatimDialog(verbatim);
    WriteRows(*view, {GridRow{.food = QStringLiteral("Cake"), .desc = QStringLiteral("cake")},
                      GridRow{.desc = QStringLiteral("- jam")}});

    for (const char *entry : {"Jam", "Jam,homemade"}) {
        SCOPED_TRACE(entry);
        Place(2, Column::Food);
        edit().BeginCellEdit(QStringLiteral("x"), false);
        edit().FoodList().setVisible(true);
        edit().FoodList().setFilter(QStringLiteral("x"));
        edit().FoodList().setListIndex(EntryOf(entry));
        // Starts true, so the false expected below can only have come from ProbeFood.
        bool acceptedNothing = true;
        edit().ProbeFood(acceptedNothing);

        EXPECT_FALSE(acceptedNothing);
        EXPECT_EQ(view->FoodName(2), ProbeText(entry));
        if (edit().IsEditing())
            edit().CommitCellEdit(true);
    }
    // Counts only ever rise, so one check after the loop covers both entries and both dialogs.
    EXPECT_EQ(brands->shown + verbatim->shown, 0);
    EXPECT_EQ(view->FoodNote(2), QString());
}

// ---- A "New ..." entry

// A list of one "New Recipe" entry; its dialog makes the document given, or
// none. held: the document a click in the list has already made.
class WizardFoodList : public GridFoodList {
public:
    // When this is filled, the entry already has a key as it is built, and the dialog must not be
    // opened a second time.
    QString held;
    QString made;
    int opened = 0;
    QString OpenWizard() override
    {
        ++opened;
        // The new key is stored in the entry as well as returned, so the list and the caller agree
        // on it. With made empty the entry stays without a food.
        mEntries[mListIndex].foodKey = made;
        return made;
    }

protected:
    void Search() override
    {
        mEntries = {{QStringLiteral("heading"), QString()}, {QStringLiteral("New Recipe"), held, true}};
        // Selects the "New Recipe" entry at once, so the test needs no index of its own.
        mListIndex = 1;
    }
};

class CreationEntry : public EditingGrid {};

TEST_F(CreationEntry, ADialogLeftWithoutAFoodKeepsTheEditorOpen)
{
    // The first case opens the dialog and gets nothing, the second opens it and gets document 11,
    // and the third finds 12 already held and takes it with no dialog at all.
    const struct {
        const char *name;
        const char *held;
        const char *made;
        int opened;
        const char *foodAfter; // empty: the editor stays open
    } cases[] = {
        {"Left", "", "", 1, ""},
        {"MadeADocument", "", "11", 1, "11"},
        {"MadeByAClickInTheList", "12", "", 0, "12"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh list for each case starts opened at 0. held must be set before the filter is,
        // since Search copies it into the entry.
        auto list = std::make_shared<WizardFoodList>();
        list->held = QString::fromLatin1(c.held);
        list->made = QString::fromLatin1(c.made);
        editor().SetFoodList(list);
        WriteRows(*grid, {GridRow{}, GridRow{}});
        // Empties the food id, so that "11" left by one case cannot be taken for the result of the
        // next.
        grid->Setfoodid(1, QString());
        Edit(1, Column::Food, QStringLiteral("scones"));
        editor().FoodList().setVisible(true);
        editor().FoodList().setFilter(QStringLiteral("scones"));

        bool acceptedNothing = false;
        editor().ProbeFood(acceptedNothing);

        const QString foodAfter = QString::fromLatin1(c.foodAfter);
        EXPECT_EQ(list->opened, c.opened);
        // No food afterwards and the flag being true must go together, whichever way the food was
        // or was not made.
        EXPECT_EQ(acceptedNothing, foodAfter.isEmpty());
        EXPECT_EQ(grid->foodid(1), foodAfter);
        if (foodAfter.isEmpty()) {
            EXPECT_TRUE(editor().IsEditing());
            EXPECT_EQ(editor().EditRow(), 1);
            EXPECT_EQ(editor().EditCol(), int32_t(Column::Food));
        }
        if (editor().IsEditing())
            editor().CommitCellEdit(true);
    }
}

} // namespace
} // namespace FoodGridEditingTest
