// The user's way to a new recipe from inside another one, on a copy of the
// shipped database: a food name typed into the recipe's food-items grid offers
// "New Recipe...", which opens "Create New Recipe" with the name typed and the
// folder Recipes; "..." makes the folder Soups and selects it, OK saves the new
// recipe there and the row takes it as its food.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "SampleFoodRows.h"

#include "dbadmin/browser/widgets/NewFolderDlg.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "document/widgets/QuickCreate.h"
#include "foods/widgets/FoodList2.h"

#include "tests/common/PrintQString.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace ANewRecipeFromTheFoodListTest {
namespace {

using Column = FoodItemsGridCore::Column;
using MainWinDocumentTest::kRecipe;
using MainWinDocumentTest::kRecipes;

// Joins the list's texts for the failure message of the wait below: hits "Apple" and "New
// Recipe..." give "Apple|New Recipe...". Like the search in the test, it starts at row 1 and reads
// column 1.
QString Listed(GridModel &hits)
{
    QStringList texts;
    for (int32_t r = 1; r < hits.Rows(); ++r)
        texts << hits.TextMatrix(r, 1);
    return texts.join(QLatin1Char('|'));
}

// The click on "New Recipe..." does not return until the dialog it opens has closed, so the dialog
// must be answered from a timer armed beforehand. AnswerCreateNew starts that timer, and its
// handler records what the dialog shows in a Seen, which the test checks once the click has
// returned. The "..." button nests a second modal prompt inside the first, answered the same way
// by a single shot.
class NewRecipeFromTheFoodList : public MainWinDocumentTest::ShippedSampleWindow {
protected:
    // What the dialog showed and what the user saw after "...".
    struct Seen {
        // Stays 0 if the dialog never came up, which the test checks before the other fields.
        int dialogs = 0;
        QString caption;
        QString name;
        QString folder;
        bool prompted = false;
        QString folderAfterButton;
        bool okAfterButton = false;
    };

    // Answers the dialog once it has come up and taken the focus, as a user does.
    void AnswerCreateNew(Seen &seen)
    {
        watcher_.setInterval(20);
        // The handler keeps a reference to the caller's Seen, so the caller must stop the timer
        // before that object goes away.
        QObject::connect(&watcher_, &QTimer::timeout, [this, &seen] {
            auto *dialog = qobject_cast<QuickCreate *>(QApplication::activeModalWidget());
            // Any other modal widget, or a dialog not yet active with the focus inside it, is left
            // for the next tick.
            if (!dialog || !dialog->isVisible() || QApplication::activeWindow() != dialog
                || !dialog->isAncestorOf(QApplication::focusWidget()))
                return;
            // Stopped first, because the clicks below run nested event loops in which another tick
            // could answer the dialog twice.
            watcher_.stop();
            ++seen.dialogs;
            seen.caption = dialog->windowTitle();
            seen.name = dialog->NameBox()->text();
            seen.folder = dialog->FolderBox()->Text();
            // Queued before the "..." click, since that click returns only when the prompt has
            // closed; the shot fires inside the prompt's own event loop.
            QTimer::singleShot(0, [&seen] {
                auto *prompt = qobject_cast<NewFolderDlg *>(QApplication::activeModalWidget());
                seen.prompted = prompt != nullptr;
                if (!prompt)
                    return;
                QTest::keyClicks(prompt->FolderName(), QStringLiteral("Soups"));
                QTest::mouseClick(prompt->CommandOK(), Qt::LeftButton);
            });
            QTest::mouseClick(dialog->FolderBox()->CommandNewFolder(), Qt::LeftButton);
            // Read after the prompt has closed and before OK, which ends the dialog.
            seen.folderAfterButton = dialog->FolderBox()->Text();
            seen.okAfterButton = dialog->OKCmd()->isEnabled();
            QTest::mouseClick(dialog->OKCmd(), Qt::LeftButton);
        });
        watcher_.start();
    }

    // A member, because it has to go on ticking after AnswerCreateNew has returned.
    QTimer watcher_;
};

TEST_F(NewRecipeFromTheFoodList, TheNewRecipeGoesIntoTheFolderMadeInTheDialogAndBecomesTheRowsFood)
{
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    ASSERT_FALSE(cancel);
    Doc()->setView(CiboluxCC1::PaneFoodItems);
    FooditemsArray *grid = Doc()->FoodItemsGrid();
    ASSERT_TRUE(QTest::qWaitFor([grid] { return grid->isVisible(); }, 2000));
    GridView *cells = grid->Grid();
    // Puts the keyboard in row 1's Food cell; TypeKeys is given no target and relies on that.
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, cells->CellRectPixels(1, Column::Food).center());
    const QString typed = QStringLiteral("Apple crumble");
    MainWinDocumentTest::TypeKeys(typed);

    FoodList2 *list = grid->findChild<FoodList2 *>(QStringLiteral("FIEditLB"));
    ASSERT_TRUE(list);
    GridModel &hits = *list->Foods()->Model();
    int32_t offered = -1;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // Reset on each poll, as the rows change while the filter runs and an earlier match
            // may have moved or gone.
            offered = -1;
            for (int32_t r = 1; r < hits.Rows(); ++r)
                if (hits.TextMatrix(r, 1) == QStringLiteral("New Recipe..."))
                    offered = r;
            // Only a finished filter gives a row number that still holds when it is clicked below.
            return list->isVisible() && list->IsFilterComplete() && offered > 0;
        },
        5000))
        << "the list offers a new recipe: " << Listed(hits).toStdString();

    Seen seen;
    AnswerCreateNew(seen);
    // Scrolls the row into view first, so that the rectangle computed for the click lies inside
    // the viewport.
    list->Foods()->ShowCell(offered, 1);
    GridView *foods = list->Foods();
    QTest::mouseClick(foods->viewport(), Qt::LeftButton, {}, foods->CellRectPixels(offered, 1).center());
    // Ends the polling even if no dialog appeared. No assertion that returns early may stand
    // between arming the timer and this line, or it would be left running with a dangling Seen.
    watcher_.stop();

    ASSERT_EQ(seen.dialogs, 1);
    EXPECT_EQ(seen.caption, QStringLiteral("Create New Recipe"));
    EXPECT_EQ(seen.name, typed);
    EXPECT_EQ(seen.folder, QStringLiteral("Recipes"));
    EXPECT_TRUE(seen.prompted);
    EXPECT_EQ(seen.folderAfterButton, QStringLiteral("Soups"));
    EXPECT_TRUE(seen.okAfterButton);

    DBCC *db = window_->DB();
    const int32_t soups = db->FolderIdFromName(QStringLiteral("Soups"));
    // -1 is the answer for a folder name that does not exist.
    ASSERT_NE(soups, -1) << "the folder was made";
    const int32_t made = db->docid(typed, Variant(soups));
    ASSERT_GT(made, 0) << "the recipe was saved in Soups";
    // Recipes was the folder first proposed, so a recipe found there would mean that the choice of
    // Soups was ignored.
    EXPECT_EQ(db->docid(typed, Variant(kRecipes)), -1);
    EXPECT_EQ(grid->Core().FoodName(1), typed);
    // The row keeps the food's key as text, here the new document's id in decimal: id 1234 would
    // be "1234".
    EXPECT_EQ(grid->Core().foodid(1), QString::number(made));
}

} // namespace
} // namespace ANewRecipeFromTheFoodListTest
