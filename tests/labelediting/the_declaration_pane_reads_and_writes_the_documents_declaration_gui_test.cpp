// The declaration pane in the real editor: the types offered for a recipe and
// for a food, how a stored declaration opens, what each edit writes and what
// a save and a reopen give back.
#include "DeclarationPaneFixture.h"

#include "common/TextConversions.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"

#include <QSignalSpy>

namespace the_declaration_pane_reads_and_writes_the_documents_declaration_gui_test {
namespace {

using DeclarationTest::DeclarationPane;

// A text column as the store writes it: an empty text is an empty column.
Variant Column(const QString &text)
{
    return text.isEmpty() ? Variant::Null() : Variant(text);
}

// The caption a recipe offers for type 7. A food offers the same type as plain "Compound
// Ingredient", so this text cannot be chosen there.
const QString kOverrides = QStringLiteral("Compound Ingredient (based on overrides)");

TEST_F(DeclarationPane, TheEditorHostsThePaneUnderBasedOn)
{
    AddRecipe(9101);
    Open(9101);
    ASSERT_TRUE(pane()) << "the installed pane is the editor's";
    EXPECT_TRUE(pane()->isVisibleTo(editor));
    QWidget *basedOn = editor->findChild<QWidget *>(QStringLiteral("BasedOnBox"));
    ASSERT_TRUE(basedOn);
    EXPECT_GT(pane()->y(), basedOn->geometry().bottom());
}

TEST_F(DeclarationPane, ARecipeStoredAsAProcessingAidOffersFourTypes)
{
    AddRecipe(9101, {{QStringLiteral("IngredientType"), int32_t(2)}});
    Open(9101);
    EXPECT_EQ(offered(), QStringList({"Sub Recipe or Recipe", kOverrides, "Compound Ingredient (from ingredients)",
                                      "Processing Aid"}));
    EXPECT_EQ(types()->currentText(), QStringLiteral("Processing Aid"));
    EXPECT_EQ(pane()->SelectedType(), 2);
    // The type number and the list position differ: type 2 is the fourth entry, at position 3
    // counting from 0.
    EXPECT_EQ(pane()->IngredientType(), 3) << "the list position";
    EXPECT_EQ(pane()->Height(), 873);
}

TEST_F(DeclarationPane, AFoodOffersSixTypesAndAStoredSubRecipeOpensAsASimpleIngredient)
{
    AddFood(9102, {{QStringLiteral("IngredientType"), int32_t(5)}, {QStringLiteral("IListName"), QStringLiteral("Oats")}});
    Open(9102);
    EXPECT_EQ(offered(), QStringList({"Compound Ingredient", "Additive", "Processing Aid", "Inedible Component",
                                      "Simple Ingredient", "Reconstituted Ingredient"}));
    EXPECT_EQ(types()->currentText(), QStringLiteral("Simple Ingredient"));
    // Opening alone rewrites the stored type from 5 to 4 and marks the document modified, before
    // any edit. A stored type 6 on a food is treated differently and stays until the first edit.
    EXPECT_EQ(GlobalX::LongOrDefault(stored("IngredientType"), 0), 4);
    EXPECT_TRUE(editor->DocC()->IsModified());
    EXPECT_EQ(pane()->Height(), 1623);
}

// A food does not offer type 6, so the pane picks a default from the two statements. A lone "-"
// counts as no statement and gives "Simple Ingredient", while any real text in either one gives
// "Compound Ingredient".
TEST_F(DeclarationPane, AFoodStoredAsCompoundFromIngredientsOpensWithADefault)
{
    struct Case {
        QString ge5, lt5, shown;
    } cases[] = {
        {"", "", "Simple Ingredient"},
        {"", "-", "Simple Ingredient"},
        {"oats, salt", "", "Compound Ingredient"},
        {"", "oats", "Compound Ingredient"},
    };
    int32_t id = 9200;
    for (const Case &c : cases) {
        ++id;
        AddFood(id, {{QStringLiteral("IngredientType"), int32_t(6)},
                     {QStringLiteral("IListSubIngredientStatement"), Column(c.ge5)},
                     {QStringLiteral("IListSubIngredientStatementLT5"), Column(c.lt5)}});
        Reread();
        Open(id);
        EXPECT_EQ(types()->currentText(), c.shown) << c.ge5.toStdString() << "|" << c.lt5.toStdString();
        EXPECT_EQ(GlobalX::LongOrDefault(stored("IngredientType"), 0), 6) << "kept until the first edit";
        // Any edit writes the whole declaration, so typing a name also replaces the stored type 6
        // with the one shown.
        typeInto(nameBox(), QStringLiteral("Oats"));
        EXPECT_NE(GlobalX::LongOrDefault(stored("IngredientType"), 0), 6) << "the first edit stores the default";
    }
}

TEST_F(DeclarationPane, TheStoredUnder5StatementOpensAsItsChoice)
{
    struct Case {
        QString stored, choice, box;
        bool boxShown;
    } cases[] = {
        {"-", "No Declaration", "", false},
        {"-xyz", "No Declaration", "", false},
        {"", "Same As Above", "", false},
        {"oat flour", "Alternative Declaration", "oat flour", true},
    };
    int32_t id = 9300;
    for (const Case &c : cases) {
        ++id;
        AddRecipe(id, {{QStringLiteral("IngredientType"), int32_t(7)},
                       {QStringLiteral("IListSubIngredientStatement"), QStringLiteral("oats")},
                       {QStringLiteral("IListSubIngredientStatementLT5"), Column(c.stored)}});
        Reread();
        Open(id);
        EXPECT_EQ(lt5Type()->currentText(), c.choice) << c.stored.toStdString();
        EXPECT_EQ(lt5Box()->toPlainText(), c.box);
        EXPECT_EQ(lt5Box()->isVisibleTo(pane()), c.boxShown) << c.stored.toStdString();
        // The height is the same in all four cases, including those where the under-5 box is
        // hidden.
        EXPECT_EQ(pane()->Height(), 3891);
    }
}

// The column holds the choice as well as the text: empty for "Same As Above", "-" for "No
// Declaration", anything else for an alternative. The hidden box keeps "oat flour" through the
// first two, so going back to the alternative stores it again without retyping.
TEST_F(DeclarationPane, SameAsAboveAfterAnAlternativeStoresNoStatementAndTheBoxKeepsItsText)
{
    AddRecipe(9101, {{QStringLiteral("IngredientType"), int32_t(7)},
                     {QStringLiteral("IListSubIngredientStatementLT5"), QStringLiteral("oat flour")}});
    Open(9101);
    QSignalSpy resized(pane(), &LabelIngredientsCtl::Resized);
    choose(lt5Type(), QStringLiteral("Same As Above"));
    EXPECT_EQ(storedText("IListSubIngredientStatementLT5"), QString());
    EXPECT_FALSE(lt5Box()->isVisibleTo(pane()));
    EXPECT_EQ(lt5Box()->toPlainText(), QStringLiteral("oat flour"));
    choose(lt5Type(), QStringLiteral("No Declaration"));
    EXPECT_EQ(storedText("IListSubIngredientStatementLT5"), QStringLiteral("-"));
    choose(lt5Type(), QStringLiteral("Alternative Declaration"));
    EXPECT_EQ(storedText("IListSubIngredientStatementLT5"), QStringLiteral("oat flour"));
    EXPECT_EQ(resized.count(), 0) << "the under-5 choice never changes the height";
}

// A stored text with a leading dash would reopen as "No Declaration" and lose what was typed,
// which is why the dash may not get in. The keys are judged one at a time, so the four letters
// after it are accepted.
TEST_F(DeclarationPane, AnUnder5StatementBeginningWithADashIsRefused)
{
    AddRecipe(9101, {{QStringLiteral("IngredientType"), int32_t(7)},
                     {QStringLiteral("IListSubIngredientStatementLT5"), QStringLiteral("x")}});
    Open(9101);
    typeInto(lt5Box(), QStringLiteral("-oats"));
    EXPECT_EQ(lt5Box()->toPlainText(), QStringLiteral("oats")) << "the dash is refused, the rest taken";
    EXPECT_EQ(storedText("IListSubIngredientStatementLT5"), QStringLiteral("oats"));
    // The reopen shows that the text left after the refusal is still read as an alternative.
    saveAndReopen(9101);
    EXPECT_EQ(lt5Type()->currentText(), QStringLiteral("Alternative Declaration"));
}

TEST_F(DeclarationPane, EachEditWritesTheDeclarationRaisesChangeAndAsksTheGridToRecalculate)
{
    AddRecipe(9101, {{QStringLiteral("IngredientType"), int32_t(7)}});
    Open(9101);
    FooditemsArray *grid = editor->FoodItemsGrid();
    // Stops any recalculation already pending from the open, so a running timer at the end can
    // have been started by the typing alone.
    grid->Core().RecalcTimer().Stop();
    QSignalSpy changes(pane(), &LabelEditing::LabelIngredientsCtl::Change);
    typeInto(nameBox(), QStringLiteral("Porridge"));
    // "Porridge" has eight letters, so eight Change signals are expected; the writes are not held
    // back until the box loses focus.
    EXPECT_EQ(changes.count(), QStringLiteral("Porridge").size()) << "one write for each key";
    EXPECT_EQ(storedText("IlistName"), QStringLiteral("Porridge"));
    EXPECT_EQ(GlobalX::LongOrDefault(stored("IngredientType"), 0), 7);
    EXPECT_TRUE(GlobalX::ToBoolean(stored("IsShowInIngredientStatement"), false));
    EXPECT_TRUE(pane()->Dirty());
    EXPECT_TRUE(pane()->Dirty2());
    EXPECT_TRUE(grid->Core().IsRecalcTimerRunning()) << "one recalculation requested, not run";
}

// A type can empty columns that its declaration does not use. "Sub Recipe or Recipe" clears the
// statement, and "Processing Aid" clears the name and takes the item out of the ingredient
// statement. The name box is left alone, so choosing a compound again stores "Salt" from it.
TEST_F(DeclarationPane, AProcessingAidEmptiesTheDeclarationAndAnotherTypeStoresTheNameAgain)
{
    AddRecipe(9101, {{QStringLiteral("IngredientType"), int32_t(7)},
                     {QStringLiteral("IListName"), QStringLiteral("Porridge")},
                     {QStringLiteral("IListSubIngredientStatement"), QStringLiteral("oats")}});
    Open(9101);
    choose(types(), QStringLiteral("Sub Recipe or Recipe"));
    EXPECT_EQ(storedText("IListSubIngredientStatement"), QString());
    AddRecipe(9102, {{QStringLiteral("IngredientType"), int32_t(2)}, {QStringLiteral("IListName"), QStringLiteral("Salt")}});
    Reread();
    Open(9102);
    EXPECT_EQ(nameBox()->text(), QStringLiteral("Salt"));
    choose(types(), kOverrides);
    EXPECT_EQ(storedText("IlistName"), QStringLiteral("Salt"));
    choose(types(), QStringLiteral("Processing Aid"));
    EXPECT_EQ(storedText("IlistName"), QString());
    // The second argument is the opposite of the expected value in both checks of this flag, so a
    // result that merely echoed it would fail.
    EXPECT_FALSE(GlobalX::ToBoolean(stored("IsShowInIngredientStatement"), true));
    choose(types(), kOverrides);
    EXPECT_EQ(storedText("IlistName"), QStringLiteral("Salt")) << "the box kept the name";
    EXPECT_TRUE(GlobalX::ToBoolean(stored("IsShowInIngredientStatement"), false));
}

TEST_F(DeclarationPane, ATypeChangeRaisesResizedAndTheEditorMovesThePanesBelow)
{
    AddRecipe(9101, {{QStringLiteral("IngredientType"), int32_t(5)}});
    Open(9101);
    QWidget *docInfo = editor->findChild<QWidget *>(QStringLiteral("DLabel"));
    ASSERT_TRUE(docInfo);
    // Has to be read before the type changes, since the test compares how far the pane below moved
    // and not where it ends up.
    const int before = docInfo->y();
    QSignalSpy resized(pane(), &LabelIngredientsCtl::Resized);
    choose(types(), kOverrides);
    EXPECT_EQ(resized.count(), 1);
    EXPECT_EQ(pane()->Height(), 3891);
    // Heights are in twips, 15 to the pixel, and each is rounded on its own: 3891 gives 259 and
    // 873 gives 58, so the pane below moves down 201 pixels.
    EXPECT_EQ(docInfo->y() - before, qRound(3891 / 15.0) - qRound(873 / 15.0)) << "moved by the pane's growth";
}

// Text that is no number and a negative number are both stored as -32, the unknown rate, and
// reopen as an empty box. A type without a rate stores 0 instead, which is a known value.
TEST_F(DeclarationPane, ARateThatIsNoNumberIsStoredUnknownAndAnotherTypeStoresZero)
{
    AddFood(9102, {{QStringLiteral("IngredientType"), int32_t(8)}, {QStringLiteral("ReconstitutionRatio"), 0.0f}});
    Open(9102);
    EXPECT_EQ(rateBox()->text(), QStringLiteral("0")) << "a rate of 0 stays 0";
    EXPECT_EQ(pane()->Height(), 4326);
    for (const QString &typed : {QStringLiteral("abc"), QStringLiteral("-2")}) {
        typeInto(rateBox(), typed);
        EXPECT_EQ(stored("ReconstitutionRatio").ToSingle(), -32.0f) << typed.toStdString();
        saveAndReopen(9102);
        EXPECT_EQ(rateBox()->text(), QString()) << typed.toStdString();
    }
    typeInto(rateBox(), QStringLiteral("4"));
    choose(types(), QStringLiteral("Simple Ingredient"));
    EXPECT_EQ(stored("ReconstitutionRatio").ToSingle(), 0.0f);
    // The reopen is needed before switching back: the box then shows the stored 0 and not the 4
    // typed earlier.
    saveAndReopen(9102);
    choose(types(), QStringLiteral("Reconstituted Ingredient"));
    EXPECT_EQ(rateBox()->text(), QStringLiteral("0"));
}

TEST_F(DeclarationPane, TheStoreNoticeOfASaveWritesNothingAndClearsDirty)
{
    AddRecipe(9101, {{QStringLiteral("IngredientType"), int32_t(7)}});
    Open(9101);
    typeInto(nameBox(), QStringLiteral("Porridge"));
    ASSERT_TRUE(pane()->Dirty());
    const QString before = storedText("IlistName");
    // Sends the notice by hand, without a save, to show that the notice by itself clears the
    // pane's flag and leaves the stored name as it was.
    pane()->Update(doc(), true, true);
    EXPECT_FALSE(pane()->Dirty());
    EXPECT_EQ(storedText("IlistName"), before);

    // A save sends the store notice itself, and the saved document is clean.
    typeInto(nameBox(), QStringLiteral("Oat porridge"));
    ASSERT_TRUE(pane()->Dirty());
    bool success = false;
    ASSERT_TRUE(doc()->Save(success));
    EXPECT_FALSE(pane()->Dirty());
    EXPECT_FALSE(doc()->Dirty());
    EXPECT_EQ(storedText("IlistName"), QStringLiteral("Oat porridge"));
}

// Type 6 hides the statement box but, unlike "Sub Recipe or Recipe", does not clear the column.
// The name is edited first so that the pane really writes its declaration; a save without an edit
// would not show that the old statement survives that write.
TEST_F(DeclarationPane, ACompoundFromIngredientsKeepsItsOldStatementThroughASave)
{
    AddRecipe(9101, {{QStringLiteral("IngredientType"), int32_t(6)},
                     {QStringLiteral("IListSubIngredientStatement"), QStringLiteral("oats, salt")}});
    Open(9101);
    EXPECT_FALSE(statementBox()->isVisibleTo(pane()));
    typeInto(nameBox(), QStringLiteral("Porridge"));
    saveAndReopen(9101);
    EXPECT_EQ(storedText("IListSubIngredientStatement"), QStringLiteral("oats, salt"));
    EXPECT_EQ(types()->currentText(), QStringLiteral("Compound Ingredient (from ingredients)"));
}

// Two documents share "Nuts" and one has no group, which must add neither a second "Nuts" nor a
// second empty entry. "Cereal" belonged to 9105 alone, so it disappears from the list once that
// document's group has been emptied, saved and reopened.
TEST_F(DeclarationPane, TheGroupListHoldsEveryGroupOnceEvenOneEmptiedThroughTheStore)
{
    AddRecipe(9101, {{QStringLiteral("DeclarationGroup"), QStringLiteral("Nuts")}});
    AddRecipe(9102, {{QStringLiteral("DeclarationGroup"), QStringLiteral("Nuts")}});
    AddRecipe(9103, {{QStringLiteral("DeclarationGroup"), QStringLiteral("Dairy")}});
    AddRecipe(9104);
    AddRecipe(9105, {{QStringLiteral("DeclarationGroup"), QStringLiteral("Cereal")}});
    Reread();
    Open(9105);
    typeInto(groupBox()->lineEdit(), QString());
    EXPECT_EQ(storedText("DeclarationGroup"), QString());
    saveAndReopen(9105);
    QStringList groups;
    for (int i = 0; i < groupBox()->count(); ++i)
        groups << groupBox()->itemText(i);
    EXPECT_EQ(groups, QStringList({"", "Dairy", "Nuts"}));
}

TEST_F(DeclarationPane, AWideOrNarrowPaneSizesItsBoxes)
{
    AddRecipe(9101, {{QStringLiteral("IngredientType"), int32_t(7)}});
    Open(9101);
    // Converts twips to pixels: 7320 / 15 is 488. The layout still reports twips, so a group width
    // of 1500 there is a box 100 pixels wide.
    pane()->resize(qRound(7320 / 15.0), pane()->height());
    EXPECT_EQ(pane()->Layout().declarationGroupWidth, 1500);
    EXPECT_EQ(pane()->Layout().statementWidth, 5420);
    EXPECT_EQ(pane()->Layout().line1X2, 7215);
    EXPECT_EQ(groupBox()->width(), 100);
    // 3300 twips, or 220 pixels, is the widest pane that still gets the narrow group box of 1000.
    pane()->resize(qRound(3300 / 15.0), pane()->height());
    EXPECT_EQ(pane()->Layout().declarationGroupWidth, 1000);
}

} // namespace
} // namespace the_declaration_pane_reads_and_writes_the_documents_declaration_gui_test

namespace the_declaration_pane_reads_and_writes_the_documents_declaration_gui_test {
namespace {

// Before its first load notice the pane has no type: it lays itself out at
// the height of no type, with no report, and its edits write nothing.
TEST(DeclarationPaneWithoutDocument, ItLaysItselfOutAsNoTypeAndStoresNothing)
{
    QWidget host;
    // The host is the parent and deletes the pane when it goes out of scope, so the test does not
    // delete it.
    auto *pane = new LabelEditing::LabelIngredientsCtl(&host);
    pane->resize(300, pane->height());
    EXPECT_EQ(pane->SelectedType(), -1);
    EXPECT_EQ(pane->IngredientType(), -1);
    EXPECT_EQ(pane->Height(), 873);
    EXPECT_FALSE(pane->Layout().dnFrame.visible);
    QSignalSpy changes(pane, &LabelEditing::LabelIngredientsCtl::Change);
    auto *name = pane->findChild<QLineEdit *>(QStringLiteral("IlistNameBox"));
    ASSERT_TRUE(name);
    // setText emits textChanged just as typing does, but not textEdited. Without a loaded document
    // the new text must raise no Change and leave the pane clean.
    name->setText(QStringLiteral("Oats"));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(pane->Dirty());
}

} // namespace
} // namespace the_declaration_pane_reads_and_writes_the_documents_declaration_gui_test
