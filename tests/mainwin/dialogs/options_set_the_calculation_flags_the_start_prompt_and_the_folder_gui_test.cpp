// The Options dialog as a user meets it: the sodium box only for a professional
// database, the generation boxes showing the flags the open set (forced on for
// a Menuvo database), OK storing the three calculation options and setting the
// flags from what the store gives back, the start prompt and the default
// folder, Clear History emptying the recent list at once whatever follows, one
// frame per tab, and no per-database option without a database.
#include "OptionsDialogFixture.h"

#include "tests/common/PrintQString.h"

#include "common/MessageBoxes.h"
#include "dbadmin/FolderCtl.h"
#include "mainwin/dialogs/Options.h"
#include "ui/controls/TabStrip2.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

namespace options_set_the_calculation_flags_gui_test {
namespace {

using namespace MainWinDialogsTest;

// The number is padded to two digits, so index 3 reads File03 and index 20 reads File20. A missing
// entry gives the empty text, the same as one stored empty.
QString recentEntry(int index)
{
    return Win32API::ReadSetting(QStringLiteral("RecentDatabases"), QStringLiteral("File%1").arg(index, 2, 10, QLatin1Char('0')),
                                 Variant(QString()), Win32API::SettingType::Text);
}

// Adds the dialog itself to the database fixture. A test sets flags and settings, calls Show(),
// works the controls, and then compares the flags and the store.
class OptionsDialog : public DialogDatabase {
protected:
    // The dialog as the main window shows it, on screen so the frames show.
    std::unique_ptr<Options> Show()
    {
        // host_ is the parent, but the returned pointer owns the dialog. Deleting a child takes it
        // off its parent's list, so host_ does not delete it a second time.
        auto dialog = std::make_unique<Options>(db_, &host_);
        // show() returns at once, unlike a modal exec(), so the test can work the controls itself
        // without a timer.
        dialog->show();
        // Visibility checks and mouse clicks need the window to be really on screen, which is not
        // certain as soon as show() returns.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }
    static void ClickTab(Options &dialog, int index)
    {
        // The tabs are drawn by a QTabBar inside the strip, so the click goes to that child.
        // tabRect() is in the bar's own coordinates, which is what mouseClick expects.
        auto *bar = dialog.Tabs()->findChild<QTabBar *>();
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_NE(bar, nullptr);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    }
};

TEST_F(OptionsDialog, TheSodiumBoxShowsOnlyForAProfessionalDatabase)
{
    // Each row opens with "True" stored for the sodium option, and only edition 4 keeps it. The
    // caption has its own pattern: edition 3 alone speaks of ingredient statements.
    const struct {
        int32_t edition;
        bool sodiumShown;
        bool sodiumTicked;
        const char *ingredientCaption;
    } cases[] = {
        {4, true, true, "Generate ingredient and food-list data"},
        // Elsewhere the open turned the flag off, so the hidden box is clear.
        {3, false, false, "Generate ingredient statements"},
        {1, false, false, "Generate ingredient and food-list data"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.edition);
        // The text is stored afresh in each round, because OK in the round before may have left
        // "False" behind.
        OpenAs(c.edition, QStringLiteral("True"));
        auto dialog = Show();
        // isVisibleTo() asks whether the box would show within the dialog, so the answer does not
        // depend on the state of the dialog window itself.
        EXPECT_EQ(dialog->CheckIsFlagNaBrands()->isVisibleTo(dialog.get()), c.sodiumShown);
        EXPECT_EQ(dialog->SodiumLbl()->isVisibleTo(dialog.get()), c.sodiumShown);
        EXPECT_EQ(dialog->CheckIsFlagNaBrands()->isChecked(), c.sodiumTicked);
        EXPECT_EQ(dialog->CheckGenISData()->text(), QLatin1String(c.ingredientCaption));
        EXPECT_EQ(dialog->CheckIsFlagNaBrands()->text(), QStringLiteral("Set sodium values to unknown for unreliable foods."));
        dialog->OKCmd()->click();
        // OK stores the hidden box too. For edition 3 the store goes from "True" to "False": the
        // open clears the flag, the flag leaves the box clear, and OK writes what the box holds.
        EXPECT_EQ(Stored("IsFlagNaBrands"), c.sodiumTicked ? QStringLiteral("True") : QStringLiteral("False"));
        EXPECT_EQ(FlagNaBrandsOn, c.sodiumTicked);
    }
}

TEST_F(OptionsDialog, AMenuvoDatabaseGeneratesItsDataUntilTheUserSaysOtherwiseForThisOpen)
{
    // The sodium text is empty, so OpenAs does not store it. The other two are stored as "False",
    // which the open is expected to override in the flags but not by way of these texts.
    OpenAs(1, {}, QStringLiteral("False"), QStringLiteral("False"));
    {
        auto dialog = Show();
        EXPECT_TRUE(dialog->CheckGenISData()->isChecked()) << "forced on by the open";
        EXPECT_TRUE(dialog->CheckGenAnalyserData()->isChecked()) << "forced on by the open";
        // Only one box is cleared, so that the two options end up different and a mix-up between
        // them would show.
        dialog->CheckGenISData()->setChecked(false);
        dialog->OKCmd()->click();
        EXPECT_FALSE(dialog->isVisible());
    }
    EXPECT_EQ(Stored("GenISData"), QStringLiteral("False"));
    // This was "False" before the dialog. OK wrote the forced flag back through the ticked box
    // although the user never touched it.
    EXPECT_EQ(Stored("GenAnalyserData"), QStringLiteral("True"));
    // The stored text already was "False" before OK, so it is the flag going off that shows the
    // user's choice took effect.
    EXPECT_FALSE(GenISDataOn);
    EXPECT_TRUE(GenAnalyserDataOn);

    // The store still says "False" here, so the flag can only be on because the open forced it.
    Reopen();
    EXPECT_TRUE(GenISDataOn) << "the next open forces it on again";
}

TEST_F(OptionsDialog, OKStoresTheThreeOptionsAndSetsTheFlagsFromTheStore)
{
    // Nothing is stored, so the flags come from the defaults of an open in edition 4: sodium off,
    // both generation flags on. They are asserted because the rest of the test changes them from
    // there.
    OpenAs(4);
    ASSERT_FALSE(FlagNaBrandsOn);
    ASSERT_TRUE(GenISDataOn);
    ASSERT_TRUE(GenAnalyserDataOn);
    auto dialog = Show();
    EXPECT_FALSE(dialog->CheckIsFlagNaBrands()->isChecked());
    EXPECT_TRUE(dialog->CheckGenISData()->isChecked());
    EXPECT_TRUE(dialog->CheckGenAnalyserData()->isChecked());
    // One option is turned on, one off, and the third is left alone, so each kind of outcome is
    // seen in the store.
    dialog->CheckIsFlagNaBrands()->setChecked(true);
    dialog->CheckGenAnalyserData()->setChecked(false);
    // The key goes to the dialog and not to a button, so it works only if the dialog treats OK as
    // its default button.
    QTest::keyClick(dialog.get(), Qt::Key_Return);

    EXPECT_FALSE(dialog->isVisible()) << "Enter is OK";
    EXPECT_EQ(Stored("IsFlagNaBrands"), QStringLiteral("True"));
    // OK writes an untouched option as well: no text was stored before it.
    EXPECT_EQ(Stored("GenISData"), QStringLiteral("True"));
    EXPECT_EQ(Stored("GenAnalyserData"), QStringLiteral("False"));
    EXPECT_TRUE(FlagNaBrandsOn);
    EXPECT_TRUE(GenISDataOn);
    EXPECT_FALSE(GenAnalyserDataOn);

    // The flags, not the store, fill the next dialog: a flag changed since shows as it is.
    GenISDataOn = false;
    // The store holds "True" for GenISData while the flag is now false, so a clear box shows which
    // of the two was read.
    auto again = Show();
    EXPECT_FALSE(again->CheckGenISData()->isChecked());
    EXPECT_TRUE(again->CheckIsFlagNaBrands()->isChecked());
}

// The box asks whether to prompt, while the setting says not to show the start window, so the
// value is turned round both on loading and on saving.
TEST_F(OptionsDialog, TheStartPromptIsStoredInvertedAndTheFolderAsTyped)
{
    // In the second row the stored true shows as a clear box, and ticking it stores false. The
    // third row goes the other way.
    const struct {
        const char *name;
        bool doNotShowStored;
        bool promptShown;
        bool promptTicked; // as the user leaves it
        const char *folderStored;
        const char *folderTyped; // nullptr: the box is left alone
        const char *folderKept;
    } cases[] = {
        {"left alone", false, true, true, "/home/dietitian/Databases", nullptr, "/home/dietitian/Databases"},
        {"prompt turned on, folder cleared", true, false, true, "/home/dietitian/Databases", "", ""},
        {"prompt turned off, folder typed", false, true, false, "", "/srv/shared databases", "/srv/shared databases"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both settings belong to the program and outlast a round, so each row sets them before
        // its dialog is made.
        GlobalX::SetDoNotShowStartWindow(c.doNotShowStored);
        GlobalX::SetDefaultFolderPath(QLatin1String(c.folderStored));
        auto dialog = Show();
        EXPECT_EQ(dialog->PromtForDBAtStart()->isChecked(), c.promptShown);
        EXPECT_EQ(dialog->PromtForDBAtStart()->text(), QStringLiteral("When starting, prompt for the database to open."));
        EXPECT_EQ(dialog->DefaultDBFolder()->path(), QLatin1String(c.folderStored));
        dialog->PromtForDBAtStart()->setChecked(c.promptTicked);
        // A null pointer skips the box, while the empty text goes through select and delete and
        // types nothing, which leaves the folder cleared.
        if (c.folderTyped) {
            // The text goes in by keystrokes to the inner edit box and not through setPath(), so
            // this covers what happens when a user types.
            QLineEdit *box = dialog->DefaultDBFolder()->mPath();
            box->selectAll();
            QTest::keyClick(box, Qt::Key_Delete);
            QTest::keyClicks(box, QLatin1String(c.folderTyped));
        }
        QTest::mouseClick(dialog->OKCmd(), Qt::LeftButton);
        EXPECT_EQ(GlobalX::GetDoNotShowStartWindow(), !c.promptTicked);
        EXPECT_EQ(GlobalX::GetDefaultFolderPath(), QLatin1String(c.folderKept));
    }
}

TEST_F(OptionsDialog, ClearHistoryEmptiesTheRecentListAtOnceAndCancelKeepsEverythingElse)
{
    // All three options get a stored text, so that after Cancel an unchanged value can be told
    // from a missing one.
    OpenAs(4, QStringLiteral("False"), QStringLiteral("True"), QStringLiteral("True"));
    // The limit is included, so this fills 21 entries, File00 to File20. The key is padded but the
    // path is not: File03 holds /data/Study 3.CXB.
    for (int i = 0; i <= 20; ++i)
        Win32API::WriteSetting(QStringLiteral("RecentDatabases"), QStringLiteral("File%1").arg(i, 2, 10, QLatin1Char('0')),
                               Variant(QStringLiteral("/data/Study %1.CXB").arg(i)));
    GlobalX::SetDoNotShowStartWindow(false);
    GlobalX::SetDefaultFolderPath(QStringLiteral("/home/dietitian/Databases"));

    auto dialog = Show();
    // These edits are pending when Clear History is clicked, so the test also shows that clearing
    // does not save them along the way.
    dialog->CheckIsFlagNaBrands()->setChecked(true);
    dialog->CheckGenISData()->setChecked(false);
    dialog->PromtForDBAtStart()->setChecked(false);
    dialog->DefaultDBFolder()->setPath(QStringLiteral("/tmp"));
    {
        // No keeps the list.
        CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo);
        QTest::mouseClick(dialog->ResetRecentlyUsedFilesCmd(), Qt::LeftButton);
        ASSERT_EQ(no.boxes.size(), 1u);
        EXPECT_EQ(no.boxes[0].text, QStringLiteral("Clear the list of previously opened databases?"));
        EXPECT_EQ(no.boxes[0].Buttons(), GlobalX::Msg::YesNo);
        EXPECT_EQ(recentEntry(3), QStringLiteral("/data/Study 3.CXB"));
    }
    {
        // Each answer has its own scope, so the box counted here is the second question alone.
        CommonTest::AnswerBoxes yes(GlobalX::Msg::ResultYes);
        QTest::mouseClick(dialog->ResetRecentlyUsedFilesCmd(), Qt::LeftButton);
        ASSERT_EQ(yes.boxes.size(), 1u);
    }
    // Cancel comes after the list was cleared. It must drop the pending edits without bringing the
    // entries back.
    QTest::mouseClick(dialog->CancelCmd(), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());

    for (int i = 0; i <= 20; ++i)
        EXPECT_EQ(recentEntry(i), QString()) << i;
    EXPECT_EQ(Stored("IsFlagNaBrands"), QStringLiteral("False"));
    EXPECT_EQ(Stored("GenISData"), QStringLiteral("True"));
    EXPECT_FALSE(FlagNaBrandsOn);
    EXPECT_TRUE(GenISDataOn);
    EXPECT_FALSE(GlobalX::GetDoNotShowStartWindow());
    EXPECT_EQ(GlobalX::GetDefaultFolderPath(), QStringLiteral("/home/dietitian/Databases"));
}

TEST_F(OptionsDialog, TheCloseBoxAndEscapeStoreNothing)
{
    // No calculation setting is stored by this call, so an empty text later on means that closing
    // wrote nothing at all, not merely the old value.
    OpenAs(4);
    GlobalX::SetDefaultFolderPath(QStringLiteral("/home/dietitian/Databases"));
    // The first round closes the window and the second presses Escape. Both leave the settings as
    // they were, so the second starts from the same state.
    for (bool escape : {false, true}) {
        auto dialog = Show();
        dialog->CheckGenAnalyserData()->setChecked(false);
        dialog->DefaultDBFolder()->setPath(QStringLiteral("/tmp"));
        if (escape)
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
        else
            dialog->close();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(Stored("GenAnalyserData"), QString()) << escape;
        EXPECT_TRUE(GenAnalyserDataOn) << escape;
        EXPECT_EQ(GlobalX::GetDefaultFolderPath(), QStringLiteral("/home/dietitian/Databases")) << escape;
    }
}

TEST_F(OptionsDialog, EachTabShowsItsOwnFrameInsideTheStrip)
{
    auto dialog = Show();
    ASSERT_EQ(dialog->TabFrames().size(), 2);
    const QRect strip = dialog->Tabs()->geometry();
    // General is entered from Performance and Performance from General, so both directions are
    // covered. Ending on 1 leaves Performance in front for the checks after the loop.
    for (int tab : {1, 0, 1}) {
        SCOPED_TRACE(tab);
        ClickTab(*dialog, tab);
        const QString caption = dialog->Tabs()->TabCaption(static_cast<int16_t>(tab));
        EXPECT_EQ(caption, tab == 0 ? QStringLiteral("General") : QStringLiteral("Performance"));
        int shown = 0;
        for (QFrame *frame : dialog->TabFrames()) {
            // isVisible() is true only if the parents show as well, so this count relies on Show()
            // having put the dialog on screen.
            if (!frame->isVisible())
                continue;
            ++shown;
            EXPECT_EQ(frame->property("Tag").toString(), caption);
            // geometry() is measured from a widget's parent, so this comparison holds only while
            // the frames and the strip share one parent.
            EXPECT_TRUE(strip.contains(frame->geometry())) << frame->geometry().x() << "," << frame->geometry().y();
            EXPECT_GT(frame->geometry().top(), strip.top()) << "below the tabs";
        }
        EXPECT_EQ(shown, 1);
    }
    EXPECT_TRUE(dialog->CheckGenAnalyserData()->isVisible());
    // isHidden() looks at the widget alone and not at a frame around it, so the result is the same
    // whichever tab is in front. For the two controls below it means that they are hidden
    // themselves and not just on the other tab.
    EXPECT_FALSE(dialog->CheckGenISData()->isHidden());
    EXPECT_TRUE(dialog->EmptyCacheCmd()->isHidden()) << "never shown";
    EXPECT_TRUE(dialog->IsDebugMode()->isHidden()) << "never shown";
}

TEST_F(OptionsDialog, WithoutADatabaseTheCalculationOptionsCannotChangeAndNothingIsKeptForOne)
{
    // Stored() asks the database control, which has no database from the next line on. The section
    // is therefore worked out from the path, to be read directly at the end.
    const QString section = Win32API::DatabaseSettingsSection(path_, kCalculations);
    db_->SetDatabasePath(QString());
    // The flags are set by hand to mixed values, so that a dialog which reset them all one way
    // would be noticed. Sodium is on although its box is hidden.
    FlagNaBrandsOn = true;
    GenISDataOn = false;
    GenAnalyserDataOn = true;
    GlobalX::SetDoNotShowStartWindow(true);

    auto dialog = Show();
    EXPECT_FALSE(dialog->CheckIsFlagNaBrands()->isVisibleTo(dialog.get()));
    EXPECT_FALSE(dialog->CheckIsFlagNaBrands()->isEnabled());
    EXPECT_FALSE(dialog->CheckGenISData()->isEnabled());
    EXPECT_FALSE(dialog->CheckGenAnalyserData()->isEnabled());
    EXPECT_FALSE(dialog->CheckGenISData()->isChecked()) << "the flags still show";
    EXPECT_TRUE(dialog->PromtForDBAtStart()->isEnabled());
    // With true stored the box starts clear. Ticking it and pressing OK must store false, which
    // shows that OK still saves what does not belong to a database.
    dialog->PromtForDBAtStart()->setChecked(true);
    dialog->OKCmd()->click();

    EXPECT_FALSE(GlobalX::GetDoNotShowStartWindow()) << "the program's own options are kept";
    EXPECT_TRUE(FlagNaBrandsOn);
    EXPECT_FALSE(GenISDataOn);
    EXPECT_TRUE(GenAnalyserDataOn);
    // The fixture opened this database without storing any of the three, so an empty text for each
    // means that OK wrote nothing under the database that was open before.
    for (const char *name : {"IsFlagNaBrands", "GenISData", "GenAnalyserData"})
        EXPECT_EQ(Win32API::ReadSetting(section, QLatin1String(name), Variant(QString()), Win32API::SettingType::Text),
                  QString())
            << name;
}

} // namespace
} // namespace options_set_the_calculation_flags_gui_test
