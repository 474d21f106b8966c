// The main window's menus and toolbars as a user meets them: the items with
// their captions and shortcuts, the toolbars' buttons, File > New and Send
// Database To growing and hiding their entries, the toolbar keys' drop-downs
// and messages, the commands that wait for other parts, and the Edit menu's state.
#include "ShippedDatabaseWindow.h"

#include "common/MessageBoxes.h"
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "dbcontrol/DBCC.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/DBView.h"
#include "mainwin/MainWin.h"
#include "mainwin/rules/CommandAvailability.h"
#include "mainwin/rules/MountedVolumes.h"
#include "nutrients/model/Nutrients.h"
#include "ui/support/widgets/DocumentsView.h"

#include <QAction>
#include <functional>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace MenusAndToolbarsGuiTest {
namespace {

// The tests work the window through its actions, toolbar click handlers and Prepare/Refresh calls,
// then compare what the menus and toolbars show. ScriptedVolumes and EverythingAvailable replace
// the sources the window asks for drives and for usable commands, each installed through a global
// setter taking a pointer. FakePane sits inside the editor and records the Edit commands that
// reach it. The fixture builds on ShippedDatabaseWindow, which supplies window_ and Command(), and
// installs the scripted volumes before that base sets up. Menu states are worked out when a menu
// is about to open or a refresh is called, so tests trigger that step before they look.
class ScriptedVolumes : public MountedVolumes {
public:
    // Hands back whatever the test last stored, so drives can come and go between two
    // PrepareFileMenu calls.
    QList<CommandStateRules::Volume> List() const override { return volumes; }
    QList<CommandStateRules::Volume> volumes;
};

// Says yes to any command name, so with it installed availability holds no command back.
class EverythingAvailable : public CommandAvailability {
public:
    bool IsAvailable(const QString &) const override { return true; }
};

// An editor pane that takes part in some of the Edit commands.
class FakePane : public QWidget {
    Q_OBJECT
public:
    explicit FakePane(QWidget *parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("FakePane"));
        // A plain QWidget takes no focus by Tab or click. The pane has to be able to become the
        // focus widget, since the Edit commands go to the focused pane.
        setFocusPolicy(Qt::StrongFocus);
    }
    // The pane has no base but QWidget and is known only in this file, so the editor can reach
    // these methods only by name through Qt's meta-object. Q_INVOKABLE puts them there; without
    // it, or with a name spelled differently, the command would not arrive.
    Q_INVOKABLE void EditUndo() { calls << QStringLiteral("EditUndo"); }
    Q_INVOKABLE void EditPaste() { calls << QStringLiteral("EditPaste"); }
    Q_INVOKABLE void EditCut() { calls << QStringLiteral("EditCut"); }
    Q_INVOKABLE void EditDelete() { calls << QStringLiteral("EditDelete"); }
    Q_INVOKABLE void EditDeleteRow() { calls << QStringLiteral("EditDeleteRow"); }
    Q_INVOKABLE void EditInsert() { calls << QStringLiteral("EditInsert"); }
    // The captions differ from the menu's starting text "&Undo ", so a test can tell that they
    // came from the pane.
    Q_INVOKABLE QString UndoCaption() const { return QStringLiteral("&Undo Typing"); }
    Q_INVOKABLE QString RedoCaption() const { return QStringLiteral("Can't Redo"); }
    // Yes and no are mixed on purpose: redo and cut are refused, the rest allowed. A menu that
    // enabled or disabled everything alike would fail the comparison.
    Q_INVOKABLE bool CanUndo() const { return true; }
    Q_INVOKABLE bool CanRedo() const { return false; }
    Q_INVOKABLE bool CanCopy() const { return true; }
    Q_INVOKABLE bool CanCut() const { return false; }
    Q_INVOKABLE bool CanPaste() const { return true; }
    Q_INVOKABLE bool CanDelete() const { return true; }
    Q_INVOKABLE bool CanInsert() const { return true; }

    // Holds the calls in the order they arrived, so one comparison checks which commands came, how
    // often and in what sequence.
    QStringList calls;
};

class MenusAndToolbars : public MainWinDocumentTest::ShippedDatabaseWindow {
protected:
    void SetUp() override
    {
        // Installed before the base fixture sets up, so whatever that step builds sees the
        // scripted drives and not those of the machine running the test.
        SetMountedVolumes(&volumes_);
        ShippedDatabaseWindow::SetUp();
    }
    void TearDown() override
    {
        ShippedDatabaseWindow::TearDown();
        // Cleared only after the base has torn down, and before volumes_ is destroyed along with
        // the fixture, so the global never points to a dead list.
        SetMountedVolumes(nullptr);
        SetCommandAvailability(nullptr);
    }

    // Reads the dynamic property "Key" of each action in toolbar order. An action without that
    // property yields an empty string and still takes its place in the list.
    QStringList keysOf(const QString &toolbar) const
    {
        QStringList keys;
        for (QAction *button : window_->ToolbarNamed(toolbar)->actions())
            keys << button->property("Key").toString();
        return keys;
    }

    ScriptedVolumes volumes_;
};

TEST_F(MenusAndToolbars, EveryMenuHoldsItsItemsWithTheirCaptionsAndShortcuts)
{
    // One row per item: object name, the menu that directly holds it, caption and shortcut. An
    // empty shortcut makes an empty key sequence, so such a row also checks that no shortcut is
    // set. In a caption "&&" shows as a single ampersand, while a lone "&" marks the access key.
    const struct {
        const char *name;
        const char *menu;
        const char *caption;
        const char *shortcut;
    } items[] = {
        {"NewCmd", "Filemenu", "&New", ""},
        {"NewDBCmd", "NewCmd", "Cibolux &Database File...", ""},
        {"OpenCmd", "OpenMenuCmd", "&Document...", "Ctrl+O"},
        {"SaveCmd", "Filemenu", "&Save", "Ctrl+S"},
        {"SaveAsCmd", "Filemenu", "Save &As...", ""},
        {"PrintCmd", "Filemenu", "&Print...", "Ctrl+P"},
        {"PackAndSendEmailCmd", "PackAndSendMenu", "&Mail Recipient...", ""},
        {"CloseCmd", "Filemenu", "&Close", ""},
        {"UndoCmd", "EditMenu", "&Undo ", "Ctrl+Z"},
        {"DeleteCmd", "EditMenu", "&Delete", "Del"},
        {"InsertCmd", "EditMenu", "&Insert", "Ctrl+N"},
        {"ExplorerBarCmd", "ViewMenu", "&Navigation Pane", "F6"},
        {"AnalysesPaneCmd", "ViewMenu", "&Analysis Pane", "F8"},
        {"ViewGraphs", "ViewMenu", "&Graphs", "F7"},
        {"GoBackCmd", "GoMenu", "&Back", ""},
        {"RefreshCmd", "ViewMenu", "&Refresh", "F5"},
        {"ToolsCompactDatabase", "ToolsMenu", "&Compact && Repair Database", ""},
        {"ImportAllFromFolder", "ToolsImportMenu", "24 Hour Recall Interviews", ""},
        {"SynchroniseAutoToggle", "SynchroniseMenu", "&Auto Synchronise On Startup", ""},
        {"HelpTopicsCmd", "HelpMenu", "&Help Topics", "F1"},
        {"WebAccessLogCmd", "ShowLogMenu", "Show Web Access Log", ""},
        {"AboutCmd", "HelpMenu", "&About Cibolux", ""},
        {"TestWindowCmd", "DebugMenu", "&Test Window", ""},
        {"PrintPreviewCmd2", "PrintMenu", "Print Pre&view", ""},
    };
    for (const auto &item : items) {
        // As findChild looks, leaving out the navigation pane, whose own menus
        // may use the same names.
        const QString name = QLatin1String(item.name);
        // A std::function, because the lambda calls itself. It looks through the direct children
        // first and only then goes deeper, so the nearer of two actions with the same name wins.
        std::function<QAction *(QObject *)> find = [&](QObject *parent) -> QAction * {
            for (QObject *child : parent->children())
                if (auto *found = qobject_cast<QAction *>(child); found && found->objectName() == name)
                    return found;
            for (QObject *child : parent->children())
                if (child != window_->View())
                    if (QAction *found = find(child))
                        return found;
            return nullptr;
        };
        QAction *action = find(window_);
        ASSERT_NE(action, nullptr) << item.name;
        // The window's own lookup must give the very action found in the object tree, not another
        // of the same name.
        EXPECT_EQ(Command(QLatin1String(item.name)), action) << item.name;
        // "NewCmd" and "NEWCMD" must lead to the same action.
        EXPECT_EQ(Command(QString::fromLatin1(item.name).toUpper()), action) << "any case";
        EXPECT_EQ(action->text(), QLatin1String(item.caption)) << item.name;
        EXPECT_EQ(action->shortcut(), QKeySequence::fromString(QLatin1String(item.shortcut))) << item.name;
        ASSERT_NE(window_->Menu(QLatin1String(item.menu)), nullptr) << item.menu;
        // actions() lists only direct entries, so an item of a submenu is checked against that
        // submenu: NewDBCmd against NewCmd, not against Filemenu.
        EXPECT_TRUE(window_->Menu(QLatin1String(item.menu))->actions().contains(action)) << item.name;
    }
    QStringList bar;
    // Hidden menus are left out. The Debug menu exists, since TestWindowCmd was just found in it,
    // but it does not show.
    for (QAction *menu : window_->menuBar()->actions())
        if (menu->isVisible())
            bar << menu->text();
    EXPECT_EQ(bar, (QStringList{"&File", "&Edit", "&View", "&Tools", "&Help"})) << "Debug only in developer mode";
    EXPECT_EQ(Command(QStringLiteral("ExitCmd")), nullptr) << "File > Close closes the window";
    // PrintMenu holds print commands yet has no place on the bar; the Print button of the main
    // toolbar drops it.
    EXPECT_FALSE(window_->menuBar()->actions().contains(Command(QStringLiteral("PrintMenu"))));
}

TEST_F(MenusAndToolbars, TheThreeToolbarsCarryTheirButtonsByKey)
{
    EXPECT_EQ(keysOf(QStringLiteral("Toolbar")),
              (QStringList{"Back", "Next", "SEP1", "New", "Open", "Save", "SEP2", "Print", "SEP3", "ANALYSISPANE",
                           "Graphs", "Analyses", "Query", "SEP4", "Label", "View", "Tools", "Help"}));
    EXPECT_EQ(keysOf(QStringLiteral("InterviewToolbar")),
              (QStringList{"New", "Open", "Save", "SEP2", "Print", "SEPAFTERPRINT", "Cut", "Copy", "Paste", "SEP9",
                           "Undo", "Redo", "SEP5", "Insert", "Delete", "SEP98", "Tools", "Restart"}));
    // The empty strings are actions without a key. They count for the order but cannot be told
    // apart by key.
    EXPECT_EQ(keysOf(QStringLiteral("PrintPreviewToolbar")),
              (QStringList{"Print", "", "Setup", "", "PreviousPage", "NextPage", "", "Copy", "Edit", "", "Close"}));
    // A sample of buttons. The checkable ones stand for panes that are on or off, the others run a
    // command once.
    const struct {
        const char *toolbar;
        const char *key;
        const char *toolTip;
        bool checkable;
    } buttons[] = {
        {"Toolbar", "ANALYSISPANE", "View analyses", true},
        {"Toolbar", "Analyses", "View food/ingredients tree", true},
        {"Toolbar", "Query", "Query", false},
        {"InterviewToolbar", "New", "Stop the current interview and start a new interview", false},
        {"PrintPreviewToolbar", "PreviousPage", "Previous Page", false},
    };
    for (const auto &b : buttons) {
        QAction *button = window_->ToolbarButton(QLatin1String(b.toolbar), QLatin1String(b.key));
        ASSERT_NE(button, nullptr) << b.key;
        EXPECT_EQ(button->toolTip(), QLatin1String(b.toolTip)) << b.key;
        EXPECT_EQ(button->isCheckable(), b.checkable) << b.key;
        EXPECT_FALSE(button->icon().isNull()) << b.key << " has its pictures";
    }
    // In the window's normal state just one of the three toolbars shows.
    EXPECT_TRUE(window_->ToolbarNamed(QStringLiteral("Toolbar"))->isVisible());
    EXPECT_FALSE(window_->ToolbarNamed(QStringLiteral("InterviewToolbar"))->isVisible());
    EXPECT_FALSE(window_->ToolbarNamed(QStringLiteral("PrintPreviewToolbar"))->isVisible());
}

TEST_F(MenusAndToolbars, FileNewOffersTheTemplatesAndItsEntriesGrowButNeverShrink)
{
    // Brings the New entries up to date with the templates before they are counted and read.
    window_->RefreshCommandState();
    EXPECT_TRUE(Command(QStringLiteral("NewCmd"))->isEnabled());
    const QStringList captions{"Food Record", "Recipe", "Food", "Ingredient"};
    for (int i = 0; i < captions.size(); ++i) {
        QAction *entry = window_->ControlArrayEntry(QStringLiteral("NewDoc"), i);
        ASSERT_NE(entry, nullptr) << i;
        EXPECT_TRUE(entry->isVisible()) << i;
        EXPECT_EQ(entry->text(), captions[i]);
        // The entry carries the document type as text, here 10 plus its index: "Recipe" at index 1
        // holds "11", the number CreateNew takes for a recipe elsewhere in these tests.
        EXPECT_EQ(entry->data().toString(), QString::number(10 + i));
    }
    // Entries loaded beyond the templates stay loaded and hidden.
    window_->LoadControlArrayEntry(QStringLiteral("NewDoc"), 5);
    // Despite its name, ControlArrayUBound gives one more than the highest index: with entry 5
    // loaded it answers 6. Loops over the entries therefore run while the index is below it.
    ASSERT_EQ(window_->ControlArrayUBound(QStringLiteral("NewDoc")), 6);
    // Only four templates exist, so the refresh must hide entries 4 and 5 while keeping them
    // loaded.
    window_->RefreshNewDocumentMenu();
    EXPECT_EQ(window_->ControlArrayUBound(QStringLiteral("NewDoc")), 6);
    EXPECT_FALSE(window_->ControlArrayEntry(QStringLiteral("NewDoc"), 4)->isVisible());
    EXPECT_FALSE(window_->ControlArrayEntry(QStringLiteral("NewDoc"), 5)->isVisible());
    EXPECT_TRUE(window_->ControlArrayEntry(QStringLiteral("NewDoc"), 3)->isVisible());

    // A click on the "Recipe" entry makes a new recipe.
    window_->ControlArrayEntry(QStringLiteral("NewDoc"), 1)->trigger();
    EXPECT_TRUE(window_->Doc()->isnew());
    // The name comes from the template's caption and a number, which shows that the entry's type
    // reached the new document.
    EXPECT_EQ(window_->Doc()->DocName(), QStringLiteral("Recipe 1"));

    // Compares positions inside the menu, since an entry loaded late could otherwise land below
    // the separator, among other commands.
    const QList<QAction *> order = window_->Menu(QStringLiteral("NewCmd"))->actions();
    EXPECT_LT(order.indexOf(window_->ControlArrayEntry(QStringLiteral("NewDoc"), 5)),
              order.indexOf(Command(QStringLiteral("SepNew01"))))
        << "new entries go after the last one, before the separator";
}

TEST_F(MenusAndToolbars, SendDatabaseToOffersRemovableAndFixedVolumesOnly)
{
    // One volume of each kind. The third must be passed over without leaving a gap in the entries.
    volumes_.volumes = {{QStringLiteral("/media/stick"), CommandStateRules::Volume::Removable},
                        {QStringLiteral("/"), CommandStateRules::Volume::Fixed},
                        {QStringLiteral("/media/cdrom"), CommandStateRules::Volume::Other}};
    window_->PrepareFileMenu();
    // Two entries, 0 for the stick and 1 for "/"; the count is again one past the last index.
    ASSERT_EQ(window_->ControlArrayUBound(QStringLiteral("RemovableDevice")), 2);
    EXPECT_EQ(window_->ControlArrayEntry(QStringLiteral("RemovableDevice"), 0)->text(),
              QStringLiteral("Removable drive (/media/stick)"));
    // The path is kept in the entry's data as well, so the command need not take it out of the
    // caption.
    EXPECT_EQ(window_->ControlArrayEntry(QStringLiteral("RemovableDevice"), 0)->data().toString(),
              QStringLiteral("/media/stick"));
    EXPECT_EQ(window_->ControlArrayEntry(QStringLiteral("RemovableDevice"), 1)->text(), QStringLiteral("Local drive (/)"));
    EXPECT_TRUE(window_->ControlArrayEntry(QStringLiteral("RemovableDevice"), 1)->isVisible());
    EXPECT_TRUE(Command(QStringLiteral("SendDBSep"))->isVisible());
    // With real drives to offer, this item stays hidden.
    EXPECT_FALSE(Command(QStringLiteral("RemovableMediaMenu"))->isVisible());
    EXPECT_TRUE(window_->ControlArrayEntry(QStringLiteral("RemovableDevice"), 0)->isEnabled());

    volumes_.volumes = {{QStringLiteral("/"), CommandStateRules::Volume::Fixed}};
    window_->PrepareFileMenu();
    // The array keeps both entries although one volume is left. Entry 0 now serves "/" and entry 1
    // is merely hidden.
    EXPECT_EQ(window_->ControlArrayUBound(QStringLiteral("RemovableDevice")), 2);
    EXPECT_TRUE(window_->ControlArrayEntry(QStringLiteral("RemovableDevice"), 0)->isVisible());
    EXPECT_FALSE(window_->ControlArrayEntry(QStringLiteral("RemovableDevice"), 1)->isVisible());

    // A volume that has gone is not offered any more, the first entry included.
    volumes_.volumes.clear();
    // With no volume left, entry 0 must be hidden too, and so must the separator, which would have
    // nothing to set apart.
    window_->PrepareFileMenu();
    EXPECT_FALSE(window_->ControlArrayEntry(QStringLiteral("RemovableDevice"), 0)->isVisible());
    EXPECT_FALSE(Command(QStringLiteral("SendDBSep"))->isVisible());
}

TEST_F(MenusAndToolbars, AHistoryEntryWhoseDocumentWasDeletedSaysSo)
{
    CommonTest::AnswerBoxes ok(GlobalX::Msg::ResultOK);
    // The second argument is the tag of the chosen entry. "1" reads as a number but leads to no
    // document that can be opened, so the message appears.
    window_->Toolbar_ButtonMenuClick(QStringLiteral("BrowseBack1"), QStringLiteral("1"));
    ASSERT_EQ(ok.boxes.size(), 1u);
    EXPECT_EQ(ok.boxes[0].text, QStringLiteral("This item has been deleted."));
    EXPECT_TRUE(window_->Doc()->isnew()) << "the open document stays";
    window_->Toolbar_ButtonMenuClick(QStringLiteral("BrowseNext"), QStringLiteral("two"));
    // The count is still 1 from the first click, so "two" was dropped before any box could come
    // up.
    EXPECT_EQ(ok.boxes.size(), 1u) << "a tag that is not a number does nothing";
}

TEST_F(MenusAndToolbars, NoToStoppingTheInterviewKeepsItRunning)
{
    AppEvents *hub = CreateAppEventHub();
    // The question is a signal with a bool passed by reference. The lambda runs during the emit,
    // so the window finds true in its own variable when the emit returns. qOverload is needed to
    // pick the overload that takes a bool reference.
    QMetaObject::Connection inProgress =
        QObject::connect(hub, qOverload<bool &>(&AppEvents::IsInterviewInProgress), [](bool &answer) { answer = true; });
    const int32_t before = window_->Doc()->docid();
    CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo);
    // The button's key is "New"; the handler takes it in lower case too.
    window_->InterviewToolbar_ButtonClick(QStringLiteral("new"));
    // Disconnected before the first ASSERT, which leaves the test at once when it fails. Otherwise
    // the lambda could go on answering that an interview is running.
    QObject::disconnect(inProgress);
    ASSERT_EQ(no.boxes.size(), 1u);
    // The box wraps its lines with a CR in place of a blank.
    QString text = no.boxes[0].text;
    // The pairs must go first. If lone CRs were replaced first, "\r\n" would become a blank and a
    // line feed, and the text would no longer match.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char(' '));
    EXPECT_EQ(text, QStringLiteral("Are you sure you want to stop the current interview and start a new one?\n\n"
                                   "IMPORTANT: If you stop the interview it cannot be resumed at a later time."));
    // Answering No must leave the same document open, so no new one was started behind the box.
    EXPECT_EQ(window_->Doc()->docid(), before);
    EXPECT_TRUE(window_->Doc()->isnew());
}

TEST_F(MenusAndToolbars, ToolbarKeysDropTheirMenusAtTheButtonsLowerLeftCorner)
{
    // key is what the handler is given, in varying case; button is the key as the toolbar stores
    // it. The handler has to match them regardless of case.
    const struct {
        const char *toolbar;
        const char *key;
        const char *button;
        const char *menu;
    } cases[] = {
        {"Toolbar", "print", "Print", "PrintMenu"},
        {"Toolbar", "NEW", "New", "NewCmd"},
        {"InterviewToolbar", "tools", "Tools", "HelpMenu"},
    };
    for (const auto &c : cases) {
        // One toolbar shows at a time, as in the window's modes.
        for (QToolBar *other : window_->findChildren<QToolBar *>())
            other->hide();
        QToolBar *toolbar = window_->ToolbarNamed(QLatin1String(c.toolbar));
        toolbar->show();
        // Lets the layout place the buttons of the toolbar just shown, since the corner below is
        // worked out from the button's real position.
        QCoreApplication::processEvents();
        if (QLatin1String(c.toolbar) == QLatin1String("Toolbar"))
            window_->ToolBar_ButtonClick(QLatin1String(c.key));
        else
            window_->InterviewToolbar_ButtonClick(QLatin1String(c.key));
        QMenu *menu = window_->Menu(QLatin1String(c.menu));
        EXPECT_TRUE(menu->isVisible()) << c.key;
        QWidget *button = toolbar->widgetForAction(window_->ToolbarButton(QLatin1String(c.toolbar), QLatin1String(c.button)));
        ASSERT_NE(button, nullptr);
        // A height of 24 maps the point (0, 24), the first row below the button, so the menu opens
        // directly under its left edge.
        EXPECT_EQ(menu->pos(), button->mapToGlobal(QPoint(0, button->height()))) << c.key;
        // Closed again so that the next case begins without an open menu.
        menu->hide();
    }
    EXPECT_FALSE(window_->Menu(QStringLiteral("ToolsMenu"))->isVisible()) << "the interview's Tools drops Help";
}

TEST_F(MenusAndToolbars, TheInterviewToolbarTakesTheMainToolbarsPlace)
{
    // The ordinary mode runs first, so the second pass also shows that a Restart button hidden
    // earlier comes back.
    for (const bool developer : {false, true}) {
        // Developer mode is on only during the call, so the choice of buttons must be made inside
        // ShowInterviewToolbar and stay as it was made.
        DebugMod::DeveloperMode = developer;
        window_->ShowInterviewToolbar();
        DebugMod::DeveloperMode = false;
        EXPECT_FALSE(window_->ToolbarNamed(QStringLiteral("Toolbar"))->isVisible());
        EXPECT_TRUE(window_->ToolbarNamed(QStringLiteral("InterviewToolbar"))->isVisible());
        QStringList shown;
        for (QAction *button : window_->ToolbarNamed(QStringLiteral("InterviewToolbar"))->actions())
            if (button->isVisible())
                shown << button->property("Key").toString();
        // Of the toolbar's 18 entries Open, Save, Print, SEPAFTERPRINT and Restart are hidden,
        // which leaves 13, or 14 for a developer.
        QStringList expected{"New", "SEP2", "Cut", "Copy", "Paste", "SEP9", "Undo", "Redo", "SEP5", "Insert",
                             "Delete", "SEP98", "Tools"};
        if (developer)
            expected << QStringLiteral("Restart");
        EXPECT_EQ(shown, expected) << developer;
    }
}

TEST_F(MenusAndToolbars, AKeyWithoutACommandSaysSoAndChangesNothing)
{
    CommonTest::AnswerBoxes ok(GlobalX::Msg::ResultOK);
    // "Sort" is no button of the main toolbar. "Graphs" is one, but it is given to the interview
    // toolbar's handler, which must answer from its own set of commands.
    window_->ToolBar_ButtonClick(QStringLiteral("Sort"));
    window_->InterviewToolbar_ButtonClick(QStringLiteral("Graphs"));
    ASSERT_EQ(ok.boxes.size(), 2u);
    EXPECT_EQ(ok.boxes[0].text, QStringLiteral("Command Sort not yet implemented."));
    EXPECT_EQ(ok.boxes[1].text, QStringLiteral("Command Graphs not yet implemented."));
    // The document must still be the untouched new one, so an unknown key has no effect beyond its
    // message.
    EXPECT_TRUE(window_->Doc()->isnew());
    EXPECT_FALSE(window_->Doc()->Dirty());
}

TEST_F(MenusAndToolbars, CommandsOfPartsNotBuiltYetShowButStayDisabled)
{
    // Both calls come first so that the checks see computed states and not those the actions were
    // created with.
    window_->RefreshCommandState();
    window_->PrepareViewMenu();
    for (const char *name : {"PublishAsDataSource"})
        EXPECT_FALSE(Command(QLatin1String(name))->isEnabled()) << name;
    // The graphs, the Query view and the Food/Ingredient Tree are built: their
    // commands and buttons work.
    for (const char *name : {"ViewGraphs", "ViewQuery", "ViewAnalyser"})
        EXPECT_TRUE(Command(QLatin1String(name))->isEnabled()) << name;
    // A toolbar button is an action apart from the menu command, so its state is checked on its
    // own.
    for (const char *key : {"Graphs", "Query", "Analyses"})
        EXPECT_TRUE(window_->ToolbarButton(QStringLiteral("Toolbar"), QLatin1String(key))->isEnabled()) << key;
    EXPECT_TRUE(Command(QStringLiteral("SaveCmd"))->isEnabled());
    EXPECT_TRUE(Command(QStringLiteral("ExplorerBarCmd"))->isEnabled());
    EXPECT_TRUE(window_->ToolbarButton(QStringLiteral("Toolbar"), QStringLiteral("Save"))->isEnabled());

    EverythingAvailable available;
    SetCommandAvailability(&available);
    window_->RefreshCommandState();
    window_->PrepareViewMenu();
    EXPECT_TRUE(Command(QStringLiteral("ViewGraphs"))->isEnabled());
    EXPECT_TRUE(window_->ToolbarButton(QStringLiteral("Toolbar"), QStringLiteral("Graphs"))->isEnabled());
}

TEST_F(MenusAndToolbars, TheEditMenuFollowsTheEditorAndTheWindowsMode)
{
    CiboluxCC1 *doc = window_->Doc();
    QMenu *edit = window_->Menu(QStringLiteral("EditMenu"));
    // Emitting the signal runs the menu's preparation without popping it up, which would need a
    // user to close it.
    emit edit->aboutToShow();
    // The editor's answers are taken down now as plain values. They do not follow later changes,
    // so they describe this moment only.
    const struct {
        const char *name;
        bool answer;
    } answers[] = {
        {"UndoCmd", doc->CanUndo()}, {"RedoCmd", doc->CanRedo()},     {"CutCmd", doc->CanCut()},
        {"CopyCmd", doc->CanCopy()}, {"PasteCmd", doc->CanPaste()},   {"DeleteCmd", doc->CanDelete()},
        {"InsertCmd", doc->CanInsert()},
    };
    for (const auto &a : answers)
        EXPECT_EQ(Command(QLatin1String(a.name))->isEnabled(), a.answer) << a.name;
    // The captions come from the editor as well, because they can name the step to be undone.
    EXPECT_EQ(Command(QStringLiteral("UndoCmd"))->text(), doc->UndoCaption());
    EXPECT_EQ(Command(QStringLiteral("RedoCmd"))->text(), doc->RedoCaption());

    // In the query view nothing of the Edit menu runs.
    Command(QStringLiteral("ViewQuery"))->setChecked(true);
    emit edit->aboutToShow();
    // Only the names of the table are used here; whatever the editor answered before, each command
    // must now be off.
    for (const auto &a : answers)
        EXPECT_FALSE(Command(QLatin1String(a.name))->isEnabled()) << a.name;
}

TEST_F(MenusAndToolbars, TheEditCommandsReachTheEditorsFocusedPane)
{
    // Made a child of the editor, which then owns it and deletes it, and which must find it as the
    // focused widget within itself.
    auto *pane = new FakePane(window_->Doc());
    pane->setGeometry(0, 0, 50, 20);
    // A child added to a window that is already visible stays hidden until shown, and a hidden
    // widget cannot hold the focus.
    pane->show();
    window_->activateWindow();
    // Focus counts only in an active window. Without this wait focusWidget() could still be null.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    pane->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), pane);

    emit window_->Menu(QStringLiteral("EditMenu"))->aboutToShow();
    // Mirrors FakePane's Can... answers: redo and cut off, the other five on.
    const struct {
        const char *name;
        bool enabled;
    } states[] = {
        {"UndoCmd", true},  {"RedoCmd", false},  {"CutCmd", false},   {"CopyCmd", true},
        {"PasteCmd", true}, {"DeleteCmd", true}, {"InsertCmd", true},
    };
    for (const auto &state : states)
        EXPECT_EQ(Command(QLatin1String(state.name))->isEnabled(), state.enabled) << state.name;
    EXPECT_EQ(Command(QStringLiteral("UndoCmd"))->text(), QStringLiteral("&Undo Typing"));
    EXPECT_EQ(Command(QStringLiteral("RedoCmd"))->text(), QStringLiteral("Can't Redo"));

    Command(QStringLiteral("UndoCmd"))->trigger();
    Command(QStringLiteral("PasteCmd"))->trigger();
    Command(QStringLiteral("DeleteCmd"))->trigger();
    // The same word means two things: the menu's Delete arrives as EditDelete, the interview
    // toolbar's as EditDeleteRow.
    window_->InterviewToolbar_ButtonClick(QStringLiteral("Delete"));
    window_->InterviewToolbar_ButtonClick(QStringLiteral("Insert"));
    // Cut is called through the click handler itself, so the state of its button plays no part:
    // CanCut says no, yet EditCut arrives at the pane.
    window_->ToolBar_ButtonClick(QStringLiteral("Cut"));
    EXPECT_EQ(pane->calls, (QStringList{"EditUndo", "EditPaste", "EditDelete", "EditDeleteRow", "EditInsert",
                                        "EditCut"}))
        << "the interview's Delete removes whole rows";
}

TEST_F(MenusAndToolbars, TheLibrarysSelectionOpensUnlessItIsAlreadyOpen)
{
    // 11 is the document type, the same number the "Recipe" entry of File > New carries. The 5
    // below is a folder of the library, a different kind of number.
    constexpr int32_t kRecipe = 11;
    constexpr int32_t kRecipes = 5;
    CiboluxCC1 *doc = window_->Doc();
    bool cancel = false;
    window_->CreateNew(kRecipe, cancel);
    doc->NameBox()->setText(QStringLiteral("Pumpkin soup"));
    Command(QStringLiteral("SaveCmd"))->trigger();
    // The rest needs a stored document with an id of its own, so a save that did not happen ends
    // the test here.
    ASSERT_FALSE(doc->isnew());
    const int32_t saved = doc->docid();
    DocumentsView *documents = window_->View()->Documents();
    documents->setFolderID(kRecipes);
    // The list must be filled for the chosen folder before Find can select a row in it.
    MainWinDocumentTest::ShowListNow(documents);
    documents->Find(QStringLiteral("Pumpkin"));
    // Makes sure that the library's selection is the saved recipe, since both calls to
    // OpenSelectedDocument below depend on it.
    ASSERT_EQ(documents->docid(), saved);

    CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo);
    // An unsaved edit makes a second opening visible: it would either ask about saving or put the
    // stored name back.
    doc->NameBox()->setText(QStringLiteral("Pumpkin soup, thick"));
    window_->OpenSelectedDocument();
    EXPECT_TRUE(no.boxes.empty()) << "the open document is the selected one";
    EXPECT_EQ(doc->NameBox()->text(), QStringLiteral("Pumpkin soup, thick")) << "not opened again";

    window_->CreateNew(kRecipe, cancel);
    // The boxes add up through the test: none so far, one from this CreateNew, two after the next
    // opening. The answer No throws the edit of the name away.
    ASSERT_EQ(no.boxes.size(), 1u) << "the edit is offered for saving first";
    doc->NameBox()->setText(QStringLiteral("Leek soup"));
    // The selection has not moved, but a new document is open now, so the same call must really
    // open the recipe this time.
    window_->OpenSelectedDocument();
    ASSERT_EQ(no.boxes.size(), 2u) << "a new document asks before the selection opens";
    // The question names the document being left, by the name just typed, and not the one about to
    // open.
    EXPECT_EQ(no.boxes[1].text, QStringLiteral("Save Changes to Leek soup?"));
    EXPECT_EQ(doc->docid(), saved);
    EXPECT_FALSE(doc->isnew());
}

TEST_F(MenusAndToolbars, OutsideAnInterviewTheStatusTimerTouchesNoButton)
{
    EXPECT_EQ(window_->ToolbarStatusTimer()->interval(), 300);
    EXPECT_EQ(window_->ToolbarStatusTimer()->objectName(), QStringLiteral("ToolbarStatusTimer"));
    window_->StartToolbarStatusTimer();
    EXPECT_TRUE(window_->ToolbarStatusTimer()->isActive());
    ASSERT_FALSE(window_->IsInterviewMode());
    // A QSignalSpy cannot be copied, so the list holds shared pointers to the spies.
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (QAction *button : window_->ToolbarNamed(QStringLiteral("InterviewToolbar"))->actions())
        spies << std::make_shared<QSignalSpy>(button, &QAction::changed);
    // Called directly instead of waiting 300 ms for the timer to fire.
    window_->ToolbarStatusTimer_Timer();
    for (const auto &spy : spies)
        EXPECT_EQ(spy->count(), 0);
}

TEST_F(MenusAndToolbars, CtrlOReachesFileOpenDocument)
{
    // Spies on the action itself, so the key has to come through as its shortcut and not merely
    // reach the window.
    QSignalSpy opens(Command(QStringLiteral("OpenCmd")), &QAction::triggered);
    window_->activateWindow();
    // Shortcuts match only in the active window, hence the activation before the key.
    QTest::keyClick(window_, Qt::Key_O, Qt::ControlModifier);
    // Also guards against a second action with Ctrl+O: Qt then treats the shortcut as ambiguous
    // and triggers neither.
    EXPECT_EQ(opens.count(), 1);
}

TEST_F(MenusAndToolbars, ToolsMenuOpeningNamesTheWordPublisher)
{
    // The caption is looked at only after the signal, because it is filled in when the menu opens.
    emit window_->Menu(QStringLiteral("ToolsMenu"))->aboutToShow();
    EXPECT_EQ(Command(QStringLiteral("Word97PublishCmd"))->text(), QStringLiteral("Publish with Microsoft Word"));
}

TEST_F(MenusAndToolbars, BackAndNextDoNothingWithoutAnEarlierDocument)
{
    CommonTest::AnswerBoxes ok(GlobalX::Msg::ResultOK);
    // Going through the menu's opening checks the states a user would see, and not those left from
    // the start.
    emit window_->Menu(QStringLiteral("GoMenu"))->aboutToShow();
    EXPECT_FALSE(Command(QStringLiteral("GoBackCmd"))->isEnabled());
    EXPECT_FALSE(Command(QStringLiteral("GoNextCmd"))->isEnabled());
    // The handlers are called directly, past the disabled commands, so they must cope with an
    // empty history on their own, without a message and without leaving the document.
    window_->GoBackCmd_Click();
    window_->GoNextCmd_Click();
    EXPECT_TRUE(ok.boxes.empty()) << "a new document stands past the history's end: no Next";
    EXPECT_TRUE(window_->Doc()->isnew());
}

} // namespace
} // namespace MenusAndToolbarsGuiTest

#include "menus_and_toolbars_gui_test.moc"
