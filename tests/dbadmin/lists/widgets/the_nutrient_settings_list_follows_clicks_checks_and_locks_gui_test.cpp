// The nutrient settings list driven offscreen: a fill makes the first category
// current, a header's check reaches its category, a header's click only changes
// the description, the only-checked view, the lock on typing, and Save.
#include "tests/dbadmin/browser/BrowserDatabases.h"
#include "tests/nutrients/model/NutrientTestHelpers.h"

#include "dbadmin/lists/widgets/NutListCtl.h"

#include "common/CxError.h"
#include "tests/common/PrintQString.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace NutrientSettingsListGuiTest {
namespace {

// Exercises NutListCtl, which shows nutrients grouped under category headers with check boxes,
// beside a list of categories and a description. One fixture fills the control from a small
// collection built by hand, so its tests can name fixed rows. The other binds real databases,
// since Save writes the checks into the database's nutrients; its tests find rows by the id kept
// under Qt::UserRole, as a refill moves them. Header rows carry a negative number there, which is
// how the loops skip them.
NutrientRef nutrient(int32_t id, const QString &category)
{
    NutrientRef n = MakeDefinition(id, QStringLiteral("N%1").arg(id), category);
    // Both categories used here get the same id, so the two groups come from the category names.
    n->CategoryID = 1;
    return n;
}

class NutrientSettingsList : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With the headers this gives six rows: 0 Proximates, 1 N3, 2 N4, 3 Minerals, 4 N20 and 5
        // N21. The row numbers in the tests rest on this order.
        nutrients_ = CollectionOf({nutrient(3, QStringLiteral("Proximates")), nutrient(4, QStringLiteral("Proximates")),
                                   nutrient(20, QStringLiteral("Minerals")), nutrient(21, QStringLiteral("Minerals"))});
        // Item2 looks up by id, so this is N4, at row 2. It must be enabled before the fill, which
        // turns the flag into a check.
        nutrients_->Item2(4)->IsEnabledForDB = true;
        control_.InitNew();
        control_.resize(600, 400);
        // The control is sized and shown so that the rows have real rectangles for the mouse
        // clicks to aim at.
        control_.show();
        control_.UpdateSettingsFromCollection(nutrients_, 0, false);
        // The inner widgets are found by object name and belong to control_; the pointers are good
        // only as long as it lives.
        list_ = control_.findChild<QListWidget *>(QStringLiteral("NutListbox"));
        groups_ = control_.findChild<QListWidget *>(QStringLiteral("NGroups"));
        description_ = control_.findChild<QPlainTextEdit *>(QStringLiteral("Description"));
    }
    QStringList texts() const
    {
        QStringList t;
        for (int i = 0; i < list_->count(); ++i)
            t << list_->item(i)->text();
        return t;
    }
    // Headers have check boxes of their own, so a checked header's row is in the result too.
    QVector<int> checkedRows() const
    {
        QVector<int> rows;
        for (int i = 0; i < list_->count(); ++i)
            if (list_->item(i)->checkState() == Qt::Checked)
                rows << i;
        return rows;
    }
    void clickCheckBox(int row)
    {
        // The check box sits at the row's left, a few pixels in.
        const QRect rect = list_->visualItemRect(list_->item(row));
        QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, QPoint(rect.left() + 8, rect.center().y()));
    }

    NutrientsRef nutrients_;
    NutListCtl control_;
    QListWidget *list_ = nullptr;
    QListWidget *groups_ = nullptr;
    QPlainTextEdit *description_ = nullptr;
};

TEST_F(NutrientSettingsList, AfterAFillTheFirstCategoryIsCurrentAndTheDescriptionAsksForAClick)
{
    EXPECT_EQ(groups_->currentRow(), 0);
    EXPECT_EQ(list_->currentRow(), 0);
    EXPECT_EQ(control_.findChild<QLabel *>(QStringLiteral("LabelNuts"))->text(), QStringLiteral("Nutrients & Components"));
    EXPECT_EQ(description_->toPlainText(), QStringLiteral("Click a nutrient for more information."));
    // Row 2 is N4, the one nutrient enabled before the fill.
    EXPECT_EQ(checkedRows(), QVector<int>{2});
    EXPECT_EQ(groups_->count(), 2);
}

TEST_F(NutrientSettingsList, AHeadersCheckSetsItsWholeCategoryAndIsHeardOnce)
{
    QSignalSpy changed(&control_, &NutListCtl::Changed);
    // Checking the Minerals header at row 3 also checks rows 4 and 5. Three rows change, but the
    // host hears a single Changed.
    list_->item(3)->setCheckState(Qt::Checked);
    EXPECT_EQ(checkedRows(), (QVector<int>{2, 3, 4, 5}));
    EXPECT_EQ(changed.count(), 1);
    list_->item(0)->setCheckState(Qt::Checked);
    // Taking the header's check off again clears rows 1 and 2, including N4, which was checked
    // from the start. The two header changes add two signals to the first, making three.
    list_->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(checkedRows(), (QVector<int>{3, 4, 5}));
    EXPECT_EQ(changed.count(), 3);
}

TEST_F(NutrientSettingsList, ClickingAHeaderOnlyChangesTheDescription)
{
    QSignalSpy changed(&control_, &NutListCtl::Changed);
    const QRect nutrientRow = list_->visualItemRect(list_->item(1));
    // Clicks near the right edge, well away from the check box at the left.
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, QPoint(nutrientRow.right() - 5, nutrientRow.center().y()));
    EXPECT_EQ(changed.count(), 1);
    // Either line ending is accepted after the name.
    EXPECT_TRUE(description_->toPlainText().startsWith(QStringLiteral("Name: N3\r\n")) ||
                description_->toPlainText().startsWith(QStringLiteral("Name: N3\n")));
    const QRect header = list_->visualItemRect(list_->item(3));
    QTest::mouseClick(list_->viewport(), Qt::LeftButton, {}, QPoint(header.right() - 5, header.center().y()));
    // The wording differs slightly from the text shown after a fill, "Click a nutrient for more
    // information.", so the two must not be merged.
    EXPECT_EQ(description_->toPlainText(), QStringLiteral("Click on a nutrient for more information."));
    // Still the one signal from the nutrient's row: the click on the header added none.
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(NutrientSettingsList, ChoosingACategoryByNameScrollsToItsHeader)
{
    control_.SetNGroup(QStringLiteral("Minerals"));
    EXPECT_EQ(groups_->currentRow(), 1);
    // The nutrient list moves along with the category list, to the Minerals header at row 3.
    EXPECT_EQ(list_->currentRow(), 3);
    control_.SetNGroup(QStringLiteral("minerals"));
    EXPECT_EQ(groups_->currentRow(), 1);
}

TEST_F(NutrientSettingsList, WhileLockedTypingChangesNothing)
{
    list_->setFocus();
    // Row 1 is made current before locking, so Space has a definite unchecked row, N3, to act on.
    list_->setCurrentRow(1);
    control_.SetLocked(true);
    QTest::keyClick(list_, Qt::Key_Space);
    EXPECT_EQ(checkedRows(), QVector<int>{2});
    // The same key on the same row works once unlocked, which shows that the lock alone held it
    // back.
    control_.SetLocked(false);
    QTest::keyClick(list_, Qt::Key_Space);
    EXPECT_EQ(checkedRows(), (QVector<int>{1, 2}));
}

class NutrientSettingsOnDatabase : public BrowserTest::BrowserMachine {};

TEST_F(NutrientSettingsOnDatabase, TheOnlyCheckedViewListsTheCheckedRowsAndSaveWritesThem)
{
    NutListCtl control;
    control.InitNew();
    // Without a database there is nowhere to write, and Save raises instead of doing nothing.
    EXPECT_THROW(control.Save(), CxError);
    DBClass *db = Open(MakeDatabase(QStringLiteral("Settings.CXB")));
    control.SetDatabase(db);
    auto *list = control.findChild<QListWidget *>(QStringLiteral("NutListbox"));
    ASSERT_GT(list->count(), 10);
    int checked = 0;
    int toCheck = -1;
    // Counts the rows already checked and remembers the first unchecked nutrient. The test on the
    // id keeps a header from being picked, as checking one would change its whole category.
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked)
            ++checked;
        else if (toCheck < 0 && list->item(i)->data(Qt::UserRole).toInt() >= 0)
            toCheck = i;
    }
    ASSERT_GE(toCheck, 0);
    list->item(toCheck)->setCheckState(Qt::Checked);
    // The id is read before the view narrows: afterwards toCheck may point at another row or past
    // the end.
    const int32_t id = list->item(toCheck)->data(Qt::UserRole).toInt();

    control.SetOnlyShowSelectedNutrients(true);
    int rows = 0;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->data(Qt::UserRole).toInt() >= 0) {
            ++rows;
            EXPECT_EQ(list->item(i)->checkState(), Qt::Checked) << i;
        }
    // The rows checked at the start plus the one just checked; headers are left out of this count.
    EXPECT_EQ(rows, checked + 1);

    // Saves while the narrowed view is showing, then looks the nutrient up in the database by id.
    control.Save();
    EXPECT_TRUE(db->Nutrients()->Item2(id)->IsEnabledForDB);
}

TEST_F(NutrientSettingsOnDatabase, ACheckHiddenByANarrowerSetIsLeftAloneBySaveAndComesBackChecked)
{
    NutListCtl control;
    control.InitNew();
    DBClass *db = Open(MakeDatabase(QStringLiteral("Narrow.CXB")));
    control.SetDatabase(db);
    auto *list = control.findChild<QListWidget *>(QStringLiteral("NutListbox"));
    // Finds a nutrient's present row, or -1 when it is not listed. It has to be asked again after
    // each change of the available set.
    auto rowOf = [list](int32_t id) {
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->data(Qt::UserRole).toInt() == id)
                return i;
        return -1;
    };
    int32_t hiddenId = -1;
    int32_t keptId = -1;
    // Picks the first two unchecked nutrients, skipping headers. The first becomes the one to hide
    // and the second the one to keep, so once keptId is set hiddenId is set as well.
    for (int i = 0; i < list->count() && (hiddenId < 0 || keptId < 0); ++i) {
        const int32_t id = list->item(i)->data(Qt::UserRole).toInt();
        if (id < 0 || list->item(i)->checkState() == Qt::Checked)
            continue;
        (hiddenId < 0 ? hiddenId : keptId) = id;
    }
    ASSERT_GE(keptId, 0);
    list->item(rowOf(hiddenId))->setCheckState(Qt::Checked);

    // Only keptId stays available, so the row just checked leaves the list while its check is
    // still unsaved.
    control.SetAvailableNutrients(std::make_shared<NutList>(std::initializer_list<int32_t>{keptId}));
    EXPECT_EQ(rowOf(hiddenId), -1);
    EXPECT_GE(rowOf(keptId), 0);
    control.Save();
    // Save passes over the hidden nutrient: the database still has it off although it was checked
    // in the control.
    EXPECT_FALSE(db->Nutrients()->Item2(hiddenId)->IsEnabledForDB);

    // Null lifts the restriction. The check comes back from the control's own memory, as the
    // database never received it.
    control.SetAvailableNutrients(nullptr);
    ASSERT_GE(rowOf(hiddenId), 0);
    EXPECT_EQ(list->item(rowOf(hiddenId))->checkState(), Qt::Checked);
}

TEST_F(NutrientSettingsOnDatabase, TheLabellingEditionListsTheAllergensButNotTheGlycaemicIndex)
{
    DBClass *db = Open(MakeDatabase(QStringLiteral("Editions.CXB")));
    QString glycaemic;
    QString allergens;
    const NutrientsRef nutrients = db->Nutrients();
    // Takes the two category names from the database's own nutrients, so the comparison does not
    // depend on how they are spelled.
    for (int16_t p = 0; p < nutrients->count(); ++p) {
        const NutrientRef n = nutrients->items(p);
        if (n->CategoryID == 27 && n->CanBeEnabled)
            glycaemic = n->CategoryName;
        if (n->CategoryID == 25 && n->CanBeEnabled)
            allergens = n->CategoryName;
    }
    // An empty name would match no category, and the cases expecting false would pass without
    // testing anything.
    ASSERT_FALSE(glycaemic.isEmpty());
    ASSERT_FALSE(allergens.isEmpty());
    // Edition 3 swaps the two categories, while 1 and 2 agree. Running 2 after 3 shows that the
    // listing follows the edition back again.
    const struct {
        int32_t edition;
        bool glycaemicListed;
        bool allergensListed;
    } cases[] = {{1, true, false}, {3, false, true}, {2, true, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edition);
        // The edition is set before the binding, and each case has a new control, so nothing is
        // carried over from the case before.
        db->setDatabaseApplicationEdition(c.edition);
        NutListCtl control;
        control.InitNew();
        control.SetDatabase(db);
        QStringList categories;
        auto *groups = control.findChild<QListWidget *>(QStringLiteral("NGroups"));
        for (int i = 0; i < groups->count(); ++i)
            categories << groups->item(i)->text();
        EXPECT_EQ(categories.contains(glycaemic), c.glycaemicListed);
        EXPECT_EQ(categories.contains(allergens), c.allergensListed);
    }
}

} // namespace
} // namespace NutrientSettingsListGuiTest
