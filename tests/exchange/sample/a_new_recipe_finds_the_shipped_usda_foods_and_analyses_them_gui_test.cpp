// The shipped sample as a user first meets it: the main window on a fresh copy
// of the standard template, with the program's start-up installs and its Data
// folder. File > New > Recipe; "milk" typed into the first Food cell lists the
// USDA foods; whole milk chosen with 200 g shows its protein in the analysis
// pane; Tools > Publish As Cibolux Data Source opens the Publish Database wizard.
#include "ShippedSampleWindow.h"

#include "analysis/AnalysisRows.h"
#include "analysis/widgets/Summaries2.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "document/gridcalc/widgets/MeasuresListBox.h"
#include "exchange/publish/widgets/DataPublisherWiz.h"
#include "foods/widgets/FoodList2.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/controls/TabStrip2.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

namespace a_new_recipe_finds_the_shipped_usda_foods {
namespace {

using namespace MainWinDocumentTest;
using Column = FoodItemsGridCore::Column;

const QString kWholeMilk = QStringLiteral("Milk,whole,3.25% milkfat,with added vitamin d");
constexpr int32_t kSample = 1028;
constexpr int32_t kProtein = 3;

QString plain(QString caption)
{
    return caption.remove(QLatin1Char('&'));
}

class TheShippedSample : public ShippedSampleWindow {
protected:
    // A menu of the menu bar opened by a click on its title.
    QMenu *OpenMenu(const QString &name)
    {
        QMenu *menu = window_->Menu(name);
        EXPECT_TRUE(menu) << name.toStdString();
        if (!menu)
            return nullptr;
        QMenuBar *bar = window_->menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        EXPECT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }, 2000)) << name.toStdString();
        return menu;
    }
    // The entry of an open menu with that caption; null when none shows.
    static QAction *Entry(QMenu *menu, const QString &caption)
    {
        for (QAction *action : menu->actions())
            if (action->isVisible() && plain(action->text()) == caption)
                return action;
        return nullptr;
    }
    static void Click(QMenu *menu, QAction *entry)
    {
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    }
    // The tab of a tab bar with that caption, clicked.
    static bool ClickTab(QTabBar *bar, const QString &caption)
    {
        for (int i = 0; i < bar->count(); ++i)
            if (plain(bar->tabText(i)) == caption) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                return true;
            }
        return false;
    }
    static QStringList Captions(QTabBar *bar)
    {
        QStringList captions;
        for (int i = 0; i < bar->count(); ++i)
            captions << plain(bar->tabText(i));
        return captions;
    }
    void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    void Type(const QString &text)
    {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }

    FooditemsArray *Grid() const { return Doc()->FoodItemsGrid(); }
    FoodList2 *SearchList() const { return Grid()->findChild<FoodList2 *>(QStringLiteral("FIEditLB")); }
    // The pane's protein as it shows it.
    float ShownProtein() const
    {
        GridModel &table = Doc()->Summaries()->Table();
        for (int32_t row = 0; row < table.Rows(); ++row)
            if (AnalysisRows::RowCode(table, row) == QLatin1String("N") &&
                AnalysisRows::CellText(table, row, AnalysisRows::NutIdCol) == QString::number(kProtein))
                return table.RowData(row).ToSingle();
        return -99.0f;
    }
};

TEST_F(TheShippedSample, AMilkOfTheSampleAnalysesInANewRecipeAndTheDatabasePublishes)
{
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));

    // File > New > Recipe.
    QMenu *file = OpenMenu(QStringLiteral("Filemenu"));
    ASSERT_TRUE(file);
    QAction *newEntry = Entry(file, QStringLiteral("New"));
    ASSERT_TRUE(newEntry && newEntry->isEnabled());
    Click(file, newEntry);
    QMenu *newMenu = newEntry->menu();
    ASSERT_TRUE(newMenu);
    ASSERT_TRUE(QTest::qWaitFor([newMenu] { return newMenu->isVisible(); }, 2000));
    QAction *recipe = Entry(newMenu, QStringLiteral("Recipe"));
    ASSERT_TRUE(recipe);
    Click(newMenu, recipe);
    ASSERT_TRUE(QTest::qWaitFor([this] { return Doc()->isnew() && Doc()->NameBox()->text() == QLatin1String("Recipe 1"); }, 2000))
        << Doc()->NameBox()->text().toStdString();

    // The new recipe takes the keys once its name box has the focus.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Doc()->NameBox()->hasFocus(); }, 2000));
    // The Ingredients tab, then "milk" in the first Food cell.
    QTabBar *tabs = Doc()->TabStrip()->findChild<QTabBar *>(QStringLiteral("TabStrip"));
    ASSERT_TRUE(tabs);
    ASSERT_TRUE(ClickTab(tabs, QStringLiteral("Ingredients"))) << Captions(tabs).join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Grid()->isVisible(); }, 2000));
    GridView *cells = Grid()->Grid();
    QTest::mouseClick(cells->viewport(), Qt::LeftButton, {}, cells->CellRectPixels(1, Column::Food).center());
    Type(QStringLiteral("milk"));
    FoodList2 *list = SearchList();
    ASSERT_TRUE(list);
    GridModel &hits = *list->Foods()->Model();
    int32_t milkRow = -1;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            for (int32_t row = 1; row < hits.Rows(); ++row)
                if (hits.TextMatrix(row, 1) == kWholeMilk)
                    milkRow = row;
            return list->isVisible() && list->IsFilterComplete() && milkRow > 0;
        },
        5000))
        << "the search list shows the sample's milks";
    QStringList sampleFoods;
    for (int32_t row = 1; row < hits.Rows(); ++row)
        if (hits.TextMatrix(row, 3).startsWith(QString::number(kSample) + QLatin1Char(':')))
            sampleFoods << hits.TextMatrix(row, 1);
    EXPECT_TRUE(sampleFoods.contains(kWholeMilk)) << hits.TextMatrix(milkRow, 3).toStdString();
    EXPECT_GT(sampleFoods.size(), 5) << sampleFoods.join(QLatin1Char('|')).toStdString();

    // The milk clicked in the list and taken with Enter; 200, then "g" clicked
    // in the measure list beside the quantity.
    list->Foods()->ShowCell(milkRow, 1);
    QTest::mouseClick(list->Foods()->viewport(), Qt::LeftButton, {}, list->Foods()->CellRectPixels(milkRow, 1).center());
    Press(Qt::Key_Return);
    ASSERT_EQ(Grid()->Core().FoodName(1).toStdString(), kWholeMilk.toStdString());
    ASSERT_EQ(Grid()->Core().Model().Col(), Column::Quantity);
    Type(QStringLiteral("200"));
    auto *measures = Grid()->findChild<MeasuresListBox *>();
    ASSERT_TRUE(measures);
    ASSERT_TRUE(QTest::qWaitFor([measures] { return measures->List()->isVisible(); }, 2000));
    GridModel &offered = *measures->List()->Model();
    int32_t gRow = -1;
    for (int32_t r = 0; r < offered.Rows() && gRow < 0; ++r)
        if (offered.TextMatrix(r, 0) == QStringLiteral("g"))
            gRow = r;
    ASSERT_GE(gRow, 0);
    measures->List()->ShowCell(gRow, 0);
    QTest::mouseClick(measures->List()->viewport(), Qt::LeftButton, {}, measures->RowRectPixels(gRow).center());
    EXPECT_EQ(Grid()->Core().FoodQty(1), QStringLiteral("200g"));

    // The analysis pane: the whole recipe on its Total tab, and per 100 g.
    Summaries2 *pane = Doc()->Summaries();
    ASSERT_TRUE(pane);
    if (!pane->isVisible())
        Command(QStringLiteral("AnalysesPaneCmd"))->trigger();
    ASSERT_TRUE(QTest::qWaitFor([pane] { return pane->isVisible(); }, 2000));
    QTabBar *paneTabs = pane->CXTabStrip()->findChild<QTabBar *>(QStringLiteral("TabStrip"));
    ASSERT_TRUE(paneTabs);
    ASSERT_TRUE(ClickTab(paneTabs, QStringLiteral("Total"))) << Captions(paneTabs).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return qAbs(ShownProtein() - 6.3f) < 0.005f; }, 5000)) << ShownProtein();
    ASSERT_TRUE(ClickTab(paneTabs, QStringLiteral("100g"))) << Captions(paneTabs).join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(QTest::qWaitFor([this] { return qAbs(ShownProtein() - 3.15f) < 0.005f; }, 5000)) << ShownProtein();

    // Tools > Publish As Cibolux Data Source shows the wizard; Cancel closes it.
    QString shownTitle;
    QTimer watch;
    watch.setInterval(20);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *wizard = qobject_cast<DataPublisherWiz *>(QApplication::activeModalWidget());
        if (!wizard || !shownTitle.isEmpty())
            return;
        shownTitle = wizard->windowTitle();
        QPushButton *cancel = wizard->findChild<QPushButton *>(QStringLiteral("CancelCmd"));
        if (cancel)
            QTest::mouseClick(cancel, Qt::LeftButton);
    });
    watch.start();
    QMenu *tools = OpenMenu(QStringLiteral("ToolsMenu"));
    ASSERT_TRUE(tools);
    QAction *publish = Entry(tools, QStringLiteral("Publish As Cibolux Data Source"));
    ASSERT_TRUE(publish && publish->isEnabled());
    Click(tools, publish);
    const bool closed = QTest::qWaitFor([&] { return !shownTitle.isEmpty() && !QApplication::activeModalWidget(); }, 5000);
    watch.stop();
    EXPECT_EQ(shownTitle, QStringLiteral("Publish Cibolux Database"));
    EXPECT_TRUE(closed) << "Cancel closed the wizard";
}

} // namespace
} // namespace a_new_recipe_finds_the_shipped_usda_foods
