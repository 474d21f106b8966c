// Each import's dialog as the user sees it: its caption, whether it is a fixed
// dialog or an ordinary window, its steps' labels shown whole in the task
// pane, and the bar and Cancel on one row beneath it.
#include "exchange/import/SteppedRun.h"
#include "exchange/import/widgets/FoodTableImportDialogs.h"
#include "ui/support/widgets/ProgressBarEx.h"
#include "ui/support/widgets/ProgressPane.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace import_dialog_frames {

// Each dialog is checked twice: as constructed, for its name, caption, frame and idle timer, and
// then started and shown, for its layout. The layout half needs the window on screen, since a
// label counts as visible only when its parents are shown.
TEST(ImportDialogFrames, CaptionFrameAndLabelsThatFit)
{
    const struct {
        // A factory rather than a dialog, so each window is built in its own pass and destroyed
        // before the next one.
        std::function<std::unique_ptr<StepImportDialog>()> make;
        const char *objectName;
        const char *caption;
        // Decides two checks together: an ordinary window has minimize and maximize buttons and
        // can be resized, a fixed dialog has neither.
        bool ordinaryWindow;
        const char *labels;
    } cases[] = {
        {[] { return std::make_unique<ImportUSDAStandardReferenceFrm>(); }, "ImportUSDAStandardReferenceFrm",
         "Import USDA SR Database...", false,
         "Creating folders|Importing documents|Importing nutrient profiles|Importing measures|Update enabled nutrients"},
        {[] { return std::make_unique<ImportPellagoFrm>(); }, "ImportPellagoFrm", "Form1", true,
         "Creating folders|Importing documents|Importing nutrient profiles|Importing measures|Importing "
         "Ingredients|Update Recipe Yeilds|Update enabled nutrients"},
        {[] { return std::make_unique<ImportNuttabFrm>(); }, "ImportNuttabFrm", "Importing Nuttab...", false,
         "Creating folders|Importing documents|Importing nutrient profiles|Importing measures|Importing "
         "Ingredients|Update Recipe Yeilds|Update enabled nutrients"},
        {[] { return std::make_unique<ImportFromDataSourceDlg>(); }, "ImportFromDataSourceDlg", "Importing", false,
         "Creating folders|Importing documents"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.objectName);
        std::unique_ptr<StepImportDialog> dialog = c.make();
        EXPECT_EQ(dialog->objectName().toStdString(), c.objectName);
        EXPECT_EQ(dialog->windowTitle().toStdString(), c.caption);
        const Qt::WindowFlags flags = dialog->windowFlags();
        EXPECT_EQ(bool(flags & Qt::WindowMinMaxButtonsHint), c.ordinaryWindow);
        // Qt cannot resize a window whose minimum and maximum sizes are equal.
        EXPECT_EQ(dialog->minimumSize() == dialog->maximumSize(), !c.ordinaryWindow) << "fixed unless ordinary";
        EXPECT_FALSE(dialog->Timer()->isActive());
        EXPECT_EQ(dialog->CancelCmd()->text().toStdString(), "Cancel");

        dialog->Start(QString::fromLatin1(c.labels));
        dialog->show();
        const QRect pane = dialog->Progress()->geometry();
        const QRect client = dialog->rect();
        EXPECT_TRUE(client.contains(pane)) << "the pane lies inside the window";
        // The labels are joined by bars, so four bars mean five rows to check.
        const int shown = int(QString::fromLatin1(c.labels).count(QLatin1Char('|'))) + 1;
        for (int row = 0; row < shown; ++row) {
            QLabel *label = dialog->Progress()->ProgressLabel(row);
            ASSERT_TRUE(label && label->isVisible()) << row;
            // The room from the label's left edge to the pane's right edge must hold the whole
            // text; a label's own width would not reveal that the pane cuts it off.
            EXPECT_GE(pane.width() - label->x(), label->sizeHint().width()) << label->text().toStdString();
            EXPECT_GE(pane.height(), label->geometry().bottom()) << label->text().toStdString();
        }
        // This is the dialog's own Show, not Qt's show() above; the bar and Cancel are measured
        // after it.
        dialog->Show(10);
        const QRect bar = dialog->ProgressBar()->geometry();
        const QRect cancel = dialog->CancelCmd()->geometry();
        EXPECT_GE(bar.top(), pane.bottom()) << "the bar and Cancel lie below the pane";
        // QRect's right() is the last column inside the rectangle, so the two may touch but not
        // overlap: a bar ending at 99 allows Cancel to start at 100.
        EXPECT_LT(bar.right(), cancel.left()) << "the bar on the left, Cancel on the right";
        EXPECT_TRUE(client.contains(bar) && client.contains(cancel));
        EXPECT_GE(cancel.width(), dialog->CancelCmd()->sizeHint().width());
        dialog->hide();
    }
}

} // namespace import_dialog_frames
