// The user's path to Options and About on a database from the standard template
// with the shipped sample foods: Tools > "&Options..." opens the dialog on the
// open database, and unticking the relationship data there turns it off for
// this database; Help > "&About Cibolux" shows the name and version and closes
// on OK. Each window is gone once it has closed.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "TextFitCheck.h"

#include "common/ProductIdentity.h"
#include "mainwin/dialogs/About.h"
#include "mainwin/dialogs/Options.h"
#include "nutrients/composition/CalculationFlags.h"
#include "ui/controls/TabStrip2.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

namespace the_options_and_about_windows_open_from_the_menus_gui_test {
namespace {

using namespace MainWinDocumentTest;

// Runs the step on the first modal window that shows; the step closes it.
void onNextModalWindow(std::function<void(QWidget *)> step, QString *seen)
{
    // The timer has no parent and lives on the heap because it must keep ticking after this
    // function returns, while the caller's trigger() is still running the dialog. The lambda holds
    // the bare `seen` pointer, and the step may hold references to the caller's locals, so those
    // must still exist when the window shows.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, step, seen] {
        QWidget *modal = QApplication::activeModalWidget();
        // Ticks that come before a modal window is up do nothing, and the next one looks again 10
        // ms later.
        if (!modal)
            return;
        *seen = modal->objectName();
        // This runs inside the timer's own timeout, and the lambda with its captured step belongs
        // to that timer's connection, so an immediate delete would destroy the code being run. The
        // deferred delete waits until control is back in an event loop.
        timer->deleteLater();
        step(modal);
    });
    timer->start(10);
}

// The menu item as the user finds it: in the named menu, under that caption.
QAction *menuItem(MainWin &window, const char *menu, const char *caption)
{
    // The caption is compared with the raw action text, so the ampersand and the dots count:
    // "Options" would not find "&Options...". The first match in a menu of that object name wins.
    for (QMenu *m : window.findChildren<QMenu *>())
        if (m->objectName() == QLatin1String(menu))
            for (QAction *item : m->actions())
                if (item->text() == QLatin1String(caption))
                    return item;
    return nullptr;
}

class OptionsAndAbout : public ShippedSampleWindow {
protected:
    void TearDown() override
    {
        ShippedSampleWindow::TearDown();
        // The flags outlive the window, so an unticked option would carry over into later tests in
        // the same process; the first test here even requires GenAnalyserDataOn to be true at its
        // start. They are reset after the base has torn down, so nothing done there can change
        // them again.
        GenAnalyserDataOn = true;
        GenISDataOn = true;
        FlagNaBrandsOn = false;
    }
};

TEST_F(OptionsAndAbout, ToolsOptionsTurnsOffTheRelationshipDataOfThisDatabase)
{
    ShowActive();
    window_->RefreshCommandState();
    QAction *options = menuItem(*window_, "ToolsMenu", "&Options...");
    ASSERT_NE(options, nullptr);
    ASSERT_TRUE(options->isEnabled());
    // Without this starting point, the check for false at the end would also pass if the dialog
    // had changed nothing.
    ASSERT_TRUE(GenAnalyserDataOn);

    QString seen, title, unfitted;
    bool tickedBefore = false;
    // The step has to be armed before trigger(), which comes back once the dialog has closed. An
    // ASSERT inside the lambda leaves just the lambda, not the test.
    onNextModalWindow(
        [&](QWidget *modal) {
            auto *dialog = qobject_cast<Options *>(modal);
            ASSERT_NE(dialog, nullptr);
            title = dialog->windowTitle();
            unfitted = TextFit::Describe(TextFit::CaptionsThatDoNotFit(dialog, QStringLiteral("Options")));
            auto *bar = dialog->Tabs()->findChild<QTabBar *>();
            // Index 1 is the second tab. The fit check is repeated with that page in front and its
            // findings are appended, so an empty `unfitted` covers both tabs.
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(1).center());
            unfitted += TextFit::Describe(TextFit::CaptionsThatDoNotFit(dialog, QStringLiteral("Options")));
            // Read before the click, since a click toggles: the box ends unticked just when it
            // started ticked.
            tickedBefore = dialog->CheckGenAnalyserData()->isChecked();
            QTest::mouseClick(dialog->CheckGenAnalyserData(), Qt::LeftButton);
            QTest::mouseClick(dialog->OKCmd(), Qt::LeftButton);
        },
        &seen);
    options->trigger();

    EXPECT_EQ(seen, QStringLiteral("Options"));
    EXPECT_EQ(title, QStringLiteral("Options"));
    EXPECT_TRUE(tickedBefore);
    EXPECT_EQ(unfitted, QString()) << "every text of both tabs fits its place";
    EXPECT_FALSE(GenAnalyserDataOn);
    // The stored setting is checked beside the live flag, because the flag alone would also pass
    // if the change had not been written to the database.
    EXPECT_EQ(window_->DB()->GetUserSetting(QStringLiteral("Calculations"), QStringLiteral("GenAnalyserData"),
                                            Variant(QString()), Win32API::SettingType::Text),
              QStringLiteral("False"));
    EXPECT_TRUE(window_->findChildren<Options *>().isEmpty()) << "released once closed";
    EXPECT_TRUE(window_->DB()->DBClass() && window_->DB()->DBClass()->DB()) << "the refreshed database is open";
}

TEST_F(OptionsAndAbout, HelpAboutShowsTheNameAndVersionAndClosesOnOK)
{
    ShowActive();
    window_->RefreshCommandState();
    QAction *aboutItem = menuItem(*window_, "HelpMenu", "&About Cibolux");
    ASSERT_NE(aboutItem, nullptr);
    ASSERT_TRUE(aboutItem->isEnabled());

    QString seen, title, version, unfitted;
    onNextModalWindow(
        [&](QWidget *modal) {
            auto *about = qobject_cast<About *>(modal);
            ASSERT_NE(about, nullptr);
            title = about->windowTitle();
            version = about->Version()->text();
            unfitted = TextFit::Describe(TextFit::CaptionsThatDoNotFit(about, QStringLiteral("About")));
            // Letters are typed before OK is clicked, so the window must still be open and able to
            // close after stray keys.
            QTest::keyClicks(about, QStringLiteral("hello"));
            QTest::mouseClick(about->OKCmd(), Qt::LeftButton);
        },
        &seen);
    aboutItem->trigger();

    EXPECT_EQ(seen, QStringLiteral("About"));
    EXPECT_EQ(title, QStringLiteral("About Cibolux"));
    // The expected text is built from the program's own version, so a new version needs no change
    // here.
    EXPECT_EQ(version, QStringLiteral("Version: ") + GlobalX::VersionText());
    EXPECT_EQ(unfitted, QString()) << "every text fits its place";
    EXPECT_TRUE(window_->findChildren<About *>().isEmpty()) << "released once closed";
}

} // namespace
} // namespace the_options_and_about_windows_open_from_the_menus_gui_test
