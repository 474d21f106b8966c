// The pane remembers the last view per database, apart for food records
// ("AnalysisA") and for anything else ("AnalysisB"), and starts on General only
// where an energy nutrient is in use; without a session it keeps nothing.
#include "PaneFixture.h"

#include "common/ProductVariant.h"

namespace the_pane_remembers_its_view_per_kind_of_analysis {

using namespace AnalysisPaneTest;

class RememberedView : public PaneFixture {
protected:
    // The per-database settings are the product's own.
    void SetUp() override
    {
        program_ = MainModule::ProgramName();
        MainModule::SetProgramName(QStringLiteral("cibolux"));
        PaneFixture::SetUp();
    }
    void TearDown() override
    {
        PaneFixture::TearDown();
        MainModule::SetProgramName(program_);
    }
    QString Stored(const QString &name) const
    {
        return Session()->GetUserSetting(QStringLiteral("AnalysisPane"), name, Variant(QStringLiteral("none")), 8);
    }
    void Store(const QString &name, int32_t view)
    {
        Session()->SaveUserSetting(QStringLiteral("AnalysisPane"), name, Variant(view));
    }
    void SetEnergyInUse(bool kilojoules, bool kilocalories)
    {
        Nutrients()->Item(QStringLiteral("1"))->IsEnabledForDB = kilojoules;
        Nutrients()->Item(QStringLiteral("111"))->IsEnabledForDB = kilocalories;
    }

    QString program_;
};

TEST_F(RememberedView, AFoodRecordAndAnyOtherAnalysisKeepTheirViewsApart)
{
    OpenShippedDatabase();
    Store(QStringLiteral("AnalysisA"), 1);
    Store(QStringLiteral("AnalysisB"), 7);

    source_.style = 1; // a food record's grid
    PlaceAndBind();
    EXPECT_EQ(pane_->View(), 1);
    pane_->setView(2);
    EXPECT_EQ(Stored(QStringLiteral("AnalysisA")), QStringLiteral("2"));
    EXPECT_EQ(Stored(QStringLiteral("AnalysisB")), QStringLiteral("7"));

    AnalysisTest::FakeAnalysisSource recipe; // style 0, as the food search list answers
    pane_->Init(Session(), &recipe, nullptr, nullptr);
    EXPECT_EQ(pane_->View(), 7);
    pane_->setView(1);
    EXPECT_EQ(Stored(QStringLiteral("AnalysisB")), QStringLiteral("1"));
    EXPECT_EQ(Stored(QStringLiteral("AnalysisA")), QStringLiteral("2"));

    // Rebinding to the food record brings its own view back.
    pane_->Init(Session(), &source_, nullptr, nullptr);
    EXPECT_EQ(pane_->View(), 2);
}

TEST_F(RememberedView, TheDefaultViewIsGeneralOnlyWithAnEnergyNutrientInUse)
{
    OpenShippedDatabase();
    PlaceAndBind();
    ASSERT_EQ(Stored(QStringLiteral("AnalysisB")), QStringLiteral("none"));

    struct Case {
        bool kilojoules, kilocalories;
        int32_t view;
    };
    const Case cases[] = {{false, false, 2}, {true, false, 0}, {false, false, 2}, {false, true, 0}, {true, true, 0}};
    for (const Case &c : cases) {
        SetEnergyInUse(c.kilojoules, c.kilocalories);
        pane_->SetDefaultView();
        EXPECT_EQ(pane_->View(), c.view) << c.kilojoules << c.kilocalories;
    }
    // It builds nothing, so nothing is stored; a stored view wins.
    EXPECT_EQ(Stored(QStringLiteral("AnalysisB")), QStringLiteral("none"));
    Store(QStringLiteral("AnalysisB"), 9);
    pane_->SetDefaultView();
    EXPECT_EQ(pane_->View(), 9);
}

TEST_F(RememberedView, WithoutASessionNothingIsReadOrStored)
{
    PlaceAndBind();
    EXPECT_EQ(pane_->View(), 2); // placed without a session: All Components
    pane_->setView(1);
    pane_->SetDefaultView();
    EXPECT_EQ(pane_->View(), 1);
}

} // namespace the_pane_remembers_its_view_per_kind_of_analysis
