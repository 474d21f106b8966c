// The food-items grid of the editor asks its interview's brand question in the
// Find Brand dialog, over the editor's window when no main window is loaded:
// the dialog starts with the brand known before and answers with what the
// user typed, or nothing when cancelled.
#include "EditorFixture.h"

#include "document/grid/FoodItemsGridEditor.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "measures/widgets/FindBrandsDlg2.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace EditorTest {
namespace {

class GridBrandQuestion : public EditorFixture {
protected:
    void TearDown() override
    {
        ShowBrandsDlg::BeforeShowHook() = nullptr;
        EditorFixture::TearDown();
    }
    GridBrandFinder &finder() { return editor->FoodItemsGrid()->Core().Editor().BrandFinder(); }
};

TEST_F(GridBrandQuestion, TheDialogStartsWithTheTextAndAnswersWithWhatWasTyped)
{
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        struct {
            QString text;
            bool required = false;
            QWidget *window = nullptr;
        } atStart;
        ShowBrandsDlg::BeforeShowHook() = [&atStart, cancel](FindBrandsDlg2 &dialog) {
            atStart.text = dialog.FilterBox()->text();
            atStart.required = dialog.IsResponseRequired();
            atStart.window = dialog.parentWidget() ? dialog.parentWidget()->window() : nullptr;
            QTimer::singleShot(0, &dialog, [&dialog, cancel] {
                QTest::keyClicks(dialog.FilterBox(), QStringLiteral("me"));
                QTest::mouseClick(cancel ? dialog.CancelButton() : dialog.OKButton(), Qt::LeftButton);
                if (dialog.isVisible())
                    dialog.reject();
            });
        };

        finder().ShowFindDlg(QStringLiteral("Ac"), true);

        EXPECT_EQ(atStart.text, QStringLiteral("Ac"));
        EXPECT_TRUE(atStart.required);
        EXPECT_EQ(atStart.window, editor->window());
        EXPECT_EQ(finder().IsCancelled(), cancel);
        EXPECT_EQ(finder().BrandName(), cancel ? QString() : QStringLiteral("Acme"));
    }
}

} // namespace
} // namespace EditorTest
