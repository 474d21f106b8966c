// The "Updating Linked Data" window offscreen: its controls and places, Cancel
// and closing, handlers while an error report is under way, and a run started
// by the link through the installed window, reopening only after writes.
#include "tests/links/LinkFixtures.h"

#include "links/LinkAppClass.h"
#include "links/widgets/LinkDataForm.h"
#include "links/widgets/LinkSynchronise.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "ui/support/widgets/ProgressBarEx.h"
#include "ui/support/widgets/ProgressPane.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

using namespace LinkTest;

// The expected rectangles are in twips and go through GlobalX::TwipsRectInPixels with the form
// itself, so they are not tied to one screen resolution. At 96 dots per inch 15 twips make a
// pixel, which puts 4650 by 1725 at 310 by 115.
TEST(LinkDataWindow, ItsControlsSitWhereTheyBelong)
{
    LinkDataForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Updating Linked Data"));
    EXPECT_EQ(form.size(), GlobalX::TwipsRectInPixels(&form, QRect(0, 0, 4650, 1725)).size());
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "a fixed border";
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    const struct {
        const char *name;
        QRect twips;
    } controls[] = {
        {"ProgressP", {120, 120, 2970, 840}},
        {"Progress", {90, 1260, 3030, 375}},
        {"CancelCmd", {3240, 135, 1320, 330}},
    };
    // Controls are found by object name, so renaming one in the form breaks this loop even if its
    // place is unchanged. The assertion stops the test before a null pointer is used for the
    // geometry.
    for (const auto &c : controls) {
        auto *w = form.findChild<QWidget *>(QString::fromUtf8(c.name));
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->geometry(), GlobalX::TwipsRectInPixels(&form, c.twips)) << c.name;
    }
    EXPECT_NE(qobject_cast<ProgressPane *>(form.ProgressP()), nullptr);
    EXPECT_NE(qobject_cast<ProgressBarEx *>(form.Progress()), nullptr);
    EXPECT_EQ(form.CancelCmd()->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(form.cursor().shape(), Qt::WaitCursor);
    // A child widget without a cursor of its own takes its parent's, so the arrow shows that the
    // button sets one against the form's wait cursor.
    EXPECT_EQ(form.CancelCmd()->cursor().shape(), Qt::ArrowCursor);
    // No child counts as visible before its window is shown; without this call the next check
    // would pass whatever the bar's own state.
    form.show();
    EXPECT_FALSE(form.Progress()->isVisible()) << "hidden until a step shows it";
}

TEST(LinkDataWindow, CancelAndClosingSetTheFlagButNotDuringAnErrorReport)
{
    LinkDataForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::mouseClick(form.CancelCmd(), Qt::LeftButton);
    EXPECT_TRUE(form.IsCancelled());

    // Clears what the click left behind, so that the next check rests on closing alone.
    form.SetCancelled(false);
    form.close();
    EXPECT_TRUE(form.IsCancelled());
    EXPECT_FALSE(form.isVisible());

    form.SetCancelled(false);
    form.show();
    // This flag is shared by the whole process, so it is put back right after the click; left
    // true, it would reach later tests.
    DebugMod::ReportingOrClosing = true;
    QTest::mouseClick(form.CancelCmd(), Qt::LeftButton);
    DebugMod::ReportingOrClosing = false;
    EXPECT_FALSE(form.IsCancelled());
}

TEST(LinkDataWindow, TheProgressBarAndTasksFollowTheRun)
{
    LinkDataForm form;
    form.show();
    // The vertical bar separates the tasks and the labels count from 0, so label 1 holds the
    // second of the three.
    form.SetTasks(QStringLiteral("Connecting|Updating Ingredients|Updating Recipes"));
    form.StartTasks();
    form.NextTask();
    EXPECT_EQ(form.ProgressP()->ProgressLabel(1)->text(), QStringLiteral("Updating Ingredients"));
    // Maximum and value are set while the bar is still hidden, and must read back unchanged once
    // it is shown.
    form.SetProgressMax(40);
    form.SetProgressValue(12);
    form.ShowProgress(true);
    EXPECT_TRUE(form.Progress()->isVisible());
    EXPECT_EQ(form.ProgressMax(), 40);
    EXPECT_EQ(form.ProgressValue(), 12);
    form.ShowProgress(false);
    EXPECT_FALSE(form.Progress()->isVisible());
}

// The window installed as the link's, and the reopen counted.
class LinkWindowRun : public ::testing::Test {
protected:
    // The installed window and the recorded messages outlive a test, so the former window is kept
    // for TearDown and the messages are cleared at both ends.
    void SetUp() override
    {
        previous_ = LinkAppClass::SetSynchroniseWindow(&ShowLinkDataForm);
        GlobalX::ClearRecordedMessages();
    }
    void TearDown() override
    {
        LinkAppClass::SetSynchroniseWindow(previous_);
        GlobalX::ClearRecordedMessages();
    }
    // Each call uses a new LinkAppClass, so what a second run knows of the first does not come
    // from that object. The callback only counts; no database is reopened here.
    void Synchronise(bool updateAll = false)
    {
        LinkAppClass().Synchronise(&db.Session(), updateAll, &owner, [this] { ++reopens; });
    }
    QStringList messages() const
    {
        QStringList texts;
        // The box breaks long lines with a CR in place of a blank.
        for (const auto &m : GlobalX::RecordedMessages())
            texts << QString(m.text).replace(QLatin1Char('\r'), QLatin1Char(' '));
        return texts;
    }

    LinkSynchroniseWindow previous_;
    LinkDatabase db;
    QWidget owner;
    int reopens = 0;
};

TEST_F(LinkWindowRun, ARunThroughTheWindowReopensOnlyAfterWriting)
{
    auto kh = db.KitchenHand();
    // Ingredient 25 comes back as document 1000025, its id raised by 1000000, and its name and
    // code are joined as "Flour (F1)".
    kh.AddIngredients({{25, QStringLiteral("Flour"), QStringLiteral("F1"), QDateTime(QDate(2024, 3, 1), QTime(9, 0)),
                        QStringLiteral("kg"), Variant(1.0)}});
    Synchronise();
    EXPECT_EQ(reopens, 1);
    EXPECT_EQ(db.Rows(QStringLiteral("SELECT Name FROM Documents WHERE ID = 1000025")),
              QStringList{QStringLiteral("Flour (F1)")});
    // Fatal on a wrong count, because the next line indexes the first message.
    ASSERT_EQ(GlobalX::RecordedMessages().size(), 1u);
    EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("New Ingredients have been added"))) << messages()[0].toStdString();
    // The list of top-level widgets includes hidden ones, so a form merely hidden after the run
    // would fail here.
    for (QWidget *w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<LinkDataForm *>(w)) << "the window is unloaded after the run";

    GlobalX::ClearRecordedMessages();
    Synchronise();
    EXPECT_EQ(reopens, 1) << "nothing changed, nothing reopened";
    EXPECT_TRUE(messages().isEmpty());

    // With updateAll set, the run writes although the source is unchanged, and the count goes from
    // 1 to 2.
    Synchronise(true);
    EXPECT_EQ(reopens, 2);
}

TEST_F(LinkWindowRun, AGenuineAccessFileThatIsNoCateringDatabaseIsReportedThroughTheWindow)
{
    // QFile::copy does not overwrite, so the next assertion also fails if a file of this name is
    // already there.
    const QString path = db.Beside(QStringLiteral("KHDATA.MDB"));
    ASSERT_TRUE(QFile::copy(TestSupport::FixturesDir() + QStringLiteral("/access/nwind.mdb"), path));
    // The copy takes over the fixture's permissions, which may be read-only.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    Synchronise();
    EXPECT_EQ(reopens, 0);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith(QStringLiteral("Unable to synchronise with KitchenHand: ")))
        << messages()[0].toStdString();
    // The failed run must leave no KHIngredient table behind in the session's database.
    EXPECT_FALSE(db.Session().TableExists(QStringLiteral("KHIngredient")));
}

} // namespace
