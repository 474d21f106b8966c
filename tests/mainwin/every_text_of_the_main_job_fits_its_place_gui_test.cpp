// Every caption on the windows of the main job fits its control in the program's
// fonts: the main window, the editor on each tab of a food record and a recipe
// (person details and goals among them), the food search list, the analysis pane
// in each view (its cells too), the print preview, the database properties and
// the start window; and every window and dialog a user reaches from the main
// window's menus and toolbars and from the editor's panes (the table below),
// each opened at its default size: no label, check box, button or column
// heading cut, a list item shown cut gives its whole text as a tooltip, and no
// window reaches outside a 1600 x 1000 screen. A failure names the window,
// control, text and both widths.
#include "../exchange/sample/ShippedSampleWindow.h"
#include "ShippedDatabaseWindow.h"
#include "ReportFakes.h"
#include "ShippedReferenceValues.h"
#include "TextFitCheck.h"

#include "analysis/AnalysisRows.h"
#include "analysis/widgets/Summaries2.h"
#include "common/diagnostics/AppEvents.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/gridcalc/FoodItemsGridCore.h"
#include "foods/widgets/FoodList2.h"
#include "dbdialogs/widgets/DatabaseManagementDialogs.h"
#include "common/MessageBoxes.h"
#include "common/diagnostics/DebugMod.h"
#include "common/ProductVariant.h"
#include "exchange/export/ExportSchema.h"
#include "exchange/export/widgets/ExportCXDataAsMDBWiz.h"
#include "document/grid/widgets/VerbatimResponseFrm.h"
#include "exchange/publish/widgets/DataPublisherWiz.h"
#include "measures/widgets/FindBrandsDlg2.h"
#include "reports/PrinterCatalogue.h"
#include "labelpublishing/widgets/LabelPublishingPages.h"
#include "mainwin/CommonDialog.h"
#include "pickers/widgets/QueryCtrl.h"
#include "ui/controls/TextBox2.h"
#include "ui/grid/GridModel.h"
#include "session/ExportPublishing.h"
#include "ui/support/widgets/Wizard.h"
#include "wordpublisher/widgets/PublisherToolWindow.h"
#include "session/DatabaseDialogs.h"
#include "startwindows/StartCibolux2.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/grid/widgets/GridView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <iostream>

namespace every_text_of_the_main_job_fits_its_place {
namespace {

using MainWinDocumentTest::kFood;
using MainWinDocumentTest::kFoodRecord;
using MainWinDocumentTest::kRecipe;

struct DocumentKind {
    int32_t templateId;
    const char *name;
};
const DocumentKind kKinds[] = {{kFoodRecord, "food record"}, {kRecipe, "recipe"}};

class EveryTextFits : public MainWinDocumentTest::ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        // The event hub the loader makes before the window: the editor lays out
        // its panes only once it listens to it.
        CreateAppEventHub();
        // The reference values the build ships, so that the reference views
        // list a person's values.
        ASSERT_NO_FATAL_FAILURE(MainWinDocumentTest::InstallShippedReferenceValues());
        ShippedDatabaseWindow::SetUp();
    }
    void TearDown() override
    {
        ShippedDatabaseWindow::TearDown();
        MainWinDocumentTest::RemoveReferenceValues();
    }
    void ExpectFits(QWidget *root, const QString &window)
    {
        const std::vector<TextFit::Finding> findings = TextFit::EverythingThatDoesNotFit(root, window);
        EXPECT_TRUE(findings.empty()) << TextFit::Describe(findings).toStdString();
    }
    void New(int32_t templateId)
    {
        // The document before it is left unsaved.
        CommonTest::AnswerBoxes dontSave(GlobalX::Msg::ResultNo);
        bool cancel = false;
        window_->CreateNew(templateId, cancel);
        ASSERT_FALSE(cancel);
    }
    QTabBar *Tabs() const { return Doc()->TabStrip()->findChild<QTabBar *>(QStringLiteral("TabStrip")); }
    void ClickTab(int position)
    {
        QTest::mouseClick(Tabs(), Qt::LeftButton, {}, Tabs()->tabRect(position).center());
    }
    FooditemsArray *Grid() const { return Doc()->FoodItemsGrid(); }
    // A food of the library typed into the document's first food row, as the
    // user picks one from the search list.
    void AddFoodRow(const QString &typed)
    {
        const int foods = Doc()->TabStrip()->TabIndexFromKey(QString::number(CiboluxCC1::PaneFoodItems));
        ASSERT_GE(foods, 0);
        ClickTab(foods);
        const QPoint cell = Grid()->Grid()->CellRectPixels(1, FoodItemsGridCore::Column::Food).center();
        QTest::mouseClick(Grid()->Grid()->viewport(), Qt::LeftButton, {}, cell);
        for (const QChar c : typed)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    void Press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    void ClickToolbarButton(const QString &key)
    {
        QToolBar *bar = window_->ToolbarNamed(QStringLiteral("Toolbar"));
        QTest::mouseClick(bar->widgetForAction(window_->ToolbarButton(QStringLiteral("Toolbar"), key)), Qt::LeftButton);
    }
    // A food record for a woman of 35 and a recipe, each with 100 g of a food of
    // the library, and the analysis pane beside each stepped through its views by
    // its arrow; the check runs on each view as the user sees it, refreshed.
    void ForEachAnalysisView(const std::function<void(Summaries2 *, const QString &)> &check)
    {
        ASSERT_NO_FATAL_FAILURE(SaveFood(QStringLiteral("Roast pumpkin")));
        for (const DocumentKind &kind : kKinds) {
            ASSERT_NO_FATAL_FAILURE(New(kind.templateId));
            if (kind.templateId == kFoodRecord) {
                ClickTab(0);
                ASSERT_NO_FATAL_FAILURE(MainWinDocumentTest::TypePerson(
                    Doc()->PersonInfo(), {QStringLiteral("35"), QStringLiteral("Female"), QStringLiteral("65"),
                                          QStringLiteral("165"), QStringLiteral("1.6")}));
            }
            ASSERT_NO_FATAL_FAILURE(AddFoodRow(QStringLiteral("pump")));
            Press(Qt::Key_Return);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
            Press(Qt::Key_Return);
            Summaries2 *pane = Doc()->Summaries();
            if (!pane->isVisible())
                ClickToolbarButton(QStringLiteral("ANALYSISPANE"));
            ASSERT_TRUE(pane->isVisible()) << kind.name;
            const int32_t first = pane->View();
            int steps = 0;
            do {
                EXPECT_TRUE(QTest::qWaitFor([&] { return !pane->RefreshTimer()->isActive(); }, 2000));
                QTest::qWait(20);
                check(pane, QStringLiteral("%1, analysis pane, %2 view")
                                .arg(QLatin1String(kind.name), pane->AnalysesViewButton()->text()));
                QTest::mouseClick(pane->NextViewButton(), Qt::LeftButton);
            } while (pane->View() != first && ++steps < Summaries2::LastViewEntry + 1);
            EXPECT_GT(steps, 1) << kind.name << ": the arrow steps through several views";
        }
    }
    // A food of the library made and saved for the documents to use.
    void SaveFood(const QString &name)
    {
        New(kFood);
        Doc()->NameBox()->selectAll();
        QTest::keyClicks(Doc()->NameBox(), name);
        Command(QStringLiteral("SaveCmd"))->trigger();
        ASSERT_FALSE(Doc()->isnew());
    }
};

TEST_F(EveryTextFits, TheMainWindowAsItOpens)
{
    ExpectFits(window_, QStringLiteral("main window"));
}

TEST_F(EveryTextFits, EveryTabOfTheEditorForAFoodRecordAndForARecipe)
{
    for (const DocumentKind &kind : kKinds) {
        ASSERT_NO_FATAL_FAILURE(New(kind.templateId));
        ASSERT_GT(Tabs()->count(), 1) << kind.name;
        for (int position = 0; position < Tabs()->count(); ++position) {
            ClickTab(position);
            ASSERT_EQ(Tabs()->currentIndex(), position);
            // The pane fills its lists as it shows.
            QTest::qWait(50);
            ExpectFits(window_, QStringLiteral("%1, %2 tab").arg(QLatin1String(kind.name), Tabs()->tabText(position)));
        }
    }
}

TEST_F(EveryTextFits, ThePersonDetailsShowTheLargestFiguresWhole)
{
    // A heavy, very active young man: the largest energy figures the pane shows.
    ASSERT_NO_FATAL_FAILURE(New(kFoodRecord));
    ClickTab(0);
    ASSERT_NO_FATAL_FAILURE(MainWinDocumentTest::TypePerson(
        Doc()->PersonInfo(),
        {QStringLiteral("25"), QStringLiteral("Male"), QStringLiteral("140"), QStringLiteral("200"), QStringLiteral("2.2")}));
    auto *energy = Doc()->PersonInfo()->findChild<QLineEdit *>(QStringLiteral("EEBox"));
    ASSERT_EQ(energy->text().size(), QStringLiteral("28055 kJ").size()) << energy->text().toStdString();
    ExpectFits(window_, QStringLiteral("food record, General tab, a man of 140 kg"));
}

TEST_F(EveryTextFits, TheFoodSearchListUnderTheFoodColumn)
{
    ASSERT_NO_FATAL_FAILURE(SaveFood(QStringLiteral("Roast pumpkin")));
    ASSERT_NO_FATAL_FAILURE(New(kRecipe));
    ASSERT_NO_FATAL_FAILURE(AddFoodRow(QStringLiteral("pump")));
    FoodList2 *list = window_->findChild<FoodList2 *>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible()) << "the list opens under the cell as the user types";
    ExpectFits(list, QStringLiteral("food search list"));
}

TEST_F(EveryTextFits, TheAnalysisPaneInEachOfItsViews)
{
    ForEachAnalysisView([&](Summaries2 *pane, const QString &window) {
        ExpectFits(pane, window);
        const std::vector<TextFit::Finding> cut = TextFit::GridTextsCut(pane->Analyses(), window);
        EXPECT_TRUE(cut.empty()) << TextFit::Describe(cut).toStdString();
    });
}

TEST_F(EveryTextFits, ThePrintPreview)
{
    Command(QStringLiteral("PrintpreviewCmd"))->trigger();
    ASSERT_TRUE(window_->IsPrintPreview());
    ExpectFits(window_, QStringLiteral("print preview"));
    Command(QStringLiteral("PrintpreviewCmd"))->trigger();
}

TEST_F(EveryTextFits, TheDatabasePropertiesWindow)
{
    // The dialogs the program installs at start-up.
    SetDatabaseDialogs(std::make_shared<DatabaseManagementDialogs>());
    bool seen = false;
    // Looked at while it is open; the timer goes with the window.
    QTimer::singleShot(0, window_, [&] {
        QWidget *dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        seen = true;
        ExpectFits(dialog, dialog->windowTitle());
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    Command(QStringLiteral("FileDatabasePropertiesCmd"))->trigger();
    SetDatabaseDialogs(nullptr);
    EXPECT_TRUE(seen);
}

TEST_F(EveryTextFits, TheStartWindow)
{
    StartCibolux2 start;
    start.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&start));
    ExpectFits(&start, QStringLiteral("start window"));
}

// A window reached from a menu or toolbar command: the command, and the name
// the window is known by here (its title, or its object name).
struct CommandWindow {
    const char *command;
    const char *window;
    bool developer = false;
};

// Every command of the menus and toolbars that opens a window of the program's
// own (file dialogs are the desktop's), on a fresh database with a food record
// open; the maker's tools in developer mode.
const CommandWindow kCommandWindows[] = {
    {"OpenCmd", "Open"},
    {"SaveAsCmd", "Save As"},
    {"FileDatabasePropertiesCmd", "Database Properties"},
    {"PrintCmd", "Print"},
    {"FilePageSetup", "Page Setup"},
    {"ViewGraphs", "Graphs"},
    {"ViewAnalyser", "Analyser"},
    {"ToolsExportMenu", "Export"},
    {"PublishLabelInfoCmd", "Publish Labelling Information"},
    {"OptionsCmd", "Options"},
    {"LiveUpdateCmd", "Update"},
    {"AboutCmd", "About"},
    {"TestWindowCmd", "Stress test", true},
    {"EditKeyWordsCmd", "Edit keywords", true},
    {"Utilities", "Database utilities", true},
};

// The export window as the exchange services show it.
class ExportWindowOnly : public ExportPublishing {
public:
    void StartExportWizard(DatabaseControl &control, QObject *owner) override
    {
        ExportCXDataAsMDBWiz wizard;
        wizard.StartWizard(control, qobject_cast<QWidget *>(owner));
    }
};

class EveryWindowFits : public EveryTextFits {
protected:
    void SetUp() override
    {
        // What start-up installs for the commands' windows.
        SetDatabaseDialogs(std::make_shared<DatabaseManagementDialogs>());
        GlobalX::SetWizardFactory(&Wizard::NewHost);
        InstallLabelPublishingPages();
        SetWordPublisherWindows(std::make_shared<WordPublisher::PublisherToolWindows>());
        SetExportPublishing(std::make_shared<ExportWindowOnly>());
        EveryTextFits::SetUp();
        if (HasFatalFailure())
            return;
        QFile::copy(TestSupport::BinaryDir() + QLatin1Char('/') + ExportSchema::TemplateFileName(),
                    folder_.Path(QStringLiteral("program/") + ExportSchema::TemplateFileName()));
        // The document dialogs are the program's own.
        SetOpenSaveAsDialogs(nullptr);
        previousBoxes_ = GlobalX::SetMessagePresenter([this](const GlobalX::ComposedMessage &box) {
            said << box.text;
            return box.Buttons() == GlobalX::Msg::YesNo ? GlobalX::Msg::ResultNo : GlobalX::Msg::ResultCancel;
        });
        previousFiles_ = CommonDialog::SetRunner([](CommonDialog &, bool, QWidget *) { return QString(); });
    }
    void TearDown() override
    {
        GlobalX::SetMessagePresenter(previousBoxes_);
        CommonDialog::SetRunner(previousFiles_);
        DebugMod::DeveloperMode = false;
        MainModule::ExtendedFeaturesOn = false;
        EveryTextFits::TearDown();
        Wizard::RegisterPage(QStringLiteral("PublishLabellingInfoWizard"), {});
        GlobalX::SetWizardFactory({});
        SetDatabaseDialogs(nullptr);
        SetExportPublishing(nullptr);
        SetWordPublisherWindows(nullptr);
    }

    // The findings of one window.
    void Judge(QWidget *window, const QString &name)
    {
        const std::vector<TextFit::Finding> findings = TextFit::EverythingThatDoesNotFit(window, name);
        EXPECT_TRUE(findings.empty()) << TextFit::Describe(findings).toStdString();
    }
    // Runs the command; each window it brings up, a dialog while it runs or a
    // window it leaves open, is measured as shown and closed. The names of the
    // windows measured.
    QStringList OpenAndJudge(QAction *action, const QString &name)
    {
        QStringList judged;
        QList<QWidget *> before;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                before << w;
        QList<QWidget *> seen;
        auto judgeAndClose = [&](QWidget *w) {
            seen << w;
            if (qobject_cast<QFileDialog *>(w)) {
                static_cast<QDialog *>(w)->reject();
                return;
            }
            // Let the window settle: its lists fill and its layout runs.
            QTest::qWait(50);
            const QString label = QStringLiteral("%1 (%2, \"%3\")").arg(name, w->objectName(), w->windowTitle());
            judged << label;
            Judge(w, label);
            if (auto *dialog = qobject_cast<QDialog *>(w))
                dialog->reject();
            else
                w->close();
        };
        QTimer closer;
        closer.setInterval(30);
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && !seen.contains(modal) && !before.contains(modal)) {
                closer.stop();
                judgeAndClose(modal);
                closer.start();
            } else if (modal && seen.contains(modal)) {
                // A dialog that does not go at its own rejection.
                modal->close();
            }
        });
        closer.start();
        action->trigger();
        QTest::qWait(60);
        closer.stop();
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && !before.contains(w) && !seen.contains(w) && !qobject_cast<QMenu *>(w))
                judgeAndClose(w);
        return judged;
    }

    QStringList said;

private:
    GlobalX::MessagePresenter previousBoxes_;
    CommonDialog::Runner previousFiles_;
};

TEST_F(EveryWindowFits, EveryWindowTheMenusAndToolbarsOpen)
{
    // A food of the library, then the food record of a woman of 35 that eats
    // it, saved: the graphs show a bar for each of her reference values.
    ASSERT_NO_FATAL_FAILURE(SaveFood(QStringLiteral("Roast pumpkin")));
    ASSERT_NO_FATAL_FAILURE(New(kFoodRecord));
    ClickTab(0);
    ASSERT_NO_FATAL_FAILURE(MainWinDocumentTest::TypePerson(
        Doc()->PersonInfo(), {QStringLiteral("35"), QStringLiteral("Female"), QStringLiteral("65"),
                              QStringLiteral("165"), QStringLiteral("1.6")}));
    ASSERT_NO_FATAL_FAILURE(AddFoodRow(QStringLiteral("pump")));
    Press(Qt::Key_Return);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100"));
    Press(Qt::Key_Return);
    Doc()->NameBox()->setText(QStringLiteral("Monday"));
    bool cancel = false;
    window_->Save(cancel);
    ASSERT_FALSE(cancel);
    for (const CommandWindow &row : kCommandWindows) {
        SCOPED_TRACE(row.command);
        DebugMod::DeveloperMode = row.developer;
        MainModule::ExtendedFeaturesOn = row.developer;
        window_->RefreshCommandState();
        QAction *action = Command(QLatin1String(row.command));
        ASSERT_NE(action, nullptr);
        ASSERT_TRUE(action->isEnabled()) << "the command is offered";
        said.clear();
        const QStringList judged = OpenAndJudge(action, QLatin1String(row.window));
        std::cout << "[ measured ] " << judged.join(QStringLiteral("; ")).toStdString() << std::endl;
        EXPECT_FALSE(judged.isEmpty()) << "no window of its own opened; said: " << said.join(QStringLiteral(" / ")).toStdString();
        if (!Doc()->isnew() && Doc()->Dirty())
            Doc()->setDirty(false);
    }
}

// The Query view over the shipped sample foods, before and after a search.
class QueryViewFits : public MainWinDocumentTest::ShippedSampleWindow {};

TEST_F(QueryViewFits, TheQueryViewWithFoodsFound)
{
    Command(QStringLiteral("ViewQuery"))->trigger();
    auto *view = window_->findChild<QueryCtrl *>(QStringLiteral("QueryCtrl"));
    ASSERT_TRUE(view && view->isVisible());
    auto expectFits = [&](const QString &name) {
        const std::vector<TextFit::Finding> findings = TextFit::EverythingThatDoesNotFit(window_, name);
        EXPECT_TRUE(findings.empty()) << TextFit::Describe(findings).toStdString();
    };
    expectFits(QStringLiteral("Query view"));
    // The foods a user finds, their names longer than the list's name column.
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    QLineEdit *box = view->NameBox()->Box();
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("apple"));
    view->FoodsLB()->FlushPendingSearch();
    ASSERT_GT(view->FoodsLB()->Foods()->Model()->Rows(), 3);
    expectFits(QStringLiteral("Query view, apples found"));
}

// The editor's panes open their dialogs from the buttons that say so with "...".
TEST_F(EveryWindowFits, EveryDialogTheEditorsPanesOpen)
{
    QStringList measured;
    for (const DocumentKind &kind : kKinds) {
        ASSERT_NO_FATAL_FAILURE(New(kind.templateId));
        for (int position = 0; position < Tabs()->count(); ++position) {
            ClickTab(position);
            QTest::qWait(30);
            const QString tab = Tabs()->tabText(position);
            QList<QPointer<QAbstractButton>> buttons;
            for (QAbstractButton *b : Doc()->findChildren<QAbstractButton *>())
                if (b->isVisible() && b->isEnabled() && b->text().remove(QLatin1Char('&')).endsWith(QStringLiteral("...")))
                    buttons << b;
            for (const QPointer<QAbstractButton> &button : buttons) {
                if (!button || !button->isVisible())
                    continue;
                const QString name = QStringLiteral("%1, %2 tab, %3").arg(QLatin1String(kind.name), tab,
                                                                        button->objectName().isEmpty() ? button->text() : button->objectName());
                QAction click(button->text());
                QObject::connect(&click, &QAction::triggered, button.data(), [&] { QTest::mouseClick(button, Qt::LeftButton); });
                measured << OpenAndJudge(&click, name);
                for (QMenu *menu : window_->findChildren<QMenu *>())
                    menu->hide();
                if (Tabs()->currentIndex() != position)
                    ClickTab(position);
            }
        }
    }
    std::cout << "[ measured ] " << measured.join(QStringLiteral("; ")).toStdString() << std::endl;
    EXPECT_GE(measured.size(), 3) << "the panes' dialogs were reached";
}

TEST_F(EveryWindowFits, TheNavigationPaneWithLongNames)
{
    // A folder and a recipe named at length, as users name them.
    QString folderName = QStringLiteral("Recipes from the school canteen's autumn and winter menus");
    int32_t folder = -1;
    window_->DB()->DBClass()->FolderAddNew(folderName, folder, folderName, false);
    ASSERT_GT(folder, 0);
    saveAs_.folder = folder;
    SavedRecipe(QStringLiteral("Pumpkin, lentil and roast capsicum soup with toasted pepitas"));
    Command(QStringLiteral("RefreshCmd"))->trigger();
    window_->View()->Folders()->setId(folder);
    MainWinDocumentTest::ShowListNow(window_->View()->Documents());
    QApplication::processEvents();
    ExpectFits(window_, QStringLiteral("navigation pane, long names"));
}

TEST_F(EveryWindowFits, TheLabelWindowOverASavedRecipe)
{
    SetPrinterCatalogue(std::make_shared<ReportTest::FakePrinterCatalogue>(QStringList{QStringLiteral("Labels")}));
    SavedRecipe(QStringLiteral("Pumpkin soup"));
    QList<QWidget *> before;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible())
            before << w;
    window_->ShowLabelWindow(true);
    QTest::qWait(50);
    QWidget *label = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !before.contains(w) && !qobject_cast<QMenu *>(w))
            label = w;
    ASSERT_NE(label, nullptr) << "the label window opens";
    Judge(label, QStringLiteral("Label window"));
    window_->ShowLabelWindow(false);
    SetPrinterCatalogue(nullptr);
}

TEST_F(EveryWindowFits, TheInterviewsDialogsKeepTheirSizeFromOneOpeningToTheNext)
{
    // Opened and closed as the interview does, three times: the size each
    // opening restores is the one the last closing stored.
    QList<QSize> sizes;
    for (int opening = 0; opening < 3; ++opening) {
        VerbatimResponseFrm verbatim(window_);
        verbatim.Init(QString(), 0, true);
        verbatim.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&verbatim));
        sizes << verbatim.frameGeometry().size();
        verbatim.close();
    }
    const bool steady = sizes.count(sizes.first()) == sizes.size();
    QStringList shown;
    for (const QSize &size : sizes)
        shown << QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
    EXPECT_TRUE(steady) << shown.join(QStringLiteral(", ")).toStdString();
}

TEST_F(EveryWindowFits, TheInterviewsVerbatimAndBrandQuestions)
{
    VerbatimResponseFrm verbatim(window_);
    verbatim.Init(QStringLiteral("BRAND:Tip Top"), 0, true);
    verbatim.SetPrompt(QStringLiteral("Is there anything else you can tell me about the bread?"));
    verbatim.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&verbatim));
    Judge(&verbatim, verbatim.windowTitle());
    verbatim.reject();

    bool seen = false;
    ShowBrandsDlg::BeforeShowHook() = [&](FindBrandsDlg2 &dialog) {
        QTimer::singleShot(0, &dialog, [&] {
            seen = true;
            Judge(&dialog, dialog.windowTitle());
            dialog.reject();
        });
    };
    ShowBrandsDlg brands;
    brands.ShowFindDlg(window_, QString());
    ShowBrandsDlg::BeforeShowHook() = nullptr;
    EXPECT_TRUE(seen);
}

TEST_F(EveryWindowFits, ThePublishDatabaseWizard)
{
    bool seen = false;
    QTimer::singleShot(0, window_, [&] {
        QWidget *wizard = QApplication::activeModalWidget();
        ASSERT_NE(wizard, nullptr);
        seen = true;
        QTest::qWait(50);
        Judge(wizard, wizard->windowTitle());
        QTest::keyClick(wizard, Qt::Key_Escape);
    });
    DataPublisherWiz wizard(PublishEngine::Standard(), window_);
    wizard.PublishData(*window_->DB()->DBClass());
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace every_text_of_the_main_job_fits_its_place
