// The characterising-ingredient and ingredient-group lists driven as a user
// drives them: a fill shows the recipe with the stored ticks and writes
// nothing, a tick or a move with the arrow keys writes the ticked set at once
// and tells the host, and the stored form is what the label engine reads.
#include "LabelListsFixture.h"

#include "labelediting/widgets/CharacterisingIngredients.h"
#include "labelediting/widgets/LabelGroupsCtl.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

namespace {

using LabelListsTest::LabelListsFixture;

// Runs two check lists, one of ingredients and one of ingredient groups, against a recipe
// document. A test adds ingredients, stores some names, fills the list with SetList, then clicks
// or presses keys and compares three things: the rows shown, the names stored and the count of
// Changed signals. Stored names are often spelled in another case than the list's texts, so that a
// write gives itself away by changing the spelling. Spies are created after the setup steps that
// could signal, so their counts belong to the action under test.
QStringList Keys(const KeyedCollection<QString> &names)
{
    QStringList keys;
    for (int i = 0; i < names.Count(); ++i)
        keys << names.KeyAt(i);
    return keys;
}

// Uses each name as both key and value, so Keys gives back the same names in the order they were
// added.
KeyedCollection<QString> Stored(std::initializer_list<const char *> names)
{
    KeyedCollection<QString> c(false);
    for (const char *n : names)
        c.Add(QString::fromUtf8(n), QString::fromUtf8(n));
    return c;
}

// The entries of a list as "text" with a leading "+" for a tick.
QStringList Shown(const QListWidget *list)
{
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << (list->item(i)->checkState() == Qt::Checked ? QStringLiteral("+") : QString()) +
                     list->item(i)->text();
    return shown;
}

// A click on the check box of a row, where the style draws it at the row's left.
void ClickTick(QListWidget *list, int row)
{
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
}

// Holds the shown widget for either list type. List must be a widget with a List() method that
// returns its QListWidget; the member list is an instance of it.
template <class List>
class CheckListTest : public LabelListsFixture {
protected:
    CheckListTest()
    {
        list.resize(300, 200);
        list.show();
        // Lets the layout settle, as ClickTick takes its position from the row's rectangle.
        QApplication::processEvents();
    }
    QListWidget *Widget() { return list.List(); }
    List list;
};

class CharacterisingIngredientsList : public CheckListTest<CharacterisingIngredients> {
protected:
    QStringList StoredNames() { return Keys(recipe->BaseCharacterisingIngredients(false)); }
};

TEST_F(CharacterisingIngredientsList, AFillShowsTheStoredTicksAndWritesNothing)
{
    AddIngredient(QStringLiteral("Carrot"), 60);
    AddIngredient(QStringLiteral("Tomato"), 30);
    AddIngredient(QStringLiteral("Onion"), 10);
    // Stored in small letters, so that any write would show as the list's texts.
    recipe->SetBaseCharacterisingIngredients(Stored({"carrots", "tomatoes"}));
    QSignalSpy changed(&list, &CharacterisingIngredients::Changed);

    list.SetList(Ingredients(), recipe.Doc());

    // Matching ignores case and a plain plural: "carrots" ticks Carrot, but "tomatoes" does not
    // tick Tomato. Stored names that differ from the ingredient by more than case are added below
    // as ticked rows of their own.
    EXPECT_EQ(Shown(Widget()), (QStringList{"+Carrot", "Tomato", "Onion", "+carrots", "+tomatoes"}));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(StoredNames(), (QStringList{"carrots", "tomatoes"}));
}

TEST_F(CharacterisingIngredientsList, UntickingTheIngredientKeepsTheStoredPluralWhichTicksItAgain)
{
    AddIngredient(QStringLiteral("Carrot"), 60);
    recipe->SetBaseCharacterisingIngredients(Stored({"Carrots"}));
    list.SetList(Ingredients(), recipe.Doc());
    QSignalSpy changed(&list, &CharacterisingIngredients::Changed);

    ClickTick(Widget(), 0);

    EXPECT_EQ(Widget()->item(0)->checkState(), Qt::Unchecked);
    // The fill added a second, ticked row "Carrots" for the stored name. Unticking row 0 leaves
    // that row ticked, so the write stores it again, and the next fill ticks Carrot from it.
    EXPECT_EQ(StoredNames(), QStringList{"Carrots"});
    // A lower bound, since a click on a check box can both change the tick and move the current
    // entry.
    EXPECT_GE(changed.count(), 1);
    list.SetList(Ingredients(), recipe.Doc());
    EXPECT_EQ(Shown(Widget()), (QStringList{"+Carrot", "+Carrots"}));
}

TEST_F(CharacterisingIngredientsList, TickingAnEntryStoresTheTickedSetInListOrder)
{
    AddIngredient(QStringLiteral("Flour"), 60);
    AddIngredient(QStringLiteral("Sugar"), 30);
    AddIngredient(QStringLiteral("Butter"), 10);
    list.SetList(Ingredients(), recipe.Doc());

    // Butter is ticked before Flour, so the stored order can only come from the list and not from
    // the clicks.
    ClickTick(Widget(), 2);
    ClickTick(Widget(), 0);

    EXPECT_EQ(StoredNames(), (QStringList{"Flour", "Butter"}));
    EXPECT_TRUE(recipe->IsModified());
}

TEST_F(CharacterisingIngredientsList, UntickingEveryEntryStoresNothing)
{
    AddIngredient(QStringLiteral("Flour"), 60);
    recipe->SetBaseCharacterisingIngredients(Stored({"Flour"}));
    list.SetList(Ingredients(), recipe.Doc());

    ClickTick(Widget(), 0);

    EXPECT_TRUE(StoredNames().isEmpty());
    // With no tick left the property becomes Null, not merely a list without names.
    EXPECT_TRUE(recipe->DataProperty(QStringLiteral("BaseCI")).IsNull());
}

TEST_F(CharacterisingIngredientsList, ArrowKeysWriteAndTellTheHost)
{
    AddIngredient(QStringLiteral("Flour"), 60);
    AddIngredient(QStringLiteral("Sugar"), 30);
    recipe->SetBaseCharacterisingIngredients(Stored({"sugar"}));
    list.SetList(Ingredients(), recipe.Doc());
    ASSERT_EQ(Shown(Widget()), (QStringList{"Flour", "+Sugar"}));
    Widget()->setFocus();
    Widget()->setCurrentRow(0);
    QSignalSpy changed(&list, &CharacterisingIngredients::Changed);
    // Making row 0 current may already have written "Sugar". Storing the small-letter form again
    // lets the check below prove that the key press did the writing.
    recipe->SetBaseCharacterisingIngredients(Stored({"sugar"}));

    QTest::keyClick(Widget(), Qt::Key_Down);

    EXPECT_EQ(Widget()->currentRow(), 1);
    EXPECT_EQ(changed.count(), 1);
    // The write stores the list's own text.
    EXPECT_EQ(StoredNames(), QStringList{"Sugar"});
}

// Three refills follow one tick on "egg". Egg takes the row that Milk had and shows its new
// spelling; EGG then lands on a row that already reads Egg, and the old text stays. Once the egg
// is gone from the recipe, its row shows "egg", the name stored by the click, because the fills in
// between wrote nothing.
TEST_F(CharacterisingIngredientsList, ARefillKeepsTheOldCaseTheCurrentEntryAndARemovedIngredientsTick)
{
    AddIngredient(QStringLiteral("Milk"), 60);
    AddIngredient(QStringLiteral("egg"), 30);
    list.SetList(Ingredients(), recipe.Doc());
    ClickTick(Widget(), 1);
    ASSERT_EQ(StoredNames(), QStringList{"egg"});
    Widget()->setCurrentRow(0);

    // The recipe now spells the egg with a capital and has lost the milk.
    Ingredients().Reset();
    AddIngredient(QStringLiteral("Egg"), 30);
    AddIngredient(QStringLiteral("Flour"), 20);
    list.SetList(Ingredients(), recipe.Doc());
    EXPECT_EQ(Shown(Widget()), (QStringList{"+Egg", "Flour"}));

    Ingredients().Reset();
    AddIngredient(QStringLiteral("EGG"), 30);
    list.SetList(Ingredients(), recipe.Doc());
    EXPECT_EQ(Shown(Widget()), QStringList{"+Egg"});
    EXPECT_EQ(Widget()->currentRow(), 0);

    Ingredients().Reset();
    AddIngredient(QStringLiteral("Water"), 30);
    list.SetList(Ingredients(), recipe.Doc());
    EXPECT_EQ(Shown(Widget()), (QStringList{"Water", "+egg"}));
}

class IngredientGroupsList : public CheckListTest<LabelGroupsCtl> {
protected:
    // Reads the raw property instead of a parsed collection, so the tests fix the exact stored
    // text, separators included.
    QString StoredText() { return recipe->DataProperty(QStringLiteral("IngredientGroups")).ToString(); }
};

TEST_F(IngredientGroupsList, AFillTicksStoredGroupsListsLostOnesAndLeavesNoEntryCurrent)
{
    AddIngredient(QStringLiteral("Almond"), 60, QStringLiteral("Nut"));
    AddIngredient(QStringLiteral("Apple"), 30, QStringLiteral("Fruit"));
    AddIngredient(QStringLiteral("Water"), 10);
    recipe->setIngredientGroups(Stored({"nuts", "spices"}));
    list.SetList(Ingredients(), recipe.Doc());
    Widget()->setCurrentRow(0);
    QSignalSpy changed(&list, &LabelGroupsCtl::Changed);
    // Moving to row 0 can write the list's own texts, so the names are stored afresh before the
    // fill under test. The current row was set so that -1 afterwards shows the fill cleared it.
    recipe->setIngredientGroups(Stored({"nuts", "spices"}));

    list.SetList(Ingredients(), recipe.Doc());

    // Water has no group and gives no row. "nuts" ticks Nut and is also listed itself, while
    // "spices" matches no group and appears just as a stored name.
    EXPECT_EQ(Shown(Widget()), (QStringList{"+Nut", "Fruit", "+nuts", "+spices"}));
    EXPECT_EQ(Widget()->currentRow(), -1);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(StoredText(), QStringLiteral("nuts;spices;"));
}

TEST_F(IngredientGroupsList, TwoTickedGroupsAreStoredEachWithASemicolon)
{
    AddIngredient(QStringLiteral("Almond"), 60, QStringLiteral("A"));
    AddIngredient(QStringLiteral("Apple"), 30, QStringLiteral("B"));
    list.SetList(Ingredients(), recipe.Doc());
    QSignalSpy changed(&list, &LabelGroupsCtl::Changed);

    ClickTick(Widget(), 0);
    ClickTick(Widget(), 1);

    // The last name is followed by a semicolon too.
    EXPECT_EQ(StoredText(), QStringLiteral("A;B;"));
    EXPECT_GE(changed.count(), 2);
}

TEST_F(IngredientGroupsList, UntickingEveryGroupStoresAnEmptyTextAndTheNextFillTicksNone)
{
    AddIngredient(QStringLiteral("Almond"), 60, QStringLiteral("Nut"));
    recipe->setIngredientGroups(Stored({"Nut"}));
    list.SetList(Ingredients(), recipe.Doc());

    ClickTick(Widget(), 0);

    EXPECT_EQ(StoredText(), QString());
    list.SetList(Ingredients(), recipe.Doc());
    // The empty text must not come back as a blank row or a tick.
    EXPECT_EQ(Shown(Widget()), QStringList{"Nut"});
}

TEST_F(IngredientGroupsList, TheFirstClickOnAnEntryWritesTheTickedSet)
{
    AddIngredient(QStringLiteral("Almond"), 60, QStringLiteral("Nut"));
    AddIngredient(QStringLiteral("Apple"), 30, QStringLiteral("Fruit"));
    recipe->setIngredientGroups(Stored({"fruit"}));
    list.SetList(Ingredients(), recipe.Doc());
    ASSERT_EQ(Shown(Widget()), (QStringList{"Nut", "+Fruit"}));
    QSignalSpy changed(&list, &LabelGroupsCtl::Changed);

    const QRect r = Widget()->visualItemRect(Widget()->item(0));
    // The click misses the check box, but a fill leaves no entry current, so it still moves the
    // current row and that writes the set. The ticks stay as they were; the stored "fruit" turning
    // into "Fruit;" shows the write.
    QTest::mouseClick(Widget()->viewport(), Qt::LeftButton, {}, QPoint(r.right() - 10, r.center().y()));

    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(StoredText(), QStringLiteral("Fruit;"));
}

} // namespace
