// The mapping window's tests share: a program database made from the standard
// template with the shipped sample foods beside it, the items a test adds, the
// database control "DB" on it with the food names loaded, no pending input
// unless a test scripts it, and the window opened on it as the database
// control opens it (shown, first item current, in "Maps to Food").
#pragma once

#include "../../dbcontrol/DBControlTestSupport.h"
#include "../MappingItemsDatabase.h"

#include "common/InputProbe.h"
#include "common/diagnostics/DebugMod.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "dbcontrol/DBCC.h"
#include "foods/widgets/FoodList2.h"
#include "links/widgets/MapIngredientsForm.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/StandardMeasures.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

namespace MappingWindowTest {

using MappingTest::ItemRow;
using Col = MapIngredientsForm::Column;

// The sample's data source.
constexpr int32_t kSample = 1028;

class MappingWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        Win32API::SetInputProbe([] { return false; });
        InstallDataSourceServices();
        ASSERT_TRUE(QFile::copy(TestSupport::BinaryDir() + QStringLiteral("/Data/USDA SR28.CXS"),
                                db.Beside(QStringLiteral("USDA SR28.CXS"))));
    }
    void TearDown() override
    {
        form_.reset();
        delete control_;
        control_ = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        db.Close();
        Publics::ResetGlobalArrays();
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
        SetStandardMeasures(nullptr);
        ReleaseSharedServer();
        Win32API::SetInputProbe(nullptr);
    }

    // The control on the database, its food names loaded, and the window on it.
    void Open()
    {
        db.Close();
        control_ = new DBCC();
        control_->setObjectName(QStringLiteral("DB"));
        control_->SetDatabasePath(db.Path());
        ASSERT_NE(control_->DBClass(), nullptr);
        bool reloaded = false;
        control_->LoadFoodNames(false, reloaded);
        form_ = std::make_unique<MapIngredientsForm>();
        form_->Init(control_);
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    }

    MapIngredientsForm &Form() const { return *form_; }
    GridModel &Grid() const { return form_->Grid(); }
    FoodList2 &Foods() const { return *form_->Foods(); }
    GridView *Cells() const { return form_->Ingredients(); }
    // The "Ingredient" texts of the item rows.
    QStringList Names() const
    {
        QStringList names;
        for (int32_t row = 1; row < Grid().Rows(); ++row)
            names << Grid().TextMatrix(row, Col::IngredientCol);
        return names;
    }
    // "Calc|Maps to Food" of a row.
    QString Shown(int32_t row) const
    {
        return Grid().TextMatrix(row, Col::CalcCol) + QLatin1Char('|') + Grid().TextMatrix(row, Col::MapsToFoodCol);
    }
    // "CalcMethod|MapTo|CObj" of a document as stored.
    QString Stored(int32_t id) const
    {
        const QStringList rows =
            db.Rows(QStringLiteral("SELECT CalcMethod, MapTo, CObj FROM Documents WHERE ID=%1").arg(id));
        return rows.isEmpty() ? QStringLiteral("(gone)") : rows.first();
    }
    // The cell made current as a click does.
    void Click(int32_t row, int32_t col)
    {
        Cells()->ShowCell(row, col);
        QTest::mouseClick(Cells()->viewport(), Qt::LeftButton, {}, Cells()->CellRectPixels(row, col).center());
    }
    // Waits until the food list has finished a search with at least that many hits.
    bool WaitForHits(int32_t hits, int milliseconds = 5000)
    {
        return QTest::qWaitFor(
            [&] { return Foods().IsFilterComplete() && Foods().ListCount() - 1 >= hits; }, milliseconds);
    }
    // The list's row that shows the name; -1 when none does.
    int32_t HitRow(const QString &name) const
    {
        GridModel &hits = *Foods().Foods()->Model();
        for (int32_t r = 1; r < hits.Rows(); ++r)
            if (hits.TextMatrix(r, 1) == name)
                return r;
        return -1;
    }
    // The key of a sample food by its name, as the database's food names hold it.
    QString SampleKey(const QString &name) const
    {
        const Publics::FoodNameArrays &names = Publics::SharedFoodNames();
        for (qsizetype i = 1; i < names.names.size(); ++i)
            if (names.names.at(i) == name && names.keys.at(i).startsWith(QString::number(kSample) + ':'))
                return names.keys.at(i);
        return {};
    }
    // Waits until the automatic search has run and the "Searching..." box is gone.
    bool WaitForAutoSearch(int milliseconds = 5000)
    {
        return QTest::qWaitFor(
            [&] { return !Form().StartEditTimer()->isActive() && !Form().Searchlabel()->isVisible(); }, milliseconds);
    }

    MappingTest::MappingItemsDatabase db;

private:
    DBControlTest::DatabaseFolder programFolder_;
    DBCC *control_ = nullptr;
    std::unique_ptr<MapIngredientsForm> form_;
};

} // namespace MappingWindowTest
