// The "Select Nutrient" dialog as the nutrient tab button opens it: the full
// names of the nutrients enabled for view and for the database, ratios left out;
// a picked row is the choice, closing without one cancels.
#include "TestSupport.h"

#include "tests/common/PrintQString.h"
#include "common/MessageBoxes.h"
#include "tests/nutrients/model/NutrientTestHelpers.h"
#include "ui/controls/NutrientChooserPort.h"
#include "ui/controls/SelectNutrientDlg.h"

#include "common/widgets/ControlHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace NutrientChooserListsViewableNutrientsTest {
namespace {

// Plays a user in front of the modal SelectNutrientDlg and checks its rows, its OK button and the
// result it leaves. chooserCollection and longCollection build the nutrients, and selectAs passes
// them to SelectNutrient, which holds the caller while the dialog is up. The user is therefore a
// zero-delay timer, started before that call and fired from the dialog's own event loop. What it
// finds goes into a Seen record; the choice itself is read from the chooser afterwards, through
// Cancelled and NutId.
NutrientsRef chooserCollection()
{
    struct Row {
        int32_t id;
        const char *name;
        const char *units;
        bool enabledForView;
        bool enabledForDB;
        bool energyRatio;
        bool pmsFatRatio;
    };
    // Each row that must stay out fails for one reason alone, so a lost filter shows up as one
    // extra entry: Protein is off for view, Carbohydrate is off for the database, 1001 is an
    // energy ratio and 1002 a fat ratio. That leaves Weight, Energy and Sugars, in this order.
    const Row rows[] = {
        {0, "Weight", "g", true, true, false, false},
        {111, "Energy", "kJ", true, true, false, false},
        {3, "Protein", "g", false, true, false, false},
        {5, "Carbohydrate", "g", true, false, false, false},
        {1001, "Energy from protein", "%", true, true, true, false},
        {1002, "P:M:S", "", true, true, false, true},
        {27, "Sugars", "g", true, true, false, false},
    };
    NutrientDictionary dictionary = NewNutrientDictionary();
    for (const Row &r : rows) {
        NutrientRef n = MakeDefinition(r.id, QString::fromUtf8(r.name));
        n->Units = QString::fromUtf8(r.units);
        // Built from the two fields set before it, so the order matters: "Weight" and "g" give the
        // "Weight (g)" that the dialog is expected to list.
        n->FullName = FullNameOf(n->Name, n->Units);
        n->IsEnabledForView = r.enabledForView;
        n->IsEnabledForDB = r.enabledForDB;
        n->IsEnergyRatio = r.energyRatio;
        n->IsPMSFatRatio = r.pmsFatRatio;
        dictionary.Add(NutrientKey(n->id), n);
    }
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(dictionary, {});
    return nutrients;
}

QStringList rowsOf(const QListWidget &list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}

// What the user sees and does while the dialog is up.
struct Seen {
    bool shown = false;
    QString title;
    QStringList rows;
    // Starts at the value the test rejects, so the check can pass only after the button was really
    // read.
    bool okBeforeChoosing = true;
};

using UserAction = std::function<void(QListWidget &list, QPushButton &ok)>;

// Runs SelectNutrient with a user who acts once the dialog shows; a dialog
// still open after that is closed so that a failing test cannot hang.
Seen selectAs(NutrientChooserPort &chooser, const NutrientsRef &nutrients, bool excludeRatios, UserAction act)
{
    Seen seen;
    QTimer user;
    user.setSingleShot(true);
    QObject::connect(&user, &QTimer::timeout, [&] {
        // With no modal dialog up, as when the collection is null, this finds nothing and shown
        // stays false.
        auto *dialog = qobject_cast<SelectNutrientDlg *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.shown = true;
        seen.title = dialog->windowTitle();
        // The widgets are looked up by object name, so a rename in the dialog has to be repeated
        // here.
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("Nutrients"));
        QPushButton *ok = dialog->findChild<QPushButton *>(QStringLiteral("OKCmd"));
        // Rows and button state are read before act runs, because act may choose a row or close
        // the dialog.
        seen.rows = rowsOf(*list);
        seen.okBeforeChoosing = ok->isEnabled();
        act(*list, *ok);
        // Queued, so that it runs after act has returned, and tied to the dialog, so that it is
        // dropped if the dialog is destroyed first. A dialog that act already closed is no longer
        // visible and keeps its result; one still open, as after OK without a row, is rejected and
        // ends as cancelled.
        QTimer::singleShot(0, dialog, [dialog] {
            if (dialog->isVisible())
                dialog->reject();
        });
    });
    user.start(0);
    chooser.SelectNutrient(nutrients, excludeRatios);
    // When no dialog opened, no event loop has run yet; this gives the timer its turn while the
    // locals it refers to still exist.
    QApplication::processEvents();
    return seen;
}

// The result is in viewport coordinates, so clicks have to be sent to list.viewport() and not to
// the list itself.
QPoint rowCentre(QListWidget &list, int row)
{
    return list.visualItemRect(list.item(row)).center();
}

TEST(SelectNutrientDialog, ItListsTheViewableNutrientsAndGivesThePickedOne)
{
    // Rows are counted in the filtered list: row 1 is Energy, id 111, and row 2 is Sugars, id 27.
    // An id of 0 is both the answer after a cancel and the id of Weight, so only Cancelled tells
    // the two apart.
    const struct {
        const char *what;
        UserAction act;
        bool cancelled;
        int32_t id;
    } cases[] = {
        {"click a row, then OK",
         [](QListWidget &list, QPushButton &ok) {
             QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
             QTest::mouseClick(&ok, Qt::LeftButton);
         },
         false, 111},
        {"double-click a row",
         [](QListWidget &list, QPushButton &) {
             // A widget's double-click arrives after the first press and release.
             QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 2));
             QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 2));
         },
         false, 27},
        {"pick a row, then Escape",
         [](QListWidget &list, QPushButton &) {
             QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rowCentre(list, 0));
             QTest::keyClick(list.window(), Qt::Key_Escape);
         },
         true, 0},
        {"OK without a row does nothing",
         [](QListWidget &, QPushButton &ok) { QTest::mouseClick(&ok, Qt::LeftButton); }, true, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new chooser for each case, so that no earlier choice can pass for the result of this
        // one.
        const std::unique_ptr<NutrientChooserPort> chooser = MakeNutrientChooser(nullptr);
        const Seen seen = selectAs(*chooser, chooserCollection(), true, c.act);
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.title, QStringLiteral("Select Nutrient"));
        EXPECT_EQ(seen.rows, QStringList({"Weight (g)", "Energy (kJ)", "Sugars (g)"}));
        EXPECT_FALSE(seen.okBeforeChoosing);
        EXPECT_EQ(chooser->Cancelled(), c.cancelled);
        EXPECT_EQ(chooser->NutId(), c.id);
    }
}

// Enough nutrients to fill the first column several times over.
NutrientsRef longCollection(int count)
{
    NutrientDictionary dictionary = NewNutrientDictionary();
    for (int id = 1; id <= count; ++id) {
        NutrientRef n = MakeDefinition(id, QStringLiteral("Nutrient %1").arg(id));
        n->Units = QStringLiteral("mg");
        n->FullName = FullNameOf(n->Name, n->Units);
        n->IsEnabledForView = true;
        n->IsEnabledForDB = true;
        dictionary.Add(NutrientKey(n->id), n);
    }
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(dictionary, {});
    return nutrients;
}

TEST(SelectNutrientDialog, ItAsksForANutrientAndWrapsTheListIntoASecondColumn)
{
    SelectNutrientDlg chooser;
    QLabel *label = chooser.findChild<QLabel *>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Select nutrient or component:"));
    ASSERT_NE(chooser.findChild<QPushButton *>(QStringLiteral("CancelButton")), nullptr);
    // 9270 by 6930 twips at the screen's resolution.
    EXPECT_EQ(chooser.size(), GlobalX::TwipsRectInPixels(&chooser, QRect(0, 0, 9270, 6930)).size());

    struct Columns {
        // -1 means not seen yet. Only the first left edge that differs from row 0's goes into
        // secondLeft, so a third column would not overwrite it.
        int firstLeft = -1;
        int secondLeft = -1;
        int lastRowWithFirstLeft = -1;
    } columns;
    // The dialog is itself a NutrientChooserPort, so it can be passed directly, and its list can
    // still be measured once the call is over.
    selectAs(chooser, longCollection(80), true, [&](QListWidget &list, QPushButton &) {
        columns.firstLeft = list.visualItemRect(list.item(0)).left();
        for (int row = 0; row < list.count(); ++row) {
            const int left = list.visualItemRect(list.item(row)).left();
            if (left == columns.firstLeft)
                columns.lastRowWithFirstLeft = row;
            else if (columns.secondLeft < 0)
                columns.secondLeft = left;
        }
    });
    // The rows run down the first column, then go on in a second one half the
    // list's width to the right, in their collection order.
    ASSERT_GT(columns.lastRowWithFirstLeft, 0);
    // Row 79 is the last of the 80, so a smaller number proves that the first column ended before
    // the list did.
    EXPECT_LT(columns.lastRowWithFirstLeft, 79);
    const int half = chooser.findChild<QListWidget *>(QStringLiteral("Nutrients"))->viewport()->width() / 2;
    EXPECT_EQ(columns.secondLeft - columns.firstLeft, half);
}

TEST(SelectNutrientDialog, WithRatiosAllowedTheListStaysEmpty)
{
    SelectNutrientDlg chooser;
    // The user does nothing here, so the queued reject closes the dialog, which is why it reads as
    // cancelled.
    const Seen seen = selectAs(chooser, chooserCollection(), false, [](QListWidget &, QPushButton &) {});
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(seen.rows.isEmpty());
    EXPECT_TRUE(chooser.Cancelled());
}

TEST(SelectNutrientDialog, WithoutACollectionItShowsAnErrorAndNoDialog)
{
    // The recorded messages are global and may hold some from earlier tests, which would upset the
    // count of one below.
    GlobalX::ClearRecordedMessages();
    SelectNutrientDlg chooser;
    const Seen seen = selectAs(chooser, nullptr, true, [](QListWidget &, QPushButton &) {});
    EXPECT_FALSE(seen.shown);
    ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
    EXPECT_EQ(GlobalX::RecordedMessages().front().text, QStringLiteral("Error 9898"));
    EXPECT_EQ(GlobalX::RecordedMessages().front().Icon(), GlobalX::Msg::Critical);
    EXPECT_TRUE(chooser.Cancelled());
    EXPECT_EQ(chooser.NutId(), 0);
}

} // namespace
} // namespace NutrientChooserListsViewableNutrientsTest
