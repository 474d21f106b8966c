// Every text of the Export window fits the control that shows it, as the
// window opens and while an export runs with its task list, progress bar and
// status line.
#include "ExportWizardFixture.h"

#include "tests/mainwin/TextFitCheck.h"

namespace every_text_of_the_export_window_fits_gui_test {
namespace {

using namespace ExportWizardTest;

TEST_F(ExportWizard, EveryTextFitsBeforeAndDuringAnExport)
{
    RecipeOfFoods(40);
    Boxes boxes;
    QString ready, running;
    bool sawRunning = false;
    Run([&](ExportCXDataAsMDBWiz &w) {
        ready = TextFit::Describe(TextFit::CaptionsThatDoNotFit(&w, w.objectName()));
        QTimer watch;
        watch.setInterval(0);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (sawRunning || CurrentTask(w) != 2 || !w.ProgressBar()->isVisible())
                return;
            sawRunning = true;
            running = TextFit::Describe(TextFit::CaptionsThatDoNotFit(&w, w.objectName()));
        });
        watch.start();
        TypePathAndExport(w, Out());
    });
    EXPECT_TRUE(ready.isEmpty()) << ready.toStdString();
    ASSERT_TRUE(sawRunning);
    EXPECT_TRUE(running.isEmpty()) << running.toStdString();
}

} // namespace
} // namespace every_text_of_the_export_window_fits_gui_test
