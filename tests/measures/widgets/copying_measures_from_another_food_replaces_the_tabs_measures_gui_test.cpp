// "Copy Measures From..." and drops of one food on the grid take over another
// food's measures, density, liquid flag, default measure and edible portion.
// A key that names no food (a deleted document, a drop from elsewhere) changes
// nothing and says so.
#include "MeasuresTabFixture.h"

#include "common/OLEDragDropObject.h"
#include "pickers/widgets/GetFoodDlg.h"
#include "session/DBClass.h"
#include "ui/controls/DragPayloadMime.h"

#include <QMimeData>

namespace {

using namespace MeasuresTest;

// Answers the picker with a key and remembers how it was asked.
class ScriptedPicker : public FoodPicker {
public:
    // Keeps the arguments of the latest call and returns the answer set by the test at once, with
    // no dialog. An answer left empty acts as a cancelled picker.
    QString GetFoodID(DBCC *, const QString &caption, const QString &key, const QString &filter,
                      int32_t excludedDocId) override
    {
        ++calls;
        // The parameters hide the members of the same names, so this-> is needed for the value to
        // be kept.
        this->caption = caption;
        this->key = key;
        this->filter = filter;
        excluded = excludedDocId;
        return answer;
    }
    QString answer;
    int calls = 0;
    QString caption, key, filter;
    int32_t excluded = 0;
};

// Gives each test two stored recipes, 700 to edit and 701 to copy from, and replaces the food
// picker with a scripted one. They differ in measures, density and edible portion, so a check can
// tell which recipe a value came from. Tests start a copy with the button or with dragAndDrop and
// read the outcome from the tab.
class CopyingMeasures : public MeasuresTabFixture {
protected:
    void SetUp() override
    {
        MeasuresTabFixture::SetUp();
        // A fatal failure in the base SetUp only leaves that function, so without this check the
        // lines below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        // The fixture keeps its own share of the picker, so a test can set the answer and read the
        // recorded arguments after handing it over.
        picker = std::make_shared<ScriptedPicker>();
        SetFoodPicker(picker);
        DragPayloadMime::ForgetFormatForTests();
        // The edited recipe has five measures; recipe 701 has two, one of them hidden.
        AddWithMeasures(700, {{"Cup", 250.0f}, {"Slice", 30.0f}, {"Piece", 80.0f}, {"Spoon", 5.0f}, {"Bowl", 300.0f}},
                        {{"VolumeML", 100.0f}, {"VolumeG", 104.0f}, {"EdiblePortion", 90.0f}});
        // The hidden measure is stored first and both have descriptions, so that a copy shows
        // whether it reorders the measures and whether it brings the descriptions along.
        AddWithMeasures(701, {{"_Slice", 25.0f, "a slice"}, {"Loaf", 500.0f, "whole"}},
                        {{"VolumeML", 200.0f}, {"VolumeG", 150.0f}, {"IsLiquid", true},
                         {"DefaultMeasure", QStringLiteral("Loaf")}, {"EdiblePortion", 95.0f}});
    }
    void TearDown() override
    {
        // The picker is set through a free function, not on the editor, so it is taken out here to
        // keep it from reaching the next test.
        SetFoodPicker(nullptr);
        DragPayloadMime::ForgetFormatForTests();
        MeasuresTabFixture::TearDown();
    }

    // Drags ids over the grid and drops them there with a button; true when the
    // drag was offered a copy.
    bool dragAndDrop(const QStringList &ids, Qt::MouseButton button)
    {
        OLEDragDropObject payload;
        payload.Setdbpath(database.Address());
        for (const QString &id : ids)
            payload.Add(id);
        // The events hold only a bare pointer to this data, so it has to live until both have been
        // delivered.
        std::unique_ptr<QMimeData> data(DragPayloadMime::StartDrag(payload));
        const QPointF at = grid()->CellRectPixels(2, 1).center();
        // Offers both copy and move; the grid has to settle on copy for the drag to count as
        // offered.
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, data.get(), button, {});
        QApplication::sendEvent(grid()->viewport(), &enter);
        // sendEvent returns after the handler has run, so the event already holds the grid's
        // reply.
        const bool offered = enter.isAccepted() && enter.dropAction() == Qt::CopyAction;
        // The drop is sent even when the drag was refused, which real dragging would not do, so
        // the drop handler has to refuse by itself as well.
        QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data.get(), button, {});
        QApplication::sendEvent(grid()->viewport(), &drop);
        return offered;
    }

    // Reads the value the tab would store, not the cells, so hidden measures carry their
    // underscore.
    QStringList tabNames() const { return namesOf(tab()->value()); }

    std::shared_ptr<ScriptedPicker> picker;
};

TEST_F(CopyingMeasures, ADocumentComputedFromItsIngredientsOpensThePickerAtOnce)
{
    OpenTab(700);
    tab()->CopyFromCmd()->click();
    EXPECT_TRUE(shownMenus.isEmpty());
    ASSERT_EQ(picker->calls, 1);
    EXPECT_EQ(picker->caption, "Copy Measures From");
    EXPECT_EQ(picker->key, "MEASURE");
    EXPECT_EQ(picker->filter, QString());
    // The edited document is left out of the choice, so it cannot be picked as its own source.
    EXPECT_EQ(picker->excluded, 700);
    EXPECT_EQ(tabNames().size(), 5) << "a cancelled picker copies nothing";

    // The same picker is asked again; its recorded id changes from 700 to -1 because the new
    // document has no id to leave out.
    Open(EditorTest::kRecipeTemplate, true);
    tab()->CopyFromCmd()->click();
    EXPECT_EQ(picker->excluded, -1) << "a new document leaves nothing out";
}

TEST_F(CopyingMeasures, ADocumentBasedOnAnotherItemOffersItByNameAndOther)
{
    // These two fields make the document one based on another item, which is what brings up the
    // menu in place of the picker.
    AddWithMeasures(702, {}, {{"CalcMethod", int16_t(1)}, {"MapTo", CalcTest::Flour}});
    OpenTab(702);
    tab()->CopyFromCmd()->click();
    ASSERT_EQ(shownMenus.size(), 1);
    EXPECT_EQ(shownMenus.front(), tab()->CopyFromMenu());
    const QList<QAction *> items = tab()->CopyFromMenu()->actions();
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0]->text(), session().FoodDisplayName(CalcTest::Flour, true));
    EXPECT_TRUE(items[0]->text().endsWith(":Flour")) << items[0]->text().toStdString();
    EXPECT_EQ(items[1]->text(), "Other...");
    EXPECT_EQ(picker->calls, 0);

    // No menu choice was scripted, so the menu closed without an action; the first item is
    // triggered directly here.
    tab()->CopyFromBasedOnDocumentCmd()->trigger();
    EXPECT_EQ(tab()->EdiblePortion()->text(), QString()) << "the data source gives no edible portion";
    EXPECT_TRUE(shownMessages().isEmpty()) << shownMessages().join("|").toStdString();
}

TEST_F(CopyingMeasures, ARecipesHiddenMeasureArrivesClearedAfterTheShownOnesWithoutDescriptions)
{
    OpenTab(700);
    // Opening may leave the flag set, so it is cleared first; the last check then proves that the
    // copy set it.
    doc()->setDirty(false);
    picker->answer = QStringLiteral("701");
    tab()->CopyFromCmd()->click();
    // The copy replaces the list and does not merge: the three rows left over from the longer list
    // must go too. The shown Loaf now comes before Slice, the reverse of how recipe 701 stores
    // them.
    EXPECT_EQ(tabNames(), QStringList({"Loaf", "_Slice"})) << "five measures copying two end with two";
    // Row 0 is the heading, so the measures start at row 1; the tick in column 0 tells shown from
    // hidden.
    EXPECT_EQ(check(1), GridCodes::Checked);
    EXPECT_EQ(check(2), GridCodes::Unchecked);
    // Recipe 701 stores "a slice" and "whole"; neither text is taken over.
    EXPECT_EQ(cell(2, 3), QString());
    EXPECT_EQ(cell(1, 3), QString());
    EXPECT_EQ(tab()->VolML()->text(), "200");
    EXPECT_EQ(tab()->VolG()->text(), "150");
    EXPECT_TRUE(tab()->IsLiquid()->isChecked());
    EXPECT_EQ(tab()->DefaultMeasure()->text(), "Loaf");
    EXPECT_EQ(tab()->EdiblePortion()->text(), "95");
    EXPECT_TRUE(doc()->Dirty()) << "a copy marks the document changed";
}

TEST_F(CopyingMeasures, DropsOfOneFoodCopyWithTheLeftButtonOrAfterCopyIsChosen)
{
    OpenTab(700);
    const struct {
        const char *what;
        Qt::MouseButton button;
        const char *choice; // the menu item chosen; null closes the menu
        bool copies;
    } cases[] = {{"right, Cancel", Qt::RightButton, "CancelCmd", false},
                 {"right, menu closed", Qt::RightButton, nullptr, false},
                 {"right, Copy", Qt::RightButton, "CopyCmd", true},
                 {"left", Qt::LeftButton, nullptr, true}};
    for (const auto &c : cases) {
        // Opens the recipe again for each case, because a case that copies leaves two measures
        // where the next one expects to start from five.
        Open(700);
        shownMenus.clear();
        // With a null choice no item is triggered, which acts as closing the menu. The case is
        // captured by reference, which holds because the table outlives the loop.
        menuChoice = [&c](QMenu &menu) {
            for (QAction *a : menu.actions())
                if (c.choice && a->objectName() == c.choice)
                    a->trigger();
        };
        // The drag is offered as a copy even in the cases that are cancelled later, since the menu
        // comes only with the drop.
        EXPECT_TRUE(dragAndDrop({QStringLiteral("701")}, c.button)) << c.what;
        EXPECT_EQ(shownMenus.size(), c.button == Qt::RightButton ? 1 : 0) << c.what;
        EXPECT_EQ(tabNames().size(), c.copies ? 2 : 5) << c.what;
    }
}

TEST_F(CopyingMeasures, TwoFoodsAtOnceAreRefused)
{
    OpenTab(700);
    // The first key alone would be accepted, as the test above shows, so the refusal comes from
    // there being two.
    EXPECT_FALSE(dragAndDrop({QStringLiteral("701"), CalcTest::Flour}, Qt::LeftButton));
    EXPECT_EQ(tabNames().size(), 5);
}

TEST_F(CopyingMeasures, AFoodThatNoLongerExistsChangesNothingAndSaysSo)
{
    OpenTab(700);
    doc()->setDirty(false);
    const Variant before = tab()->value();
    // The drag is still offered, because the missing food is noticed only at the drop. The checks
    // after it look for a copy that stopped halfway, such as cleared density boxes.
    EXPECT_TRUE(dragAndDrop({QStringLiteral("4242")}, Qt::LeftButton));
    EXPECT_EQ(tab()->value(), before);
    EXPECT_EQ(tab()->VolML()->text(), "100");
    EXPECT_EQ(tab()->VolG()->text(), "104");
    EXPECT_EQ(tab()->EdiblePortion()->text(), "90");
    // The document's own data is checked besides the boxes, as the two could differ after a
    // partial copy.
    EXPECT_EQ(doc()->DataProperty("VolumeML").ToSingle(), 100.0f);
    EXPECT_EQ(doc()->DataProperty("VolumeG").ToSingle(), 104.0f);
    EXPECT_FALSE(doc()->Dirty());
    const QStringList shown = shownMessages();
    ASSERT_EQ(shown.size(), 1) << cell(1, 1).toStdString() << tab()->VolML()->text().toStdString();
    EXPECT_EQ(shown.front(), "Food not found: 4242. No measures were copied.");

    // A key with a colon names a food in a data source; it takes another way to the lookup but
    // must leave the tab just as unchanged.
    EXPECT_TRUE(dragAndDrop({QStringLiteral("1001:999")}, Qt::LeftButton));
    EXPECT_EQ(tab()->value(), before) << "nor a data-source food that is not there";
}

} // namespace
