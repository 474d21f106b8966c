// A Compact & Repair that does not compact says nothing of an earlier one that
// did: after a compaction the status line names the database, and a later run
// refused beside another run of the program, or declined, leaves the line empty
// while the refusal's own question is asked as before.
#include "DatabaseFileScripts.h"
#include "tests/session/AnotherRun.h"

#include "dbdialogs/widgets/DatabaseManagementDialogs.h"
#include "session/DatabaseDialogs.h"

#include <QAction>

namespace a_refused_compaction_leaves_no_word_of_an_earlier_one_gui_test {
namespace {

using namespace DatabaseFileScripts;

const QString kTryAgain = QStringLiteral(
    "This database cannot opened for exclusive access at this time. You need to ask other users to close this "
    "database. try again?");

class ACompactionThatDidNot : public FoodsWindow {
protected:
    void SetUp() override
    {
        SetDatabaseDialogs(std::make_shared<DatabaseManagementDialogs>());
        FoodsWindow::SetUp();
    }
    void TearDown() override
    {
        FoodsWindow::TearDown();
        SetDatabaseDialogs(nullptr);
    }
    void Compact() { Command(QStringLiteral("ToolsCompactDatabase"))->trigger(); }
    // A first run compacts, and the status line says so.
    void CompactOnce()
    {
        boxes_.answers = {GlobalX::Msg::ResultYes};
        Compact();
        ASSERT_EQ(window_->StatusMsg(), QStringLiteral("Database compacted and repaired: ") + path_);
        boxes_.boxes.clear();
    }
};

TEST_F(ACompactionThatDidNot, RefusedBesideAnotherRunLeavesTheStatusLineEmpty)
{
    ASSERT_NO_FATAL_FAILURE(CompactOnce());
    SessionTest::AnotherRun other(path_);
    ASSERT_TRUE(other.IsOpen());
    boxes_.answers = {GlobalX::Msg::ResultYes, GlobalX::Msg::ResultNo};
    Compact();
    ASSERT_EQ(boxes_.boxes.size(), 2u) << boxes_.Texts().join('|').toStdString();
    EXPECT_EQ(boxes_.Texts()[1], kTryAgain) << "the refusal's own text";
    EXPECT_EQ(window_->StatusMsg(), QString()) << "nothing was compacted this time";
    EXPECT_EQ(window_->DB()->DatabasePath(), path_);
    EXPECT_FALSE(window_->DB()->iserror());
}

TEST_F(ACompactionThatDidNot, DeclinedLeavesTheStatusLineEmpty)
{
    ASSERT_NO_FATAL_FAILURE(CompactOnce());
    for (int answer : {int(GlobalX::Msg::ResultNo), int(GlobalX::Msg::ResultCancel)}) {
        boxes_.answers = {answer};
        Compact();
        EXPECT_EQ(window_->StatusMsg(), QString()) << "answer " << answer;
    }
    // A compaction after them says so again.
    ASSERT_NO_FATAL_FAILURE(CompactOnce());
}

} // namespace
} // namespace a_refused_compaction_leaves_no_word_of_an_earlier_one_gui_test
