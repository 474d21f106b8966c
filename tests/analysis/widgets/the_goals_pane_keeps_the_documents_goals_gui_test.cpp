// The goals pane over a document of the shipped database: goals typed in the
// grid are stored with the document and come back when it is opened again,
// goals that are no goals (negative, cleared) are not stored, a document
// without goals loads with none of the document shown before, and the older
// and damaged forms of the "Goals" value.
#include "GoalsPaneFixture.h"

#include "common/CxError.h"

namespace the_goals_pane_keeps_the_documents_goals_gui_test {

using GoalsPaneTest::GoalsPaneFixture;

constexpr int32_t kMinCol = 8;
constexpr int32_t kMaxCol = 9;
constexpr int32_t kFolate = 43;     // listed
constexpr int32_t kEnergy = 111;    // listed
constexpr int32_t kUnlisted = 1047; // can take a goal, not enabled for the database
constexpr int32_t kUnknownId = 4999;

VariantArray Array(VarType type, std::vector<Variant> items)
{
    VariantArray a(type, 0, int32_t(items.size()) - 1);
    for (size_t i = 0; i < items.size(); ++i)
        a.Set(int32_t(i), items[i]);
    return a;
}

class GoalsStore : public GoalsPaneFixture {
protected:
    void SetUp() override
    {
        GoalsPaneFixture::SetUp();
        if (HasFatalFailure())
            return;
        Place();
        Load();
        ASSERT_GT(RowOf(kFolate), 0);
        ASSERT_GT(RowOf(kEnergy), 0);
        ASSERT_EQ(RowOf(kUnlisted), -1);
    }
    void Enter(int32_t nutId, int32_t col, const QString &text)
    {
        GoTo(RowOf(nutId), col);
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QString Cell(int32_t nutId, int32_t col) const { return Model().TextMatrix(RowOf(nutId), col); }
};

TEST_F(GoalsStore, TypedGoalsComeBackWhenTheDocumentIsOpenedAgain)
{
    Enter(kFolate, kMinCol, QStringLiteral("400"));
    Enter(kEnergy, kMaxCol, QStringLiteral("0"));
    Enter(kEnergy, kMinCol, QStringLiteral("-5"));
    EXPECT_EQ(Cell(kEnergy, kMinCol), QStringLiteral("-5"));
    EXPECT_FLOAT_EQ(pane->MinGoal(kEnergy), -5);
    pane->SetMaxGoal(kUnlisted, 20); // stored though the grid does not list it
    EXPECT_TRUE(doc->Dirty());

    StoreAndReopen();
    const int32_t id = doc->docid();
    EXPECT_EQ(GoalRows(id), 3);
    EXPECT_FALSE(pane->Dirty2());
    EXPECT_FALSE(doc->Dirty());
    EXPECT_EQ(Cell(kFolate, kMinCol), QStringLiteral("400"));
    EXPECT_EQ(Cell(kFolate, kMaxCol), QString());
    EXPECT_EQ(Cell(kEnergy, kMaxCol), QStringLiteral("0")) << "a goal of 0 is kept";
    EXPECT_EQ(Cell(kEnergy, kMinCol), QString()) << "-5 is no goal: stored as none";
    EXPECT_FLOAT_EQ(pane->MinGoal(kFolate), 400);
    EXPECT_FLOAT_EQ(pane->MaxGoal(kFolate), -32);
    EXPECT_FLOAT_EQ(pane->MinGoal(kEnergy), -32);
    EXPECT_FLOAT_EQ(pane->MaxGoal(kEnergy), 0);
    EXPECT_FLOAT_EQ(pane->MaxGoal(kUnlisted), 20);
    EXPECT_EQ(pane->MinGoalCount(), 1);
    EXPECT_EQ(pane->MaxGoalCount(), 2);
}

TEST_F(GoalsStore, ClearedGoalsAndGoalsOfNutrientsTheDatabaseLacksAreNotStored)
{
    Enter(kFolate, kMinCol, QStringLiteral("400"));
    Enter(kEnergy, kMinCol, QStringLiteral("9000"));
    StoreAndReopen();
    ASSERT_EQ(GoalRows(doc->docid()), 2);

    // Backspace and Delete open an empty text box; Enter clears the goal.
    for (auto [nutId, key] : {std::pair{kFolate, Qt::Key_Backspace}, std::pair{kEnergy, Qt::Key_Delete}}) {
        GoTo(RowOf(nutId), kMinCol);
        QTest::keyClick(&Grid(), key);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_FLOAT_EQ(pane->MinGoal(kFolate), -32);
    EXPECT_FLOAT_EQ(pane->MinGoal(kEnergy), -32);
    EXPECT_EQ(pane->MinGoalCount(), 2) << "cleared cells leave entries of -32";
    pane->SetMinGoal(kUnknownId, 5);
    EXPECT_FLOAT_EQ(pane->MinGoal(kUnknownId), 5);

    StoreAndReopen();
    EXPECT_EQ(GoalRows(doc->docid()), 0);
    EXPECT_EQ(pane->MinGoalCount(), 0);
    EXPECT_FLOAT_EQ(pane->MinGoal(kUnknownId), -32);
}

TEST_F(GoalsStore, NoGoalsStoreTheEmptyValueAndNoRows)
{
    pane->Update(doc, true);
    const Variant value = doc->DataProperty(QStringLiteral("Goals"));
    ASSERT_TRUE(value.IsArray());
    EXPECT_EQ(value.Array().At(0).ToInt32(), 2);
    for (int32_t e = 1; e <= 3; ++e)
        EXPECT_EQ(value.Array().At(e).Array().UBound(), 0);
    StoreAndReopen();
    EXPECT_EQ(GoalRows(doc->docid()), 0);
}

TEST_F(GoalsStore, AStoreCommitsTheGoalBeingTyped)
{
    GoTo(RowOf(kFolate), kMaxCol);
    QTest::keyClicks(&Grid(), QStringLiteral("6"));
    QTest::keyClicks(&Editor(), QStringLiteral("00"));
    ASSERT_TRUE(Editor().isVisible());
    StoreAndReopen();
    EXPECT_FLOAT_EQ(pane->MaxGoal(kFolate), 600);
    EXPECT_EQ(Cell(kFolate, kMaxCol), QStringLiteral("600"));
}

TEST_F(GoalsStore, ADocumentWithoutGoalsShowsNoneOfTheDocumentBefore)
{
    Enter(kFolate, kMinCol, QStringLiteral("400"));
    StoreAndReopen();
    ASSERT_FLOAT_EQ(pane->MinGoal(kFolate), 400);

    const Variant cases[] = {
        Variant(),
        Variant::Null(),
        Variant(Array(VarType::Variant, {Variant(int16_t(3)), Array(VarType::Long, {0, kFolate}),
                                         Array(VarType::Single, {0.0f, 5.0f}), Array(VarType::Single, {0.0f, 5.0f})})),
    };
    for (const Variant &value : cases) {
        pane->SetMinGoal(kFolate, 400);
        doc->setDataProperty(QStringLiteral("Goals"), value);
        doc->xxOpenFile(QString(), false);
        EXPECT_EQ(pane->MinGoalCount() + pane->MaxGoalCount(), 0);
        EXPECT_EQ(Cell(kFolate, kMinCol), QString());
        EXPECT_FALSE(pane->Dirty2());
    }
}

TEST_F(GoalsStore, OlderAndRepeatedGoalValuesLoad)
{
    // The older format keeps a negative goal as stored.
    doc->setDataProperty(QStringLiteral("Goals"),
                         Variant(Array(VarType::Variant,
                                       {Variant(int16_t(1)), Array(VarType::Long, {0, kFolate}),
                                        Array(VarType::Single, {0.0f, -5.0f}), Array(VarType::Long, {0, kEnergy}),
                                        Array(VarType::Single, {0.0f, 8000.0f})})));
    doc->xxOpenFile(QString(), false);
    EXPECT_FLOAT_EQ(pane->MinGoal(kFolate), -5);
    EXPECT_EQ(pane->MinGoalCount(), 1);
    EXPECT_EQ(Cell(kFolate, kMinCol), QString()) << "a negative goal shows no text";
    EXPECT_EQ(Cell(kEnergy, kMaxCol), QStringLiteral("8000"));

    // A nutrient named twice opens with its later entry.
    doc->setDataProperty(QStringLiteral("Goals"),
                         Variant(Array(VarType::Variant, {Variant(int16_t(2)), Array(VarType::Long, {0, kFolate, kFolate}),
                                                          Array(VarType::Single, {0.0f, 100.0f, 300.0f}),
                                                          Array(VarType::Single, {0.0f, 900.0f, -32.0f})})));
    doc->xxOpenFile(QString(), false);
    EXPECT_FLOAT_EQ(pane->MinGoal(kFolate), 300);
    EXPECT_FLOAT_EQ(pane->MaxGoal(kFolate), -32);
    EXPECT_EQ(Cell(kFolate, kMinCol), QStringLiteral("300"));
}

TEST_F(GoalsStore, ADamagedValueFailsTheLoadAndLeavesNoGoalBehind)
{
    pane->SetMinGoal(kFolate, 400);
    const Variant damaged(Array(VarType::Variant, {Variant(int16_t(2)), Array(VarType::Long, {0, kFolate, kEnergy}),
                                                   Array(VarType::Single, {0.0f, 5.0f}),
                                                   Array(VarType::Single, {0.0f, 5.0f, 6.0f})}));
    doc->setDataProperty(QStringLiteral("Goals"), damaged);
    try {
        pane->Update(doc);
        FAIL() << "loaded";
    } catch (const CxError &e) {
        EXPECT_EQ(e.Number(), CxErr::SubscriptOutOfRange);
    }
    EXPECT_EQ(pane->MinGoalCount(), 0);
    EXPECT_EQ(Cell(kFolate, kMinCol), QString());
}

TEST_F(GoalsStore, WithoutADatabaseAStoreWritesEveryGoalInIdOrder)
{
    DocumentControl loose(&form); // no database bound
    pane->SetMaxGoal(kUnknownId, 3);
    pane->SetMinGoal(kFolate, 400);
    pane->SetMinGoal(kEnergy, -32);
    pane->Update(&loose, true);
    const VariantArray &value = loose.DataProperty(QStringLiteral("Goals")).Array();
    const VariantArray &ids = value.At(1).Array();
    ASSERT_EQ(ids.UBound(), 2);
    EXPECT_EQ(ids.At(1).ToInt32(), kFolate);
    EXPECT_EQ(ids.At(2).ToInt32(), kUnknownId);
    EXPECT_FLOAT_EQ(value.At(3).Array().At(2).ToSingle(), 3);
    EXPECT_FALSE(pane->Dirty2());
}

TEST_F(GoalsStore, ClearEmptiesTheSetsAndLeavesTheCells)
{
    Enter(kFolate, kMinCol, QStringLiteral("400"));
    pane->setDirty(false);
    pane->Clear();
    EXPECT_TRUE(pane->Dirty2());
    EXPECT_EQ(pane->MinGoalCount(), 0);
    EXPECT_EQ(Cell(kFolate, kMinCol), QStringLiteral("400"));
    Load();
    EXPECT_EQ(Cell(kFolate, kMinCol), QString());
}

} // namespace the_goals_pane_keeps_the_documents_goals_gui_test
