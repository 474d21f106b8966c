// The main window's menus and toolbars: every command an action named as the
// window knows it, in the registry that Command() reads; the toolbar clicks
// turned into commands; the command state brought up to date from the program,
// the open database and the window's modes; the Edit and Go commands.
#include "mainwin/MainWin.h"

#include "mainwin/MainWinDatabaseCommands.h"

#include "common/FilesAndPaths.h"
#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/StartupFlags.h"
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "common/widgets/TextBoxCommands.h"
#include "dbcontrol/ApplicationLinks.h"
#include "dbcontrol/DBCC.h"
#include "dbcontrol/Importers.h"
#include "editor/widgets/CiboluxCC1.h"
#include "mainwin/DBView.h"
#include "mainwin/rules/CommandAvailability.h"
#include "mainwin/rules/MountedVolumes.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "session/ExportPublishing.h"
#include "session/Importers.h"
#include "startwindows/StressTestFrm.h"
#include "ui/support/widgets/DocumentsView.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

using namespace CommandStateRules;
namespace Table = MainWinCommandTable;

namespace {

// Passed with a procedure number and name to every DebugMod::RunEntryPoint call here.
const QString kMainWinCommandsModule = QStringLiteral("MainWin3");

// Numbers are shared where one handler family is meant: the seven Edit handlers run under
// kProcEditCommand and both Go handlers under kProcGo, so the procedure name passed beside the
// number is what tells them apart.
constexpr int32_t kProcTestWindowCmd = 201005;
constexpr int32_t kProcToolbarClick = 201201;
constexpr int32_t kProcInterviewToolbarClick = 201202;
constexpr int32_t kProcToolbarMenuClick = 201203;
constexpr int32_t kProcFileMenu = 201204;
constexpr int32_t kProcEditMenu = 201205;
constexpr int32_t kProcViewMenu = 201206;
constexpr int32_t kProcToolsMenu = 201207;
constexpr int32_t kProcGoMenu = 201208;
constexpr int32_t kProcEditCommand = 201209;
constexpr int32_t kProcGo = 201210;
constexpr int32_t kProcExport = 201211;
constexpr int32_t kProcStatusTimer = 201212;

// These serve as the toolbars' object names, as the names ToolbarNamed() looks up and as the test
// that routes a click, so a toolbar must be built with one of them for its buttons to be found
// again.
const QString kMainToolbar = QStringLiteral("Toolbar");
const QString kInterviewToolbar = QStringLiteral("InterviewToolbar");
const QString kPrintPreviewToolbar = QStringLiteral("PrintPreviewToolbar");

// Finds the table row of a command whatever the case of the name, or nullptr. The pointer leads
// into the table's own list, so the caller neither owns nor frees it.
const Table::Item *tableItem(const QString &name)
{
    for (const Table::Item &item : Table::Items())
        if (name.compare(QLatin1String(item.name), Qt::CaseInsensitive) == 0)
            return &item;
    return nullptr;
}

// An unset optional means the rules have no opinion on that property, and it stays as it is.
// Setting the check mark this way doesn't emit triggered, so bringing a state up to date never
// runs the command itself.
void applyState(QAction *action, const CommandState &state)
{
    if (state.visible && action->isVisible() != *state.visible)
        action->setVisible(*state.visible);
    if (state.enabled && action->isEnabled() != *state.enabled)
        action->setEnabled(*state.enabled);
    if (state.checked && action->isChecked() != *state.checked)
        action->setChecked(*state.checked);
    if (state.caption && action->text() != *state.caption)
        action->setText(*state.caption);
}

// Lets a refresh that filled in the conditions of a single button apply that button's state alone.
// The states of the other buttons would then rest on default conditions and must not reach the
// toolbar.
CommandStates only(const CommandStates &states, const QString &key)
{
    CommandStates picked;
    for (const auto &entry : states)
        if (entry.first.compare(key, Qt::CaseInsensitive) == 0)
            picked.append(entry);
    return picked;
}

} // namespace

// ---- Building

void MainWin::buildCommands()
{
    // One pass is enough because the table lists each menu before the items it holds: the parent
    // is already in menus_ when an item asks for it. An empty parent name finds nothing and gives
    // nullptr, which marks a menu of the menu bar.
    for (const Table::Item &item : Table::Items()) {
        const QString name = QLatin1String(item.name);
        const QString parentName = QLatin1String(item.parent);
        QMenu *parent = menus_.value(parentName.toLower());
        if (item.flags & Table::Submenu) {
            // The cast gives both branches of the conditional one pointer type. A menu without a
            // parent menu is owned by the window.
            auto *menu = new QMenu(QLatin1String(item.caption), parent ? static_cast<QWidget *>(parent) : this);
            menu->setObjectName(name);
            // The menu's own action is registered under the menu's name, so a submenu can be
            // shown, hidden or disabled through Command() like an ordinary item, while Menu()
            // returns the menu itself.
            QAction *action = menu->menuAction();
            action->setObjectName(name);
            if (parent)
                parent->addAction(action);
            else if (name != QLatin1String("PrintMenu"))
                menuBar()->addAction(action);
            action->setVisible(!(item.flags & Table::Hidden));
            menus_.insert(name.toLower(), menu);
            commands_.insert(name.toLower(), action);
            continue;
        }
        if (item.flags & Table::ControlArray) {
            // Both ends are included: a first index of 0 and a last of 3 load four entries. The
            // loader registers and connects them itself, hence the continue.
            for (int i = item.firstIndex; i <= item.lastIndex; ++i)
                LoadControlArrayEntry(name, i);
            continue;
        }
        // The index -1 marks an item outside any control array. Such an item needs a parent menu,
        // which is used without a test.
        QAction *action = makeItem(item, -1);
        parent->addAction(action);
        commands_.insert(name.toLower(), action);
    }
    // The Debug menu shows only in developer mode.
    Command(QStringLiteral("DebugMenu"))->setVisible(DebugMod::DeveloperMode);
    newMenu_ = Menu(QStringLiteral("NewCmd"));

    // The toolbars must exist before applyAvailability() below, which walks the buttons of all
    // three.
    buildToolbars();

    toolbarStatusTimer_ = new QTimer(this);
    toolbarStatusTimer_->setObjectName(QStringLiteral("ToolbarStatusTimer"));
    toolbarStatusTimer_->setInterval(300);
    connect(toolbarStatusTimer_, &QTimer::timeout, this, [this] {
        DebugMod::RunEntryPoint(kProcStatusTimer, kMainWinCommandsModule, QStringLiteral("ToolbarStatusTimer_Timer"),
                                [this] { ToolbarStatusTimer_Timer(); });
    });

    // Wiring looks up commands and menus by name, so it comes after the whole table has been
    // built. Availability comes last, to switch off commands the table left enabled.
    wireCommands();
    applyAvailability();
}

// Makes one action from a table row. It is shared by ordinary items (index -1) and control array
// entries (index 0 or more); the caller puts the action in a menu and registers it.
QAction *MainWin::makeItem(const Table::Item &item, int index)
{
    auto *action = new QAction(this);
    action->setObjectName(QLatin1String(item.name));
    const QString caption = QLatin1String(item.caption);
    if (caption == QLatin1String("-")) {
        action->setSeparator(true);
    } else {
        action->setText(caption);
    }
    // Tests the first character, so a row without a shortcut must hold an empty string and not a
    // null pointer.
    if (*item.shortcut)
        action->setShortcut(QKeySequence::fromString(QLatin1String(item.shortcut), QKeySequence::PortableText));
    action->setCheckable(item.flags & Table::Checkable);
    action->setVisible(!(item.flags & Table::Hidden));
    action->setEnabled(!(item.flags & Table::Disabled));
    if (index >= 0) {
        // The property keeps the entry's index on the action, since all entries of an array carry
        // the same object name.
        action->setProperty("Index", index);
        // Recent databases and history entries are numbered at design time.
        if (caption.isEmpty())
            action->setText(QString::number(index));
    }
    return action;
}

// Returns nullptr for a name that isn't a menu, including that of an ordinary item.
QMenu *MainWin::Menu(const QString &name) const
{
    return menus_.value(name.toLower());
}

// Translates a design index into a list position: with a first index of 1, index 3 is position 2.
// An unknown name, an item that is no control array, or an index not loaded yet gives nullptr;
// LoadControlArrayEntry() is the one that creates.
QAction *MainWin::ControlArrayEntry(const QString &name, int index) const
{
    const Table::Item *item = tableItem(name);
    if (!item || !(item->flags & Table::ControlArray))
        return nullptr;
    const QList<QAction *> entries = controlArrays_.value(name.toLower());
    const int position = index - item->firstIndex;
    return position >= 0 && position < entries.size() ? entries[position] : nullptr;
}

// Returns one past the highest loaded index: entries 1 to 4 give 1 + 4 = 5. Loops over an array
// therefore run while the index is less than this value. An unknown name gives 0, so such a loop
// doesn't start.
int MainWin::ControlArrayUBound(const QString &name) const
{
    const Table::Item *item = tableItem(name);
    if (!item)
        return 0;
    return item->firstIndex + static_cast<int>(controlArrays_.value(name.toLower()).size());
}

// Makes sure the entry exists and returns it; an entry already loaded is returned unchanged.
// Indexes never have gaps: every missing entry up to the one asked for is created too. With a
// first index of 1 and four entries loaded, asking for 6 creates 5 and then 6.
QAction *MainWin::LoadControlArrayEntry(const QString &name, int index)
{
    const Table::Item *item = tableItem(name);
    if (!item || !(item->flags & Table::ControlArray) || index < item->firstIndex)
        return nullptr;
    QList<QAction *> &entries = controlArrays_[name.toLower()];
    QMenu *menu = Menu(QLatin1String(item->parent));
    // The list size gives the next index to create, so each pass adds exactly one entry and the
    // loop ends once the requested index is covered.
    while (item->firstIndex + entries.size() <= index) {
        const int entryIndex = item->firstIndex + static_cast<int>(entries.size());
        QAction *entry = makeItem(*item, entryIndex);
        // Entries loaded at run time start hidden, as their fill shows them.
        if (entryIndex > item->lastIndex)
            entry->setVisible(false);
        // New entries go right behind the array's last one, so that they stay together when other
        // items follow in the same menu. A null action makes insertAction append, which is right
        // for the first entry and for an array at the menu's end.
        QAction *before = nullptr;
        if (!entries.isEmpty()) {
            const QList<QAction *> actions = menu->actions();
            const qsizetype last = actions.indexOf(entries.last());
            if (last + 1 < actions.size())
                before = actions[last + 1];
        }
        menu->insertAction(before, entry);
        // The name and index are captured by value, because the connection outlives this call.
        // Entries have no handler of their own here: a click is passed on as a ControlArrayClick
        // signal.
        connect(entry, &QAction::triggered, this,
                [this, arrayName = QString::fromLatin1(item->name), entryIndex] { emit ControlArrayClick(arrayName, entryIndex); });
        // Only the first entry goes into the registry. Code that has to reach the whole array goes
        // through controlArrays_ instead.
        if (entries.isEmpty())
            commands_.insert(name.toLower(), entry);
        entries.append(entry);
    }
    return ControlArrayEntry(name, index);
}

// Builds one toolbar from its button rows. Each button is owned by the toolbar and carries its key
// as a property, which ToolbarButton() searches and the click handlers receive.
QToolBar *MainWin::buildToolbar(const QString &name, const QString &title, const QList<Table::Button> &buttons)
{
    auto *toolbar = new QToolBar(title, this);
    toolbar->setObjectName(name);
    toolbar->setMovable(false);
    toolbar->setFloatable(false);
    toolbar->setContextMenuPolicy(Qt::PreventContextMenu);
    for (const Table::Button &b : buttons) {
        auto *button = new QAction(toolbar);
        const QString key = QLatin1String(b.key);
        // Set on separators as well, so a separator with a key can be found and hidden like a
        // button, as ShowInterviewToolbar() does with SEPAFTERPRINT.
        button->setProperty("Key", key);
        button->setProperty("Style", b.style);
        if (b.style == Table::Separator) {
            button->setSeparator(true);
        } else {
            button->setText(QLatin1String(b.caption));
            button->setToolTip(QLatin1String(b.toolTip));
            button->setCheckable(b.style == Table::Check);
            // The toolbar is told by its name and not by its member pointer, as that member is
            // assigned only after this function returns.
            connect(button, &QAction::triggered, this, [this, name, key] {
                if (name == kMainToolbar)
                    DebugMod::RunEntryPoint(kProcToolbarClick, kMainWinCommandsModule, QStringLiteral("ToolBar_ButtonClick"),
                                            [this, key] { ToolBar_ButtonClick(key); });
                else if (name == kInterviewToolbar)
                    DebugMod::RunEntryPoint(kProcInterviewToolbarClick, kMainWinCommandsModule,
                                            QStringLiteral("InterviewToolbar_ButtonClick"),
                                            [this, key] { InterviewToolbar_ButtonClick(key); });
            });
        }
        toolbar->addAction(button);
    }
    addToolBar(Qt::TopToolBarArea, toolbar);
    return toolbar;
}

void MainWin::buildToolbars()
{
    toolbar_ = buildToolbar(kMainToolbar, QStringLiteral("Toolbar"), Table::MainToolbarButtons());
    interviewToolbar_ = buildToolbar(kInterviewToolbar, QStringLiteral("Interview"), Table::InterviewToolbarButtons());
    interviewToolbar_->hide();
    printPreviewToolbar_ =
        buildToolbar(kPrintPreviewToolbar, QStringLiteral("Print Preview"), Table::PrintPreviewToolbarButtons());
    printPreviewToolbar_->hide();
    // The buttons get their pictures when the window is first activated.
}

void MainWin::InitToolbarImages()
{
    // The order must match the slots of toolbarImages_, and there may be no more slots than
    // toolbars listed here.
    QToolBar *toolbars[] = {toolbar_, interviewToolbar_, printPreviewToolbar_};
    for (size_t i = 0; i < toolbarImages_.size(); ++i) {
        // A filled slot means the toolbar has had its turn, so the function can be called at every
        // activation. The slot is filled before Init() runs, so a toolbar whose pictures failed to
        // load isn't tried again.
        if (toolbarImages_[i])
            continue;
        toolbarImages_[i] = std::make_unique<ToolBarImageLists>();
        try {
            toolbarImages_[i]->Init(toolbars[i], 24, false);
        } catch (const std::exception &) {
            // Without its pictures a button still shows its tool tip and works.
        }
    }
}

QToolBar *MainWin::ToolbarNamed(const QString &name) const
{
    if (name.compare(kMainToolbar, Qt::CaseInsensitive) == 0)
        return toolbar_;
    if (name.compare(kInterviewToolbar, Qt::CaseInsensitive) == 0)
        return interviewToolbar_;
    if (name.compare(kPrintPreviewToolbar, Qt::CaseInsensitive) == 0)
        return printPreviewToolbar_;
    return nullptr;
}

// Finds a button by its key in any case. An empty key is turned away first, as it would otherwise
// match the first separator without a key.
QAction *MainWin::ToolbarButton(const QString &toolbar, const QString &key) const
{
    QToolBar *bar = ToolbarNamed(toolbar);
    if (!bar || key.isEmpty())
        return nullptr;
    for (QAction *button : bar->actions())
        if (button->property("Key").toString().compare(key, Qt::CaseInsensitive) == 0)
            return button;
    return nullptr;
}

// What a menu does as it drops down: the states of its commands, set now
// rather than kept up to date as the window changes.
struct MainWin::MenuPreparation {
    const char *menuName;
    int32_t number;
    const char *procName;
    void (MainWin::*step)();
    // The part of the step that enables and disables the menu's commands; run
    // alone before one of their shortcuts acts.
    void (MainWin::*statesStep)();
};

// Rows of one menu run in the order listed, since each becomes its own connection to aboutToShow:
// opening Filemenu first sets its states and then rebuilds the new-document entries. A row whose
// statesStep is nullptr takes no part in shortcuts.
const std::vector<MainWin::MenuPreparation> &MainWin::menuPreparations()
{
    // Static storage is needed beyond speed: wireCommands() captures references to these rows in
    // its connections.
    static const std::vector<MenuPreparation> preparations = {
        {"Filemenu", kProcFileMenu, "Filemenu_Click", &MainWin::PrepareFileMenu, &MainWin::applyFileMenuStates},
        // The library may have gained or lost templates since the last refresh.
        {"Filemenu", kProcFileMenu, "Filemenu_Click", &MainWin::RefreshNewDocumentMenu, nullptr},
        {"EditMenu", kProcEditMenu, "EditMenu_Click", &MainWin::PrepareEditMenu, &MainWin::PrepareEditMenu},
        {"ViewMenu", kProcViewMenu, "ViewMenu_Click", &MainWin::PrepareViewMenu, &MainWin::PrepareViewMenu},
        {"ToolsMenu", kProcToolsMenu, "ToolsMenu_Click", &MainWin::ToolsMenu_Click, nullptr},
        {"GoMenu", kProcGoMenu, "GoMenu_Click", &MainWin::GoMenu_Click, &MainWin::GoMenu_Click},
    };
    return preparations;
}

// Takes the step separately from the row, because opening a menu runs the full step and a shortcut
// only the states step, both reported under the same number and name.
void MainWin::runMenuPreparation(const MenuPreparation &preparation, void (MainWin::*step)())
{
    DebugMod::RunEntryPoint(preparation.number, kMainWinCommandsModule, QLatin1String(preparation.procName),
                            [this, step] { (this->*step)(); });
}

namespace {

// Searches submenus to any depth. An action that opens a submenu is judged by that submenu's
// content, not by shortcuts of its own.
bool menuHasShortcut(const QMenu *menu, const QKeySequence &keys)
{
    for (const QAction *action : menu->actions()) {
        if (action->menu() ? menuHasShortcut(action->menu(), keys) : action->shortcuts().contains(keys))
            return true;
    }
    return false;
}

} // namespace

// Menu states are set when a menu opens, so a shortcut pressed with the menu closed could meet an
// outdated enabled state. This runs the states step of each menu that holds the key sequence. For
// Filemenu that leaves out the slower work of listing volumes and templates.
void MainWin::PrepareMenuOfShortcut(const QKeySequence &keys)
{
    for (const MenuPreparation &preparation : menuPreparations())
        if (preparation.statesStep)
            if (const QMenu *menu = Menu(QLatin1String(preparation.menuName)); menu && menuHasShortcut(menu, keys))
                runMenuPreparation(preparation, preparation.statesStep);
}

// Handles Escape in an open menu of the menu bar: closes it and gives the keyboard back to the
// widget that had it. True swallows the key; false lets every other event, and Escape in a
// submenu, take its normal way.
bool MainWin::menusEventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
        return false;
    auto *menu = qobject_cast<QMenu *>(watched);
    if (!menu || !menu->isVisible() || !menuBar()->actions().contains(menu->menuAction()))
        return false;
    // Left to itself the menu bar would keep the keyboard, its title lit, and
    // the Edit commands would find no pane to act on.
    menu->hide();
    if (keyboardBeforeMenu_ && keyboardBeforeMenu_->isVisible() && keyboardBeforeMenu_->isEnabled())
        keyboardBeforeMenu_->setFocus(Qt::PopupFocusReason);
    else if (menuBar()->hasFocus())
        menuBar()->clearFocus();
    return true;
}

void MainWin::wireCommands()
{
    // Remembers the last focused widget of this window for menusEventFilter(). The menu bar
    // itself, widgets of other windows (an open menu is one) and a loss of focus to another
    // program leave the remembered widget as it was.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && now != menuBar() && now->window() == this)
            keyboardBeforeMenu_ = now;
    });
    // A menu opened by its Alt letter finds the box's selection as a click's does.
    TextBoxCommands::KeepSelectionsUnderMenuBar(menuBar());

    for (const MenuPreparation &preparation : menuPreparations())
        connect(Menu(QLatin1String(preparation.menuName)), &QMenu::aboutToShow, this,
                [this, &preparation] { runMenuPreparation(preparation, preparation.step); });

    // Connects a command to a member function under a procedure name made from the command's, so
    // UndoCmd is reported as UndoCmd_Click. The name must be one that buildCommands() has
    // registered.
    auto onClick = [this](const char *name, int32_t number, void (MainWin::*handler)()) {
        const QString procName = QLatin1String(name) + QStringLiteral("_Click");
        connect(Command(QLatin1String(name)), &QAction::triggered, this, [this, number, procName, handler] {
            DebugMod::RunEntryPoint(number, kMainWinCommandsModule, procName, [this, handler] { (this->*handler)(); });
        });
    };
    onClick("UndoCmd", kProcEditCommand, &MainWin::UndoCmd_Click);
    onClick("RedoCmd", kProcEditCommand, &MainWin::RedoCmd_Click);
    onClick("CutCmd", kProcEditCommand, &MainWin::CutCmd_Click);
    onClick("CopyCmd", kProcEditCommand, &MainWin::CopyCmd_Click);
    onClick("PasteCmd", kProcEditCommand, &MainWin::PasteCmd_Click);
    onClick("DeleteCmd", kProcEditCommand, &MainWin::DeleteCmd_Click);
    onClick("InsertCmd", kProcEditCommand, &MainWin::InsertCmd_Click);
    onClick("GoBackCmd", kProcGo, &MainWin::GoBackCmd_Click);
    onClick("GoNextCmd", kProcGo, &MainWin::GoNextCmd_Click);
    onClick("ToolsExportMenu", kProcExport, &MainWin::ToolsExportMenu_Click);

    // Connected by hand, as its target is a static function with arguments and doesn't fit the
    // member pointer that onClick takes.
    connect(Command(QStringLiteral("TestWindowCmd")), &QAction::triggered, this, [this] {
        DebugMod::RunEntryPoint(kProcTestWindowCmd, kMainWinCommandsModule, QStringLiteral("TestWindowCmd_Click"),
                                [this] { StressTestFrm::ShowStressTestWizard(this, false); });
    });
}

// ---- Conditions and applying states

bool MainWin::IsInterviewMode() const
{
    return doc_ && doc_->IsInterviewMode();
}

// True if either the session or the open document has unsaved changes. Either one may be absent,
// and an absent one counts as unchanged.
bool MainWin::IsWebDirty() const
{
    const ::DBClass *session = db_ ? db_->DBClass() : nullptr;
    return (session && session->IsModified()) || (doc_ && doc_->Dirty());
}

// A command that isn't registered counts as unchecked.
bool MainWin::isCommandChecked(const QString &name) const
{
    const QAction *action = Command(name);
    return action && action->isChecked();
}

// Asks the preview widget itself rather than the check mark of PrintpreviewCmd. Until a child
// widget of that name exists the answer is false.
bool MainWin::isPrintPreviewShowing() const
{
    const QWidget *printer = findChild<QWidget *>(QStringLiteral("CXPrinter"));
    return printer && printer->isVisible();
}

// Gathers in one place what the menu rules need to know, so the rules themselves don't touch the
// window. Both db_ and doc_ must be set; an open session is optional.
Conditions MainWin::commandConditions() const
{
    Conditions c;
    c.cibolux = MainModule::IsCibolux();
    c.menuvo = MainModule::IsMenuvo();
    c.developer = DebugMod::DeveloperMode;
    c.ide = DebugMod::IdeMode;
    c.developerAutosave = MainModule::SaveTestMode;
    c.extendedFeatures = MainModule::ExtendedFeaturesOn;
    c.updatesOff = MainModule::UpdateServiceModeValue == 1;
    c.interview = IsInterviewMode();
    c.printPreview = isCommandChecked(QStringLiteral("PrintpreviewCmd"));
    c.queryView = isCommandChecked(QStringLiteral("ViewQuery"));
    c.tivenLayout = MainModule::TivenLayoutMode;
    c.showTiven = doc_->IsShowTIVEN();
    ::DBClass *session = db_->DBClass();
    // Without a session the program-wide and window conditions gathered so far are returned, and
    // everything that describes a database keeps its default.
    if (!session)
        return c;
    c.readOnly = db_->IsReadOnly();
    c.webDatabase = InstalledMainWinDatabaseCommands().IsWebDatabase(*db_);
    c.accessDatabase = session->IsAccessDatabase();
    c.sqlServerDatabase = session->IsSQLServerDatabase();
    c.backupPossible = session->CanBackupDatabase();
    c.compactPossible = session->CanCompactDatabase();
    c.postInterviewAsOpened = session->IsPostInterviewProcessingDatabase();
    c.postInterviewNow = session->IsPostInterviewProcessingDatabase2();
    c.labellingEdition = session->IsVRTDatabase();
    // The nutrients are fetched only for this edition; elsewhere ratioNutrientsEnabled keeps its
    // default. A session without nutrients counts as having no ratios.
    if (c.labellingEdition) {
        const NutrientsRef nutrients = session->Nutrients();
        c.ratioNutrientsEnabled = nutrients && (nutrients->IsEnergyRatios() || nutrients->IsPMSRatios());
    }
    if (c.cibolux) {
        c.linked = db_->IsLinked().ToBool();
        // The link's name and its synchronising settings are asked for only when a link exists.
        if (c.linked) {
            c.linkName = db_->LinkName().ToString();
            c.canAutoSynchronise = db_->CanAutoSynchronise();
            c.autoSynchronise = IsAutoSynchronise();
        }
        c.xmlPublisherInstalled = db_->IsXMLPublisherInstalled();
    }
    c.exportTemplatePresent =
        !GlobalX::LocateNamedFile(GlobalX::ProgramFolder(), QStringLiteral("ExpTempl2K.mdb")).isEmpty();
    return c;
}

// Carries out the states the rules return. Most names are commands in the registry; the three
// handled first are not single menu actions and need their own way. A name that finds no command
// is passed over.
void MainWin::applyStates(const CommandStates &states)
{
    for (const auto &[name, state] : states) {
        // Not an action at all: the document is told whether to show its menu bar, and only the
        // visible part of the state is used.
        if (name == QLatin1String("ShowMenuBar")) {
            if (doc_ && state.visible)
                doc_->setShowMenuBar(*state.visible);
            continue;
        }
        if (name == QLatin1String("ANALYSISPANE")) {
            if (QAction *button = ToolbarButton(kMainToolbar, name))
                applyState(button, state);
            continue;
        }
        if (name == QLatin1String("FileList")) {
            // Command() would give just the array's first entry, so the state is applied to every
            // loaded one.
            for (QAction *entry : controlArrays_.value(QStringLiteral("filelist")))
                applyState(entry, state);
            continue;
        }
        if (QAction *action = Command(name))
            applyState(action, state);
    }
}

void MainWin::applyToolbarStates(QToolBar *toolbar, const CommandStates &states)
{
    for (const auto &[key, state] : states)
        if (QAction *button = ToolbarButton(toolbar->objectName(), key))
            applyState(button, state);
}

// Asks the general registry first; only a command it doesn't vouch for goes on to the component
// that would carry it out. A name that nothing answers for is unavailable.
bool MainWin::isCommandAvailable(const QString &name) const
{
    if (InstalledCommandAvailability().IsAvailable(name))
        return true;
    // The importers answer for the imports, the application links for the mapping.
    if (name.compare(QLatin1String("ImportFromCiboluxDatabaseCmd"), Qt::CaseInsensitive) == 0)
        return InstalledImporters().ImportFromCiboluxDatabaseAvailable();
    if (name.compare(QLatin1String("ImportFromCXSFileCmd"), Qt::CaseInsensitive) == 0)
        return InstalledImporters().ImportFromDataSourceAvailable();
    if (name.compare(QLatin1String("ImportFromUSDADatabaseCmd"), Qt::CaseInsensitive) == 0)
        return InstalledFoodTableImporters().FoodTableImportAvailable(FoodTableKind::USDAStandardReference);
    if (name.compare(QLatin1String("ImportFromNuttabDatabaseCmd"), Qt::CaseInsensitive) == 0)
        return InstalledFoodTableImporters().FoodTableImportAvailable(FoodTableKind::Pellago);
    // The interview importer copies each interview through the importer of
    // other program databases.
    if (name.compare(QLatin1String("ImportAllFromFolder"), Qt::CaseInsensitive) == 0)
        return InstalledImporters().ImportFromCiboluxDatabaseAvailable();
    if (name.compare(QLatin1String("MapIngredientsCmd"), Qt::CaseInsensitive) == 0)
        return InstalledApplicationLinks() != nullptr;
    // Publishing answers for the publish command.
    if (name.compare(QLatin1String("PublishAsDataSource"), Qt::CaseInsensitive) == 0)
        return InstalledExportPublishing().PublishDataAvailable();
    return false;
}

// Only ever disables. The state rules know nothing of availability and may enable a command again,
// so this has to run after them; that is why the refreshes below end with it. To enable a command
// that has become available, the states must be applied anew.
void MainWin::applyAvailability()
{
    for (const QString &name : CommandAvailability::GovernedCommands()) {
        if (isCommandAvailable(name))
            continue;
        if (QAction *action = Command(name))
            action->setEnabled(false);
        for (QAction *entry : controlArrays_.value(name.toLower()))
            entry->setEnabled(false);
    }
    for (QToolBar *toolbar : {toolbar_, interviewToolbar_, printPreviewToolbar_})
        for (QAction *button : toolbar->actions()) {
            // A button follows the command its key stands for. A key that maps to no command is
            // left alone.
            const QString command = CommandAvailability::CommandOfToolbarKey(button->property("Key").toString());
            if (!command.isEmpty() && !isCommandAvailable(command))
                button->setEnabled(false);
        }
}

// ---- Refreshes

void MainWin::RefreshCommandState()
{
    WER::ReportAssert(db_ != nullptr, QStringLiteral("MW3-DB"));
    WER::ReportAssert(db_ && db_->DBClass() != nullptr, QStringLiteral("MW3-Session"));
    const Conditions c = commandConditions();
    applyStates(MenuStates(c));
    RefreshLabelCommands();
    RefreshFileMenu();
    FillRecentDatabases();
    applyToolbarStates(toolbar_, ToolbarVisibility(c));
    ApplyMenuBarState();
    applyAvailability();
}

void MainWin::RefreshFileMenu()
{
    RefreshToolbarState();
    RefreshNewDocumentMenu();
}

void MainWin::RefreshNewDocumentMenu()
{
    QAction *newCmd = Command(QStringLiteral("NewCmd"));
    // Disabled until at least one entry has been filled, so the early return below leaves the
    // command disabled when there is no open database or no template list.
    newCmd->setEnabled(false);
    // Entries are reused and never removed. If indexes 0 to 5 are loaded and only two templates
    // remain, 1 to 5 are hidden here, 0 and 1 are filled and shown below, and 2 to 5 stay hidden.
    for (int i = 1; i < ControlArrayUBound(QStringLiteral("NewDoc")); ++i)
        ControlArrayEntry(QStringLiteral("NewDoc"), i)->setVisible(false);

    ::DBClass *session = db_->DBClass();
    std::optional<KeyedCollection<QString>> templates =
        session && session->DB() ? db_->GetTemplates(-1) : std::nullopt;
    if (!templates)
        return;
    QList<TemplateEntry> entries;
    for (const QString &key : templates->Keys()) {
        // The collection is keyed by the template's id written as text, so the key is turned back
        // into a number.
        const int32_t id = key.toInt();
        entries.append({id, templates->Item(key), session->IsDocWizard(id)});
    }
    const QList<MenuEntry> items = NewDocumentEntries(entries);
    for (int i = 0; i < items.size(); ++i) {
        QAction *entry = LoadControlArrayEntry(QStringLiteral("NewDoc"), i);
        entry->setVisible(true);
        entry->setText(items[i].caption);
        // The tag travels with the action, so that whoever handles the click can tell which
        // document the entry stands for whatever its position.
        entry->setData(items[i].tag);
        newCmd->setEnabled(true);
    }
}

// Lists the mounted volumes anew each time Filemenu opens, reusing the loaded entries. The
// separator is hidden with them and comes back only with the first volume found.
void MainWin::FillRemovableDevices()
{
    const QString name = QStringLiteral("RemovableDevice");
    for (int i = 1; i < ControlArrayUBound(name); ++i)
        ControlArrayEntry(name, i)->setVisible(false);
    Command(QStringLiteral("SendDBSep"))->setVisible(false);
    Command(QStringLiteral("RemovableMediaMenu"))->setVisible(false);
    SetStatusMsg(QString());

    const QList<MenuEntry> entries = RemovableDeviceEntries(InstalledMountedVolumes().List());
    for (int i = 0; i < entries.size(); ++i) {
        QAction *entry = LoadControlArrayEntry(name, i);
        entry->setText(entries[i].caption);
        entry->setData(entries[i].tag);
        entry->setVisible(true);
        Command(QStringLiteral("SendDBSep"))->setVisible(true);
    }
    // An entry 0 left over from an earlier fill with no volume now stays hidden.
    if (entries.isEmpty())
        ControlArrayEntry(name, 0)->setVisible(false);
}

// Keeps the menu command, the toolbar button and the label window in step with whether the
// document shows a label. It closes the window when it must but never opens it.
void MainWin::RefreshLabelCommands()
{
    const bool shown = doc_->IsShowLabelWindow();
    // A document without a label closes the label window.
    if (!shown)
        ShowLabelWindow(false);
    Command(QStringLiteral("ViewReports"))->setVisible(shown);
    ToolbarButton(kMainToolbar, QStringLiteral("Label"))->setVisible(shown);
}

void MainWin::RefreshToolbarState()
{
    ToolbarConditions t;
    t.queryView = isCommandChecked(QStringLiteral("ViewQuery"));
    t.printPreview = isCommandChecked(QStringLiteral("PrintpreviewCmd"));
    // The read-only question is put only while a session is open; without one the database counts
    // as writable here.
    t.readOnly = db_->DBClass() && db_->IsReadOnly();
    t.showSummary = doc_->ShowSummary();
    t.historyCursor = HistoryCursor();
    t.historyCount = HistoryCount();
    // A tool window counts as open as long as its pointer is set, so these pointers must be
    // cleared when the windows close.
    t.graphsWindowOpen = graphwin != nullptr;
    t.treeWindowOpen = mXlistFrm != nullptr;
    t.labelWindowOpen = labelwin != nullptr;
    applyToolbarStates(toolbar_, ToolbarStates(t));
    applyAvailability();
}

void MainWin::SyncAnalysisPaneButton()
{
    const QAction *button = ToolbarButton(kMainToolbar, QStringLiteral("ANALYSISPANE"));
    // The button's enabled state is part of the answer, so it must be up to date before this is
    // called: a disabled button passes false even if the document shows its summary.
    SyncAnalysisPaneButton(button->isEnabled() && doc_->ShowSummary());
}

// Refreshes one button without asking the document or the history. The other conditions keep their
// defaults, which is why only() holds the result down to the Graphs entry. The tree and label
// refreshes below work the same way.
void MainWin::RefreshGraphsButton()
{
    ToolbarConditions t;
    t.queryView = isCommandChecked(QStringLiteral("ViewQuery"));
    t.graphsWindowOpen = graphwin != nullptr;
    applyToolbarStates(toolbar_, only(ToolbarStates(t), QStringLiteral("Graphs")));
    applyAvailability();
}

void MainWin::RefreshTreeButton()
{
    ToolbarConditions t;
    t.queryView = isCommandChecked(QStringLiteral("ViewQuery"));
    t.treeWindowOpen = mXlistFrm != nullptr;
    applyToolbarStates(toolbar_, only(ToolbarStates(t), QStringLiteral("Analyses")));
    applyAvailability();
}

void MainWin::RefreshLabelButton()
{
    ToolbarConditions t;
    t.queryView = isCommandChecked(QStringLiteral("ViewQuery"));
    t.labelWindowOpen = labelwin != nullptr;
    applyToolbarStates(toolbar_, only(ToolbarStates(t), QStringLiteral("Label")));
    applyAvailability();
}

void MainWin::ApplyMenuBarState()
{
    applyStates(MenuBarStates(IsInterviewMode(), DebugMod::DeveloperMode));
}

void MainWin::PrepareFileMenu()
{
    // Runs before the states are set, because it hides RemovableMediaMenu and the states step
    // should have the last word. A shortcut skips this call and goes straight to the states.
    FillRemovableDevices();
    applyFileMenuStates();
}

void MainWin::applyFileMenuStates()
{
    const Conditions c = commandConditions();
    const bool packAndSend = Command(QStringLiteral("PackAndSendMenu"))->isVisible();
    // The sender's address is looked up only if the pack-and-send menu is visible and a session is
    // open; otherwise the rules get an empty string.
    applyStates(FileMenuStates(c, packAndSend && db_->DBClass() ? db_->SenderEmailAddress() : QString(), packAndSend));
    applyAvailability();
}

// Asks the document what it can do at this moment, since selection, clipboard and undo history
// change without a refresh. It serves as both steps of its row, so an Edit shortcut gets the same
// fresh answers as an opened menu.
void MainWin::PrepareEditMenu()
{
    Conditions c;
    c.printPreview = isCommandChecked(QStringLiteral("PrintpreviewCmd"));
    c.queryView = isCommandChecked(QStringLiteral("ViewQuery"));
    c.readOnly = db_->DBClass() && db_->IsReadOnly();
    EditorAnswers e;
    e.canUndo = doc_->CanUndo();
    e.canRedo = doc_->CanRedo();
    e.canCut = doc_->CanCut();
    e.canCopy = doc_->CanCopy();
    e.canPaste = doc_->CanPaste();
    e.canDelete = doc_->CanDelete();
    e.canInsert = doc_->CanInsert();
    e.undoCaption = doc_->UndoCaption();
    e.redoCaption = doc_->RedoCaption();
    applyStates(EditMenuStates(c, e));
}

void MainWin::PrepareViewMenu()
{
    Conditions c;
    c.printPreview = isCommandChecked(QStringLiteral("PrintpreviewCmd"));
    c.queryView = isCommandChecked(QStringLiteral("ViewQuery"));
    c.tivenLayout = MainModule::TivenLayoutMode;
    c.showTiven = doc_->IsShowTIVEN();
    applyStates(ViewMenuStates(c));
    applyAvailability();
}

void MainWin::ToolsMenu_Click()
{
    Command(QStringLiteral("Word97PublishCmd"))->setText(QStringLiteral("Publish with Microsoft Word"));
}

void MainWin::GoMenu_Click()
{
    // Uses the preview widget's real visibility, whereas the other menus go by the check mark of
    // the preview command.
    applyStates(GoMenuStates(HistoryCursor(), HistoryCount(), isPrintPreviewShowing()));
}

// ---- Toolbar dispatch

void MainWin::dropDown(QMenu *menu, QToolBar *toolbar, const QString &key)
{
    // The menu's top-left corner at the button's lower-left corner.
    QAction *button = ToolbarButton(toolbar->objectName(), key);
    // A key without a button, or a button without a widget, falls back to the toolbar, so the menu
    // still opens below its left edge.
    QWidget *widget = button ? toolbar->widgetForAction(button) : nullptr;
    if (!widget)
        widget = toolbar;
    menu->popup(widget->mapToGlobal(QPoint(0, widget->height())));
}

// Turns a button's key into an action and carries it out. Some go through trigger(), which toggles
// a checkable command and runs whatever is connected to it, so menu and toolbar behave alike; edit
// and history buttons call the handler directly. A key the rules don't know ends in a message.
void MainWin::ToolBar_ButtonClick(const QString &key)
{
    auto trigger = [this](const char *name) {
        if (QAction *action = Command(QLatin1String(name)))
            action->trigger();
    };
    switch (MainToolbarAction(key)) {
    case ToolbarAction::GoNext: GoNextCmd_Click(); break;
    case ToolbarAction::GoBack: GoBackCmd_Click(); break;
    case ToolbarAction::DropNew: dropDown(Menu(QStringLiteral("NewCmd")), toolbar_, key); break;
    case ToolbarAction::DropOpen: dropDown(Menu(QStringLiteral("OpenMenuCmd")), toolbar_, key); break;
    case ToolbarAction::Save: trigger("SaveCmd"); break;
    case ToolbarAction::DropPrint: dropDown(Menu(QStringLiteral("PrintMenu")), toolbar_, key); break;
    case ToolbarAction::Cut: CutCmd_Click(); break;
    case ToolbarAction::Copy: CopyCmd_Click(); break;
    case ToolbarAction::Paste: PasteCmd_Click(); break;
    case ToolbarAction::Delete: DeleteCmd_Click(); break;
    // A check button's click presses it; its pressed state then follows what
    // the command did, not the click.
    case ToolbarAction::Graphs:
        trigger("ViewGraphs");
        RefreshGraphsButton();
        break;
    case ToolbarAction::DynamicHelp: trigger("ViewDynamicHelp"); break;
    case ToolbarAction::Label:
        trigger("ViewReports");
        RefreshLabelButton();
        break;
    case ToolbarAction::Query: trigger("ViewQuery"); break;
    case ToolbarAction::Tree:
        trigger("ViewAnalyser");
        RefreshTreeButton();
        break;
    case ToolbarAction::AnalysisPane:
        trigger("AnalysesPaneCmd");
        SyncAnalysisPaneButton();
        break;
    case ToolbarAction::DropView: dropDown(Menu(QStringLiteral("ViewMenu")), toolbar_, key); break;
    case ToolbarAction::DropTools: dropDown(Menu(QStringLiteral("ToolsMenu")), toolbar_, key); break;
    case ToolbarAction::DropHelp: dropDown(Menu(QStringLiteral("HelpMenu")), toolbar_, key); break;
    case ToolbarAction::Nothing: break;
    default: GlobalX::InformationBox(NotImplementedMessage(key)); break;
    }
}

// Like the main toolbar's dispatch, but several actions go straight to the document, among them
// Undo, Redo, Restart and the row and sort commands, which have no menu handler in between.
void MainWin::InterviewToolbar_ButtonClick(const QString &key)
{
    switch (InterviewToolbarAction(key)) {
    case ToolbarAction::InterviewNew:
        // Without an event hub no interview counts as running, and a new one starts with no
        // question asked.
        if (AppEventHub && AppEventHub->IsInterviewInProgress()) {
            const bool stop = GlobalX::AskYesNoWarning(
                QStringLiteral("Are you sure you want to stop the current interview and start a new one?\r\n\r\n"
                               "IMPORTANT: If you stop the interview it cannot be resumed at a later time."),
                QString(), false);
            // The order protects the answers: saving is tried only after a yes, and a new
            // interview starts only if the save succeeded. After a no or a failed save the current
            // interview stays open.
            if (stop && SaveToServer())
                StartNextInterview();
        } else {
            StartNextInterview();
        }
        break;
    case ToolbarAction::Nothing: break;
    case ToolbarAction::SaveToServer: SaveToServer(); break;
    case ToolbarAction::Print:
        if (QAction *print = Command(QStringLiteral("PrintCmd")))
            print->trigger();
        break;
    case ToolbarAction::Sort: doc_->SortFoodsIntoTimeOrder(); break;
    case ToolbarAction::Cut: CutCmd_Click(); break;
    case ToolbarAction::Copy: CopyCmd_Click(); break;
    case ToolbarAction::Paste: PasteCmd_Click(); break;
    case ToolbarAction::Insert: InsertCmd_Click(); break;
    case ToolbarAction::DeleteRow: doc_->EditDeleteRow(); break;
    case ToolbarAction::Undo: doc_->EditUndo(); break;
    case ToolbarAction::Redo: doc_->EditRedo(); break;
    case ToolbarAction::DropHelp: dropDown(Menu(QStringLiteral("HelpMenu")), interviewToolbar_, key); break;
    case ToolbarAction::Restart: doc_->RestartInterview(); break;
    default: GlobalX::InformationBox(NotImplementedMessage(key)); break;
    }
}

// Handles a choice from a button's drop-down list. Numbered entries are known by the start of
// their key and act on the number in the tag: key NewDoc3 with tag 3 triggers entry 3 of the
// NewDoc array. Single commands must match in full. A tag that is not a number makes a numbered
// entry do nothing.
void MainWin::Toolbar_ButtonMenuClick(const QString &key, const QString &tag)
{
    DebugMod::RunEntryPoint(kProcToolbarMenuClick, kMainWinCommandsModule, QStringLiteral("Toolbar_ButtonMenuClick"), [&] {
        auto startsWith = [&key](const char *prefix) { return key.startsWith(QLatin1String(prefix), Qt::CaseInsensitive); };
        auto is = [&key](const char *name) { return key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
        bool numeric = false;
        const int number = tag.toInt(&numeric);
        if (startsWith("NewDoc")) {
            if (QAction *entry = numeric ? ControlArrayEntry(QStringLiteral("NewDoc"), number) : nullptr)
                entry->trigger();
        } else if (is("NewDB")) {
            Command(QStringLiteral("NewDBCmd"))->trigger();
        } else if (startsWith("RecentDB")) {
            if (QAction *entry = numeric ? ControlArrayEntry(QStringLiteral("RecentDatabases"), number) : nullptr)
                entry->trigger();
        } else if (startsWith("BrowseBack") || startsWith("BrowseNext")) {
            if (numeric)
                goTo(number);
        } else if (is("OpenDB")) {
            Command(QStringLiteral("OpenDBCmd"))->trigger();
        } else if (is("OpenDoc")) {
            Command(QStringLiteral("OpenCmd"))->trigger();
        }
    });
}

// ---- Edit, Go and Tools commands

void MainWin::UndoCmd_Click()
{
    doc_->EditUndo();
}

void MainWin::RedoCmd_Click()
{
    doc_->EditRedo();
}

void MainWin::CutCmd_Click()
{
    doc_->EditCut();
}

void MainWin::CopyCmd_Click()
{
    doc_->EditCopy();
}

void MainWin::PasteCmd_Click()
{
    doc_->EditPaste();
}

void MainWin::DeleteCmd_Click()
{
    doc_->EditDelete();
}

void MainWin::InsertCmd_Click()
{
    doc_->EditInsert();
}

// Opens the document at a history position. The position must exist, which the Back and Next
// handlers check before they call.
void MainWin::goTo(int position)
{
    const int32_t id = HistoryId(position);
    // Checked before SaveChanges(), so that nobody is asked to save for a move that can't happen.
    // A deleted document leaves the cursor and the open document as they were.
    if (!db_->DocExists(id)) {
        GlobalX::InformationBox(QStringLiteral("This item has been deleted."));
        return;
    }
    bool cancel = false;
    SaveChanges(cancel, true);
    // Cancelling the save drops the whole move, before the cursor has changed.
    if (cancel)
        return;
    SetHistoryCursor(position);
    bool success = false;
    OpenDocument(id, success);
    // Opening adds the document to the history, which may move the cursor.
    if (success)
        SetHistoryCursor(position);
    view_->setFocus();
}

// Positions count from 1, so nothing lies before a cursor of 1. With three entries and a new
// document open, the cursor stands at 4 and going back opens entry 3.
void MainWin::GoBackCmd_Click()
{
    if (HistoryCursor() > 1)
        goTo(HistoryCursor() - 1);
}

void MainWin::GoNextCmd_Click()
{
    // Only while a later entry exists: with a new document the cursor stands
    // past the last entry, and there is nothing to go forward to.
    if (HistoryCursor() < HistoryCount())
        goTo(HistoryCursor() + 1);
}

// Opens what is selected in the document list. No selection or a negative id is ignored.
void MainWin::OpenSelectedDocument()
{
    const std::optional<int32_t> id = view_->Documents()->docid();
    if (!id || *id < 0)
        return;
    // The document already open isn't loaded again, which also avoids a needless question about
    // saving. A new document doesn't count as open, even if the ids agree.
    if (*id == doc_->docid() && !doc_->isnew())
        return;
    bool cancel = false;
    SaveChanges(cancel, true);
    if (cancel)
        return;
    bool success = false;
    OpenDocument(*id, success);
    view_->setFocus();
}

void MainWin::ToolsExportMenu_Click()
{
    bool cancel = false;
    // Pending changes are dealt with before the export, which the user can still cancel here.
    SaveChanges(cancel, true);
    if (!cancel)
        db_->ExportData(this);
}

void MainWin::ToolsExportAsMSAccessFileCmd_Click()
{
    ToolsExportMenu_Click();
}

// ---- The interview toolbar and its status timer

void MainWin::ShowInterviewToolbar()
{
    toolbar_->hide();
    printPreviewToolbar_->hide();
    interviewToolbar_->show();
    // These keys must be in the interview toolbar's table, as the buttons are used without a test.
    for (const char *key : {"Print", "Open", "SEPAFTERPRINT", "Save"})
        ToolbarButton(kInterviewToolbar, QLatin1String(key))->setVisible(false);
    ToolbarButton(kInterviewToolbar, QStringLiteral("Restart"))->setVisible(DebugMod::DeveloperMode);
}

// In developer mode the timer stays off, so the interview buttons are not enabled or disabled by
// it. The interval was set in buildCommands().
void MainWin::StartToolbarStatusTimer()
{
    if (!DebugMod::DeveloperMode)
        toolbarStatusTimer_->start();
}

void MainWin::ToolbarStatusTimer_Timer()
{
    // Also guards the calls below: interview mode is only reported when there is a document.
    if (!IsInterviewMode())
        return;
    // Pairs each button's key with the document's question that decides it. Insert and Delete ask
    // about rows, unlike the Edit menu, which asks CanInsert and CanDelete.
    static const std::pair<const char *, bool (CiboluxCC1::*)()> questions[] = {
        {"Copy", &CiboluxCC1::CanCopy},     {"Cut", &CiboluxCC1::CanCut},
        {"Paste", &CiboluxCC1::CanPaste},   {"Redo", &CiboluxCC1::CanRedo},
        {"Undo", &CiboluxCC1::CanUndo},     {"Insert", &CiboluxCC1::CanInsertRow},
        {"Delete", &CiboluxCC1::CanDeleteRow},
    };
    for (const auto &[key, question] : questions) {
        QAction *button = ToolbarButton(kInterviewToolbar, QLatin1String(key));
        const bool answer = (doc_->*question)();
        // The timer fires about three times a second, so a button is touched only when its answer
        // has changed.
        if (button && button->isEnabled() != answer)
            button->setEnabled(answer);
    }
}

// ---- The document history, as the Go menu and the toolbar see it

int MainWin::HistoryCursor() const
{
    return history_.Cursor();
}

void MainWin::SetHistoryCursor(int position)
{
    // The history works with 16-bit positions, so the value has to fit that range; the same holds
    // for HistoryId() below.
    history_.setCursor(static_cast<int16_t>(position));
}

int MainWin::HistoryCount() const
{
    return history_.count();
}

int32_t MainWin::HistoryId(int position) const
{
    return history_.id(static_cast<int16_t>(position));
}
