// The food search list under a host's text box: a burst of typing gives one
// search after the last key, clearing gives one at once, the list is empty
// without a database control, and the hosts' row and status members.
#include "FoodListFixture.h"

#include "common/ProductVariant.h"

namespace the_list_follows_typing_gui_test {

using FoodListTest::FoodListFixture;

class TheListFollowsTyping : public FoodListFixture {};

TEST_F(TheListFollowsTyping, FiveQuickCharactersGiveOneSearchAfterTheLastAndClearingOneAtOnce)
{
    OpenShippedDatabase();
    Place();
    QElapsedTimer clock;
    clock.start();
    qint64 lastKey = 0;
    QVector<qint64> passes;
    QObject::connect(list_, &FoodList2::ListChanged, [&] { passes << clock.elapsed(); });
    QObject::connect(text_, &QLineEdit::textChanged, [&] { lastKey = clock.elapsed(); });
    text_->setFocus();
    // The keys come 40 ms apart, well inside the 150 ms the list waits, so each must start the
    // wait anew. The burst lasts longer than 150 ms in all, so a wait counted from the first key
    // would give an early pass.
    QTest::keyClicks(text_, QStringLiteral("bread"), Qt::NoModifier, 40);
    EXPECT_FALSE(list_->IsFilterComplete());
    EXPECT_EQ(list_->Info()->text(), QStringLiteral("Press Down arrow to select"));
    QTest::qWait(600);
    ASSERT_EQ(passes.size(), 1);
    // The time runs from the last text change. The window of 140 to 450 ms lies around the 150 ms
    // wait, with a little room below and more above for a slow machine.
    EXPECT_GE(passes[0] - lastKey, 140);
    EXPECT_LT(passes[0] - lastKey, 450);
    EXPECT_TRUE(list_->IsFilterComplete());
    EXPECT_EQ(list_->Filter(), QStringLiteral("bread"));
    ASSERT_GT(list_->ListCount(), 1);
    for (const QString &name : Names())
        EXPECT_TRUE(name.contains(QStringLiteral("bread"), Qt::CaseInsensitive)) << name.toStdString();

    passes.clear();
    text_->clear();
    const qint64 cleared = clock.elapsed();
    QTest::qWait(300);
    ASSERT_EQ(passes.size(), 1);
    // The time is taken after clear() returns, so a pass that ran inside that call gives zero or
    // less and passes too.
    EXPECT_LT(passes[0] - cleared, 100);
    EXPECT_GT(list_->ListCount(), 2);
}

TEST_F(TheListFollowsTyping, TheSameFilterAgainSearchesAgain)
{
    OpenShippedDatabase();
    Place();
    QSignalSpy changed(list_, &FoodList2::ListChanged);
    list_->setFilter(QStringLiteral("milk"));
    ASSERT_TRUE(changed.wait(2000));
    list_->setFilter(QStringLiteral("milk"));
    // This wait needs a new signal, so it fails if an unchanged filter is taken as nothing to do.
    ASSERT_TRUE(changed.wait(2000));
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(TheListFollowsTyping, WithoutADatabaseControlTheListHoldsOnlyItsHeaderRow)
{
    Place();
    QSignalSpy changed(list_, &FoodList2::ListChanged);
    QTest::keyClicks(text_, QStringLiteral("rice"));
    // Well past the 150 ms wait, so a search that was going to run would have raised ListChanged
    // by now.
    QTest::qWait(400);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(list_->ListCount(), 1);
    EXPECT_EQ(list_->foodid(), QString());
    EXPECT_EQ(list_->FoodName(), QString());
    EXPECT_EQ(list_->TType(), 0);
}

TEST_F(TheListFollowsTyping, ListIndexIsKeptInsideTheRows)
{
    Place();
    // Twelve rows have the indexes 0 to 11. An index of 1000 is cut to 11 and -5 becomes 0, but
    // 12, the row count itself, is ignored and leaves row 4 current.
    Grid().SetRows(12);
    list_->setListIndex(1000);
    EXPECT_EQ(list_->ListIndex(), 11);
    list_->setListIndex(4);
    EXPECT_EQ(list_->ListIndex(), 4);
    list_->setListIndex(12); // the row count itself leaves the row alone
    EXPECT_EQ(list_->ListIndex(), 4);
    list_->setListIndex(-5);
    EXPECT_EQ(list_->ListIndex(), 0);
}

TEST_F(TheListFollowsTyping, AHitRowGivesItsKeyNameKindAndSourceLine)
{
    OpenShippedDatabase();
    Place();
    QSignalSpy rowChanged(list_, &FoodList2::Change);
    text_->setText(QStringLiteral("bread"));
    ASSERT_TRUE(WaitForList());
    ASSERT_GT(list_->ListCount(), 1);
    // The first hit is made current (Auto Select First is on by default).
    EXPECT_EQ(list_->ListIndex(), 1);
    EXPECT_EQ(list_->TType(), FoodList2::HitRowKind);
    EXPECT_EQ(list_->FoodName(), Grid().TextMatrix(1, 1));
    EXPECT_EQ(list_->value().ToString(), Grid().TextMatrix(1, 1));
    EXPECT_FALSE(list_->foodid().isEmpty());
    // In a hit row column 1 holds the name, column 2 the text of the status line, shown after a
    // blank, and column 3 the key.
    EXPECT_EQ(list_->foodid(), Grid().TextMatrix(1, 3));
    EXPECT_EQ(list_->Info()->text(), QLatin1Char(' ') + Grid().TextMatrix(1, 2));
    EXPECT_FALSE(Grid().CellPicture(1, 1).isNull());
    // Change may come later than ListChanged, so it counts whether it has already arrived or
    // arrives within a second.
    EXPECT_TRUE(rowChanged.count() > 0 || rowChanged.wait(1000)) << Grid().Row();
}

TEST_F(TheListFollowsTyping, TheStatusLineOfValueModeCountsTheHits)
{
    OpenShippedDatabase();
    Place(1);
    text_->setText(QStringLiteral("milk"));
    ASSERT_TRUE(WaitForList());
    // The row count is set by hand so that the total does not depend on the database: 13 rows less
    // the header give the 12 in " 3 of 12".
    Grid().SetRows(13);
    list_->setListIndex(3);
    EXPECT_EQ(list_->Info()->text(), QStringLiteral(" 3 of 12"));
    list_->setListIndex(0);
    EXPECT_EQ(list_->Info()->text(), QStringLiteral(" Press Down arrow then Enter to select"));
}

TEST_F(TheListFollowsTyping, ReassigningTheRowsXXfoodidIsRefused)
{
    Place();
    EXPECT_THROW(list_->setXXfoodid(QStringLiteral("12")), CxError);
    // Created after the throwing call, so it counts only the report from AddItem. That call does
    // not throw to its caller but reports the error and adds no row.
    TestSupport::ExpectReports reports;
    list_->AddItem(QStringLiteral("x"));
    EXPECT_EQ(reports.Count(), 1);
    EXPECT_EQ(list_->ListCount(), 1);
}

TEST_F(TheListFollowsTyping, UnderMenuvoNoNewDocumentRowsAreAdded)
{
    OpenShippedDatabase();
    Place();
    list_->setisShowWizards(true);
    auto newRows = [&] {
        int count = 0;
        for (const QString &name : Names())
            count += name.startsWith(QStringLiteral("New "));
        return count;
    };
    text_->setText(QStringLiteral("zzzz"));
    ASSERT_TRUE(WaitForList());
    const int outsideMenuvo = newRows();
    MainModule::SetExeNameOverride(QStringLiteral("mv"));
    list_->setFilter(QStringLiteral("zzzz"));
    // The result is kept and asserted only after the override is taken back. A failing ASSERT
    // leaves the test at once and would carry the "mv" name into the tests that follow.
    const bool searched = WaitForList();
    MainModule::SetExeNameOverride(QString());
    ASSERT_TRUE(searched);
    EXPECT_EQ(newRows(), 0);
    // Without such rows outside "mv" either, the zero above shows nothing about the variant, so
    // the test counts as skipped and not as passed.
    if (outsideMenuvo == 0)
        GTEST_SKIP() << "this build writes no new-document rows yet";
}

} // namespace the_list_follows_typing_gui_test

namespace the_list_follows_typing_gui_test {

TEST_F(TheListFollowsTyping, TheCacheIsCheckedForAChangedDatabaseOnlyAfterTenSeconds)
{
    OpenShippedDatabase();
    Place();
    text_->setText(QStringLiteral("rice"));
    ASSERT_TRUE(WaitForList());
    const QStringList shown = Names();
    // Enough names to make the later comparison with shown mean something; two empty lists would
    // be equal as well.
    ASSERT_GE(shown.size(), 3);
    // The database changes (its change stamp moves): the names it would load now
    // are its own, none.
    db_->ExecuteSQL(QStringLiteral("UPDATE Properties SET UpdateID=4711"));
    QTest::qWait(2000);
    // About two seconds after the load the same names must come back, so this search still runs on
    // the cached ones.
    list_->setFilter(QStringLiteral("rice"));
    ASSERT_TRUE(WaitForList());
    EXPECT_EQ(Names(), shown);
    // Together with the first wait this makes 10.5 seconds, just past the ten after which the
    // change stamp is looked at again.
    QTest::qWait(8500);
    list_->setFilter(QStringLiteral("rice"));
    ASSERT_TRUE(WaitForList());
    // Only the header is left, which shows that the names were loaded anew and not taken from the
    // cache.
    EXPECT_EQ(list_->ListCount(), 1);
}

} // namespace the_list_follows_typing_gui_test
