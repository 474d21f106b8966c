// A label text is tidied of stray spaces, full stops and line breaks around its
// punctuation and then put in the case its option names; the title falls back
// on the document's name. Without a document every text is empty.
#include "LabelDatabase.h"

using namespace LabelTest;

namespace {

// FormatLabelStr is called on the class itself, so these rules hold without a document or a case
// option. Each row isolates one rule. The comma rule does not look at what stands around it, so
// "1,000" comes out as "1, 000" just as "a,b" becomes "a, b".
TEST(LabelTextTidy, PunctuationIsTidiedAsTheLabelPrintsIt)
{
    const struct {
        const char *what;
        QString text;
        QString tidied;
    } cases[] = {
        {"spaces around commas and brackets go, a final full stop too", QStringLiteral("Water , sugar ( 10 % )."),
         QStringLiteral("Water, sugar (10 %)")},
        {"a comma gets a space", QStringLiteral("a,b"), QStringLiteral("a, b")},
        {"also between digits", QStringLiteral("1,000"), QStringLiteral("1, 000")},
        {"a square bracket gets its space after it", QStringLiteral("salt [ iodised ]"),
         QStringLiteral("salt[ iodised]")},
        {"a full stop before a bracket goes", QStringLiteral("flour (wheat.)."), QStringLiteral("flour (wheat)")},
        {"a line break joins two words", QStringLiteral("sugar\r\nsalt"), QStringLiteral("sugarsalt")},
        {"a lone line feed too", QStringLiteral("a\nb"), QStringLiteral("ab")},
        {"full stops alone", QStringLiteral("..."), QString()},
        {"of two spaces after a comma only the first goes", QStringLiteral("a,  b"), QStringLiteral("a,  b")},
        {"empty", QString(), QString()},
        {"blanks at both ends", QStringLiteral("  milk  "), QStringLiteral("milk")},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run lists each failing row by its
    // description. QString counts a null and an empty string as equal, so the rows expecting
    // QString() accept either.
    for (const auto &c : cases)
        EXPECT_EQ(LabelSpec::FormatLabelStr(c.text), c.tidied) << c.what;
}

// Code 0 lowers everything, 1 raises everything, 2 raises the first letter and lowers the rest,
// and 3 raises each word. The codes 4, 7 and -1 leave the text as typed, which the capital S of
// "Sugar" shows. The opening brace is passed over: code 2 gives "{Milk}".
TEST(LabelTextCase, EachCaseCodeAsStored)
{
    const struct {
        int32_t code;
        QString result;
    } cases[] = {
        {0, QStringLiteral("{milk} powder, sugar")},
        {1, QStringLiteral("{MILK} POWDER, SUGAR")},
        {2, QStringLiteral("{Milk} powder, sugar")},
        {3, QStringLiteral("{Milk} Powder, Sugar")},
        {4, QStringLiteral("{milk} powder, Sugar")},
        {7, QStringLiteral("{milk} powder, Sugar")},
        {-1, QStringLiteral("{milk} powder, Sugar")},
    };
    for (const auto &c : cases) {
        // ApplyCase changes its argument in place, so each row needs a fresh text. If the string
        // were shared, code 0 would lower the S for good and the rows that expect it kept would
        // fail.
        QString text = QStringLiteral("{milk} powder, Sugar");
        ApplyCase(text, c.code);
        EXPECT_EQ(text, c.result) << "case " << c.code;
    }
}

// GoogleTest builds a new fixture for each test, so no name, case or switch carries over. The
// members are built in the order written: the recipe needs the database, and the label, declared
// last, is destroyed first.
class LabelTexts : public ::testing::Test {
protected:
    LabelDatabase db;
    Recipe recipe{db};
    LabelSpec label;
};

// The document is bound once and edited afterwards, so the title must be read from it at each
// call. The name case also acts at once, without a new binding.
TEST_F(LabelTexts, TheTitleIsTheLabelNameOrElseTheDocumentsNameUnformatted)
{
    label.setDoc(recipe.Doc());
    label.setNameCase(1);
    recipe->setLabelName(QStringLiteral("fruit loaf , sliced."));
    EXPECT_EQ(label.LabelName(), QStringLiteral("FRUIT LOAF, SLICED"));
    // This name is not empty as stored, but tidying leaves nothing of it, and that is what brings
    // in the document's name. The fallback gets the case only: its inner spaces and its full stop
    // stay.
    recipe->setLabelName(QStringLiteral("..."));
    recipe->setDocName(QStringLiteral("Loaf ( test )."));
    EXPECT_EQ(label.LabelName(), QStringLiteral("LOAF ( TEST )."));
    label.setNameCase(3);
    recipe->setLabelName(QString());
    EXPECT_EQ(label.LabelName(), QStringLiteral("Loaf ( Test )."));
}

// Each text gets a different case code, so a getter that used another text's option would give a
// wrong result. In "a fruit loaf ." the blank before the full stop must go as well, leaving "A
// FRUIT LOAF".
TEST_F(LabelTexts, EachDocumentTextIsTidiedInItsOwnCase)
{
    label.setDoc(recipe.Doc());
    recipe->setLabelDescription(QStringLiteral("a fruit loaf ."));
    recipe->setStorageInstructions(QStringLiteral("keep cool ,dry."));
    recipe->setPreparationInstructions(QStringLiteral("toast ( lightly )"));
    recipe->setLabelFootnotes(QStringLiteral("made in the kitchen."));
    label.setLabelDescriptionCase(1);
    label.setStorageInstructionsCase(2);
    label.setPreparationInstructionsCase(3);
    label.setLabelFootnotesCase(0);
    EXPECT_EQ(label.LabelDescription(), QStringLiteral("A FRUIT LOAF"));
    EXPECT_EQ(label.StorageInstructions(), QStringLiteral("Keep cool, dry"));
    EXPECT_EQ(label.PreparationInstructions(), QStringLiteral("Toast (Lightly)"));
    EXPECT_EQ(label.LabelFootnotes(), QStringLiteral("made in the kitchen"));
}

TEST_F(LabelTexts, ThePanelSwitchesAreTheDocumentsOwn)
{
    label.setDoc(recipe.Doc());
    // Neighbouring switches get opposite values, so a getter that read the one next to it would
    // fail. The second pass turns them all round, which rules out a getter with a fixed answer.
    for (bool on : {true, false}) {
        recipe->setIsShowPer100mlInNIP(on);
        recipe->setIsShowDIInNIP(!on);
        recipe->setIsShowPerServeInNIP(on);
        recipe->setIsShowServeSizeInNIP(!on);
        recipe->setIsShowServesPerPackInNIP(on);
        EXPECT_EQ(label.IsShowPer100ml(), on);
        EXPECT_EQ(label.IsShowDailyIntakeColumn(), !on);
        EXPECT_EQ(label.IsShowPerServeColumn(), on);
        EXPECT_EQ(label.IsShowServeSize(), !on);
        EXPECT_EQ(label.IsShowServesPerPack(), on);
    }
}

TEST_F(LabelTexts, WithoutADocumentEveryTextIsEmpty)
{
    // The recipe is given a name, a statement and two allergen entries first, so that the empty
    // texts below come from the missing document and not from a bare recipe.
    recipe->setLabelName(QStringLiteral("Loaf"));
    recipe->setIngredientStatementOverride(QStringLiteral("Flour"));
    recipe.Set(Id::Milk, Presence::Yes).Set(Id::BeePollen, Presence::Yes);
    label.setDoc(nullptr);
    // The count is taken before any getter runs, so the one message box is already there once
    // setDoc(nullptr) has returned.
    EXPECT_EQ(db.Boxes().Count(QStringLiteral("do mdoc is nothing things....")), 1);
    const QStringList texts = {label.LabelName(),
                               label.StorageInstructions(),
                               label.PreparationInstructions(),
                               label.LabelFootnotes(),
                               label.LabelDescription(),
                               label.IngredientStatement(true),
                               label.CharacterisingComponents(),
                               label.ContainsAllergenStatement(true),
                               label.ContaminantsStatement(true),
                               label.UnknownAllergens(),
                               label.WarningsAndAdvisoriesStatement(),
                               label.UnknownWarningAndAdvisoriesStatement(),
                               label.ServeSize(),
                               label.ServesPerPack(),
                               label.NetWeight()};
    // The index in the failure message is the position in the list above, counted from 0: "text 5"
    // is the ingredient statement.
    for (qsizetype i = 0; i < texts.size(); ++i)
        EXPECT_TRUE(texts[i].isEmpty()) << "text " << i << ": " << texts[i].toStdString();
    EXPECT_FALSE(label.IsShowPerServeColumn());
}

} // namespace
