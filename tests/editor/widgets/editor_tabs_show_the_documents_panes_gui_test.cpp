// The editor's tabs as a user meets them: the panes a recipe and a food record
// offer, unreadable captions replaced with a warning, a tab chosen by View, the
// analysis panel and the template's last tab remembered per pane, and on a
// saved template the right-click menu that renames, hides and shows panes.
#include "EditorFixture.h"

#include "common/MessageBoxes.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/controls/CxTextBox.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

namespace EditorTabsShowTheDocumentsPanesTest {
namespace {

using EditorTest::EditorFixture;
using EditorTest::kDietTemplate;
using EditorTest::kRecipeTemplate;

// The position in the array is the pane's number: nine captions give the bounds 0 to 8.
Variant Names(const QStringList &captions)
{
    VariantArray array(VarType::String, 0, int32_t(captions.size()) - 1);
    for (int32_t i = 0; i < captions.size(); ++i)
        array.Set(i, captions[i]);
    return array;
}

// Nine flags, pane 0 first, from a text such as "111101111".
Variant Flags(const QString &flags)
{
    VariantArray array(VarType::Boolean, 0, int32_t(flags.size()) - 1);
    // Any character other than "1" counts as hidden.
    for (int32_t i = 0; i < flags.size(); ++i)
        array.Set(i, flags[i] == QLatin1Char('1'));
    return array;
}

// Each differs from the default caption of its pane, so a test can tell at once whether the
// document's captions or the defaults are on the tabs.
const QStringList kCaptions = {QStringLiteral("Head"),  QStringLiteral("Parts"), QStringLiteral("Steps"),
                               QStringLiteral("Fixes"), QStringLiteral("Sizes"), QStringLiteral("Targets"),
                               QStringLiteral("About"), QStringLiteral("Jots"),  QStringLiteral("More")};

class EditorTabs : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        // Warnings() reports everything since the last look, so boxes from the set-up must not be
        // left in the list.
        database.Boxes().shown.clear();
    }

    // The warning boxes shown since the last look, as their texts read.
    QStringList Warnings()
    {
        QStringList texts;
        for (const GlobalX::ComposedMessage &box : database.Boxes().shown) {
            EXPECT_EQ(box.Icon(), GlobalX::Msg::Exclamation);
            texts << database.Boxes().Flat(box.text);
        }
        // Emptied after reading, so each call returns what came since the previous one and a loop
        // can check its warnings case by case.
        database.Boxes().shown.clear();
        return texts;
    }

    // The captions and visibility a document brings, with its pane set.
    void Load(const Variant &names, const Variant &flags, int32_t style = 1)
    {
        editor->SetTabSettings(names, flags);
        editor->setStyle(style);
    }

    // Opens a stored document through the editor's document control.
    void Open(int32_t id)
    {
        ASSERT_TRUE(doc()->OpenDoc(id, false)) << id;
        doc()->Doc()->setFoodItems(editor->FoodItemsGrid());
    }

    CXTabStrip *strip() const { return editor->TabStrip(); }
    // The strip works with keys and positions; the inner tab bar is needed to find the rectangle
    // of a tab and click on it.
    QTabBar *bar() const { return strip()->findChild<QTabBar *>(QStringLiteral("TabStrip")); }

    // Each tab reads as its key and its caption, such as "5 Goals". The key is the pane's number
    // and not the tab's position: in a recipe the tab of pane 7 is the seventh, at position 6,
    // because pane 6 has none.
    QStringList Tabs() const
    {
        QStringList tabs;
        for (int16_t i = 0; i < strip()->TabCount(); ++i)
            tabs << strip()->TabKey(i) + QLatin1Char(' ') + strip()->TabCaption(i);
        return tabs;
    }

    void ShowForm()
    {
        form.show();
        form.activateWindow();
        // Being visible is not enough here: keys and focus checks need the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // A right click on the tab of a pane, as the user gives it.
    void RightClickTab(int32_t pane)
    {
        const int position = strip()->TabIndexFromKey(QString::number(pane));
        // A pane without a tab has no position, and the click would land nowhere; the test is told
        // so instead.
        ASSERT_GE(position, 0) << pane;
        QTest::mouseClick(bar(), Qt::RightButton, {}, bar()->tabRect(position).center());
    }

    QAction *Command(const QString &name) const
    {
        return editor->TabStripPopupMenu()->findChild<QAction *>(name);
    }
    QMenu *menu() const { return editor->TabStripPopupMenu(); }

    // A saved template open with its own tabs: the fixture's recipe template.
    void OpenTemplate(const QString &flags = QStringLiteral("111111111"))
    {
        Open(kRecipeTemplate);
        Load(Names(kCaptions), Flags(flags));
        editor->setDirty(false);
    }

    // The editor's template menu, opened off the tab of a pane after another is selected.
    void MenuOff(int32_t selected, int32_t under)
    {
        editor->setView(selected);
        RightClickTab(under);
    }

    // A menu left open by a test that stopped early is closed while its editor still exists,
    // before the base class clears up.
    void TearDown() override
    {
        if (editor)
            menu()->hide();
        EditorFixture::TearDown();
    }
};

TEST_F(EditorTabs, WithTheDefaultCaptionsARecipeOffersEightTabsAndAFoodRecordFour)
{
    struct Case {
        int32_t style;
        QStringList tabs;
    } cases[] = {
        {1,
         {"0 General", "1 Ingredients", "2 Method", "3 Overrides", "4 Measures", "5 Goals", "7 Notes", "8 Advanced"}},
        {2, {"0 General", "1 Foods", "5 Goals", "7 Notes"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.style);
        // Both arguments are unreadable, yet one warning is expected: bad names replace the
        // captions and the visibility together.
        Load(Variant(), Variant(), c.style);
        EXPECT_EQ(Tabs(), c.tabs);
        EXPECT_EQ(Warnings(), QStringList{QStringLiteral("Tab names are not valid: using defaults")});
        EXPECT_FALSE(editor->IsPaneTabShown(6));
        // Pane 6 keeps its name although neither set gives it a tab.
        EXPECT_EQ(editor->TabName(6), QStringLiteral("Description"));
        // The menu command takes its text from the caption in use: "1 Foods" without its first two
        // characters is "Foods".
        EXPECT_EQ(Command(QStringLiteral("ShowPaneCmd1"))->text(), c.tabs[1].mid(2));
        // Showing hidden tabs gives every pane one, whatever the set allows.
        editor->setShowHiddenTabs(true);
        // Nine, so pane 6 appears too. Switching back must restore exactly the earlier tabs, which
        // shows that the flags were not overwritten.
        EXPECT_EQ(strip()->TabCount(), 9);
        editor->setShowHiddenTabs(false);
        EXPECT_EQ(Tabs(), c.tabs);
    }
}

TEST_F(EditorTabs, UnreadableVisibilityIsReplacedWithAWarning)
{
    // Here the names are good and the visibility alone is unreadable: the document's captions
    // stay, the warning is a different one, and the food record's default four panes are shown.
    Load(Names(kCaptions), Variant::Null(), 2);
    EXPECT_EQ(Warnings(), QStringList{QStringLiteral("Tab settings are not valid: using defaults")});
    EXPECT_EQ(Tabs(), (QStringList{"0 Head", "1 Parts", "5 Targets", "7 Jots"}));
}

// The replacement touches the three letters and keeps the rest of the caption: "RDI goals" becomes
// "NRV goals", on the tab and in the editor's own name for the pane, without a warning.
TEST_F(EditorTabs, TheGoalsTabReadsNrvWhereItsCaptionSaysRdi)
{
    QStringList captions = kCaptions;
    captions[5] = QStringLiteral("RDI goals");
    Load(Names(captions), Flags(QStringLiteral("111111111")));
    EXPECT_EQ(strip()->TabCaption(int16_t(strip()->TabIndexFromKey(QStringLiteral("5")))), QStringLiteral("NRV goals"));
    EXPECT_EQ(editor->TabName(5), QStringLiteral("NRV goals"));
    EXPECT_TRUE(Warnings().isEmpty());
}

TEST_F(EditorTabs, ViewShowsThePaneOfATabAndTheFirstTabsPaneForAPaneWithout)
{
    // The flags hide pane 3. Pane 6 is flagged visible but a recipe gives it no tab, and 42 is no
    // pane at all; all three fall back to pane 0, the first tab's pane.
    Load(Names(kCaptions), Flags(QStringLiteral("111011111")));
    struct Case {
        int32_t written;
        int32_t shown;
    } cases[] = {{2, 2}, {7, 7}, {3, 0}, {6, 0}, {8, 8}, {1, 1}, {42, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.written);
        editor->setView(c.written);
        EXPECT_EQ(editor->View(), c.shown);
        // The tab strip must follow the pane really shown. After a write of 3 the selected tab is
        // "0", not the one that was there before.
        EXPECT_EQ(strip()->TabKey(strip()->SelectedTab()), QString::number(c.shown));
        for (int32_t pane = 0; pane < CiboluxCC1::kPaneCount; ++pane)
            EXPECT_EQ(editor->PaneWidget(pane)->isHidden(), pane != c.shown) << pane;
    }
}

TEST_F(EditorTabs, AWriteOfViewWhileOneIsRunningIsIgnored)
{
    Load(Names(kCaptions), Flags(QStringLiteral("111111111")));
    editor->setView(0);
    // The panel has to be hidden beforehand, or showing the ingredients pane would change nothing
    // and the handler would not run.
    ASSERT_FALSE(editor->ShowSummary());
    // Showing the ingredients pane shows the panel, whose announcement writes View again.
    int written = 0;
    QObject::connect(editor, &CiboluxCC1::ShowAnalysisChange, editor, [&] {
        ++written;
        editor->setView(7);
    });
    editor->setView(1);
    // Proves that the nested write did take place; without it the test would also pass if the
    // signal had never come.
    EXPECT_EQ(written, 1);
    EXPECT_EQ(editor->View(), 1);
    EXPECT_FALSE(editor->FoodItemsGrid()->isHidden());
    EXPECT_TRUE(editor->NotesBox()->isHidden());
}

TEST_F(EditorTabs, ClickingATabShowsItsPane)
{
    ShowForm();
    Load(Names(kCaptions), Flags(QStringLiteral("111111111")));
    editor->setView(0);
    // The tab is looked up by its key because pane 7 does not sit at position 7.
    QTest::mouseClick(bar(), Qt::LeftButton, {}, bar()->tabRect(strip()->TabIndexFromKey(QStringLiteral("7"))).center());
    EXPECT_EQ(editor->View(), 7);
    EXPECT_FALSE(editor->NotesBox()->isHidden());
    EXPECT_TRUE(editor->General()->isHidden());
}

TEST_F(EditorTabs, AShownPaneTakesTheFocusAndTheGeneralPaneSelectsTheName)
{
    ShowForm();
    AddStored(9331);
    Reread();
    Open(9331);
    editor->NameBox()->setText(QStringLiteral("Lentil soup"));
    Load(Names(kCaptions), Flags(QStringLiteral("111111111")));
    // The focus may rest on the pane itself or on a control inside it, so both count.
    const auto holds = [](QWidget *pane) {
        QWidget *focus = QApplication::focusWidget();
        return focus && (focus == pane || pane->isAncestorOf(focus));
    };
    const struct {
        int32_t pane;
        QWidget *focus;
    } cases[] = {
        {2, editor->MethodBox()}, {1, editor->FoodItemsGrid()}, {7, editor->NotesBox()},
        {4, editor->PaneWidget(4)}, {0, editor->NameBox()},
    };
    for (const auto &c : cases) {
        // The general pane comes last and is reached from another pane, so the selection of the
        // whole name is the work of showing it.
        editor->setView(c.pane);
        EXPECT_TRUE(holds(c.focus)) << c.pane;
    }
    EXPECT_EQ(editor->NameBox()->selectedText(), QStringLiteral("Lentil soup"));
}

TEST_F(EditorTabs, ShowingAPaneReadsTheAnalysisPanelSettingOfItsKindAndPane)
{
    AddStored(9301, {}, 2);
    Reread();
    Open(9301);
    Load(Names(kCaptions), Flags(QStringLiteral("111111111")), 2);
    // Nothing stored: the panel shows on the foods pane only.
    for (int32_t pane : {1, 0, 5, 1, 7}) {
        // Pane 1 is visited twice, so the panel must come on, go off and come on again; the
        // default depends on the pane and not on the state left by the last one.
        editor->setView(pane);
        EXPECT_EQ(editor->ShowSummary(), pane == 1) << pane;
    }
    // Both stored values are the reverse of the defaults, on for pane 5 and off for pane 1. The
    // editor stays the same, so the settings must be read again at each visit and not once at the
    // opening.
    control->SaveUserSettingBoolean(QStringLiteral("AnalysisPane"), QStringLiteral("ShowPane-2-5"), true);
    control->SaveUserSettingBoolean(QStringLiteral("AnalysisPane"), QStringLiteral("ShowPane-2-1"), false);
    for (int32_t pane : {5, 1, 5}) {
        editor->setView(pane);
        EXPECT_EQ(editor->ShowSummary(), pane == 5) << pane;
    }
}

TEST_F(EditorTabs, ThePaneShownIsRememberedForTheTemplateOnceTheDocumentHasAName)
{
    AddStored(9311);
    Reread();
    Open(9311);
    Load(Names(kCaptions), Flags(QStringLiteral("111111111")));
    // The section is named after the template and not the document, so documents on the same
    // template share the remembered tab.
    const QString section = QStringLiteral("\\Templates\\%1").arg(kRecipeTemplate);
    editor->setView(2);
    EXPECT_EQ(control->GetUserSettingLong(section, QStringLiteral("CurrentTab"), -1), 2);

    // With the name gone the view still moves to pane 4, but the stored number stays 2.
    doc()->setDocName(QString());
    editor->setView(4);
    EXPECT_EQ(editor->View(), 4);
    EXPECT_EQ(control->GetUserSettingLong(section, QStringLiteral("CurrentTab"), -1), 2);
}

TEST_F(EditorTabs, OnlyASavedTemplateOffersTheTabMenu)
{
    ShowForm();
    AddStored(9321);
    Reread();
    struct Case {
        const char *what;
        int32_t id;
        bool isNew;
        bool offered;
    } cases[] = {
        {"an ordinary document", 9321, false, false},
        {"a saved template", kRecipeTemplate, false, true},
        {"a template never saved", kDietTemplate, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Open(c.id);
        // The diet template is opened as a stored one and then declared new, which leaves newness
        // as the one thing that keeps the menu away.
        doc()->setisnew(c.isNew);
        Load(Names(kCaptions), Flags(QStringLiteral("111111111")));
        QSignalSpy shown(menu(), &QMenu::aboutToShow);
        // A left click selects the tab and must not open the menu, not even on a saved template.
        QTest::mouseClick(bar(), Qt::LeftButton, {}, bar()->tabRect(1).center());
        EXPECT_EQ(shown.count(), 0);
        RightClickTab(2);
        EXPECT_EQ(shown.count(), c.offered ? 1 : 0);
        menu()->hide();
    }
}

TEST_F(EditorTabs, TheMenuActsOnTheSelectedTabAndOffersThePanesWithoutATab)
{
    ShowForm();
    // The flags are off for panes 4 and 7, and these two are offered as "Sizes" and "Jots".
    OpenTemplate(QStringLiteral("111101101"));
    // Pane 2 is selected and the click lands on the tab of pane 0, so the captions must name
    // "Steps" and not "Head".
    MenuOff(2, 0);
    ASSERT_TRUE(menu()->isVisible());
    EXPECT_EQ(Command(QStringLiteral("RenamePaneCmd"))->text(), QStringLiteral("&Rename Steps"));
    EXPECT_EQ(Command(QStringLiteral("HidePaneCmd"))->text(), QStringLiteral("&Hide Steps"));
    EXPECT_TRUE(Command(QStringLiteral("HidePaneCmd"))->isEnabled());
    EXPECT_TRUE(Command(QStringLiteral("ShowPaneMenu"))->isEnabled());
    QStringList offered;
    for (int i = 0; i < CiboluxCC1::kPaneCount; ++i)
        if (QAction *show = Command(QStringLiteral("ShowPaneCmd%1").arg(i)); show->isVisible())
            offered << show->text();
    // The description pane has no tab but is never offered.
    EXPECT_EQ(offered, (QStringList{"Sizes", "Jots"}));

    QSignalSpy changes(editor, &CiboluxCC1::Change);
    menu()->hide();
    Command(QStringLiteral("ShowPaneCmd4"))->trigger();
    // Two things are checked: the pane has a tab now, and the flag saved with the template is set
    // as well. The one Change signal and the modified flag tell the host that there is something
    // to save.
    EXPECT_TRUE(editor->IsPaneTabShown(4));
    EXPECT_TRUE(editor->IsTabVisible(4));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(editor->Dirty());
}

TEST_F(EditorTabs, HidingIsRefusedForTheGeneralPaneAndTheLastTab)
{
    ShowForm();
    // One tab is left, and it is the general pane's, so both reasons for a refusal apply.
    OpenTemplate(QStringLiteral("100000000"));
    MenuOff(0, 0);
    EXPECT_EQ(strip()->TabCount(), 1);
    EXPECT_FALSE(Command(QStringLiteral("HidePaneCmd"))->isEnabled());
    menu()->hide();

    OpenTemplate();
    // The click lands on pane 3, which could be hidden, but the general pane is the selected one
    // and the command stays off. With every allowed pane shown there is nothing to bring back
    // either.
    MenuOff(0, 3);
    EXPECT_FALSE(Command(QStringLiteral("HidePaneCmd"))->isEnabled());
    EXPECT_FALSE(Command(QStringLiteral("ShowPaneMenu"))->isEnabled());
    menu()->hide();

    // Now pane 3 is selected as well, and the command is available.
    MenuOff(3, 3);
    EXPECT_TRUE(Command(QStringLiteral("HidePaneCmd"))->isEnabled());
    menu()->hide();
    QSignalSpy changes(editor, &CiboluxCC1::Change);
    Command(QStringLiteral("HidePaneCmd"))->trigger();
    EXPECT_FALSE(editor->IsPaneTabShown(3));
    EXPECT_FALSE(editor->IsTabVisible(3));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_TRUE(editor->Dirty());
    // The pane lost its tab: the first tab's pane is shown and selected.
    EXPECT_EQ(editor->View(), 0);
    EXPECT_EQ(strip()->TabKey(strip()->SelectedTab()), QStringLiteral("0"));
    EXPECT_TRUE(editor->PaneWidget(3)->isHidden());
}

// Showing all panes is a change of the view and not of the template: unlike a single show command
// it raises no Change and leaves the flag alone. It brings back eight tabs and not nine, as pane 6
// is not allowed in a recipe.
TEST_F(EditorTabs, ShowAllBringsBackEveryAllowedPaneAndLeavesTheDocumentClean)
{
    ShowForm();
    OpenTemplate(QStringLiteral("110000000"));
    editor->setView(1);
    QSignalSpy changes(editor, &CiboluxCC1::Change);
    Command(QStringLiteral("ShowAllpanesCmd"))->trigger();
    EXPECT_EQ(strip()->TabCount(), 8);
    EXPECT_EQ(strip()->TabKey(strip()->SelectedTab()), QStringLiteral("1")) << "the selection stays with the pane shown";
    EXPECT_EQ(editor->View(), 1);
    EXPECT_FALSE(editor->IsPaneTabShown(6));
    EXPECT_EQ(changes.count(), 0);
    EXPECT_FALSE(editor->Dirty());
}

// The cases share one editor and build on each other. Enter stores "Cooking", which the next three
// must leave in place, and the empty name comes last because it wipes the caption out.
TEST_F(EditorTabs, TheRenameBoxTakesEnterAndDropsEscapeAndALostFocus)
{
    ShowForm();
    OpenTemplate();
    QLineEdit *box = editor->RenameTabBox();
    struct Case {
        const char *what;
        QString typed;
        std::function<void()> end;
        QString caption;
    } cases[] = {
        {"Enter", QStringLiteral("Cooking"), [box] { QTest::keyClick(box, Qt::Key_Return); }, QStringLiteral("Cooking")},
        {"Escape", QStringLiteral("Lost"), [box] { QTest::keyClick(box, Qt::Key_Escape); }, QStringLiteral("Cooking")},
        {"focus lost", QStringLiteral("Gone"), [this] { editor->MethodBox()->setFocus(); }, QStringLiteral("Cooking")},
        {"Shift+Enter", QStringLiteral("Held"), [box] { QTest::keyClick(box, Qt::Key_Return, Qt::ShiftModifier); },
         QStringLiteral("Cooking")},
        {"empty", QString(), [box] { QTest::keyClick(box, Qt::Key_Enter); }, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case may have left the flag set, which would make a dropped name look like
        // one that was taken.
        editor->setDirty(false);
        QSignalSpy changes(editor, &CiboluxCC1::Change);
        // The click lands on the tab of pane 1 while pane 2 is selected, so the box must open with
        // the caption of pane 2.
        MenuOff(2, 1);
        menu()->hide();
        Command(QStringLiteral("RenamePaneCmd"))->trigger();
        ASSERT_TRUE(box->isVisible());
        EXPECT_TRUE(box->hasFocus());
        EXPECT_EQ(box->selectedText(), strip()->TabCaption(strip()->SelectedTab()));
        // The whole caption is selected when the box opens, so one Backspace empties it. The last
        // case depends on this, since it types nothing and expects an empty name.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, c.typed);
        c.end();
        // The name is taken in two of the five cases: "Enter", known by its label because its
        // caption is also "Cooking", and "empty", known by a caption that differs.
        const bool taken = c.caption != QStringLiteral("Cooking") || QString(c.what) == QStringLiteral("Enter");
        // Shift+Enter neither takes the name nor closes the box; an Escape then closes it, so the
        // checks below hold for this case too.
        if (QString(c.what) == QStringLiteral("Shift+Enter")) {
            EXPECT_TRUE(box->isVisible());
            QTest::keyClick(box, Qt::Key_Escape);
        }
        EXPECT_FALSE(box->isVisible());
        EXPECT_EQ(strip()->TabCaption(int16_t(strip()->TabIndexFromKey(QStringLiteral("2")))), c.caption);
        EXPECT_EQ(editor->TabName(2), c.caption);
        EXPECT_EQ(changes.count(), taken ? 1 : 0);
        EXPECT_EQ(editor->Dirty(), taken);
    }
}

} // namespace
} // namespace EditorTabsShowTheDocumentsPanesTest
