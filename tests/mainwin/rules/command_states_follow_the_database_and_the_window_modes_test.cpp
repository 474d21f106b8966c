// The main window's command states as tables: what a read-only database, the
// query view, print preview, an interview or the Menuvo variant show, hide,
// enable and disable; File > New's captions; the Send Database To volumes; and
// which command a toolbar key runs.
#include "mainwin/rules/CommandAvailability.h"
#include "mainwin/rules/CommandStateRules.h"

#include <gtest/gtest.h>

namespace CommandStatesFollowTheDatabaseAndTheWindowModesTest {
namespace {

using namespace CommandStateRules;

// Feeds hand-made conditions to the rule functions and checks the command states they return, with
// no window involved. Each rule function yields a list of names and states, and a state holds
// optional values, where an unset one differs from false. The lookups here pick one value out of
// such a list: this one compares names exactly, lets the last of several equal names win, and
// returns a pointer into the list, which must outlive it. The last tests cover toolbar keys and
// the replaceable object that says which commands are available.
const CommandState *find(const CommandStates &states, const char *name)
{
    const CommandState *found = nullptr;
    for (const auto &[key, state] : states)
        if (key == QLatin1String(name))
            found = &state;
    return found;
}

// An absent command and an unset value both give nullopt, which equals neither true nor false, so
// a misspelt name fails an expectation instead of passing as hidden. The value is a copy, so the
// list may be a temporary.
std::optional<bool> visibleOf(const CommandStates &states, const char *name)
{
    const CommandState *s = find(states, name);
    return s ? s->visible : std::nullopt;
}

std::optional<bool> enabledOf(const CommandStates &states, const char *name)
{
    const CommandState *s = find(states, name);
    return s ? s->enabled : std::nullopt;
}

std::optional<bool> checkedOf(const CommandStates &states, const char *name)
{
    const CommandState *s = find(states, name);
    return s ? s->checked : std::nullopt;
}

// The common starting point: a writable database with backup, compacting and the export template
// all possible. A command found hidden or disabled in a test then owes it to the one condition
// that test changes.
Conditions cibolux()
{
    Conditions c;
    c.accessDatabase = true;
    c.backupPossible = true;
    c.compactPossible = true;
    c.exportTemplatePresent = true;
    return c;
}

// Every editing command is possible here, so a disabled one was held back by the conditions and
// not by the editor.
EditorAnswers editorSaysYes()
{
    EditorAnswers e;
    e.canUndo = e.canRedo = e.canCut = e.canCopy = e.canPaste = e.canDelete = e.canInsert = true;
    e.undoCaption = QStringLiteral("&Undo Typing");
    // The caption contradicts canRedo on purpose of the check below: RedoCmd is still expected to
    // be enabled, so the flag decides and not the text.
    e.redoCaption = QStringLiteral("Can't Redo");
    return e;
}

TEST(NewDocumentEntries, WizardsAndAmpersandsReadAsTheUserExpects)
{
    // The leading @ is dropped, a wizard gains its ending, and & is doubled because Qt would
    // otherwise take it as a mnemonic mark. "@R&D" marked as a wizard thus becomes "R&&D
    // wizard...". The tag is the template's number as text.
    const struct {
        TemplateEntry entry;
        const char *caption;
        const char *tag;
    } cases[] = {
        {{10, QStringLiteral("Food Record"), false}, "Food Record", "10"},
        {{21, QStringLiteral("@Diet history"), true}, "Diet history wizard...", "21"},
        {{22, QStringLiteral("Fish & Chips"), false}, "Fish && Chips", "22"},
        {{23, QStringLiteral("@R&D"), true}, "R&&D wizard...", "23"},
    };
    QList<TemplateEntry> templates;
    for (const auto &c : cases)
        templates.append(c.entry);
    const QList<MenuEntry> entries = NewDocumentEntries(templates);
    // Has to stop the test on a mismatch, since the loop below indexes both lists with the same i.
    // It also shows that no template is dropped or added.
    ASSERT_EQ(entries.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].caption, QLatin1String(cases[i].caption)) << i;
        EXPECT_EQ(entries[i].tag, QLatin1String(cases[i].tag)) << i;
    }
}

TEST(RemovableDeviceEntries, RemovableAndFixedVolumesAreOfferedOpticalOnesNot)
{
    const QList<MenuEntry> entries = RemovableDeviceEntries({
        {QStringLiteral("/media/stick"), Volume::Removable},
        {QStringLiteral("/"), Volume::Fixed},
        {QStringLiteral("/media/cdrom"), Volume::Other},
    });
    // Two entries from three volumes, in the order given: the one marked Other is left out. The
    // tag keeps the bare path, while the caption wraps it in words.
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].caption, QStringLiteral("Removable drive (/media/stick)"));
    EXPECT_EQ(entries[0].tag, QStringLiteral("/media/stick"));
    EXPECT_EQ(entries[1].caption, QStringLiteral("Local drive (/)"));
    EXPECT_EQ(entries[1].tag, QStringLiteral("/"));
}

TEST(CommandStates, AReadOnlyDatabaseDisablesEveryCommandThatWouldWrite)
{
    Conditions c = cibolux();
    c.readOnly = true;
    const CommandStates menus = MenuStates(c);
    // These stay visible and are only greyed, so both values are checked.
    for (const char *name : {"ToolsImportMenu", "ToolsExportMenu", "PublishAsDataSource", "ToolsCompactDatabase",
                             "PackAndSendMenu"}) {
        EXPECT_EQ(visibleOf(menus, name), true) << name;
        EXPECT_EQ(enabledOf(menus, name), false) << name;
    }
    // The arguments after the conditions are the sender's address and whether Send Database To is
    // shown.
    const CommandStates file = FileMenuStates(c, QString(), true);
    EXPECT_EQ(enabledOf(file, "SaveCmd"), false);
    EXPECT_EQ(enabledOf(file, "SaveAsCmd"), false);
    const CommandStates edit = EditMenuStates(c, editorSaysYes());
    for (const char *name : {"CutCmd", "PasteCmd", "DeleteCmd", "InsertCmd"})
        EXPECT_EQ(enabledOf(edit, name), false) << name;
    // Copying changes nothing, and Undo and Redo keep following the editor's answers even when the
    // database is read-only.
    for (const char *name : {"CopyCmd", "UndoCmd", "RedoCmd"})
        EXPECT_EQ(enabledOf(edit, name), true) << name;
    // The toolbar has its own conditions, so readOnly must be set here again; the flag in c does
    // not reach it.
    ToolbarConditions t;
    t.readOnly = true;
    EXPECT_EQ(enabledOf(ToolbarStates(t), "Save"), false);
    EXPECT_EQ(enabledOf(ToolbarStates(t), "New"), true);
}

TEST(CommandStates, TheQueryViewDisablesTheToolbarAndReleasesTheWindowButtons)
{
    ToolbarConditions t;
    t.queryView = true;
    // Each of these would by itself enable or check a button: position 2 of 3 allows both Back and
    // Next, and the open windows and the summary would press theirs. Only the query view can then
    // explain the false values below.
    t.showSummary = true;
    t.historyCursor = 2;
    t.historyCount = 3;
    t.graphsWindowOpen = t.treeWindowOpen = t.labelWindowOpen = true;
    const CommandStates toolbar = ToolbarStates(t);
    for (const char *key : {"New", "Open", "Save", "Print", "Back", "Next", "ANALYSISPANE", "Graphs", "Analyses",
                            "Label"})
        EXPECT_EQ(enabledOf(toolbar, key), false) << key;
    for (const char *key : {"ANALYSISPANE", "Graphs", "Analyses", "Label"})
        EXPECT_EQ(checkedOf(toolbar, key), false) << key;

    Conditions c = cibolux();
    c.queryView = true;
    // Walks whatever entries the rule returns, so a command added to the Edit menu later must also
    // be disabled in the query view, and an entry with enabled left unset fails.
    for (const auto &[name, state] : EditMenuStates(c, editorSaysYes()))
        EXPECT_EQ(state.enabled, false) << name.toStdString();
}

TEST(CommandStates, PrintPreviewLeavesOnlyPrintPreviewEnabledInTheFileMenu)
{
    Conditions c = cibolux();
    c.printPreview = true;
    const CommandStates file = FileMenuStates(c, QString(), false);
    for (const char *name : {"NewCmd", "OpenCmd", "OpenMenuCmd", "FilePropertiesCmd", "SaveCmd", "SaveAsCmd",
                             "PrintCmd"})
        EXPECT_EQ(enabledOf(file, name), false) << name;
    EXPECT_EQ(enabledOf(file, "PrintpreviewCmd"), true);

    ToolbarConditions t;
    t.printPreview = true;
    // With 2 of 3, Back and Next have somewhere to go, so they count among the enabled buttons in
    // the loop below. The Go menu differs: GoMenuStates turns both off during print preview, even
    // at the same position.
    t.historyCursor = 2;
    t.historyCount = 3;
    for (const auto &[key, state] : ToolbarStates(t))
        EXPECT_EQ(state.enabled, key != QLatin1String("ANALYSISPANE")) << key.toStdString();
}

TEST(CommandStates, TheMenuvoVariantShowsPublishAndHidesTheCiboluxTools)
{
    Conditions c = cibolux();
    // The variants are two separate flags, so one has to be cleared when the other is set.
    c.cibolux = false;
    c.menuvo = true;
    // Installed on purpose: XMLPublisherCmd must stay hidden all the same, which shows that the
    // variant outweighs the installation.
    c.xmlPublisherInstalled = true;
    const CommandStates menus = MenuStates(c);
    EXPECT_EQ(visibleOf(menus, "PublishCmd"), true);
    EXPECT_EQ(visibleOf(menus, "BeforePublishSep"), true);
    for (const char *name : {"TechSupportCmd", "ViewAnalyser", "ToolsImportMenu", "ToolsExportMenu", "OptionsCmd",
                             "Word97PublishCmd", "XMLPublisherCmd", "PublishLabelInfoCmd"})
        EXPECT_EQ(visibleOf(menus, name), false) << name;
    EXPECT_EQ(visibleOf(ToolbarVisibility(c), "Analyses"), false);

    const CommandStates ours = MenuStates(cibolux());
    EXPECT_EQ(visibleOf(ours, "PublishCmd"), false);
    EXPECT_EQ(visibleOf(ours, "TechSupportCmd"), true);
}

TEST(CommandStates, TheSendersAddressBecomesTheSenderEntryOrHidesIt)
{
    const struct {
        const char *address;
        bool shown;
        // Even with no address the caption is written, as a lone "&"; hiding the entry is what
        // keeps it from the user.
        const char *caption;
    } cases[] = {{"", false, "&"}, {"dietitian@example.org", true, "&dietitian@example.org"}};
    for (const auto &c : cases) {
        // Kept in a named variable because sender points into it and is read after this statement.
        const CommandStates file = FileMenuStates(cibolux(), QLatin1String(c.address), true);
        const CommandState *sender = find(file, "PackAndSendToSenderCmd");
        ASSERT_NE(sender, nullptr);
        EXPECT_EQ(sender->visible, c.shown) << c.address;
        EXPECT_EQ(sender->caption.value_or(QString()), QLatin1String(c.caption)) << c.address;
    }
    // No entry at all is expected here, which is not the same as a hidden one: the rule then says
    // nothing about the command. The list is a temporary, so the pointer may only be compared
    // within this expression.
    EXPECT_EQ(find(FileMenuStates(cibolux(), QStringLiteral("a@b"), false), "PackAndSendToSenderCmd"), nullptr)
        << "left alone while Send Database To is hidden";
}

TEST(CommandStates, UpdatesOffOrAnInterviewHideCheckForUpdates)
{
    const struct {
        bool updatesOff;
        bool interview;
        // Either condition alone is enough to hide the command.
        bool shown;
    } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
    for (const auto &t : cases) {
        Conditions c = cibolux();
        c.updatesOff = t.updatesOff;
        c.interview = t.interview;
        EXPECT_EQ(visibleOf(MenuStates(c), "LiveUpdateCmd"), t.shown) << t.updatesOff << t.interview;
    }
}

TEST(CommandStates, ViewTivenShowsUnderTheTivenSwitchCheckedWhileTheWizardIsShown)
{
    // Three independent rules: the layout switch decides whether it shows, showTiven whether it is
    // checked, and print preview whether it is enabled. The second row keeps the check mark
    // although the command is hidden, so the mark is not tied to visibility.
    const struct {
        bool tiven;
        bool showTiven;
        bool printPreview;
        bool shown;
        bool enabled;
    } cases[] = {
        {false, false, false, false, true}, {false, true, false, false, true}, {true, false, false, true, true},
        {true, true, false, true, true},    {true, true, true, true, false},
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(testing::Message() << t.tiven << t.showTiven << t.printPreview);
        Conditions c = cibolux();
        c.tivenLayout = t.tiven;
        c.showTiven = t.showTiven;
        c.printPreview = t.printPreview;
        // MenuStates and ViewMenuStates both report this command's visibility, so the two have to
        // agree or the outcome would depend on which was applied last.
        EXPECT_EQ(visibleOf(MenuStates(c), "ViewTIVEN"), t.shown);
        const CommandStates view = ViewMenuStates(c);
        EXPECT_EQ(visibleOf(view, "ViewTIVEN"), t.shown);
        EXPECT_EQ(checkedOf(view, "ViewTIVEN"), t.showTiven);
        EXPECT_EQ(enabledOf(view, "ViewTIVEN"), t.enabled);
    }
}

TEST(CommandStates, AnInterviewHidesTheMenusAndTheBrowsingButtons)
{
    // The arguments are interview and developer mode. Both are true here, so the Debug menu must
    // stay hidden in an interview even for a developer.
    for (const auto &[name, state] : MenuBarStates(true, true))
        EXPECT_EQ(state.visible, false) << name.toStdString();
    const CommandStates shown = MenuBarStates(false, false);
    EXPECT_EQ(visibleOf(shown, "Filemenu"), true);
    EXPECT_EQ(visibleOf(shown, "ShowMenuBar"), true);
    EXPECT_EQ(visibleOf(shown, "DebugMenu"), false) << "only in developer mode";
    EXPECT_EQ(visibleOf(MenuBarStates(false, true), "DebugMenu"), true);

    Conditions c = cibolux();
    c.interview = true;
    const CommandStates toolbar = ToolbarVisibility(c);
    for (const char *key : {"Back", "Next", "Open", "Print", "ANALYSISPANE", "Query", "SEP1", "SEP2", "SEP3", "SEP4",
                            "Analyses", "Graphs", "View", "Tools", "Help"})
        EXPECT_EQ(visibleOf(toolbar, key), false) << key;
    const CommandStates menus = MenuStates(c);
    // The interview brings the log menu out while it hides the help topics, so it is not a plain
    // hide-all for this list.
    EXPECT_EQ(visibleOf(menus, "ShowLogMenu"), true);
    EXPECT_EQ(visibleOf(menus, "HelpTopicsCmd"), false);
}

TEST(CommandStates, TheGuidanceWindowsAreOfferedInAnInterviewThePassGuideToDevelopers)
{
    const struct {
        bool interview;
        bool developer;
        bool guidance;
        // The pass guide needs both flags, the guidance window only the interview; a developer
        // outside an interview sees neither.
        bool passes;
    } cases[] = {{false, false, false, false}, {false, true, false, false}, {true, false, true, false},
                 {true, true, true, true}};
    for (const auto &t : cases) {
        Conditions c = cibolux();
        c.interview = t.interview;
        c.developer = t.developer;
        const CommandStates menus = MenuStates(c);
        EXPECT_EQ(visibleOf(menus, "InterviewGuidanceCmd"), t.guidance) << t.interview << t.developer;
        EXPECT_EQ(visibleOf(menus, "InterviewPassesCmd"), t.passes) << t.interview << t.developer;
    }
}

TEST(CommandStates, GraphsFollowTheInterviewOrTheLabellingEditionsRatios)
{
    // In the labelling edition the ratios decide, and an interview does not hide the graphs: the
    // third row has all three set and shows them. In the other editions only the interview
    // matters. The menu command and the toolbar button must give the same answer.
    const struct {
        bool labelling;
        bool ratios;
        bool interview;
        bool shown;
    } cases[] = {
        {false, false, false, true}, {false, false, true, false}, {true, true, true, true},
        {true, false, false, false}, {true, true, false, true},
    };
    for (const auto &t : cases) {
        Conditions c = cibolux();
        c.labellingEdition = t.labelling;
        c.ratioNutrientsEnabled = t.ratios;
        c.interview = t.interview;
        EXPECT_EQ(visibleOf(MenuStates(c), "ViewGraphs"), t.shown) << t.labelling << t.ratios << t.interview;
        EXPECT_EQ(visibleOf(ToolbarVisibility(c), "Graphs"), t.shown) << t.labelling << t.ratios << t.interview;
    }
}

TEST(CommandStates, ALinkedWritableDatabaseOffersToSynchroniseWithItsApplication)
{
    Conditions c = cibolux();
    c.linked = true;
    c.linkName = QStringLiteral("Kitchen Manager");
    c.canAutoSynchronise = true;
    c.autoSynchronise = true;
    // The list is a variable because menu points into it and because it is filled again further
    // down.
    CommandStates menus = MenuStates(c);
    const CommandState *menu = find(menus, "SynchroniseMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->caption.value_or(QString()), QStringLiteral("&Synchronise with Kitchen Manager"));
    EXPECT_EQ(menu->visible, true);
    EXPECT_EQ(checkedOf(menus, "SynchroniseAutoToggle"), true);
    EXPECT_EQ(visibleOf(menus, "MapIngredientsCmd"), true);
    // With no entry, whoever applies the states has nothing to change for this command.
    EXPECT_EQ(find(menus, "SynchroniseUpdateAllCmd"), nullptr) << "Update All keeps its state";

    c.readOnly = true;
    // Replaces the list that menu points into, so menu must not be read from here on.
    menus = MenuStates(c);
    for (const char *name : {"SynchroniseMenu", "SynchroniseAutoToggle", "SynchroniseUpdateNowCmd", "SynchroniseSep01",
                             "ToolMenuSynchSep", "MapIngredientsCmd"})
        EXPECT_EQ(visibleOf(menus, name), false) << name;
    // c is still read-only at this point, so the extended features show this command on their own,
    // without a writable linked database.
    c.extendedFeatures = true;
    EXPECT_EQ(visibleOf(MenuStates(c), "MapIngredientsCmd"), true) << "extended features suffice";
}

TEST(GoMenu, BackAndNextFollowTheHistoryUnlessPrintPreviewShows)
{
    // The cursor counts from 1: Back needs a cursor above 1, Next one below the count. At 2 of 3
    // both work, at 3 of 3 only Back, and an empty history at 0 of 0 allows neither. Print preview
    // overrides the position.
    const struct {
        int cursor;
        int count;
        bool preview;
        bool back;
        bool next;
    } cases[] = {
        {1, 1, false, false, false}, {2, 3, false, true, true}, {3, 3, false, true, false},
        {1, 3, false, false, true},  {2, 3, true, false, false}, {0, 0, false, false, false},
    };
    for (const auto &t : cases) {
        const CommandStates go = GoMenuStates(t.cursor, t.count, t.preview);
        EXPECT_EQ(enabledOf(go, "GoBackCmd"), t.back) << t.cursor << "/" << t.count << t.preview;
        EXPECT_EQ(enabledOf(go, "GoNextCmd"), t.next) << t.cursor << "/" << t.count << t.preview;
    }
}

TEST(ToolbarKeys, MatchWithoutRegardToCaseAndKeepTheirOwnCommands)
{
    // One key can mean different commands in the two windows: Delete gives Delete in the main one
    // and DeleteRow in the interview. Nothing marks a key that is known but has no action there,
    // as Open in the interview; NotImplemented is also what an unknown key such as Bogus gets.
    const struct {
        const char *key;
        ToolbarAction main;
        ToolbarAction interview;
    } cases[] = {
        {"print", ToolbarAction::DropPrint, ToolbarAction::Print},
        {"Analyses", ToolbarAction::Tree, ToolbarAction::NotImplemented},
        {"ANALYSISPANE", ToolbarAction::AnalysisPane, ToolbarAction::NotImplemented},
        {"analysispane", ToolbarAction::AnalysisPane, ToolbarAction::NotImplemented},
        {"Tools", ToolbarAction::DropTools, ToolbarAction::DropHelp},
        {"Delete", ToolbarAction::Delete, ToolbarAction::DeleteRow},
        {"Insert", ToolbarAction::NotImplemented, ToolbarAction::Insert},
        {"New", ToolbarAction::DropNew, ToolbarAction::InterviewNew},
        {"Save", ToolbarAction::Save, ToolbarAction::SaveToServer},
        {"Open", ToolbarAction::DropOpen, ToolbarAction::Nothing},
        {"TIVEN", ToolbarAction::Nothing, ToolbarAction::NotImplemented},
        {"Restart", ToolbarAction::NotImplemented, ToolbarAction::Restart},
        {"Bogus", ToolbarAction::NotImplemented, ToolbarAction::NotImplemented},
    };
    for (const auto &t : cases) {
        EXPECT_EQ(MainToolbarAction(QLatin1String(t.key)), t.main) << t.key;
        EXPECT_EQ(InterviewToolbarAction(QLatin1String(t.key)), t.interview) << t.key;
    }
    EXPECT_EQ(NotImplementedMessage(QStringLiteral("Bogus")), QStringLiteral("Command Bogus not yet implemented."));
}

// Says yes to any name, so a changed answer in the test below can only come from this object
// having been installed.
class EverythingAvailable : public CommandAvailability {
public:
    bool IsAvailable(const QString &) const override { return true; }
};

TEST(CommandAvailability, NeighboursStayDisabledUntilTheirPartAnswers)
{
    // The built-in rule matches names without regard to case: this lower-case spelling is refused
    // just like the usual one checked at the end.
    EXPECT_FALSE(InstalledCommandAvailability().IsAvailable(QStringLiteral("publishasdatasource"))) << "any case";
    // The graphs, the label window, the Query view, Options, About and the
    // Food/Ingredient Tree are built, so their commands are no longer held back.
    EXPECT_TRUE(InstalledCommandAvailability().IsAvailable(QStringLiteral("OptionsCmd")));
    EXPECT_TRUE(InstalledCommandAvailability().IsAvailable(QStringLiteral("AboutCmd")));
    EXPECT_TRUE(InstalledCommandAvailability().IsAvailable(QStringLiteral("ViewAnalyser")));
    EXPECT_TRUE(InstalledCommandAvailability().IsAvailable(QStringLiteral("ViewGraphs")));
    EXPECT_TRUE(InstalledCommandAvailability().IsAvailable(QStringLiteral("ViewReports")));
    EXPECT_TRUE(InstalledCommandAvailability().IsAvailable(QStringLiteral("ViewQuery")));
    EXPECT_TRUE(InstalledCommandAvailability().IsAvailable(QStringLiteral("SaveCmd")));
    EXPECT_TRUE(InstalledCommandAvailability().IsAvailable(QStringLiteral("UndoCmd")));
    EverythingAvailable fake;
    // Only the address of a local object is handed over, so it must be withdrawn before the test
    // returns. Passing nullptr below does that and brings the built-in rule back, which the next
    // expectation confirms.
    SetCommandAvailability(&fake);
    EXPECT_TRUE(InstalledCommandAvailability().IsAvailable(QStringLiteral("PublishAsDataSource")));
    SetCommandAvailability(nullptr);
    EXPECT_FALSE(InstalledCommandAvailability().IsAvailable(QStringLiteral("PublishAsDataSource")));
    // A toolbar key is translated into the name of its menu command, so button and menu entry can
    // be asked about under one name; the key's case does not matter here either.
    EXPECT_EQ(CommandAvailability::CommandOfToolbarKey(QStringLiteral("print")), QStringLiteral("PrintCmd"));
}

} // namespace
} // namespace CommandStatesFollowTheDatabaseAndTheWindowModesTest
