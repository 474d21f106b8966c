// The recent databases in the File menu: every other database of the list,
// "&" shown as itself, the open one never, and a choice settles the open
// document before the database opens.
#include "ShippedDatabaseWindow.h"

#include <QAction>

namespace RecentDatabasesMenuTest {
namespace {

using namespace MainWinDocumentTest;

// Runs the recent-database entries of the main window against a fake opener, so a choice can be
// followed without a database being opened. The fixture puts this recorder in place of the
// window's document links and empties the list; a test then adds paths and reads the menu entries
// back. A triggered entry has to get past the box about the unsaved document before its path lands
// in opened.
class OpeningDatabases : public FakeLinks {
public:
    QStringList opened;
    void OpenDatabase(MainWin &, const QString &path) override { opened << path; }
};

class RecentDatabasesMenu : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        // The base goes first, since the list cleared below belongs to the window it sets up.
        ShippedDatabaseWindow::SetUp();
        SetDocumentSideLinks(&links_);
        window_->RecentDatabaseList().ClearAll();
    }
    QAction *Item(int i) const { return window_->ControlArrayEntry(QStringLiteral("RecentDatabases"), i); }
    OpeningDatabases links_;
    CommonTest::SettingsSandbox settings_;
};

TEST_F(RecentDatabasesMenu, OtherDatabasesShowAndTheOpenOneDoesNot)
{
    window_->AddRecentDatabase(QStringLiteral("/srv/R&D.CXB"));
    window_->AddRecentDatabase(QStringLiteral("/srv/clinic.info"));
    window_->AddRecentDatabase(QStringLiteral("cxserver::SQL01.Foods"));
    // Added last, the open database takes entry 1, which is hidden and not closed up, so the
    // newest of the others is entry 2.
    window_->AddRecentDatabase(path_);

    ASSERT_NE(Item(1), nullptr);
    ASSERT_NE(Item(11), nullptr);
    EXPECT_EQ(Item(12), nullptr);
    EXPECT_FALSE(Item(1)->isVisible()) << "the open database";
    EXPECT_TRUE(Item(2)->isVisible());
    EXPECT_EQ(Item(2)->text(), QStringLiteral("Foods on SQL01"));
    EXPECT_EQ(Item(3)->text(), QStringLiteral("R&&D (/srv)"));
    EXPECT_EQ(Item(3)->data().toString(), QStringLiteral("/srv/R&D.CXB"));
    EXPECT_FALSE(Item(4)->isVisible()) << "no .info database in the list";
    EXPECT_TRUE(window_->Command(QStringLiteral("RecentDatabasesSep"))->isVisible());

    Doc()->NameBox()->setText(QStringLiteral("Lunch"));
    {
        // The typed name leaves the document unsaved, so the choice raises the box. This answer
        // lasts for the block only and gives way to No below.
        CommonTest::AnswerBoxes cancel(GlobalX::Msg::ResultCancel);
        Item(2)->trigger();
        EXPECT_TRUE(links_.opened.isEmpty());
    }
    CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo);
    Item(2)->trigger();
    EXPECT_EQ(links_.opened, QStringList({"cxserver::SQL01.Foods"}));
    Doc()->setDirty(false);
}

TEST_F(RecentDatabasesMenu, TheSeparatorHidesWithNothingToShow)
{
    window_->AddRecentDatabase(path_);
    EXPECT_FALSE(window_->Command(QStringLiteral("RecentDatabasesSep"))->isVisible());
}

} // namespace
} // namespace RecentDatabasesMenuTest
