// Insert adds the selected nutrient rows to the database's nutrient profile and
// Delete in the Profile view takes them out and has the view rebuilt; the
// profile is stored when the database closes, unless the database is read-only.
#include "PaneFixture.h"

#include "analysis/AnalysisRows.h"

#include <QAction>
#include <QMenu>

namespace the_nutrient_profile_keeps_what_the_user_adds {

using namespace AnalysisPaneTest;

class ProfileKeys : public PaneFixture {
protected:
    void TearDown() override
    {
        if (pane_)
            pane_->ListMenu()->hide();
        PaneFixture::TearDown();
    }
    // The first count nutrients enabled for the database and not in the profile.
    QList<int32_t> outsideTheProfile(int count) const
    {
        QList<int32_t> ids;
        for (int16_t i = 0; i < Nutrients()->count() && ids.size() < count; ++i) {
            const NutrientRef n = Nutrients()->items(i);
            if (n->IsEnabledForDB && n->IsEnabledForView && !n->ShowInSummaryView && n->id > 0)
                ids << n->id;
        }
        return ids;
    }
    bool inProfile(int32_t id) const { return Nutrients()->Item2(id)->ShowInSummaryView; }
    // In the view: a heading, nutrient rows of ids[0] and ids[1], an RDI row of
    // ids[2], a nutrient row of ids[3]; the heading current.
    void prepare(int32_t view, const QList<int32_t> &ids)
    {
        pane_->setView(view);
        pane_->Analyses()->setGeometry(0, 40, 300, 300);
        GridModel &table = Table();
        AnalysisRows::ResetGrid(table);
        table.SetRows(0);
        AnalysisRows::AddHeadingRow(table, 0, QStringLiteral("Heading"));
        const char *codes[] = {"N", "N", "RDI", "N"};
        for (int32_t row = 1; row <= 4; ++row)
            AnalysisRows::AddNutrientRow(table, row, QString::fromLatin1(codes[row - 1]),
                                         Nutrients()->Item2(ids.at(row - 1)).get(), QStringLiteral("x"), {});
    }
    void select(int32_t from, int32_t to)
    {
        const auto point = [this](int32_t row) { return pane_->Analyses()->CellRectPixels(row, 8).center(); };
        QTest::mouseClick(pane_->Analyses()->viewport(), Qt::LeftButton, {}, point(from));
        QTest::mouseClick(pane_->Analyses()->viewport(), Qt::LeftButton, Qt::ShiftModifier, point(to));
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(pane_->Analyses(), key, modifiers);
    }
    // Ends the binding and closes the database, then opens it again, read-only
    // when asked, and binds the pane to it.
    void closeAndReopen(bool readOnly)
    {
        const QString path = db_->DatabasePath();
        pane_->Init(nullptr, nullptr, nullptr, nullptr);
        db_->SetDatabasePath(QString());
        ASSERT_EQ(db_->DBClass(), nullptr);
        QFile(path).setPermissions(readOnly ? QFile::ReadOwner : QFile::ReadOwner | QFile::WriteOwner);
        db_->SetDatabasePath(path);
        ASSERT_NE(Nutrients(), nullptr);
        pane_->Init(Session(), &source_, rdis_, &goals_);
    }
};

TEST_F(ProfileKeys, InsertAddsOnlyTheNutrientRowsAndAsksForNoRebuild)
{
    OpenShippedDatabase();
    EnableAllNutrients();
    PlaceAndBind();
    const QList<int32_t> ids = outsideTheProfile(4);
    ASSERT_EQ(ids.size(), 4);
    prepare(2, ids);

    press(Qt::Key_Insert);
    for (int32_t id : ids)
        EXPECT_FALSE(inProfile(id)) << "only the first row, a heading, is current: " << id;

    select(0, 4);
    press(Qt::Key_Insert, Qt::ShiftModifier);
    press(Qt::Key_Delete);
    for (int32_t id : ids)
        EXPECT_FALSE(inProfile(id)) << "Shift+Insert and Delete outside the Profile view do nothing: " << id;

    press(Qt::Key_Insert);
    EXPECT_TRUE(inProfile(ids[0]));
    EXPECT_TRUE(inProfile(ids[1]));
    EXPECT_FALSE(inProfile(ids[2])) << "an RDI row is not added";
    EXPECT_TRUE(inProfile(ids[3]));
    EXPECT_FALSE(pane_->FullRefreshPending());
}

TEST_F(ProfileKeys, DeleteInTheProfileViewRemovesAndRebuildsButNotFromTheFirstRow)
{
    OpenShippedDatabase();
    EnableAllNutrients();
    PlaceAndBind();
    const QList<int32_t> ids = outsideTheProfile(4);
    ASSERT_EQ(ids.size(), 4);
    for (int32_t id : ids)
        Nutrients()->Item2(id)->ShowInSummaryView = true;
    prepare(1, ids);
    ASSERT_FALSE(pane_->FullRefreshPending());

    select(0, 4);
    press(Qt::Key_Delete);
    press(Qt::Key_Insert);
    for (int32_t id : ids)
        EXPECT_TRUE(inProfile(id)) << "a selection from row 0 removes nothing: " << id;
    EXPECT_FALSE(pane_->FullRefreshPending());

    select(2, 4);
    press(Qt::Key_Delete, Qt::ControlModifier);
    EXPECT_TRUE(inProfile(ids[1])) << "Ctrl+Delete does nothing";
    press(Qt::Key_Delete);
    EXPECT_TRUE(inProfile(ids[0]));
    EXPECT_FALSE(inProfile(ids[1]));
    EXPECT_TRUE(inProfile(ids[2]));
    EXPECT_FALSE(inProfile(ids[3]));
    EXPECT_TRUE(pane_->FullRefreshPending());
}

TEST_F(ProfileKeys, TheListMenuAddsAndRemovesAsTheKeysDo)
{
    OpenShippedDatabase();
    EnableAllNutrients();
    PlaceAndBind();
    const QList<int32_t> ids = outsideTheProfile(4);
    ASSERT_EQ(ids.size(), 4);
    const auto choose = [this](int32_t row, const char *name) {
        QMenu *menu = pane_->ListMenu();
        const QPoint at = pane_->Analyses()->CellRectPixels(row, 8).center();
        QTest::mousePress(pane_->Analyses()->viewport(), Qt::RightButton, {}, at);
        QCoreApplication::processEvents();
        ASSERT_TRUE(menu->isVisible());
        QAction *entry = menu->findChild<QAction *>(QString::fromLatin1(name));
        ASSERT_TRUE(entry->isEnabled()) << name;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
        QCoreApplication::processEvents();
    };
    prepare(2, ids);
    select(1, 2);
    ASSERT_NO_FATAL_FAILURE(choose(1, "ViewAddToSummaryCmd"));
    EXPECT_TRUE(inProfile(ids[0]));
    EXPECT_TRUE(inProfile(ids[1]));

    prepare(1, ids);
    select(2, 1);
    ASSERT_NO_FATAL_FAILURE(choose(2, "ViewRemoveFromSummary"));
    EXPECT_FALSE(inProfile(ids[0]));
    EXPECT_FALSE(inProfile(ids[1]));
    EXPECT_TRUE(pane_->FullRefreshPending());
}

TEST_F(ProfileKeys, AddedNutrientsAreStoredWhenTheDatabaseCloses)
{
    PlaceAndBind();
    for (const bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "writable");
        ASSERT_NO_FATAL_FAILURE(OpenShippedDatabase());
        EnableAllNutrients();
        ASSERT_NO_FATAL_FAILURE(closeAndReopen(readOnly));
        const QList<int32_t> ids = outsideTheProfile(4);
        ASSERT_EQ(ids.size(), 4);
        prepare(2, ids);
        select(1, 2);
        press(Qt::Key_Insert);
        ASSERT_TRUE(inProfile(ids[0]));
        ASSERT_TRUE(inProfile(ids[1]));
        ASSERT_NO_FATAL_FAILURE(closeAndReopen(readOnly));
        EXPECT_EQ(inProfile(ids[0]), !readOnly);
        EXPECT_EQ(inProfile(ids[1]), !readOnly);
        EXPECT_FALSE(inProfile(ids[3]));
        pane_->Init(nullptr, nullptr, nullptr, nullptr);
        delete db_;
        db_ = nullptr;
    }
}

} // namespace the_nutrient_profile_keeps_what_the_user_adds
