// What the analysis pane's own tests share: a host form with the pane on it, the
// database control "DB" on a copy of the shipped database (its session and
// nutrient collection), a fake analysis source, fake goals and fake reference
// values, no pending input unless a test scripts it, and a way in to the pane's
// private steps for tests that drive one side alone.
#pragma once

#include "../../dbcontrol/DBControlTestSupport.h"
#include "../AnalysisFakes.h"

#include "analysis/widgets/Summaries2.h"
#include "common/InputProbe.h"
#include "dbcontrol/DBCC.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <functional>
#include <memory>

// The pane's private steps, for tests of one side.
class Summaries2TestAccess {
public:
    static void ShowView(Summaries2 &pane, int16_t step, bool skipHidden) { pane.ShowView(step, skipHidden); }
    static void SetView(Summaries2 &pane, int32_t view) { pane.SetView(view); }
    static void RefreshAnalyses(Summaries2 &pane) { pane.RefreshAnalyses(); }
    static void ArrangeControls(Summaries2 &pane) { pane.ArrangeControls(); }
    static void SetProfilesMenu(Summaries2 &pane) { pane.SetProfilesMenu(); }
    static void SetNutrientInfo(Summaries2 &pane, int16_t row) { pane.SetNutrientInfo(row); }
    static float AnalysisValue(Summaries2 &pane, int32_t nutId) { return pane.AnalysisValue(nutId); }
    static QString UnitCode(Summaries2 &pane) { return pane.UnitCode(); }
    static void SelectUnitTab(Summaries2 &pane, const QString &key) { pane.SelectUnitTab(key); }
    static int16_t ViewTopRow(Summaries2 &pane, int32_t view) { return pane.ViewTopRow(view); }
    static bool IsEnergyEnabled(Summaries2 &pane) { return pane.IsEnergyEnabled(); }
    static void SetByNutrient(Summaries2 &pane, int32_t nutId) { pane.SetByNutrient(nutId); }
    // The state the view dispatcher leaves for a table a test laid out itself: the
    // view, its row count as the base, whether it ends with the ingredients, and
    // the nutrient the ingredient list was last set to.
    static void PrepareView(Summaries2 &pane, int32_t view, bool appendIngredients, int32_t byNutrientId = 0)
    {
        pane.view_ = view;
        pane.baseRowCount_ = int16_t(pane.Table().Rows());
        pane.appendIngredients_ = appendIngredients;
        pane.byNutrientId_ = byNutrientId;
    }
    static QWidget *FindParentControl(Summaries2 &pane, const QString &name) { return pane.FindParentControl(name); }
    // The builder of a view, as the dispatcher runs it for that view number.
    static void SetupView(Summaries2 &pane, int32_t view)
    {
        using Builder = void (Summaries2::*)();
        static constexpr Builder builders[] = {
            &Summaries2::SetupGeneralView, &Summaries2::SetupProfileView,        &Summaries2::SetupAllComponentsView,
            &Summaries2::SetupEARAIULView, &Summaries2::SetupSDTView,            &Summaries2::SetupRDIView,
            &Summaries2::SetupGoalsView,   &Summaries2::SetupLabelView,          &Summaries2::SetupIngredientListView,
            &Summaries2::SetupDailyIntakesView};
        (pane.*builders[view])();
    }
    static void SetViewTopRow(Summaries2 &pane, int32_t view, int16_t row) { pane.SetViewTopRow(view, row); }
    static QObject *Source(Summaries2 &pane) { return pane.source_.Object(); }
    // Called at each run of the table refresh from the timer.
    static void WatchRefreshes(Summaries2 &pane, std::function<void()> probe) { pane.refreshProbe_ = std::move(probe); }
    // Called with the view number after each view is built, before its values.
    static void WatchViewBuilds(Summaries2 &pane, std::function<void(int32_t)> probe)
    {
        pane.viewBuiltProbe_ = std::move(probe);
    }
};

namespace AnalysisPaneTest {

class PaneFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Win32API::SetInputProbe([this] { return inputPending; });
        form_.setObjectName(QStringLiteral("Form"));
        form_.resize(320, 480);
        auto *layout = new QVBoxLayout(&form_);
        layout->setContentsMargins(0, 0, 0, 0);
        pane_ = new Summaries2(&form_);
        pane_->setObjectName(QStringLiteral("Summaries"));
        layout->addWidget(pane_, 1);
        rdis_ = std::make_shared<AnalysisTest::FakeRDIS>();
    }
    void TearDown() override
    {
        delete pane_;
        pane_ = nullptr;
        delete db_;
        db_ = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CurrentNutrients.reset();
        Win32API::SetInputProbe(nullptr);
    }

    // The database control "DB" on a copy of the shipped database.
    void OpenShippedDatabase(bool readOnly = false)
    {
        CurrentNutrients.reset();
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        const QString path = folder_.Path(QStringLiteral("Analysis.CXB"));
        QFile::remove(path);
        ASSERT_TRUE(QFile::copy(shipped, path)) << shipped.toStdString();
        QFile(path).setPermissions(readOnly ? QFile::ReadOwner : QFile::ReadOwner | QFile::WriteOwner);
        db_ = new DBCC(&form_);
        db_->setObjectName(QStringLiteral("DB"));
        db_->hide();
        db_->SetDatabasePath(path);
        ASSERT_NE(db_->DBClass(), nullptr);
    }
    // The shipped database enables no nutrient until the user picks some: every
    // nutrient that can be is enabled, in its table (for the next opening) and
    // in the open collection.
    void EnableAllNutrients()
    {
        db_->ExecuteSQL(QStringLiteral("UPDATE Nutrients SET IsEnabledForView=True WHERE CanBeEnabled<>0"));
        for (int16_t i = 0; i < Nutrients()->count(); ++i)
            Nutrients()->items(i)->IsEnabledForDB = Nutrients()->items(i)->CanBeEnabled;
        Nutrients()->BuildEnabledTable();
        Nutrients()->SetDefaultEnergyAndCHOForDB();
    }
    ::DBClass *Session() const { return db_ ? db_->DBClass() : nullptr; }
    NutrientsRef Nutrients() const { return Session() ? Session()->Nutrients() : nullptr; }

    // Shows the form with the pane placed as a host loads it, then binds it.
    void PlaceAndBind(bool withReferences = true, bool withGoals = true)
    {
        pane_->LoadProperties(PropertyBag());
        form_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
        pane_->Init(Session(), &source_, withReferences ? rdis_ : nullptr, withGoals ? &goals_ : nullptr);
    }
    // A full refresh, waited for (the pane refreshes on its timer).
    void RefreshNow(bool full = true)
    {
        pane_->Refresh2(full);
        QTest::qWait(40);
        QCoreApplication::processEvents();
    }

    GridModel &Table() const { return pane_->Table(); }
    // The name texts of the table's rows, in order.
    QStringList Names() const
    {
        QStringList names;
        for (int32_t row = 0; row < Table().Rows(); ++row)
            names << Table().TextMatrix(row, 8);
        return names;
    }

    QWidget form_;
    Summaries2 *pane_ = nullptr;
    DBCC *db_ = nullptr;
    AnalysisTest::FakeSelectionSource source_;
    AnalysisTest::FakeGoals goals_;
    std::shared_ptr<AnalysisTest::FakeRDIS> rdis_;
    bool inputPending = false;
    DBControlTest::DatabaseFolder folder_;
};

} // namespace AnalysisPaneTest
