// The main window as the program opens it on a fresh copy of the standard
// template: the start-up installs, the build's folder as the program's (so its
// Data folder with the shipped sample is scanned), and per-user data folders of
// the test's own; a new document opened on its grid of foods, and the grid's
// rows, cells and tooltips as the user sees them.
#pragma once

#include "../../mainwin/ShippedDatabaseWindow.h"

#include "analysis/reference/ReferenceFacades.h"
#include "analysis/reference/ReferenceFileValues.h"
#include "common/ProgramFolders.h"
#include "common/diagnostics/AppEvents.h"
#include "datasources/Server.h"
#include "datasources/services/DataSourceServices.h"
#include "dbcontrol/Importers.h"
#include "document/DocumentStoreService.h"
#include "document/calc/DocumentCalculationService.h"
#include "document/grid/widgets/FoodItemsGridService.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/widgets/QuickCreate.h"
#include "exchange/ExchangeServices.h"
#include "exchange/import/widgets/FoodTableImportDialogs.h"
#include "foods/widgets/KeywordSide.h"
#include "nutrients/composition/Composition.h"
#include "session/DataSourceFiles.h"
#include "session/DataSources.h"
#include "session/Importers.h"
#include "session/ReferenceValues.h"
#include "session/StandardMeasures.h"
#include "ui/grid/widgets/GridView.h"
#include "ui/support/widgets/UiSupportService.h"

#include <QApplication>
#include <QHelpEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>

namespace MainWinDocumentTest {

class ShippedSampleWindow : public ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        GlobalX::SetDataRootOverride(dataRoot_.path());
        // As main() and the loader do before the window opens.
        InstallDataSourceServices();
        InstallDocumentStore();
        InstallDocumentCalculation();
        InstallFoodItemsGrid();
        InstallUiSupport();
        InstallExchangeServices();
        CreateAppEventHub();
        InstallQuickCreate();
        InstallKeywordSide();
        InstallReferenceFacades();
        InstallReferenceFileValues();
        InstallImportDialogs();
        Open(QStringLiteral("Default.CXB"));
    }
    void TearDown() override
    {
        ShippedDatabaseWindow::TearDown();
        SetImporters(nullptr);
        SetFoodTableImporters(nullptr);
        SetReferenceValues(nullptr);
        SetReferenceGoals(nullptr);
        SetDataSources(nullptr);
        SetDataSourceFiles(nullptr);
        SetStandardMeasures(nullptr);
        ReleaseSharedServer();
        GlobalX::SetDataRootOverride(QString());
    }
    // The window on a copy of the template, with the build folder as the
    // program's (the folder fixture's own program folder has no Data).
    void Open(const QString &name)
    {
        CurrentNutrients.reset();
        SetOpenSaveAsDialogs(std::make_shared<ScriptedDialogs>(saveAs_));
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        path_ = folder_.Path(name);
        ASSERT_TRUE(QFile::copy(shipped, path_)) << shipped.toStdString();
        QFile(path_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        GlobalX::SetProgramFolderOverride(TestSupport::BinaryDir());
        GlobalX::SetDatabasePath(path_);
        InstalledDataSources().Server();
        StartWindow();
    }

    // The window at the size a user's screen gives it, active, as the user
    // paths drive it by keys and clicks.
    void ShowActive()
    {
        window_->resize(1280, 800);
        window_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    }

    // A new document of the template on its Ingredients pane, in the active
    // window, as a user starts one to type or paste its foods.
    void OpenNewDocument(int32_t templateId)
    {
        ASSERT_NO_FATAL_FAILURE(ShowActive());
        bool cancel = false;
        window_->CreateNew(templateId, cancel);
        ASSERT_FALSE(cancel);
        Doc()->setView(CiboluxCC1::PaneFoodItems);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Doc()->FoodItemsGrid()->isVisible(); }, 2000));
    }
    void OpenNewRecipe() { ASSERT_NO_FATAL_FAILURE(OpenNewDocument(kRecipe)); }

    // The open document's grid of foods, its cells, and what it calculated.
    FooditemsArray *Grid() const { return Doc()->FoodItemsGrid(); }
    FooditemsArrayCore &Core() const { return Grid()->Core(); }
    GridView *Cells() const { return Grid()->Grid(); }
    // The row's composition once calculated.
    const Composition *RowComposition(int32_t row) const
    {
        const auto &rows = Core().RowCompositions;
        return row < int32_t(rows.size()) ? rows[size_t(row)].get() : nullptr;
    }
    // The row's weight as calculated, or -99 before it is.
    float RowGrams(int32_t row) const
    {
        const Composition *c = RowComposition(row);
        return c ? c->Weight() : -99.0f;
    }
    void ClickCell(int32_t row, int32_t col)
    {
        GridView *cells = Cells();
        cells->ShowCell(row, col);
        QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, cells->CellRectPixels(row, col).center());
    }
    // The tooltip the user sees resting the mouse on the cell.
    QString TipAt(int32_t row, int32_t col) const
    {
        // A tooltip hides a moment after it is told to: none is left from before.
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
        const QRect cell = Cells()->CellRectPixels(row, col);
        QHelpEvent help(QEvent::ToolTip, cell.center(), Cells()->viewport()->mapToGlobal(cell.center()));
        QApplication::sendEvent(Cells()->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    // The open recipe saved under the name (the Save As dialog answered), a new
    // one opened in its place, then the saved one opened again from the
    // database on its Ingredients pane.
    void SaveAndOpenAgain(const QString &name)
    {
        saveAs_.cancel = false;
        saveAs_.name = name;
        bool cancel = false;
        window_->Save(cancel);
        ASSERT_FALSE(cancel);
        const int32_t saved = Doc()->docid();
        ASSERT_GT(saved, 0);
        window_->CreateNew(kRecipe, cancel);
        ASSERT_FALSE(cancel);
        bool opened = false;
        window_->OpenDocument(saved, opened);
        ASSERT_TRUE(opened);
        ASSERT_EQ(Doc()->docid(), saved);
        Doc()->setView(CiboluxCC1::PaneFoodItems);
    }

    QTemporaryDir dataRoot_;
};

// The window shown at a user's size and active from the start, for the tests
// that drive it by keys and clicks.
class ActiveSampleWindow : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        ShippedSampleWindow::SetUp();
        if (HasFatalFailure())
            return;
        ShowActive();
    }
};

// The window with a new recipe open on its Ingredients pane, for the tests that
// type or paste its foods.
class NewRecipeWindow : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        ShippedSampleWindow::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_NO_FATAL_FAILURE(OpenNewRecipe());
    }
};

} // namespace MainWinDocumentTest
