// "&Edit Profile" opens the Edit Nutrient Profile dialog on the database's
// nutrients: a heading's tick reaches its own nutrients, "Include All
// Nutrients" then OK fills the profile, Cancel keeps it, and the pane is
// rebuilt after the dialog either way.
#include "PaneFixture.h"

#include "analysis/widgets/EditSummaryDlg.h"
#include "common/MessageBoxes.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTimer>

#include <functional>

namespace the_edit_profile_dialog_ticks_the_profile {

using namespace AnalysisPaneTest;

using UserAction = std::function<void(EditSummaryDlg &dialog)>;

class EditProfile : public PaneFixture {
protected:
    void TearDown() override
    {
        // A test that fails midway can leave the menu open, so it is closed before the fixture
        // takes the pane down.
        pane_->ListMenu()->hide();
        PaneFixture::TearDown();
    }
    // Chooses "&Edit Profile" from the table's menu with a user who acts once the
    // dialog is up; a dialog still open afterwards is cancelled so that a
    // failing test cannot hang. Whether a dialog was shown.
    bool editProfileAs(const UserAction &act)
    {
        pane_->Analyses()->setGeometry(0, 40, 300, 300);
        QMenu *menu = pane_->ListMenu();
        QTest::mousePress(pane_->Analyses()->viewport(), Qt::RightButton, {}, QPoint(20, 20));
        QCoreApplication::processEvents();
        if (!menu->isVisible()) {
            ADD_FAILURE() << "no list menu";
            return false;
        }
        bool shown = false;
        QTimer user;
        user.setSingleShot(true);
        // The user has to be set up before the click: choosing the entry runs the dialog modally,
        // so the click does not return until the dialog closes, and the timer fires inside the
        // dialog's own event loop. The locals caught by reference are still alive then, since this
        // function is waiting in the click.
        QObject::connect(&user, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<EditSummaryDlg *>(QApplication::activeModalWidget());
            // With no dialog up, as when a message is recorded instead, shown stays false and act
            // is not run.
            if (!dialog)
                return;
            shown = true;
            act(*dialog);
            // The cancel is posted rather than called, so it comes after act has returned, also
            // when an ASSERT inside act returned early. With the dialog as context the call is
            // dropped if the dialog has been destroyed by then.
            QTimer::singleShot(0, dialog, [dialog] {
                if (dialog->isVisible())
                    dialog->reject();
            });
        });
        user.start(0);
        QAction *edit = menu->findChild<QAction *>(QStringLiteral("SelectSummaryCmd"));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(edit).center());
        QCoreApplication::processEvents();
        return shown;
    }
    // Flags of every nutrient, by id.
    QMap<int32_t, bool> profile() const
    {
        // Keyed by id, two snapshots can be compared as a whole, before and after the dialog.
        QMap<int32_t, bool> flags;
        for (int16_t i = 0; i < Nutrients()->count(); ++i)
            flags[Nutrients()->items(i)->id] = Nutrients()->items(i)->ShowInSummaryView;
        return flags;
    }
    bool listed(const Nutrient &n) const { return n.IsEnabledForView && n.IsEnabledForDB; }
};

// Clicks the entry's check box as the user does.
void tick(QListWidget &list, int row)
{
    QListWidgetItem *item = list.item(row);
    // An entry outside the viewport could not be hit by the mouse, so it is scrolled into view
    // before its rectangle is read.
    list.scrollToItem(item);
    QStyleOptionViewItem option;
    option.initFrom(&list);
    option.rect = list.visualItemRect(item);
    // The style works out the check box's place only for an item said to have one; with the option
    // filled in like this its rectangle lies inside the entry's, and a click at its centre changes
    // the tick and not just the current row.
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text();
    const QRect box = list.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &list);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, box.center());
}

TEST_F(EditProfile, WithoutADatabaseItSaysError9898AndThePaneStillRebuilds)
{
    PlaceAndBind();
    GlobalX::ClearRecordedMessages();
    EXPECT_FALSE(editProfileAs([](EditSummaryDlg &) {}));
    ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
    EXPECT_EQ(GlobalX::RecordedMessages().front().text, QStringLiteral("Error 9898"));
    EXPECT_EQ(GlobalX::RecordedMessages().front().Icon(), GlobalX::Msg::Critical);
    EXPECT_TRUE(pane_->FullRefreshPending());
}

TEST_F(EditProfile, TheDialogListsTheNutrientsInThreeColumnsUnderTheirHeadings)
{
    OpenShippedDatabase();
    EnableAllNutrients();
    PlaceAndBind();
    QStringList texts;
    QList<int32_t> values;
    QList<bool> ticks;
    QSet<int> columns;
    QString title;
    EXPECT_TRUE(editProfileAs([&](EditSummaryDlg &dialog) {
        title = dialog.windowTitle();
        QListWidget &list = *dialog.Nutrients();
        for (int row = 0; row < list.count(); ++row) {
            texts << list.item(row)->text();
            values << list.item(row)->data(Qt::UserRole).toInt();
            ticks << (list.item(row)->checkState() == Qt::Checked);
            if (row < 200)
                columns << list.visualItemRect(list.item(row)).left();
        }
        EXPECT_EQ(list.currentRow(), 0);
        EXPECT_FALSE(dialog.IncludeAll()->isChecked());
        EXPECT_EQ(dialog.IncludeAll()->text(), QStringLiteral("Include All Nutrients"));
        EXPECT_TRUE(dialog.OKButton()->isDefault());
        // The entries run down three columns across the list before it scrolls.
        EXPECT_GT(list.item(1)->text().size(), 0);
        EXPECT_EQ(list.visualItemRect(list.item(1)).left(), list.visualItemRect(list.item(0)).left());
        int inView = 0;
        // Only a column wholly inside the viewport counts. With entries 100 wide and a viewport of
        // 310, left edges 0, 100 and 200 count, while 300 would end at 400 and does not.
        for (int left : std::as_const(columns))
            inView += left >= 0 && left + list.gridSize().width() <= list.viewport()->width() ? 1 : 0;
        EXPECT_EQ(inView, 3);
    }));
    EXPECT_EQ(title, QStringLiteral("Edit Nutrient Profile"));

    // The nutrients enabled for view and for the database, in collection order,
    // each ticked as the profile holds it, under a heading per category run.
    QStringList expected;
    QString category;
    for (int16_t i = 0; i < Nutrients()->count(); ++i) {
        const NutrientRef n = Nutrients()->items(i);
        if (!listed(*n))
            continue;
        // A heading comes wherever the category differs from the one before, so a category that
        // returns later in the collection gets a second heading. The name starts empty, which
        // makes the first named category open the list.
        if (n->CategoryName != category)
            expected << QStringLiteral("-- ") + n->CategoryName + QStringLiteral(" --");
        category = n->CategoryName;
        expected << n->FullName;
        // The entry just appended is the last one, so its index is also its row in the dialog;
        // headings are counted in as well.
        EXPECT_EQ(ticks.at(expected.size() - 1), n->ShowInSummaryView) << n->id;
        EXPECT_EQ(values.at(expected.size() - 1), n->id);
    }
    EXPECT_EQ(texts, expected);
    EXPECT_EQ(values.at(0), -1);
}

TEST_F(EditProfile, AHeadingsTickReachesItsOwnNutrientsOnly)
{
    OpenShippedDatabase();
    EnableAllNutrients();
    PlaceAndBind();
    const QMap<int32_t, bool> before = profile();
    QList<int32_t> ticked, untouched;
    EXPECT_TRUE(editProfileAs([&](EditSummaryDlg &dialog) {
        QListWidget &list = *dialog.Nutrients();
        // The second heading and the rows up to the next one.
        int heading = -1;
        // Row 0 is the first heading, so the search starts at 1 and stops at the next row whose
        // stored id is negative, the mark of a heading.
        for (int row = 1; row < list.count() && heading < 0; ++row)
            if (list.item(row)->data(Qt::UserRole).toInt() < 0)
                heading = row;
        ASSERT_GT(heading, 0);
        tick(list, heading);
        EXPECT_EQ(list.item(heading)->checkState(), Qt::Checked);
        EXPECT_EQ(list.currentRow(), heading);
        int row = heading + 1;
        // The block ends at the next heading or at the end of the list, and row is left there:
        // with the heading at 10 and four nutrients under it, ticked takes rows 11 to 14 and row
        // ends at 15.
        for (; row < list.count() && list.item(row)->data(Qt::UserRole).toInt() >= 0; ++row) {
            EXPECT_EQ(list.item(row)->checkState(), Qt::Checked) << row;
            ticked << list.item(row)->data(Qt::UserRole).toInt();
        }
        ASSERT_FALSE(ticked.isEmpty());
        for (int other = 0; other < list.count(); ++other)
            if ((other < heading || other >= row) && list.item(other)->data(Qt::UserRole).toInt() >= 0)
                untouched << list.item(other)->data(Qt::UserRole).toInt();
        // Ticking one nutrient ticks only that one.
        tick(list, row + 1);
        // The second click takes back what the first one did, so this nutrient, which is in
        // untouched, leaves the dialog as it came in.
        tick(list, row + 1);
        QTest::mouseClick(dialog.OKButton(), Qt::LeftButton);
    }));
    for (int32_t id : ticked)
        EXPECT_TRUE(Nutrients()->Item2(id)->ShowInSummaryView) << id;
    for (int32_t id : untouched)
        EXPECT_EQ(Nutrients()->Item2(id)->ShowInSummaryView, before.value(id)) << id;
    EXPECT_TRUE(pane_->FullRefreshPending());
}

TEST_F(EditProfile, IncludeAllThenOKPutsEveryListedNutrientInTheProfile)
{
    OpenShippedDatabase();
    EnableAllNutrients();
    PlaceAndBind();
    const QMap<int32_t, bool> before = profile();
    EXPECT_TRUE(editProfileAs([&](EditSummaryDlg &dialog) {
        QListWidget &list = *dialog.Nutrients();
        tick(list, 0);
        list.setCurrentRow(5);
        QTest::mouseClick(dialog.IncludeAll(), Qt::LeftButton);
        EXPECT_EQ(list.currentRow(), 5);
        // The heading ticked above loses its tick: after the box is clicked the nutrients are
        // ticked and the headings are not.
        for (int row = 0; row < list.count(); ++row)
            EXPECT_EQ(list.item(row)->checkState() == Qt::Checked, list.item(row)->data(Qt::UserRole).toInt() >= 0)
                << row;
        QTest::mouseClick(dialog.OKButton(), Qt::LeftButton);
    }));
    for (int16_t i = 0; i < Nutrients()->count(); ++i) {
        const NutrientRef n = Nutrients()->items(i);
        // A nutrient the dialog does not list cannot be changed by it, so it must keep the flag it
        // had before.
        EXPECT_EQ(n->ShowInSummaryView, listed(*n) || before.value(n->id)) << n->id;
    }
    EXPECT_TRUE(pane_->FullRefreshPending());
}

TEST_F(EditProfile, CancelChangesNothingAndThePaneStillRebuilds)
{
    OpenShippedDatabase();
    EnableAllNutrients();
    PlaceAndBind();
    const QMap<int32_t, bool> before = profile();
    for (const bool escape : {false, true}) {
        EXPECT_TRUE(editProfileAs([&](EditSummaryDlg &dialog) {
            // Both kinds of change are made first, so that there is something for Cancel or Escape
            // to drop.
            QTest::mouseClick(dialog.IncludeAll(), Qt::LeftButton);
            tick(*dialog.Nutrients(), 0);
            if (escape)
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else
                QTest::mouseClick(dialog.CancelButton(), Qt::LeftButton);
            // Checked before the helper's own cancel can run, so it is the button or the key that
            // closed the dialog.
            EXPECT_FALSE(dialog.isVisible());
        }));
        EXPECT_EQ(profile(), before);
        EXPECT_TRUE(pane_->FullRefreshPending());
    }
}

TEST(EditSummaryDialog, DisableUISwitchesOffTheDialogAndEveryControl)
{
    EditSummaryDlg dialog;
    dialog.DisableUI();
    EXPECT_FALSE(dialog.isEnabled());
    for (const char *name : {"Label1", "Nutrients", "IncludeAll", "OKButton", "CancelButton"}) {
        const QWidget *control = dialog.findChild<QWidget *>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_FALSE(control->isEnabled()) << name;
    }
}

} // namespace the_edit_profile_dialog_ticks_the_profile
