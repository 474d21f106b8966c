// The analysis pane over the shipped database, bound to the reference facade that
// start-up installs and that facade to a person details pane: the RDI view lists
// the person's intakes with the document's amount as a ratio of each, follows
// the person when they change, and names a missing reference-values file.
#include "PaneFixture.h"

#include "analysis/AnalysisRows.h"
#include "analysis/reference/ReferenceFacades.h"
#include "analysis/widgets/PersonInfo.h"

#include <QPlainTextEdit>

namespace the_facades_bring_the_persons_references_to_the_pane {

using namespace AnalysisPaneTest;

constexpr int32_t Sodium = 18;

// A person details pane whose reference values a test sets.
class PersonPane : public PersonInfo {
    Q_OBJECT
public:
    void SetRDI(int32_t nutId, float value) { values_.RDI[QString::number(nutId)] = value; }
    void ClearValues() { values_ = PersonReferenceValues(); }
    QString missingFile;
    Q_INVOKABLE QString MissingReferenceFile() const { return missingFile; }
};

class FacadesInThePane : public PaneFixture {
protected:
    void SetUp() override
    {
        PaneFixture::SetUp();
        OpenShippedDatabase();
        for (int16_t position = 0; position < Nutrients()->count(); ++position) {
            Nutrient &n = *Nutrients()->items(position);
            n.IsEnabledForDB = n.IsEnabledForView = n.id < 300;
        }
        InstallReferenceFacades();
        references_ = InstalledReferenceGoals().NewRDIS();
        references_->Init(&source_, &person_);
        pane_->LoadProperties(PropertyBag());
        form_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
        pane_->Init(Session(), &source_, references_, &goals_);
    }
    void TearDown() override
    {
        SetReferenceGoals(nullptr);
        PaneFixture::TearDown();
    }
    // The row of the RDI view that compares the nutrient with its RDI; -1 when none.
    int32_t RDIRowOf(int32_t nutId) const
    {
        for (int32_t row = 0; row < Table().Rows(); ++row)
            if (AnalysisRows::RowCode(Table(), row) == QLatin1String("RDI") &&
                AnalysisRows::CellText(Table(), row, AnalysisRows::NutIdCol) == QString::number(nutId))
                return row;
        return -1;
    }
    // The RDI view built and refreshed, as the view dispatcher does.
    void ShowRDIView()
    {
        Summaries2TestAccess::SetupView(*pane_, Summaries2::RDIView);
        Summaries2TestAccess::PrepareView(*pane_, Summaries2::RDIView, false);
        Summaries2TestAccess::RefreshAnalyses(*pane_);
    }

    PersonPane person_;
    std::shared_ptr<::RDIS> references_;
};

TEST_F(FacadesInThePane, TheRDIViewShowsTheAmountAsARatioOfThePersonsIntake)
{
    source_.values[Sodium] = 460;
    person_.SetRDI(Sodium, 920);
    ShowRDIView();
    const int32_t row = RDIRowOf(Sodium);
    ASSERT_GE(row, 0) << Names().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(pane_->NoNRVsMessage()->isVisible());
    EXPECT_FLOAT_EQ(Table().RowData(row).ToSingle(), 0.5f);

    // The person's intake changes: the next refresh reads it afresh.
    person_.SetRDI(Sodium, 230);
    Summaries2TestAccess::RefreshAnalyses(*pane_);
    EXPECT_FLOAT_EQ(Table().RowData(RDIRowOf(Sodium)).ToSingle(), 2.0f);
}

TEST_F(FacadesInThePane, WithoutAReferenceFileTheViewNamesTheMissingFile)
{
    person_.ClearValues();
    person_.missingFile = QStringLiteral("Mine.CXX");
    ShowRDIView();
    EXPECT_EQ(RDIRowOf(Sodium), -1);
    EXPECT_TRUE(pane_->NoNRVsMessage()->isVisible());
    EXPECT_EQ(pane_->NoNRVsMessage()->toPlainText(), QStringLiteral("Reference values file not found: Mine.CXX"));
}

} // namespace the_facades_bring_the_persons_references_to_the_pane

#include "the_facades_bring_the_persons_references_to_the_pane_gui_test.moc"
