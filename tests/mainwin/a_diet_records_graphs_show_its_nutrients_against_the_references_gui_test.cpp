// A user's way through the nutrient graphs, on a fresh copy of the standard
// template with the shipped sample foods: a diet record of milk and egg for a
// woman of 35; F7 opens "Graphs" with ten tabs; "RDI" draws bars with "Energy"
// first; Style > Bar - Vertical redraws and is still chosen after F7 closes and
// reopens the window; a recipe of butter leaves "PFCA" and "PMS", whose pie
// labels read "Poly-" and a percentage; F7 closes the window and unchecks
// View > Graphs; Design Graphs in the Print dialog opens "Graphs" modally and
// the 3D bars chosen there are what the next preview prints.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "ReportFakes.h"
#include "SampleFoodRows.h"
#include "ShippedReferenceValues.h"

#include "analysis/graphs/GraphPalette.h"
#include "analysis/graphs/widgets/CXGraph.h"
#include "analysis/graphs/widgets/GraphCtrl.h"
#include "analysis/graphs/widgets/GraphForm.h"
#include "analysis/widgets/PersonInfo.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "document/gridcalc/widgets/MeasuresListBox.h"
#include "foods/widgets/FoodList2.h"
#include "reports/PrinterCatalogue.h"
#include "reports/surface/KeptPage.h"
#include "reports/widgets/CXPrinter.h"
#include "reports/widgets/ReportDesigner.h"
#include "reports/widgets/ReportDesignerDialogs.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

namespace a_diet_records_graphs_show_its_nutrients {
namespace {

using namespace MainWinDocumentTest;
using Column = FoodItemsGridCore::Column;

class DietRecordGraphs : public ShippedSampleWindow {
protected:
    void SetUp() override
    {
        SetPrinterCatalogue(catalogue_);
        ShippedSampleWindow::SetUp();
        ShowActive();
    }
    void TearDown() override
    {
        ShippedSampleWindow::TearDown();
        SetPrinterCatalogue(nullptr);
    }
    FooditemsArray *Grid() const { return Doc()->FoodItemsGrid(); }
    // A food of the sample found by typing into the row's Food cell, then grams.
    void AddFood(int32_t row, const QString &typed, const QString &name, const QString &grams)
    {
        AddSampleFood(Grid(), row, typed, name, grams);
    }
    void DietRecordOfMilkAndEgg()
    {
        bool cancel = false;
        window_->CreateNew(kFoodRecord, cancel);
        ASSERT_FALSE(cancel);
        Doc()->setView(CiboluxCC1::PaneGeneral);
        TypePerson(Doc()->PersonInfo(), {QStringLiteral("35"), QStringLiteral("Female"), QStringLiteral("65"),
                                          QStringLiteral("165"), QStringLiteral("1.6")});
        Doc()->setView(CiboluxCC1::PaneFoodItems);
        ASSERT_TRUE(QTest::qWaitFor([this] { return Grid()->isVisible(); }, 2000));
        AddFood(1, QStringLiteral("milk"), QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d"),
                QStringLiteral("250"));
        AddFood(2, QStringLiteral("egg"), QStringLiteral("Egg,whole,raw,fresh"), QStringLiteral("50"));
    }
    GraphForm *Graphs() const { return window_->GraphWindow(); }
    void PressF7(QWidget *where)
    {
        ASSERT_TRUE(where);
        where->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(where));
        QWidget *focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == where ? focus : where, Qt::Key_F7);
        QCoreApplication::processEvents();
    }
    void ClickTab(GraphForm *graphs, const QString &key)
    {
        QTabBar *tabs = graphs->TabStrip();
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->tabData(i).toString() == key) {
                QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(i).center());
                return;
            }
        FAIL() << "no tab " << key.toStdString();
    }
    // Style > the entry of that caption, as the user clicks it.
    void ChooseStyle(CXGraph *graph, const QString &caption)
    {
        auto *button = graph->findChild<QPushButton *>(QStringLiteral("Design"));
        ASSERT_TRUE(button && button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QMenu *menu = graph->GraphMenu();
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000));
        for (QAction *action : menu->actions())
            if (action->text() == caption) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        FAIL() << "no entry " << caption.toStdString();
    }
    QAction *ViewGraphs() const { return window_->Command(QStringLiteral("ViewGraphs")); }
    // Clicks the entry of the File menu with that caption.
    void FileMenu(const QString &caption)
    {
        QMenu *file = window_->Menu(QStringLiteral("Filemenu"));
        ASSERT_TRUE(file);
        QMenuBar *bar = window_->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([file] { return file->isVisible(); }, 2000));
        for (QAction *action : file->actions())
            if (action->isVisible() && QString(action->text()).remove(QLatin1Char('&')) == caption) {
                ASSERT_TRUE(action->isEnabled()) << caption.toStdString();
                QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(action).center());
                return;
            }
        FAIL() << "no entry " << caption.toStdString();
    }
    // The pictures on the preview's pages, in print order.
    std::vector<QImage> PreviewPictures() const
    {
        std::vector<QImage> pictures;
        for (const ReportSurface::KeptPage &page : window_->Printer()->Core().vsPrinterCtlA().Pages())
            for (const ReportSurface::PageItem &item : page.items)
                if (item.kind == ReportSurface::PageItem::Kind::Image)
                    pictures.push_back(item.image);
        return pictures;
    }
    static int PixelsOf(const QImage &image, const QColor &colour)
    {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += QColor(image.pixel(x, y)).name() == colour.name();
        return count;
    }

    std::shared_ptr<ReportTest::FakePrinterCatalogue> catalogue_ = std::make_shared<ReportTest::FakePrinterCatalogue>();
};

TEST_F(DietRecordGraphs, F7ShowsTheRecordsBarsAndTheChosenStyleStays)
{
    DietRecordOfMilkAndEgg();
    if (HasFatalFailure())
        return;
    PressF7(window_);
    ASSERT_TRUE(Graphs());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Graphs()));
    EXPECT_EQ(Graphs()->windowTitle(), QStringLiteral("Graphs"));
    EXPECT_TRUE(ViewGraphs()->isChecked());
    EXPECT_EQ(Graphs()->TabStrip()->count(), 10);

    ClickTab(Graphs(), QStringLiteral("RDI"));
    CXGraph *graph = Graphs()->Graph();
    EXPECT_EQ(graph->GraphMode(), QStringLiteral("RDI"));
    ASSERT_TRUE(graph->IsShowGraph());
    ASSERT_GT(graph->NumPoints(), 5) << "energy and the nutrients with an RDI";
    EXPECT_EQ(graph->Result().points[0].label, QStringLiteral("Energy"));
    EXPECT_TRUE(graph->IsHorizontalBar());

    ChooseStyle(graph, QStringLiteral("Bar - &Vertical"));
    EXPECT_TRUE(graph->IsVerticalBar());
    EXPECT_FALSE(graph->Chart()->Points().empty());
    EXPECT_FALSE(graph->Chart()->CurrentLook().horizontal) << "redrawn upright";

    PressF7(Graphs());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window_->IsGraphWindowOpen());
    EXPECT_FALSE(ViewGraphs()->isChecked());

    PressF7(window_);
    ASSERT_TRUE(Graphs());
    EXPECT_EQ(Graphs()->SelectedKey(), QStringLiteral("RDI")) << "the tab last clicked";
    EXPECT_TRUE(Graphs()->Graph()->IsVerticalBar()) << "the style chosen before";

    // A recipe: the open window follows with the energy and fat ratios only.
    CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo);
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    ASSERT_FALSE(cancel);
    ASSERT_TRUE(Graphs());
    ASSERT_EQ(Graphs()->TabStrip()->count(), 2);
    EXPECT_EQ(Graphs()->TabStrip()->tabText(0), QStringLiteral("PFCA"));
    EXPECT_EQ(Graphs()->TabStrip()->tabText(1), QStringLiteral("PMS"));

    // Butter typed into the recipe with the window closed, then F7 again.
    PressF7(Graphs());
    ASSERT_FALSE(window_->IsGraphWindowOpen());
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    Doc()->setView(CiboluxCC1::PaneFoodItems);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Grid()->isVisible(); }, 2000));
    AddFood(1, QStringLiteral("butter"), QStringLiteral("Butter,salted"), QStringLiteral("10"));
    PressF7(window_);
    ASSERT_TRUE(Graphs());
    ASSERT_EQ(Graphs()->TabStrip()->count(), 2);
    ClickTab(Graphs(), QStringLiteral("PMS"));
    graph = Graphs()->Graph();
    // The recipe is recalculated after the butter went in; the window follows.
    ASSERT_TRUE(QTest::qWaitFor([graph] { return graph->IsShowGraph(); }, 5000));
    ASSERT_TRUE(graph->IsShowGraph());
    EXPECT_TRUE(graph->IsPie());
    ASSERT_EQ(graph->NumPoints(), 3);
    const QString poly = graph->Result().points[0].label;
    EXPECT_TRUE(poly.startsWith(QStringLiteral("Poly-")) && poly.endsWith(QLatin1Char('%'))) << poly.toStdString();

    PressF7(Graphs());
    EXPECT_FALSE(window_->IsGraphWindowOpen());
    EXPECT_FALSE(ViewGraphs()->isChecked());
}

TEST_F(DietRecordGraphs, DesignGraphsInThePrintDialogChoosesThe3DBarsThatPrint)
{
    DietRecordOfMilkAndEgg();
    if (HasFatalFailure())
        return;
    // Before: every printed graph is flat, without the darker side faces of
    // its green bars.
    const QColor green = GraphPalette::Colour(2);
    const QColor side = green.darker(160);
    FileMenu(QStringLiteral("Print Preview"));
    ASSERT_TRUE(window_->IsPrintPreview());
    std::vector<QImage> pictures = PreviewPictures();
    ASSERT_GE(pictures.size(), 2u) << "the EAR and RDI graphs at least";
    const size_t printed = pictures.size();
    for (const QImage &picture : pictures)
        EXPECT_EQ(PixelsOf(picture, side), 0);
    FileMenu(QStringLiteral("Print Preview"));
    ASSERT_FALSE(window_->IsPrintPreview());

    // File > Print; in the dialog Design Graphs; in "Graphs" the RDI tab, 3D.
    QStringList seen;
    auto *watch = new QTimer(window_);
    watch->setInterval(20);
    QObject::connect(watch, &QTimer::timeout, watch, [&, watch] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *graphs = qobject_cast<GraphForm *>(modal)) {
            watch->stop();
            seen << graphs->windowTitle();
            EXPECT_EQ(graphs->Graph()->RegName(), QStringLiteral("PRINT"));
            ClickTab(graphs, QStringLiteral("RDI"));
            ChooseStyle(graphs->Graph(), QStringLiteral("&3D"));
            EXPECT_TRUE(graphs->Graph()->Is3D());
            QTest::keyClick(graphs->TabStrip(), Qt::Key_Escape);
            watch->start();
        } else if (auto *print = qobject_cast<PrintDlg *>(modal)) {
            if (seen.isEmpty()) {
                seen << print->objectName();
                QPushButton *design = print->Designer()->GraphDesignCmd();
                EXPECT_TRUE(design->isVisible() && design->isEnabled());
                // Clicked from outside this tick, which its modal window would hold.
                QTimer::singleShot(0, design, [design] { QTest::mouseClick(design, Qt::LeftButton); });
            } else {
                watch->stop();
                watch->deleteLater();
                QTest::mouseClick(print->CancelCmd(), Qt::LeftButton);
            }
        }
    });
    watch->start();
    FileMenu(QStringLiteral("Print..."));
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.size() >= 2 && !QApplication::activeModalWidget(); }, 8000))
        << seen.join(QStringLiteral(" / ")).toStdString();
    EXPECT_EQ(seen.value(1), QStringLiteral("Graphs"));
    EXPECT_EQ(Win32API::ReadSetting(QStringLiteral("Graphs\\PRINT\\RDI"), QStringLiteral("GraphType"),
                                    Variant(QString()), Win32API::SettingType::Text),
              QStringLiteral("4"));

    // The next preview prints the RDI bars with their side faces.
    FileMenu(QStringLiteral("Print Preview"));
    ASSERT_TRUE(window_->IsPrintPreview());
    pictures = PreviewPictures();
    ASSERT_EQ(pictures.size(), printed);
    // The RDI graph, the second printed after the EAR one, alone.
    for (size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(i);
        if (i == 1) {
            EXPECT_GT(PixelsOf(pictures[i], green), 0);
            EXPECT_GT(PixelsOf(pictures[i], side), 0);
        } else {
            EXPECT_EQ(PixelsOf(pictures[i], side), 0);
        }
    }
}

} // namespace
} // namespace a_diet_records_graphs_show_its_nutrients
