// The warnings list on a form, driven as a user drives it: rows and caption
// after a filling, the strip unfolding and folding the list under a click,
// and the selection that leaving the list clears.
#include "editor/widgets/WarningsCtl.h"

#include "common/widgets/WindowPlacementUi.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace WarningsListFoldsTest {
namespace {

// Puts a WarningsCtl and a sibling line edit on a form that is really shown, fills the control
// through SetWarnings and drives it with mouse clicks and focus changes. Host finds the control's
// inner widgets by object name, so the checks read what is on screen as well as the control's own
// counters. Each test makes its own Host, which starts folded and without counts. The filling
// comes before the clicks, because the caption written on a click depends on what was filled in.
class Host {
public:
    Host()
    {
        form.resize(600, 300);
        other = new QLineEdit(&form);
        other->setGeometry(0, 250, 100, 20);
        warnings = new WarningsCtl(&form);
        warnings->setObjectName(QStringLiteral("Warnings"));
        warnings->setGeometry(0, 0, 400, 20);
        form.show();
        // A child reports isVisible() only when its window is shown too, so without this wait the
        // checks on the folded list would prove nothing.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }
    QStringList Rows() const
    {
        QStringList rows;
        for (int i = 0; i < List()->count(); ++i)
            rows << List()->item(i)->text();
        return rows;
    }
    QListWidget *List() const { return warnings->findChild<QListWidget *>(QStringLiteral("List")); }
    QFrame *Strip() const { return warnings->findChild<QFrame *>(QStringLiteral("SummaryPane")); }
    QLabel *Caption() const { return warnings->findChild<QLabel *>(QStringLiteral("SummaryMsg")); }
    QFrame *ListFrame() const { return warnings->findChild<QFrame *>(QStringLiteral("LBFrame")); }
    // Keys are the positions from 1 as text. One item may carry several warnings joined by bars:
    // {"Error: a", "Warning: b|Warning: c"} makes two entries but three rows. An empty list hands
    // over an empty collection, which is not the same call as SetWarnings(nullptr).
    void Fill(const QStringList &items)
    {
        KeyedCollection<QString> collection;
        for (int i = 0; i < items.size(); ++i)
            collection.Add(QString::number(i + 1), items[i]);
        warnings->SetWarnings(collection);
    }

    QWidget form;
    // Both pointers are children of the form, which deletes them; they stay valid as long as the
    // Host.
    QLineEdit *other = nullptr;
    WarningsCtl *warnings = nullptr;
};

// Dividing as double keeps the fraction for the rounding: at 15 twips to the pixel, 1000 twips are
// 66.67 and give 67 pixels.
int PixelsOf(int twips)
{
    return qRound(double(twips) / Win32API::TwipsPerPixelY());
}

} // namespace

TEST(WarningsListFolds, FillingListsErrorsFirstAndCountsInRed)
{
    Host h;
    EXPECT_EQ(h.Caption()->text(), "Click to show...");
    EXPECT_EQ(h.Caption()->property("Tag").toString(), "MAININSTRUCTION");
    // The warning stands first in this single entry and must still come last in the rows.
    h.Fill({"Warning: b|Error: a|Error: c"});
    EXPECT_EQ(h.Rows(), QStringList({"Error: a", "Error: c", "Warning: b"}));
    EXPECT_EQ(h.warnings->count(), 3);
    // The same number has to be reachable by name through Qt's property system, not only by
    // calling count().
    EXPECT_EQ(h.warnings->property("count").toInt(), 3);
    EXPECT_EQ(h.Caption()->text(), "There are 2 errors and 1 warning. Click here to show...");
    EXPECT_EQ(h.Caption()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(h.List()->palette().color(QPalette::Text), QColor(100, 50, 0));
    EXPECT_FALSE(h.ListFrame()->isVisible()) << "folded at load";
}

TEST(WarningsListFolds, ClickingTheStripOrItsLabelUnfoldsToAThousandTwipsAndFoldsBack)
{
    Host h;
    h.Fill({"Error: a", "Warning: b|Warning: c"});
    // Taken before the first click, since folding back must restore exactly this height.
    const int foldedHeight = h.warnings->height();
    QSignalSpy resized(h.warnings, &WarningsCtl::Resized);

    QTest::mouseClick(h.Strip(), Qt::LeftButton, {}, QPoint(h.Strip()->width() - 3, 3));
    EXPECT_EQ(resized.count(), 1);
    EXPECT_TRUE(h.warnings->Unfolded());
    EXPECT_EQ(h.warnings->height(), PixelsOf(1000));
    EXPECT_EQ(h.Caption()->text(), "There is 1 error and 2 warnings. Click here to hide...");
    EXPECT_TRUE(h.ListFrame()->isVisible());
    // QRect::bottom() is the last row inside the rectangle, so in a control 67 pixels high the
    // strip's bottom is 66.
    EXPECT_EQ(h.Strip()->geometry().bottom(), h.warnings->height() - 1) << "the strip sits at the bottom";
    EXPECT_LT(h.ListFrame()->geometry().bottom(), h.Strip()->y());

    QTest::mouseClick(h.Caption(), Qt::LeftButton);
    // Two signals after two clicks also show that a click on the label toggles the list once, not
    // twice.
    EXPECT_EQ(resized.count(), 2);
    EXPECT_FALSE(h.warnings->Unfolded());
    EXPECT_EQ(h.warnings->height(), foldedHeight);
    EXPECT_EQ(h.Strip()->y(), 0);
    EXPECT_FALSE(h.ListFrame()->isVisible());
    EXPECT_EQ(h.Caption()->text(), "There is 1 error and 2 warnings. Click here to show...");
}

// Null and an empty collection act alike: the rows go at once, while the caption and the error and
// warning counts still tell of the earlier filling. The caption catches up only when a click on
// the strip writes it again.
TEST(WarningsListFolds, NoWarningsEmptyTheListButKeepCaptionAndCounts)
{
    for (bool nothing : {true, false}) {
        SCOPED_TRACE(nothing ? "nothing" : "empty collection");
        Host h;
        h.Fill({"Error: a|Warning: b"});
        const QString caption = h.Caption()->text();
        if (nothing)
            h.warnings->SetWarnings(nullptr);
        else
            h.Fill({});
        EXPECT_EQ(h.warnings->count(), 0);
        EXPECT_EQ(h.Caption()->text(), caption);
        EXPECT_EQ(h.warnings->ErrorCount(), 1);
        EXPECT_EQ(h.warnings->WarningCount(), 1);
        QTest::mouseClick(h.Strip(), Qt::LeftButton, {}, QPoint(h.Strip()->width() - 3, 3));
        EXPECT_EQ(h.Caption()->text(), "There are no errors or warnings.");
    }
}

TEST(WarningsListFolds, ASelectedRowIsClearedWhenTheListIsLeft)
{
    Host h;
    h.Fill({"Error: a|Warning: b"});
    // The list must be unfolded first, because a hidden widget takes no focus.
    QTest::mouseClick(h.Strip(), Qt::LeftButton, {}, QPoint(h.Strip()->width() - 3, 3));
    EXPECT_EQ(h.warnings->CurrentNutID(), -1);

    QSignalSpy clicks(h.warnings, &WarningsCtl::Click);
    QListWidget *list = h.List();
    list->setFocus();
    // visualItemRect answers in viewport coordinates, so the click below goes to the viewport and
    // not to the list itself.
    const QRect second = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(h.warnings->CurrentNutID(), 0) << "rows carry item 0";

    // Focus moves to the sibling, and losing it is what makes the list drop its selection; the id
    // then falls back from 0 to -1, the value for no selected row.
    h.other->setFocus();
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(h.warnings->CurrentNutID(), -1);
}

} // namespace WarningsListFoldsTest
