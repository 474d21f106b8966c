// The pane's view builders over the shipped database: rows laid out from the
// session's nutrients, the message over the table when the person's details or
// the goals are missing, and label views that leave the document's list alone.
#include "PaneFixture.h"

#include "analysis/AnalysisRows.h"
#include "nutrients/model/NutList.h"

#include <QPlainTextEdit>

namespace the_views_lay_out_their_rows {

using namespace AnalysisPaneTest;

class ViewBuilders : public PaneFixture {
protected:
    // The shipped template chooses no nutrients: the database uses every stored one.
    void OpenDatabaseUsingStoredNutrients()
    {
        OpenShippedDatabase();
        for (int16_t position = 0; position < Nutrients()->count(); ++position) {
            Nutrient &n = *Nutrients()->items(position);
            // Both flags get the same value, so a nutrient is either fully on or fully off: id 299
            // is on, id 300 is off.
            n.IsEnabledForDB = n.IsEnabledForView = n.id < 300;
        }
    }
    void Build(int32_t view) { Summaries2TestAccess::SetupView(*pane_, view); }
    QString Message() const { return pane_->NoNRVsMessage()->toPlainText(); }
    bool MessageShown() const { return pane_->NoNRVsMessage()->isVisible(); }
};

TEST_F(ViewBuilders, ReferenceViewsShowAdviceOrTheMissingFileOverAnEmptyTable)
{
    OpenDatabaseUsingStoredNutrients();
    PlaceAndBind();
    for (int32_t view : {3, 4, 5}) {
        Build(view);
        EXPECT_EQ(Table().Rows(), 0) << view;
        EXPECT_TRUE(MessageShown()) << view;
        EXPECT_EQ(Message(), QStringLiteral("To show these analyses, click the General tab, then set the age, "
                                            "gender and other values."));
    }

    // The references are still empty here; a file name alone is enough to replace the advice with
    // the message that names it.
    rdis_->missingFile = QStringLiteral("Australia - NRV.CXR");
    Build(5);
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(Message(), QStringLiteral("Reference values file not found: Australia - NRV.CXR"));

    // The name has to go before the reference is tried, or the build would still have a missing
    // file to report. One reference, 920 for nutrient 18, then gives a table that ends in its RDI
    // row.
    rdis_->missingFile.clear();
    rdis_->references[QStringLiteral("rdi")][18] = 920;
    Build(5);
    EXPECT_FALSE(MessageShown());
    EXPECT_TRUE(Names().contains(QStringLiteral("RDI - Recommended Dietary Intake")));
    EXPECT_EQ(AnalysisRows::RowCode(Table(), Table().Rows() - 1), QStringLiteral("RDI"));
    EXPECT_EQ(AnalysisRows::CellText(Table(), Table().Rows() - 1, AnalysisRows::NutIdCol), QStringLiteral("18"));
}

TEST_F(ViewBuilders, GoalsViewAdvisesWithoutGoalsAndNamesWhatIsMissing)
{
    OpenDatabaseUsingStoredNutrients();
    PlaceAndBind();
    Build(6);
    EXPECT_EQ(Table().Rows(), 0);
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(Message(),
              QStringLiteral("To show these analyses, click the Goals tab, then set the minimum and maximum goals."));

    // A single maximum is enough: no minimum has been set, and the advice still gives way to the
    // goals table.
    goals_.maximums[18] = 2300;
    Build(6);
    EXPECT_FALSE(MessageShown());
    EXPECT_EQ(Names().first(), QStringLiteral("Maximum Goals"));

    // Hidden by hand, so that the check after the next build shows that the build itself did not
    // open the message.
    pane_->NoNRVsMessage()->hide();
    // Null goals differ from empty ones: empty goals gave the advice over no rows, null goals give
    // one row and no message.
    pane_->Init(Session(), &source_, rdis_, nullptr);
    Build(6);
    EXPECT_EQ(Names(), QStringList({"No Goals"}));
    EXPECT_FALSE(MessageShown());
    pane_->Init(nullptr, &source_, rdis_, &goals_);
    Build(6);
    EXPECT_EQ(Names(), QStringList({"No Nutrients"}));
}

TEST_F(ViewBuilders, LabelViewsLeaveTheDocumentsListAsItWas)
{
    OpenDatabaseUsingStoredNutrients();
    // A nutrient that may show on the panel but that the user has not chosen.
    int32_t optional = -1;
    // Stops at the first match, since optional is then no longer negative. Mandatory nutrients are
    // passed over because the user's choice is what this test is about.
    for (int16_t position = 0; position < Nutrients()->count() && optional < 0; ++position) {
        const Nutrient &n = *Nutrients()->items(position);
        if (n.CanShowInNIP && n.IsEnabledForView && n.IsEnabledForDB && !n.IsMandatoryNutrient)
            optional = n.id;
    }
    ASSERT_GE(optional, 0);
    // The test keeps its own pointer to the empty list, so it can tell afterwards whether the
    // source was given another list or this one was filled.
    const auto document = std::make_shared<NutList>();
    source_.labelDefs = document;
    PlaceAndBind();

    const QString idText = QString::number(optional);
    // The row code is compared as well as the id, because other kinds of row, such as the RDI
    // rows, carry a nutrient id too.
    auto listsOptional = [&] {
        for (int32_t row = 0; row < Table().Rows(); ++row)
            if (AnalysisRows::RowCode(Table(), row) == QLatin1String("N") &&
                AnalysisRows::CellText(Table(), row, AnalysisRows::NutIdCol) == idText)
                return true;
        return false;
    };
    // View 9 goes first on purpose: it lists the optional nutrient, and if it had put it in the
    // shared list, view 7 would list it as well.
    Build(9);
    EXPECT_TRUE(listsOptional());
    EXPECT_TRUE(Names().contains(QStringLiteral("Daily Intake(%)")));
    Build(7);
    EXPECT_FALSE(listsOptional());
    EXPECT_EQ(Names().first(), QStringLiteral("NIP Nutrients"));
    EXPECT_EQ(source_.labelDefs, document);
    EXPECT_EQ(document->count(), 0);
}

TEST_F(ViewBuilders, WithoutASessionTheViewsShowTheirEmptyForms)
{
    // The database is not opened in this test, so the builders run with no nutrients to lay out.
    PlaceAndBind();
    Build(0);
    EXPECT_EQ(Table().Rows(), 10);
    for (int32_t view : {1, 2}) {
        Build(view);
        EXPECT_EQ(Names(), QStringList({"Error"})) << view;
    }
    for (int32_t view : {7, 8, 9}) {
        Build(view);
        EXPECT_EQ(Names(), QStringList({""})) << view;
    }
}

TEST_F(ViewBuilders, GeneralAndAllComponentsViewsListTheSessionsNutrients)
{
    OpenDatabaseUsingStoredNutrients();
    PlaceAndBind();
    Build(0);
    ASSERT_GT(Table().Rows(), 0);
    // Which heading comes first is left open among the three; the nutrient heading must be present
    // in each case.
    EXPECT_TRUE(QStringList({"Energy Ratios", "Fat Ratios", "Nutrient/Component"}).contains(Names().first()));
    EXPECT_TRUE(Names().contains(QStringLiteral("Nutrient/Component")));

    Build(2);
    int32_t entries = 0;
    for (int32_t row = 0; row < Table().Rows(); ++row)
        entries += AnalysisRows::RowCode(Table(), row) == QLatin1String("N") ? 1 : 0;
    int32_t enabled = 0;
    // Each && adds 1 or 0, so this counts the nutrients with both flags on. Equal totals mean that
    // no enabled nutrient was dropped and no disabled one added, as far as a count can tell.
    for (int16_t position = 0; position < Nutrients()->count(); ++position)
        enabled += Nutrients()->items(position)->IsEnabledForView && Nutrients()->items(position)->IsEnabledForDB;
    EXPECT_EQ(entries, enabled);
}

} // namespace the_views_lay_out_their_rows
