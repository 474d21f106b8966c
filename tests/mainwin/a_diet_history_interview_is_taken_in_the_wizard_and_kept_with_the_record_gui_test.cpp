// The dietary-history interview on the main window, by clicks: with "-tiven",
// File > New > "Diet history wizard..." opens a new record with the wizard over
// its food items; the interviewer starts at breakfast, ticks Bread and White,
// answers White's frequency and quantity, saves with Ctrl+S and finds the
// answers again when the record is opened. View > TIVEN shows and hides the
// wizard; without "-tiven", or on a database without a checklist, there is none.
#include "ShippedDatabaseWindow.h"
#include "TextFitCheck.h"
#include "tests/data/access/DatabaseFixtures.h"
#include "../common/CommonTestSupport.h"

#include "common/StartupFlags.h"
#include "common/widgets/CutItemToolTips.h"
#include "common/diagnostics/AppEvents.h"
#include "common/TextConversions.h"
#include "data/access/DAODBEngine.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "interview/dietaryhistory/DietHistoryTables.h"
#include "interview/dietaryhistory/widgets/ChoiceList.h"
#include "interview/dietaryhistory/widgets/InterviewTreeView.h"
#include "interview/dietaryhistory/widgets/TIVENAdditions.h"
#include "interview/dietaryhistory/widgets/TIVENFreqCtl.h"
#include "interview/dietaryhistory/widgets/TIVENMealChecklistCtl.h"
#include "interview/dietaryhistory/widgets/TIVENMeals2.h"
#include "interview/dietaryhistory/widgets/TIVENMealsWizard.h"
#include "interview/dietaryhistory/widgets/TIVENPromptsCtl.h"
#include "interview/dietaryhistory/widgets/TIVENQtyCtl.h"
#include "interview/dietaryhistory/widgets/TIVENRefineCtl.h"
#include "interview/dietaryhistory/widgets/TIVENSummaryCtl.h"
#include "session/ProgramDatabaseBuilder.h"
#include "session/ProgramSchema.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>

namespace DietHistoryWindowTest {
namespace {

// One number ties together the template's row in Documents, its panes in DocTabs and its checklist
// nodes.
constexpr int32_t kWizardTemplate = 900;
// Compared with the menu entry's whole text, dots included, so a changed caption makes the entry
// impossible to find.
const QString kWizardEntry = QStringLiteral("Diet history wizard...");

// The wizard template "@Diet history" and its checklist: Bread K1 with White
// K2 and Wholemeal K3, Milk K4.
void AddWizardTemplate(const QString &path, bool withChecklist)
{
    // The file is changed through a connection of its own, before Start gives the path to the
    // program, so the window finds the template already there.
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType) VALUES (?, ?, ?, ?)"),
                Variant(int32_t(128)),
                {Variant(kWizardTemplate), Variant(QStringLiteral("@Diet history")),
                 Variant(ProgramDatabase::TemplatesFolderId), Variant(int16_t(2))});
    // The panes of the shipped food record template.
    db->Execute(QStringLiteral("INSERT INTO DocTabs (Id, SeqNo, Caption, TabID, isvisible) "
                               "SELECT ?, SeqNo, Caption, TabID, isvisible FROM DocTabs WHERE Id=?"),
                Variant(int32_t(128)), {Variant(kWizardTemplate), Variant(MainWinDocumentTest::kFoodRecord)});
    // Without the checklist the table itself is not made, rather than made and left empty; the
    // last test starts from that state.
    if (withChecklist) {
        ProgramSchema::CreateTable(*db, DietHistoryTables::ChecklistNodesTable());
        // A node at level 0 has a null parent; one at level 1 names its parent's nodeId. The
        // interview's keys are these numbers with a K in front, so nodeId 2 is the K2 that the
        // tests look up.
        struct Row {
            int32_t seqNo;
            const char *name;
            int16_t level;
            int32_t nodeId;
            Variant parentId;
        };
        const Row rows[] = {{1, "Bread", 0, 1, Variant::Null()},
                            {2, "White", 1, 2, Variant(int32_t(1))},
                            {3, "Wholemeal", 1, 3, Variant(int32_t(1))},
                            {4, "Milk", 0, 4, Variant::Null()}};
        // AdditionsID is null in every row, and the first test expects White to ask no additions
        // question.
        for (const Row &row : rows)
            db->Execute(QStringLiteral("INSERT INTO DocChecklistNodesC (DocID, SeqNo, Name, level, NodeID, "
                                       "ParentNodeID, AdditionsID) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                        Variant(int32_t(128)),
                        {Variant(kWizardTemplate), Variant(row.seqNo), Variant(QString::fromUtf8(row.name)),
                         Variant(row.level), Variant(row.nodeId), row.parentId, Variant::Null()});
    }
    // Closed here so that this connection is finished with the file before the window opens it.
    db->CloseDB();
}

// Each test calls Start itself with the switch and the kind of database it needs, then acts
// through clicks and keys. The helpers use ASSERT, which ends only the helper, so a test looks at
// HasFatalFailure before it goes on.
class DietHistoryWindow : public MainWinDocumentTest::ShippedDatabaseWindow {
protected:
    // Keeps the base class from starting a window here: the switch and the database differ by test
    // and have to be settled first.
    void SetUp() override {}
    void TearDown() override
    {
        // The window goes first, while the switch still has the value it was started with. The
        // switch belongs to MainModule, not to the window, so without the reset it would carry
        // over to the next test in the same process.
        Close();
        MainModule::TivenLayoutMode = false;
    }

    // The window on a copy of the standard template given the wizard template.
    void Start(bool tiven, bool withChecklist = true)
    {
        // Set before the window is made, as a command line switch would be.
        MainModule::TivenLayoutMode = tiven;
        // What start-up makes and installs.
        CreateAppEventHub();
        // The nutrients outlive a window, so what an earlier test's database left is dropped
        // before this one opens.
        CurrentNutrients.reset();
        SetOpenSaveAsDialogs(std::make_shared<MainWinDocumentTest::ScriptedDialogs>(saveAs_));
        const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
        path_ = folder_.Path(QStringLiteral("Diet history.CXB"));
        // QFile::copy never overwrites: it returns false if the target exists as well as if the
        // template is missing.
        ASSERT_TRUE(QFile::copy(shipped, path_));
        // The copy takes over the permissions of its source. A read-only template would give a
        // read-only database, and the inserts that follow would fail.
        QFile(path_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        AddWizardTemplate(path_, withChecklist);
        GlobalX::SetDatabasePath(path_);
        StartWindow();
        // After a failed start window_ may not be usable, and the next lines call it.
        if (HasFatalFailure())
            return;
        // The room a desktop gives it.
        window_->resize(1280, 800);
        window_->activateWindow();
        // Ctrl+S works as a shortcut only in the active window, so the test waits for that rather
        // than losing the key later.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    }

    // File > New, then the wizard's entry, clicked in the menus.
    void NewFromWizardTemplate()
    {
        QMenu *file = window_->Menu(QStringLiteral("Filemenu"));
        ASSERT_NE(file, nullptr);
        // The File menu is not popped up; the signal stands for its opening, so that whatever the
        // window does to its entries at that moment is done before they are searched.
        emit file->aboutToShow();
        QMenu *newMenu = window_->Menu(QStringLiteral("NewCmd"));
        ASSERT_NE(newMenu, nullptr);
        QAction *entry = nullptr;
        for (QAction *action : newMenu->actions())
            if (action->isVisible() && action->text() == kWizardEntry)
                entry = action;
        ASSERT_NE(entry, nullptr) << "File > New offers the wizard";
        // popup returns at once, where exec would wait for a choice. The menu has to be on screen
        // before the click, since the entry's place in it comes from its layout.
        newMenu->popup(window_->mapToGlobal(QPoint(40, 40)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(newMenu));
        QTest::mouseClick(newMenu, Qt::LeftButton, {}, newMenu->actionGeometry(entry).center());
        // A popup left open would take the mouse and key events meant for the window; hiding one
        // that the click has already closed changes nothing.
        newMenu->hide();
        file->hide();
    }

    // Also called in tests where no interview is shown: the wizard object is there all the same,
    // so they ask whether it is visible, not whether it is null.
    TIVENMealsWizard *Wizard() const { return Doc()->DietHistoryWizard(); }
    // The meal's key, spelled as the wizard spells it. The first test expects the same text on the
    // tab and in the saved Meal column, so it has to change in all these places or in none.
    TIVENMeals2 *Breakfast() const { return Wizard()->MealPage(QStringLiteral("Brekfast")); }
    QStringList Tabs() const
    {
        QStringList tabs;
        for (int i = 0; i < Wizard()->TabStrip()->count(); ++i)
            tabs << Wizard()->TabStrip()->tabText(i);
        return tabs;
    }

    // The user's clicks on a tree's rows and check boxes, and on a list's rows.
    static QTreeWidgetItem *Item(QTreeWidget *tree, const QString &text)
    {
        // Searches all levels for the whole text, so White is found under Bread. With several
        // matches the first is taken, with none the result is null.
        const QList<QTreeWidgetItem *> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }
    static void Tick(QTreeWidget *tree, const QString &text)
    {
        QTreeWidgetItem *item = Item(tree, text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        QStyleOptionViewItem option;
        option.initFrom(tree);
        // The rectangle is empty for a row under a collapsed parent, so the row must be showing.
        // It is in the viewport's coordinates, which is why the click goes to the viewport and not
        // to the tree.
        option.rect = tree->visualItemRect(item);
        // The style works out a place for the check box only if the option says the item has one;
        // without this flag the click would miss it.
        option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        option.text = item->text(0);
        const QRect box = tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, box.center());
    }
    static void ClickRow(QTreeWidget *tree, const QString &text)
    {
        QTreeWidgetItem *item = Item(tree, text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        const QRect row = tree->visualItemRect(item);
        // Four pixels in from the right end, well away from the check box on the left, so that the
        // row is chosen without its tick being changed.
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(row.right() - 4, row.center().y()));
    }
    static void Choose(QListWidget *list, const QString &text)
    {
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        ASSERT_TRUE(list->isVisible()) << text.toStdString();
        const QRect row = list->visualItemRect(found.first());
        // Nothing is scrolled here: a click on a row outside the viewport would reach no item, so
        // a row out of sight fails with its name.
        ASSERT_TRUE(list->viewport()->rect().contains(row.center())) << text.toStdString() << " is in sight";
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    }

    // The rows of a query on the open database, each as its texts joined by "|".
    QStringList Rows(const QString &sql) const
    {
        // Reads through the window's own connection, so the rows are what the running program sees
        // in its database.
        auto rs = window_->DB()->DBClass()->OpenRecordset(sql);
        const QStringList out = Fixtures::RecordsetRows(*rs);
        return out;
    }
};

TEST_F(DietHistoryWindow, TheInterviewIsTakenMealByMealSavedAndFoundAgain)
{
    Start(true);
    // A failed ASSERT in Start returns from Start only, so the test has to stop itself.
    if (HasFatalFailure())
        return;
    NewFromWizardTemplate();
    if (HasFatalFailure())
        return;

    // The wizard stands on the editor's first pane, over the food items.
    ASSERT_TRUE(Doc()->isnew());
    EXPECT_TRUE(Doc()->IsShowTIVEN());
    ASSERT_TRUE(Doc()->IsDietHistoryWizardShown());
    EXPECT_EQ(Doc()->View(), CiboluxCC1::PaneFoodItems);
    ASSERT_TRUE(Wizard()->isVisible());
    EXPECT_EQ(Wizard()->geometry(), Doc()->FoodItemsGrid()->geometry());
    EXPECT_EQ(Tabs(), (QStringList{"Welcome", "Brekfast", "Lunch", "Dinner", "Snacks", "Beverages"}));
    EXPECT_TRUE(Wizard()->Welcome()->isVisible());
    EXPECT_FALSE(Doc()->Dirty()) << "the new record opens with the wizard as it is";

    QTest::mouseClick(Wizard()->StartCmd(), Qt::LeftButton);
    TIVENMeals2 *page = Breakfast();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Wizard()->TabStrip()->tabText(Wizard()->TabStrip()->currentIndex()), QStringLiteral("Brekfast"));
    ASSERT_TRUE(page->isVisible());

    InterviewTreeView *checklist = page->Checklist()->Tree();
    Tick(checklist, QStringLiteral("Bread"));
    Tick(checklist, QStringLiteral("White"));
    AnswerSummary &summary = page->Summary()->Summary();
    // Two ticks give one answer at the top: White is placed under Bread, as in the checklist.
    ASSERT_EQ(summary.Tree().TopLevel().size(), 1u);
    const InterviewNode *bread = summary.Tree().TopLevel().front();
    EXPECT_EQ(bread->Text(), QStringLiteral("Bread"));
    ASSERT_EQ(bread->Children().size(), 1u);
    EXPECT_EQ(bread->Children().front()->Text(), QStringLiteral("White"));

    // White's questions: how often and how much, as steps 1 and 2, Next held back.
    ClickRow(checklist, QStringLiteral("White"));
    TIVENPromptsCtl *prompts = page->Prompts();
    ASSERT_TRUE(prompts->isVisible()) << "the questions took the help's place";
    EXPECT_TRUE(prompts->Freq()->isVisible());
    EXPECT_TRUE(prompts->Qty()->isVisible());
    EXPECT_FALSE(prompts->Refiner()->isVisible());
    EXPECT_FALSE(prompts->Additions()->isVisible());
    // Labels are indexed from 0 but read from 1. Only two of the four questions are shown, so the
    // label at index 2 stays hidden.
    EXPECT_TRUE(prompts->StepLbl(0)->isVisible());
    EXPECT_EQ(prompts->StepLbl(0)->text(), QStringLiteral("1"));
    EXPECT_TRUE(prompts->StepLbl(1)->isVisible());
    EXPECT_EQ(prompts->StepLbl(1)->text(), QStringLiteral("2"));
    EXPECT_FALSE(prompts->StepLbl(2)->isVisible());
    EXPECT_FALSE(prompts->NextCmd()->isEnabled());
    EXPECT_FALSE(prompts->BNextCmd()->isEnabled());

    // The answers: "3 x Week" is handed over as its code, "<measure 2>" is stored.
    QSignalSpy handed(&summary, &AnswerSummary::FoodFreqHandedOver);
    // Both spies are made after the ticks, so they count only what the answers cause.
    QSignalSpy updated(&summary, &AnswerSummary::AfterUpdate);
    Choose(prompts->Freq()->FreqList(), QStringLiteral("3 x Week"));
    ASSERT_EQ(handed.count(), 1);
    EXPECT_EQ(handed.at(0).at(0).toString(), QStringLiteral("K2"));
    // The signal carries the node's key and then the frequency's code: "3 x Week" on White arrives
    // as K2 and 3W.
    EXPECT_EQ(handed.at(0).at(1).toString(), QStringLiteral("3W"));
    Choose(prompts->Qty()->AltMeasures(), QStringLiteral("<measure 2>"));
    const InterviewNode *white = summary.Tree().FindNode(QStringLiteral("K2"));
    ASSERT_NE(white, nullptr);
    // Only the measure was clicked and no number typed, yet the stored quantity has a 1 before it.
    EXPECT_EQ(AnswerSummary::cln(white)->Qty, QStringLiteral("1 <measure 2>"));
    // One answer may be announced more than once, so the count is a minimum and the last signal is
    // the one examined.
    ASSERT_GE(updated.count(), 1);
    EXPECT_EQ(updated.last().at(0).value<InterviewNode *>(), white);
    EXPECT_TRUE(prompts->NextCmd()->isEnabled());
    EXPECT_TRUE(prompts->BNextCmd()->isEnabled());

    // Named and saved with Ctrl+S: the breakfast answers are kept with the record.
    Doc()->NameBox()->selectAll();
    // The box's text is selected, so the typed name replaces it instead of being added to it.
    QTest::keyClicks(Doc()->NameBox(), QStringLiteral("Jo Citizen"));
    QTest::keyClick(window_, Qt::Key_S, Qt::ControlModifier);
    ASSERT_FALSE(Doc()->isnew()) << "Ctrl+S saved the record";
    const int32_t saved = Doc()->docid();
    // SeqNo starts at 0 within the meal. Bread has no parent, so its field between the bars is
    // empty; White, in row 1, names K1. No other meal was answered, so no other rows are expected.
    EXPECT_EQ(Rows(QStringLiteral("SELECT DocID, Meal, SeqNo, NodeID, ParentNodeID, Name, RowID "
                                  "FROM DocTIVENResponsesD ORDER BY Meal, SeqNo")),
              (QStringList{QStringLiteral("%1|Brekfast|0|K1||Bread|100").arg(saved),
                           QStringLiteral("%1|Brekfast|1|K2|K1|White|100").arg(saved)}));

    // Another document, then the record again: both foods are ticked.
    bool cancel = false;
    // The recipe takes the record's place in the window, so the ticks checked after reopening have
    // to come from what was saved.
    window_->CreateNew(MainWinDocumentTest::kRecipe, cancel);
    ASSERT_FALSE(cancel);
    EXPECT_FALSE(Doc()->IsDietHistoryWizardShown());
    EXPECT_FALSE(Wizard()->isVisible()) << "a recipe has no interview";
    bool opened = false;
    window_->OpenDocument(saved, opened);
    ASSERT_TRUE(opened);
    ASSERT_TRUE(Wizard()->isVisible());
    // The page and its tree are fetched again, since opening a document may rebuild them and leave
    // the earlier pointers stale.
    InterviewTreeView *reopened = Breakfast()->Checklist()->Tree();
    for (const char *name : {"Bread", "White"}) {
        QTreeWidgetItem *item = Item(reopened, QString::fromUtf8(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->checkState(0), Qt::Checked) << name;
    }
    // Milk was never ticked; it shows that reopening restores the saved answers and does not
    // simply tick every row.
    EXPECT_EQ(Item(reopened, QStringLiteral("Milk"))->checkState(0), Qt::Unchecked);
}

TEST_F(DietHistoryWindow, EveryFrequencyShowsWholeAtTheWindowsDefaultSize)
{
    // Start leaves the window at 1280 by 800. The size set next counts the frame, which resize
    // does not, so the frame is subtracted: one of 2 by 30 would leave 958 by 642.
    Start(true);
    if (HasFatalFailure())
        return;
    // The main window's own first size, as on a screen that has room for it.
    window_->resize(QSize(960, 672) - (window_->frameGeometry().size() - window_->size()));
    NewFromWizardTemplate();
    if (HasFatalFailure())
        return;
    QTest::mouseClick(Wizard()->StartCmd(), Qt::LeftButton);
    TIVENMeals2 *page = Breakfast();
    ASSERT_NE(page, nullptr);
    InterviewTreeView *checklist = page->Checklist()->Tree();
    Tick(checklist, QStringLiteral("Bread"));
    Tick(checklist, QStringLiteral("White"));
    ClickRow(checklist, QStringLiteral("White"));
    TIVENPromptsCtl *prompts = page->Prompts();
    ASSERT_TRUE(prompts->Freq()->isVisible());
    // Lets pending layout and paint events run, so that the list is measured at its final width.
    QApplication::processEvents();
    QListWidget *list = prompts->Freq()->FreqList();
    // Keeps the loop from passing on an empty list and makes item(9) valid below.
    ASSERT_EQ(list->count(), 10);
    for (int row = 0; row < list->count(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        EXPECT_FALSE(GlobalX::IsItemTextCut(list, index)) << list->item(row)->text().toStdString();
    }
    // A caption shortened to fit would pass the loop too, so the last one is also checked word for
    // word.
    EXPECT_EQ(list->item(9)->text(), QStringLiteral("Less than 1 x Monthly or never"));
    const std::vector<TextFit::Finding> findings = TextFit::EverythingThatDoesNotFit(window_, QStringLiteral("diet history"));
    EXPECT_TRUE(findings.empty()) << TextFit::Describe(findings).toStdString();
}

TEST_F(DietHistoryWindow, ViewTivenShowsAndHidesTheWizardOfTheOpenDocument)
{
    Start(true);
    if (HasFatalFailure())
        return;
    QAction *view = Command(QStringLiteral("ViewTIVEN"));
    ASSERT_NE(view, nullptr);
    emit window_->Menu(QStringLiteral("ViewMenu"))->aboutToShow();
    EXPECT_TRUE(view->isVisible()) << "offered under -tiven";
    EXPECT_FALSE(view->isChecked());
    EXPECT_FALSE(Wizard()->isVisible());

    NewFromWizardTemplate();
    // Sent again because it stands for the user opening the menu a second time, now with the
    // interview on screen.
    emit window_->Menu(QStringLiteral("ViewMenu"))->aboutToShow();
    EXPECT_TRUE(view->isChecked()) << "checked while the wizard is shown";

    view->trigger();
    EXPECT_FALSE(Doc()->IsShowTIVEN());
    EXPECT_FALSE(Wizard()->isVisible());
    EXPECT_TRUE(Doc()->FoodItemsGrid()->isVisible());
    // Read without opening the menu again: the check mark has to be right as soon as the command
    // has run.
    EXPECT_FALSE(view->isChecked());
    EXPECT_TRUE(Doc()->Dirty()) << "the switch is a change of the document";

    view->trigger();
    EXPECT_TRUE(Doc()->IsShowTIVEN());
    EXPECT_TRUE(Wizard()->isVisible());
    EXPECT_TRUE(view->isChecked());
}

TEST_F(DietHistoryWindow, WithoutTheInterviewSwitchNoWizardIsShown)
{
    Start(false);
    if (HasFatalFailure())
        return;
    // The menu still offers the entry without the switch; only the wizard over the new record is
    // held back.
    NewFromWizardTemplate();
    if (HasFatalFailure())
        return;
    // The record's own setting and what is on screen are separate: the setting stays true here,
    // while showing the wizard also takes the switch.
    EXPECT_TRUE(Doc()->IsShowTIVEN()) << "the record still asks for it";
    EXPECT_FALSE(Doc()->IsDietHistoryWizardShown());
    EXPECT_FALSE(Wizard()->isVisible());
    EXPECT_TRUE(Doc()->FoodItemsGrid()->isVisible());
    EXPECT_EQ(Wizard()->Doc(), nullptr) << "nothing was built";
    // One page, against the six tabs of the first test: no meal pages were added.
    EXPECT_EQ(Wizard()->PageCount(), 1);
    emit window_->Menu(QStringLiteral("ViewMenu"))->aboutToShow();
    EXPECT_FALSE(Command(QStringLiteral("ViewTIVEN"))->isVisible());
}

TEST_F(DietHistoryWindow, ADatabaseWithoutAChecklistShowsNoWizardAndSaysSo)
{
    Start(true, false);
    if (HasFatalFailure())
        return;
    // In place before the record is opened, since a real message box would wait for an answer. It
    // answers OK and keeps the text for the checks below.
    CommonTest::AnswerBoxes boxes(GlobalX::Msg::ResultOK);
    NewFromWizardTemplate();
    if (HasFatalFailure())
        return;
    EXPECT_FALSE(Doc()->IsDietHistoryWizardShown());
    EXPECT_FALSE(Wizard()->isVisible());
    EXPECT_TRUE(Doc()->FoodItemsGrid()->isVisible());
    ASSERT_EQ(boxes.boxes.size(), 1u);
    // The box breaks its lines, so each run of breaks and spaces becomes one space; "has no", a
    // break and "diet history" then match as one phrase.
    const QString said = QString(boxes.boxes.front().text).replace(QLatin1Char('\r'), QLatin1Char(' ')).simplified();
    EXPECT_TRUE(said.contains(QStringLiteral("this database has no diet history checklist"))) << said.toStdString();
}

} // namespace
} // namespace DietHistoryWindowTest
