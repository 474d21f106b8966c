// The label window as a user opens it on a new recipe of the shipped sample
// foods (200 g of milk, 10 g of butter), with the user's placement of earlier
// tests forgotten: the toolbar's Label, the window once its preview has drawn the
// label, whether the preview shows scroll bars, and the placement stored.
#pragma once

#include "../exchange/sample/ShippedSampleWindow.h"
#include "ReportFakes.h"
#include "SampleFoodRows.h"

#include "common/SettingsStore.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "labelediting/widgets/LabelForm.h"
#include "reports/PrinterCatalogue.h"
#include "reports/widgets/CXPrinter.h"
#include "reports/widgets/CXReportsCtl.h"
#include "reports/widgets/SurfacePreview.h"

#include <QAction>
#include <QGraphicsView>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolBar>

namespace MainWinDocumentTest {

class LabelWindowOnARecipe : public ShippedSampleWindow {
protected:
    static inline const QString kWindow = QStringLiteral("LabelWindow");
    static inline const QString kName = QStringLiteral("Milk And Butter Scones");

    void SetUp() override
    {
        SetPrinterCatalogue(catalogue_);
        ShippedSampleWindow::SetUp();
        ShowActive();
        // The user's settings of earlier tests are not this user's.
        for (const char *name : {"Width", "Height", "Left", "Top", "FittedToLabel"})
            Win32API::WriteSetting(kWindow, QString::fromLatin1(name), Variant(QString()));
        bool cancel = false;
        window_->CreateNew(kRecipe, cancel);
        ASSERT_FALSE(cancel);
        Doc()->NameBox()->selectAll();
        QTest::keyClicks(Doc()->NameBox(), kName);
        Doc()->setView(CiboluxCC1::PaneFoodItems);
        FooditemsArray *grid = Doc()->FoodItemsGrid();
        ASSERT_TRUE(QTest::qWaitFor([grid] { return grid->isVisible(); }, 2000));
        AddSampleFood(grid, 1, QStringLiteral("milk"), QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d"),
                      QStringLiteral("200"));
        AddSampleFood(grid, 2, QStringLiteral("butter"), QStringLiteral("Butter,salted"), QStringLiteral("10"));
    }
    void TearDown() override
    {
        ShippedSampleWindow::TearDown();
        SetPrinterCatalogue(nullptr);
    }
    // The toolbar's Label, and the window it opens once its preview has drawn the label.
    LabelForm *OpenLabel()
    {
        QAction *button = window_->ToolbarButton(QStringLiteral("Toolbar"), QStringLiteral("Label"));
        QToolBar *bar = window_->ToolbarNamed(QStringLiteral("Toolbar"));
        QTest::mouseClick(bar->widgetForAction(button), Qt::LeftButton);
        LabelForm *label = window_->LabelWindow();
        EXPECT_TRUE(label);
        if (!label)
            return nullptr;
        QSignalSpy drawn(label->CXReport(), &CXReportsCtl::PagesShown);
        EXPECT_TRUE(drawn.wait(3000)) << "the preview drew the label";
        QCoreApplication::processEvents();
        return label;
    }
    static QGraphicsView *PreviewView(LabelForm *label)
    {
        return label->CXReport()->CXPrinterScreen()->vsPrinterCtlA()->findChild<QGraphicsView *>();
    }
    static bool ShowsScrollBars(LabelForm *label)
    {
        const QGraphicsView *view = PreviewView(label);
        return view->horizontalScrollBar()->isVisible() || view->verticalScrollBar()->isVisible();
    }
    static QString Stored(const char *name)
    {
        return Win32API::ReadSetting(kWindow, QString::fromLatin1(name), Variant(QString()), Win32API::SettingType::Text);
    }

    std::shared_ptr<ReportTest::FakePrinterCatalogue> catalogue_ = std::make_shared<ReportTest::FakePrinterCatalogue>();
};

} // namespace MainWinDocumentTest
