// The goals grid's layout and its reference columns: the nutrients that take a
// goal under the captions, coloured and shaded columns, the person's reference
// values and energy requirements filled in from the person pane the grid
// names, and the column widths the user sets, kept per database.
#include "GoalsPaneFixture.h"

#include "ui/support/Monitor.h"

#include <QMap>

namespace the_goals_grid_shows_the_persons_reference_values_gui_test {

using GoalsPaneTest::GoalsPaneFixture;

constexpr int32_t kFolate = 43;
constexpr int32_t kEnergy = 111;   // kJ
constexpr int32_t kEnergyCal = 1069;

// The person details pane as the grid reads it: its getters by name.
class FakePerson : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
    QMap<QString, QMap<int32_t, float>> values;
    float eerm = -32.0f;
    float deer = -32.0f;
    // A kind or an id that was not set gives -32, the mark for no value: with nothing filled in,
    // asking for AI of nutrient 43 finds an empty map and falls back to it.
    float value(const char *kind, int32_t nutId) const { return values.value(kind).value(nutId, -32.0f); }
    // The method names are what the grid goes by, rdi and ul in lower case among them, so a
    // renamed getter would no longer be found.
    Q_INVOKABLE float EAR(int32_t nutId) const { return value("EAR", nutId); }
    Q_INVOKABLE float AI(int32_t nutId) const { return value("AI", nutId); }
    Q_INVOKABLE float rdi(int32_t nutId) const { return value("RDI", nutId); }
    Q_INVOKABLE float ul(int32_t nutId) const { return value("UL", nutId); }
    Q_INVOKABLE float SDTMin(int32_t nutId) const { return value("SDTMin", nutId); }
    Q_INVOKABLE float SDTMax(int32_t nutId) const { return value("SDTMax", nutId); }
    Q_INVOKABLE float EERM() const { return eerm; }
    Q_INVOKABLE float DEER() const { return deer; }
};

class GoalsLayout : public GoalsPaneFixture {
protected:
    void SetUp() override
    {
        GoalsPaneFixture::SetUp();
        if (HasFatalFailure())
            return;
        // A page further out than the pane's own, as the editor holds them.
        person = new FakePerson(&form);
        person->setObjectName(QStringLiteral("PersonInfo"));
        person->hide();
    }
    QStringList ReferenceTexts(int32_t nutId) const
    {
        QStringList texts;
        // Columns 2 to 7 hold EAR, AI, RDI, UL, SDT-Min and SDT-Max, and the texts come out in
        // that order.
        for (int32_t col = 2; col <= 7; ++col)
            texts << Model().TextMatrix(RowOf(nutId), col);
        return texts;
    }
    QString Note(int32_t nutId) const { return Model().TextMatrix(RowOf(nutId), 10); }
    FakePerson *person = nullptr;
};

TEST_F(GoalsLayout, TheGridListsTheNutrientsThatTakeAGoalUnderItsCaptions)
{
    Place();
    Load();
    QStringList captions;
    for (int32_t col = 0; col < Model().Cols(); ++col)
        captions << Model().TextMatrix(0, col);
    EXPECT_EQ(captions, (QStringList{"", "Nutrient/Component", "EAR", "AI", "RDI", "UL", "SDT-Min", "SDT-Max",
                                     "Goal-Min", "Goal-Max", ""}));
    EXPECT_FALSE(Model().IsColVisible(0));
    EXPECT_EQ(Model().ColWidth(1), 1920);
    for (int32_t col = 2; col <= 7; ++col)
        EXPECT_EQ(Model().ColWidth(col), 750) << col;
    EXPECT_GT(Model().ColWidth(8), 200);
    EXPECT_EQ(Model().ColAlignment(8), int(Qt::AlignRight | Qt::AlignVCenter));

    std::vector<int32_t> expected;
    for (int16_t i = 0; i < Nutrients()->count(); ++i) {
        const NutrientRef n = Nutrients()->items(i);
        // A nutrient needs all three flags to get a row. The ids are gathered in collection order
        // and compared as a list, so the rows must follow that order too.
        if (n->CanSetAsGoal && n->IsEnabledForView && n->IsEnabledForDB)
            expected.push_back(n->id);
    }
    EXPECT_EQ(ListedIds(), expected);
    EXPECT_EQ(Model().TextMatrix(RowOf(kEnergy), 1), QStringLiteral("EnergyDF (kJ)"));
    // The cursor starts in the first goal cell, past the caption row and the reference columns.
    EXPECT_EQ(Model().Row(), 1);
    EXPECT_EQ(Model().Col(), 8);

    const QColor blue(0, 0, 255), red(255, 0, 0);
    // Indexed by column less 2: the upper limits, UL in column 5 and SDT-Max in column 7, are red,
    // and the other four are blue.
    const QColor colours[] = {blue, blue, blue, red, blue, red};
    const QColor shade = Monitor::StatusColour(3, pane);
    const int32_t row = RowOf(kFolate);
    for (int32_t col = 2; col <= 7; ++col)
        EXPECT_EQ(Model().CellForeColor(row, col), colours[col - 2]) << col;
    for (int32_t col = 0; col <= 7; ++col)
        EXPECT_EQ(Model().CellBackColor(row, col), shade) << col;
    // An invalid QColor stands for a cell without a colour of its own.
    for (int32_t col : {8, 9, 10})
        EXPECT_FALSE(Model().CellBackColor(row, col).isValid()) << "the editable cells keep the grid's own";
}

TEST_F(GoalsLayout, ADatabaseWithNoNutrientThatTakesAGoalGivesTheCaptionsAlone)
{
    // The flags are cleared before the pane is placed and loaded, so that it finds no nutrient to
    // list.
    for (int16_t i = 0; i < Nutrients()->count(); ++i)
        Nutrients()->items(i)->CanSetAsGoal = false;
    Place();
    Load();
    EXPECT_EQ(Model().Rows(), 1);
    EXPECT_EQ(Model().Col(), 8);
    pane->Refresh2();
    EXPECT_EQ(Model().Rows(), 1);
}

TEST_F(GoalsLayout, TheReferenceColumnsShowThePersonsValuesAndTheEnergyRequirements)
{
    person->values = {{"EAR", {{kFolate, 320}}},
                      {"AI", {{kFolate, -32}}},
                      {"RDI", {{kFolate, 400}}},
                      {"UL", {{kFolate, 1000}}},
                      {"SDTMin", {{kFolate, 0}}},
                      {"SDTMax", {{kFolate, 2.5f}}}};
    person->eerm = 13491.2f;
    person->deer = 11732.6f;
    // The control is called PersonInfo, so the name is matched without regard to case.
    Place(QStringLiteral("personinfo"));
    Load();
    EXPECT_EQ(ReferenceTexts(kFolate), QStringList(6, QString())) << "filled only by a refresh";

    pane->Refresh2();
    // A missing value, -32, is written as one space, and so differs from the empty cell before the
    // refresh; 0 is a real value and is shown as 0.
    EXPECT_EQ(ReferenceTexts(kFolate), (QStringList{"320", " ", "400", "1000", "0", "2.5"}));
    EXPECT_EQ(ReferenceTexts(kEnergy), QStringList(6, QStringLiteral(" ")));
    // The requirements are rounded to whole numbers: 13491.2 gives 13491 and 11732.6 gives 11733.
    // The two energy rows show the same figures with different units behind them.
    EXPECT_EQ(Note(kEnergy), QStringLiteral(" EERM=13491 kJ DEER=11733 kJ"));
    EXPECT_EQ(Note(kEnergyCal), QStringLiteral(" EERM=13491 Cals DEER=11733 Cals"));
    EXPECT_EQ(Note(kFolate), QString());
    EXPECT_GT(Model().ColWidth(2), 30);

    struct Case {
        float eerm;
        float deer;
        const char *note;
    } cases[] = {
        {8000, -32, " EERM=8000 kJ DEER=  kJ"},
        {-32, 9000, ""},
    };
    // EERM decides whether there is a note. Without DEER its place is a space, which gives two
    // spaces before the unit; without EERM the note is empty even though DEER is 9000.
    for (const Case &c : cases) {
        person->eerm = c.eerm;
        person->deer = c.deer;
        pane->Refresh(); // the editor's name for it
        EXPECT_EQ(Note(kEnergy), QString::fromLatin1(c.note));
    }
}

TEST_F(GoalsLayout, WithoutAPersonPaneTheReferenceColumnsAreBlank)
{
    person->values = {{"EAR", {{kFolate, 320}}}};
    Place(QStringLiteral("PersonInfo"));
    Load();
    pane->Refresh2();
    // The value has to be there first, or the blanks below would show nothing about clearing.
    ASSERT_EQ(ReferenceTexts(kFolate).at(0), QStringLiteral("320"));

    // The name gone, or naming a control without the person's values.
    for (const QString &name : {QString(), QStringLiteral("Settings"), QStringLiteral("Nobody")}) {
        pane->setRDISource(name);
        pane->Refresh2();
        // Empty texts here, not the single spaces that a person without values gives.
        EXPECT_EQ(ReferenceTexts(kFolate), QStringList(6, QString())) << name.toStdString();
    }
}

TEST_F(GoalsLayout, ColumnWidthsTheUserSetsAreKeptPerDatabase)
{
    Place();
    Load();
    const int32_t before = Model().ColWidth(1);
    const QRect caption = Grid().CellRectPixels(0, 1);
    // The point on the right border of the caption is where a column is dragged wider; the drag
    // goes 40 pixels to the right.
    const QPoint edge(caption.x() + caption.width(), caption.center().y());
    QTest::mousePress(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, edge);
    QTest::mouseMove(Grid().viewport(), edge + QPoint(40, 0));
    QTest::mouseRelease(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, edge + QPoint(40, 0));
    const int32_t after = Model().ColWidth(1);
    ASSERT_GT(after, before);

    // The widths are stored per column as Column0 to Column10. The default of -1 would come back
    // for a column that was not saved and fail the comparison.
    for (int32_t col = 0; col <= 10; ++col)
        EXPECT_EQ(Session()->GetUserSetting(QStringLiteral("NGrid2"), QStringLiteral("Column%1").arg(col), -1,
                                            int(VarType::Long)),
                  QString::number(Model().ColWidth(col)))
            << col;

    // A new pane on the same database takes them; a width of 0 shows as 10,
    // and the hidden and last columns keep theirs.
    Session()->SaveUserSetting(QStringLiteral("NGrid2"), QStringLiteral("Column3"), 0);
    Session()->SaveUserSetting(QStringLiteral("NGrid2"), QStringLiteral("Column0"), 500);
    Session()->SaveUserSetting(QStringLiteral("NGrid2"), QStringLiteral("Column10"), 500);
    // Place comes after the settings are written because the pane takes its widths while it is set
    // up; there is no Load before the checks.
    Place();
    EXPECT_EQ(Model().ColWidth(1), after);
    EXPECT_EQ(Model().ColWidth(3), 10);
    EXPECT_EQ(Model().ColWidth(0), 0);
    EXPECT_EQ(Model().ColWidth(10), 10);
}

TEST_F(GoalsLayout, AFontChangeOfTheContainerReachesThePane)
{
    Place();
    QFont big = page->font();
    big.setPointSize(big.pointSize() + 6);
    page->setFont(big);
    // The pane is told of the change by hand, and takes over the new size from the page.
    pane->RaiseAmbientChanged(QStringLiteral("font"));
    EXPECT_EQ(pane->font().pointSize(), big.pointSize());
}

TEST_F(GoalsLayout, ANewPanePlacedAtDesignTimeNamesNothingAndDisablingReachesItsChildren)
{
    GoalsGrid fresh(page);
    fresh.setDataSource(QStringLiteral("doc"));
    // InitNew drops the name given a line earlier, so a pane placed afresh starts without a source
    // and has nothing to save.
    fresh.InitNew();
    EXPECT_EQ(fresh.DataSource(), QString());
    EXPECT_EQ(fresh.RDISource(), QString());
    EXPECT_EQ(fresh.NutrientsList()->Model()->Rows(), 1);
    PropertyBag saved = fresh.SaveProperties();
    EXPECT_TRUE(saved.Keys().isEmpty());

    Place(QStringLiteral("PersonInfo"));
    saved = pane->SaveProperties();
    EXPECT_EQ(saved.ReadProperty(QStringLiteral("DataSource")).ToString(), QStringLiteral("doc"));
    EXPECT_EQ(saved.ReadProperty(QStringLiteral("RDISource")).ToString(), QStringLiteral("PersonInfo"));
    pane->DisableUI();
    EXPECT_FALSE(pane->isEnabled());
    EXPECT_FALSE(Grid().isEnabled());
    EXPECT_FALSE(Editor().isEnabled());
}

} // namespace the_goals_grid_shows_the_persons_reference_values_gui_test

#include "the_goals_grid_shows_the_persons_reference_values_gui_test.moc"
