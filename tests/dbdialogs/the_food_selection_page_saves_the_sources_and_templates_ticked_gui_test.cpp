// The food-selection page driven offscreen on a database and data sources
// built by code: the ticks come from the database, a save leaves exactly the
// ticked sources, a source no longer installed goes, "Select Templates"
// cancelled changes nothing, and a clicked source's details follow a pause.
#include "tests/dbadmin/browser/BrowserDatabases.h"
#include "PropertiesTestSupport.h"

#include "data/access/DAODBEngine.h"
#include "dbadmin/lists/widgets/cxObjectsSelListBox.h"
#include "dbcontrol/DBCC.h"
#include "dbdialogs/widgets/DBSelectTemplatesDlg.h"
#include "dbdialogs/widgets/FoodSelectionPage.h"
#include "ui/controls/CountriesDropDownList.h"
#include "session/DBClass.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace FoodSelectionPageGuiTest {
namespace {

// Tests start from a database with two templates and three installed data sources. Ticks are put
// straight into SelectFromDataSources with selectRow before open, since the page takes them over
// while loading its settings. The tests then work the page's own controls, let save write one step
// inside a transaction, and read the table back through storedRows. host_ carries the modified
// flag the page raises, which is how a test tells a user's change from mere loading.
constexpr int32_t kFoodTemplateId = 41;
constexpr int32_t kRecipeTemplateId = 42;

// control_ owns the session that page_ is bound to, so a test must call open before it uses either
// of them, and again to see rows changed since.
class FoodSelectionPageTest : public BrowserTest::BrowserMachine {
protected:
    void SetUp() override
    {
        BrowserMachine::SetUp();
        InstallDataSources({{3, QStringLiteral("Garden foods")}, {8, QStringLiteral("Bakery foods")},
                            {9, QStringLiteral("Dairy foods")}});
        path_ = MakeDatabase(QStringLiteral("Kitchen.CXB"));
        AddTemplate(path_, kFoodTemplateId, QStringLiteral("Food"), 1, 1);
        AddTemplate(path_, kRecipeTemplateId, QStringLiteral("Recipe"), 1, 2);
    }
    void TearDown() override
    {
        // The page goes before the control it is bound to, and both go before the base class
        // clears up.
        page_.reset();
        control_.reset();
        BrowserMachine::TearDown();
    }

    // The stored name is 'x', unlike any installed name, so a test can see that a save writes the
    // installed name and does not keep the old row.
    void selectRow(int32_t id, bool ticked)
    {
        Execute(path_, QStringLiteral("INSERT INTO SelectFromDataSources (DSId, DSName, IsSelected) VALUES (?, 'x', ?)"),
                {Variant(id), Variant(ticked)});
    }
    // The steps depend on each other: the path must be set before the session is used, and the
    // page must be bound before it loads. Showing the page gives its list the layout that mouse
    // clicks need. A second call replaces both objects, so nothing ticked on the earlier page
    // carries over.
    FoodSelectionPage &open()
    {
        control_ = std::make_unique<DBCC>();
        control_->SetDatabasePath(path_);
        page_ = std::make_unique<FoodSelectionPage>();
        page_->SetHost(&host_);
        page_->Bind(*control_);
        page_->LoadSettingsFrom(*control_->DBClass(), false);
        page_->resize(500, 420);
        page_->show();
        return *page_;
    }
    // Rows are found by the data source id kept as item data, so tests do not depend on the list's
    // sorting. An id that is not listed gives -1.
    int indexOf(int32_t id) const
    {
        for (int16_t i = 0; i < page_->Profiles()->ListCount(); ++i)
            if (page_->Profiles()->ItemData(i).toInt() == id)
                return i;
        return -1;
    }
    // The ids come in list order, whatever order the rows were stored in.
    QVector<int32_t> ticked() const
    {
        QVector<int32_t> ids;
        for (int16_t i = 0; i < page_->Profiles()->ListCount(); ++i)
            if (page_->Profiles()->Selected(i))
                ids << page_->Profiles()->ItemData(i).toInt();
        return ids;
    }
    // As the user ticks: the item's own check box.
    void tick(int32_t id, bool on)
    {
        QListWidgetItem *item = page_->Profiles()->ListBox()->item(indexOf(id));
        // For an id not in the list, indexOf gives -1 and item(-1) is null. The assertion then
        // leaves only this helper; the calling test goes on, marked as failed.
        ASSERT_NE(item, nullptr) << id;
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    // The page writes only what belongs to the given step, and the rows are committed before a
    // test reads them.
    void save(PropertiesSaveStep step)
    {
        DBClass &session = *control_->DBClass();
        session.BeginWriteTrans();
        page_->Save(step, *control_);
        session.CommitTrans();
    }
    QStringList storedRows() const
    {
        // The table is read through a handle of its own, so the result shows what was committed,
        // not what the page or session holds in memory.
        auto db = DAODBEngine::OpenDatabase(path_, false, true, false, false);
        QStringList out;
        auto rs = db->OpenRecordset(QStringLiteral("SELECT DSId, DSName FROM SelectFromDataSources ORDER BY DSId"), 4);
        for (; !rs->EOF_(); rs->MoveNext())
            out << rs->FValue(QStringLiteral("DSId")).ToString() + QLatin1Char('|') +
                       rs->FValue(QStringLiteral("DSName")).ToString();
        rs->CloseRS();
        db->CloseDB();
        return out;
    }

    QString path_;
    // Declared before page_, which is given its address, so it is still there when the page is
    // destroyed.
    PropertiesTest::PageHost host_;
    std::unique_ptr<DBCC> control_;
    std::unique_ptr<FoodSelectionPage> page_;
};

// Stored are 8 ticked and 9 unticked, so the page shows {8}. Ticking 3 makes it {3, 8}, and the
// save drops the row of 9 altogether instead of keeping it with a false mark.
TEST_F(FoodSelectionPageTest, TheStoredTicksShowAndASaveLeavesExactlyTheTickedSources)
{
    selectRow(8, true);
    selectRow(9, false);
    open();
    const QComboBox *filter = page_->Country()->findChild<QComboBox *>();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->currentText(), QStringLiteral("All")) << "the dialog opens on every data source";
    EXPECT_EQ(page_->Profiles()->ListCount(), 3);
    EXPECT_EQ(ticked(), QVector<int32_t>{8});
    EXPECT_FALSE(host_.modified);
    int changes = 0;
    // Set after open, so the count of 1 stands for the tick below and not for anything reported
    // during loading.
    page_->DataSourcesChanged = [&changes] { ++changes; };
    tick(3, true);
    EXPECT_TRUE(host_.modified);
    EXPECT_EQ(changes, 1);
    save(PropertiesSaveStep::DataSourceSelection);
    EXPECT_EQ(storedRows(), (QStringList{QStringLiteral("3|Garden foods"), QStringLiteral("8|Bakery foods")}));
}

TEST_F(FoodSelectionPageTest, NothingTickedEmptiesTheTableAndASourceNoLongerInstalledGoes)
{
    const struct {
        QVector<int32_t> stored;
        QVector<int32_t> untick;
        // 99 is not among the installed sources, so it has no item in the list and its row
        // disappears although nobody unticked it.
        QStringList after;
    } cases[] = {
        {{8, 99}, {}, {QStringLiteral("8|Bakery foods")}},
        {{8, 9}, {8, 9}, {}},
    };
    for (const auto &c : cases) {
        // The cases share one database, so rows left by the previous case are cleared first.
        Execute(path_, QStringLiteral("DELETE FROM SelectFromDataSources"));
        for (const int32_t id : c.stored)
            selectRow(id, true);
        open();
        for (const int32_t id : c.untick)
            tick(id, false);
        save(PropertiesSaveStep::DataSourceSelection);
        EXPECT_EQ(storedRows(), c.after);
    }
}

TEST_F(FoodSelectionPageTest, NoTemplateTickedRestrictsEveryTemplate)
{
    open();
    // With no restriction stored, both templates start out ticked, so the refusals checked below
    // come from the unticking.
    EXPECT_EQ(page_->TemplatesBox()->text(), QStringLiteral("Food, Recipe"));
    for (int16_t i = 0; i < page_->TemplatesLB()->ListCount(); ++i)
        page_->TemplatesLB()->setSelected(i, false);
    save(PropertiesSaveStep::TemplateRestrictions);
    for (const int32_t id : {kFoodTemplateId, kRecipeTemplateId})
        EXPECT_FALSE(control_->DBClass()->AllowFoodSelectionsFromDataSourcesFor(id)) << id;
}

TEST_F(FoodSelectionPageTest, SelectTemplatesCancelledChangesNothingAndOKTakesItsTicks)
{
    open();
    // Cancel comes first because it must leave both ticks in place; the OK round then starts from
    // the same state.
    for (const bool cancel : {true, false}) {
        // Queued before the click, because the click opens a modal dialog and does not return
        // until it is closed. The timer fires inside the dialog's own event loop and closes it.
        QTimer::singleShot(0, [cancel] {
            auto *dialog = qobject_cast<DBSelectTemplatesDlg *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // Row 0 is Food, so after OK only "Recipe" remains in the text.
            dialog->TemplatesLB()->setSelected(0, false);
            QTest::mouseClick(cancel ? dialog->CancelButton() : dialog->OKButton(), Qt::LeftButton);
        });
        QTest::mouseClick(page_->AdvancedFoodSelectionsCmd(), Qt::LeftButton);
        if (cancel) {
            EXPECT_EQ(page_->TemplatesBox()->text(), QStringLiteral("Food, Recipe"));
            EXPECT_TRUE(page_->TemplatesLB()->Selected(0));
            EXPECT_FALSE(host_.modified);
        } else {
            EXPECT_EQ(page_->TemplatesBox()->text(), QStringLiteral("Recipe"));
            EXPECT_FALSE(page_->TemplatesLB()->Selected(0));
            EXPECT_TRUE(host_.modified);
        }
    }
}

TEST_F(FoodSelectionPageTest, AClickedSourceShowsItsDetailsAfterAPause)
{
    open();
    const QString explanation = page_->DSDescription()->toPlainText();
    EXPECT_TRUE(explanation.startsWith(QStringLiteral("Foods and/or ingredients  in the data sources")));
    QListWidget *list = page_->Profiles()->ListBox();
    const int row = indexOf(9);
    // Item views take mouse events on their viewport, so the click goes there, at the middle of
    // the row's rectangle.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    EXPECT_EQ(page_->DSDescription()->toPlainText(), explanation) << "not before the pause";
    EXPECT_TRUE(page_->InfoTimer()->isActive());
    EXPECT_EQ(page_->InfoTimer()->interval(), 400);
    // Waits longer than the 400 ms interval while events keep running, so the timer can fire.
    QTest::qWait(600);
    const QString details = page_->DSDescription()->toPlainText();
    // The text edit returns line breaks as \n, even for text set with \r\n. Only the start is
    // compared, so the revision number is left open.
    EXPECT_TRUE(details.startsWith(QStringLiteral("Dairy foods\nID: 9  Rev: "))) << details.toStdString();
}

} // namespace
} // namespace FoodSelectionPageGuiTest
