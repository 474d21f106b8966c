// The "Base analysis on:" line and the per-group rows as the user works them:
// a stored choice shown (or none), a choice written to the document at once,
// "Other item..." through the food picker and back on a cancel, the picker's
// filter, key and excluded document, and foods dropped on the list.
#include "OverridesPaneFixture.h"

#include "common/OLEDragDropObject.h"
#include "common/TextConversions.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "overrides/widgets/OverridesBaseOnSetUC.h"
#include "ui/controls/DragPayloadMime.h"

#include <QAction>
#include <QPushButton>
#include <QComboBox>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>

namespace BaseAnalysisOnTest {
namespace {

using namespace OverridesPaneTest;

// Drives the pane's list, button and drop handling, and reads the outcome from the document's
// properties, since a choice is written there at once. A choice is a pair: a method code (0
// ingredients, 1 mapped to a food, 2 zero) and the key of the mapped food. Tests put a pair into
// the document with Reopen, act through Choose, a click or a drop, and compare both the pair and
// the list's text. The scripted picker and menu runner answer in place of the dialogs, which would
// otherwise wait for a user.
const QString kCalcMethod = QStringLiteral("CalcMethod");
const QString kMapToId = QStringLiteral("MapToID");

class BaseAnalysisOn : public OverridesTab {
protected:
    QComboBox *list() const { return pane()->CalcMethods(); }
    // The document holds these properties and the pane loads from it again.
    void Reopen(const Variant &method, const Variant &key)
    {
        // Both properties are set before the pane loads, so it never sees a new method with an old
        // key.
        doc()->setDataProperty(kCalcMethod, method);
        doc()->setDataProperty(kMapToId, key);
        pane()->Update(doc());
    }
    void Choose(const QString &text)
    {
        const int index = list()->findText(text);
        // A failed assertion leaves this helper but not the calling test, so later checks there
        // may fail as a consequence.
        ASSERT_GE(index, 0) << text.toStdString();
        // QComboBox signals a change of index only when the index differs, so choosing the current
        // entry again does nothing.
        list()->setCurrentIndex(index);
    }
    // The caller owns the returned object; the tests hold it in a unique_ptr. The path names a
    // database other than the open one, which makes each drop a foreign one.
    QMimeData *Payload(const QStringList &ids) const
    {
        OLEDragDropObject payload;
        payload.Setdbpath(QStringLiteral("elsewhere.cxd"));
        for (const QString &id : ids)
            payload.Add(id);
        return DragPayloadMime::StartDrag(payload);
    }
};

TEST_F(BaseAnalysisOn, AStoredChoiceWithoutItsEntrySelectsNothingAndWritesNothing)
{
    struct Case {
        const char *what;
        Variant method;
        Variant key;
    };
    const Case cases[] = {{"mapped without a key", Variant(int16_t(1)), Variant(QString())},
                          {"no such method", Variant(int16_t(5)), Variant(QString())}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Reopen(c.method, c.key);
        EXPECT_EQ(list()->currentIndex(), -1);
        // Filling a combo box can move its index, so a load that took such a move for a choice
        // would overwrite the stored pair. Both values must come through unchanged, even where
        // they match no entry.
        EXPECT_EQ(doc()->DataProperty(kCalcMethod), c.method);
        EXPECT_EQ(doc()->DataProperty(kMapToId), c.key);
        EXPECT_FALSE(pane()->Dirty());
    }
}

TEST_F(BaseAnalysisOn, IngredientsWhileMappedKeepsTheMappedFoodAndItsEntry)
{
    Reopen(Variant(int16_t(1)), Variant(CalcTest::Milk));
    // Four standing entries, then the mapped food as the fifth, at index 4.
    ASSERT_EQ(list()->count(), 5);
    EXPECT_EQ(list()->currentIndex(), 4);
    EXPECT_EQ(list()->currentText(), QStringLiteral("Milk -- Garden foods"));
    Choose(QStringLiteral("Ingredients"));
    EXPECT_EQ(doc()->DataProperty(kCalcMethod).ToInt32(), 0);
    // The key outlives the change of method, so the user can return to the food without picking it
    // again.
    EXPECT_EQ(GlobalX::NullToText(doc()->DataProperty(kMapToId)), CalcTest::Milk);
    EXPECT_EQ(list()->itemText(list()->count() - 1), QStringLiteral("Milk -- Garden foods"));
    EXPECT_TRUE(doc()->Dirty());
}

TEST_F(BaseAnalysisOn, OtherItemAsksThePickerAndACancelGoesBack)
{
    Reopen(Variant(int16_t(2)), Variant());
    ASSERT_EQ(list()->currentText(), QStringLiteral("0 for all nutrients"));
    picker->answer = QString();
    Choose(QStringLiteral("Other item..."));
    EXPECT_EQ(picker->calls, 1);
    EXPECT_EQ(picker->lastKey, QStringLiteral("Default"));
    EXPECT_EQ(picker->lastCaption, QStringLiteral("Select Food/Recipe"));
    EXPECT_EQ(picker->lastFilter, QString());
    // The open recipe is excluded, so it cannot be picked as the base of its own analysis.
    EXPECT_EQ(picker->lastExcluded, kRecipe);
    // After a cancel the list is back on its earlier entry. This also lets the second Choose below
    // work, as the index has to change again to reach the picker.
    EXPECT_EQ(list()->currentText(), QStringLiteral("0 for all nutrients"));
    EXPECT_EQ(doc()->DataProperty(kCalcMethod).ToInt32(), 2);

    picker->answer = CalcTest::Flour;
    Choose(QStringLiteral("Other item..."));
    EXPECT_EQ(list()->currentText(), QStringLiteral("Flour -- Garden foods"));
    EXPECT_EQ(doc()->DataProperty(kCalcMethod).ToInt32(), 1);
    EXPECT_EQ(GlobalX::NullToText(doc()->DataProperty(kMapToId)), CalcTest::Flour);

    // The button opens the picker on the mapped food's name.
    picker->answer = QString();
    QTest::mouseClick(pane()->BrowseFoodsCmd(), Qt::LeftButton);
    // The filter is the bare food name, without the " -- Garden foods" that the list adds.
    EXPECT_EQ(picker->lastFilter, QStringLiteral("Flour"));
    EXPECT_EQ(list()->currentText(), QStringLiteral("Flour -- Garden foods"));
}

TEST_F(BaseAnalysisOn, ANewDocumentExcludesNothing)
{
    editor->OpenDoc(EditorTest::kRecipeTemplate, true);
    ASSERT_TRUE(editor->isnew());
    QTest::mouseClick(pane()->BrowseFoodsCmd(), Qt::LeftButton);
    // An unsaved document has no id to exclude, which is passed as -1. The picker's field starts
    // at -2, so -1 also proves that it was asked.
    EXPECT_EQ(picker->lastExcluded, -1);
}

TEST_F(BaseAnalysisOn, ADropMapsOneFoodAndTheMenuDecidesForTheRightButton)
{
    Reopen(Variant(int16_t(0)), Variant());
    std::unique_ptr<QMimeData> two(Payload({CalcTest::Flour, CalcTest::Milk}));
    std::unique_ptr<QMimeData> one(Payload({CalcTest::Milk}));
    // The list maps to a single food, so a payload of two is turned away before any drop.
    EXPECT_FALSE(pane()->AcceptsDrop(two.get()));
    EXPECT_TRUE(pane()->AcceptsDrop(one.get()));

    struct Case {
        const char *what;
        bool right;
        const char *menuChoice; // nullptr: the menu is closed without a choice
        bool maps;
    };
    const Case cases[] = {{"right, Cancel", true, "CancelCmd", false},
                          {"right, dismissed", true, nullptr, false},
                          {"right, Copy", true, "CopyCmd", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts again from method 0 without a key, so a mapping seen afterwards comes
        // from its own drop.
        Reopen(Variant(int16_t(0)), Variant());
        // Finds the action by object name, not by its caption, and returns nullptr for a menu
        // closed without a choice. It refers to the current case, so each pass installs its own
        // runner.
        Overrides::SetMenuRunner([&](QMenu &menu) -> QAction * {
            for (QAction *action : menu.actions())
                if (c.menuChoice && action->objectName() == QLatin1String(c.menuChoice))
                    return action;
            return nullptr;
        });
        pane()->DropOnCalcMethods(one.get(), c.right);
        EXPECT_EQ(doc()->DataProperty(kCalcMethod).ToInt32(), c.maps ? 1 : 0);
        EXPECT_EQ(GlobalX::NullToText(doc()->DataProperty(kMapToId)), c.maps ? CalcTest::Milk : QString());
    }
    // A left-button drop from another database maps at once, the key taken as it is.
    Reopen(Variant(int16_t(0)), Variant());
    pane()->DropOnCalcMethods(one.get(), false);
    EXPECT_EQ(GlobalX::NullToText(doc()->DataProperty(kMapToId)), CalcTest::Milk);
    EXPECT_EQ(list()->currentText(), QStringLiteral("Milk -- Garden foods"));
}

TEST_F(BaseAnalysisOn, AGroupRowWritesItsOwnMethodAndAsksThePickerUnderItsKey)
{
    OverridesBaseOnSetUC *set = pane()->AdvancedPaneBottomB();
    ASSERT_EQ(set->BaseOn().size(), 5);
    // The second of five rows. It keeps its pair in AACalcMethod and MapAAToId, apart from the
    // pane's own CalcMethod and MapToID.
    OverridesBaseOnUC *aminoAcids = set->BaseOn()[1];
    ASSERT_EQ(aminoAcids->GroupCode(), 4);
    ASSERT_TRUE(aminoAcids->IsDefinedForDoc());
    EXPECT_EQ(aminoAcids->CalcMethods()->currentText(), QStringLiteral("Default"));

    QSignalSpy changed(set, &OverridesBaseOnSetUC::Changed);
    // Cleared so that the dirty flag checked below can only come from the choice in between.
    doc()->setDirty(false);
    // findText matches the whole text by default, and here the entry is plain "0", not the main
    // list's "0 for all nutrients". It stores the same code 2.
    aminoAcids->CalcMethods()->setCurrentIndex(aminoAcids->CalcMethods()->findText(QStringLiteral("0")));
    EXPECT_EQ(doc()->DataProperty(QStringLiteral("AACalcMethod")).ToInt32(), 2);
    EXPECT_TRUE(doc()->Dirty());
    EXPECT_EQ(changed.count(), 1);

    struct Case {
        int index;
        const char *key;
    };
    // The picker's answer is still unset, so these clicks end as cancels and show just the key
    // each group asks under.
    for (const Case &c : {Case{0, "OVERRIDE32"}, Case{3, "OVERRIDE2"}}) {
        SCOPED_TRACE(c.key);
        QTest::mouseClick(set->BaseOn()[c.index]->BrowseFoodsCmd(), Qt::LeftButton);
        EXPECT_EQ(picker->lastKey, QLatin1String(c.key));
    }

    std::unique_ptr<QMimeData> one(Payload({CalcTest::Lentils}));
    aminoAcids->DropOnCalcMethods(one.get(), false);
    EXPECT_EQ(doc()->DataProperty(QStringLiteral("MapAAToId")).ToString(), CalcTest::Lentils);
    // The drop sets the method as well as the key: the 2 chosen above becomes 1, or the new key
    // would have no effect.
    EXPECT_EQ(doc()->DataProperty(QStringLiteral("AACalcMethod")).ToInt32(), 1);
}

} // namespace
} // namespace BaseAnalysisOnTest
