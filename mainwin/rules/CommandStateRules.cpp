// The command-state rules of the main window's menus and toolbars, each a list
// of names with the state the conditions give them.
#include "mainwin/rules/CommandStateRules.h"

#include "common/ProductIdentity.h"

namespace CommandStateRules {

namespace {

// Only visible is set, so showing or hiding a command leaves alone the enabled state that a
// drop-down list such as FileMenuStates gave it. SaveCmd gets its two halves that way.
CommandState shown(bool visible)
{
    CommandState s;
    s.visible = visible;
    return s;
}

// The counterpart of shown for the drop-down and toolbar lists: visible stays unset, so enabling a
// hidden command does not bring it back.
CommandState enabled(bool value)
{
    CommandState s;
    s.enabled = value;
    return s;
}

// For commands that are hidden in one case and merely greyed in another, such as PackAndSendMenu,
// which needs an Access database to show and a writable one to run.
CommandState shownEnabled(bool visible, bool isEnabled)
{
    CommandState s;
    s.visible = visible;
    s.enabled = isEnabled;
    return s;
}

// Visible stays unset here, so a caller that also wants to show or hide the command must set that
// field on the result, as MenuStates does for its web and SQL Server entries.
CommandState captioned(const QString &caption)
{
    CommandState s;
    s.caption = caption;
    return s;
}

} // namespace

// Qt takes a single "&" in a caption as the mark of an access key, so "Fish & Chips" has to become
// "Fish && Chips". The replacement works in place, hence the copy. Apply it once only: a second
// pass would double the pairs again.
QString DoubleAmpersands(const QString &text)
{
    QString result = text;
    return result.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

bool GraphsShown(const Conditions &c)
{
    // The edition is asked first, and its answer is final: a labelling edition with ratio
    // nutrients shows the graphs even during an interview, and one without them hides the graphs
    // outside an interview too.
    if (c.labellingEdition)
        return c.ratioNutrientsEnabled;
    return !c.interview;
}

// Mostly visibility and captions; what depends on print preview, query view or the editor is added
// by the lists built when a menu drops down. Commands that are not to show are still listed with
// false, because a name left out would get no state at all from this list.
CommandStates MenuStates(const Conditions &c)
{
    CommandStates s;
    const bool cx = c.cibolux;
    const bool notInterview = !c.interview;

    // File
    s.append({QStringLiteral("NewWindowCmd"), shown(false)});
    // Only the captions of the two database file commands are renewed, so their visibility is
    // whatever the window gave them.
    s.append({QStringLiteral("NewDBCmd"), captioned(GlobalX::SubstituteProductName(QStringLiteral("Cibolux &Database File...")))});
    s.append({QStringLiteral("OpenDBCmd"), captioned(GlobalX::SubstituteProductName(QStringLiteral("Cibolux Data&base File...")))});
    // One state serves both SQL Server entries. They are hidden, yet still get their caption, so
    // the wording is right wherever the command's text is read.
    CommandState sqlServer = captioned(GlobalX::SubstituteProductName(QStringLiteral("Cibolux SQL Server Database...")));
    sqlServer.visible = false;
    s.append({QStringLiteral("NewSQLServerDatabaseCmd"), sqlServer});
    s.append({QStringLiteral("OpenSQLServerDatabaseCmd"), sqlServer});
    s.append({QStringLiteral("FileOpenDocumentCmd"), shown(false)});
    s.append({QStringLiteral("OpenMenuCmd"), shown(true)});
    // The plain Save pair and the Save1 group below are opposites: developerAutosave shows
    // SaveAllCmd and the Save1 pair, and its absence shows SaveCmd and SaveAsCmd, so the two
    // groups are not on the menu together.
    s.append({QStringLiteral("SaveCmd"), shown(!c.developerAutosave)});
    s.append({QStringLiteral("SaveAsCmd"), shown(!c.developerAutosave)});
    s.append({QStringLiteral("Save1Cmd"), shown(c.developerAutosave)});
    s.append({QStringLiteral("Save1AsCmd"), shown(c.developerAutosave)});
    s.append({QStringLiteral("SaveAllCmd"), shown(c.developerAutosave)});
    for (const char *name : {"PrintCmd", "PrintpreviewCmd", "FilePageSetup", "FileDBPropertiesSep",
                             "FileDatabasePropertiesCmd"})
        s.append({QLatin1String(name), shown(true)});
    s.append({QStringLiteral("BeforePublishSep"), shown(c.menuvo)});
    s.append({QStringLiteral("PublishCmd"), shown(c.menuvo)});
    // A read-only Access database still shows this menu, but greyed; for any other kind of
    // database it is hidden.
    s.append({QStringLiteral("PackAndSendMenu"), shownEnabled(c.accessDatabase, !c.readOnly)});

    // View
    for (const char *name : {"ExplorerBarCmd", "ViewBarsSep", "ViewPropertiesSep", "GoMenu"})
        s.append({QLatin1String(name), shown(true)});
    s.append({QStringLiteral("ViewAnalyser"), shown(cx && notInterview)});
    s.append({QStringLiteral("ViewGraphs"), shown(GraphsShown(c))});
    // ViewMenuStates sets this visibility again from the same condition when the View menu drops
    // down, so a change to the rule has to be made in both places.
    s.append({QStringLiteral("ViewTIVEN"), shown(c.tivenLayout)});
    for (const char *name : {"ViewICosts", "MenuBarCmd", "ToolBarCmd", "FilePropertiesCmd",
                             "GoBeforeExploreSep", "GoExploreDatabaseCmd"})
        s.append({QLatin1String(name), shown(false)});

    // Tools
    s.append({QStringLiteral("ToolsMenu"), shown(true)});
    s.append({QStringLiteral("SyncMenu"), shown(c.webDatabase)});
    s.append({QStringLiteral("Word97PublishCmd"), shown(cx)});
    s.append({QStringLiteral("CreateSpecification"), shown(false)});
    s.append({QStringLiteral("XMLPublisherCmd"), shown(cx && c.xmlPublisherInstalled)});
    s.append({QStringLiteral("BeforeImportSep"), shown(cx)});
    // Read-only greys the import menu as a whole, so the entries inside it below are given
    // visibility only.
    s.append({QStringLiteral("ToolsImportMenu"), shownEnabled(cx, !c.readOnly)});
    for (const char *name : {"ToolMenuBeforeImportV1Sep", "ImportV1Documents", "ImportFromRovani1"})
        s.append({QLatin1String(name), shown(false)});
    // These need the Cibolux variant and a developer together. CommandAvailability governs the
    // three import names as well, so being shown here does not mean that the command may run.
    for (const char *name : {"SepImportCXS", "ImportFromCXSFileCmd", "ImportFromUSDADatabaseCmd",
                             "ImportFromNuttabDatabaseCmd"})
        s.append({QLatin1String(name), shown(cx && c.developer)});
    s.append({QStringLiteral("ImportAllFromFolderSEP"), shown(true)});
    // This one does not ask for the Cibolux variant: a developer or a present post-interview state
    // is enough.
    s.append({QStringLiteral("ImportAllFromFolder"), shown(c.developer || c.postInterviewNow)});
    s.append({QStringLiteral("ToolsExportMenu"), shownEnabled(cx && c.exportTemplatePresent, !c.readOnly)});
    s.append({QStringLiteral("ToolsPublishAsDSSep"), shown(cx)});
    s.append({QStringLiteral("PublishAsDataSource"), shownEnabled(cx, !c.readOnly)});
    s.append({QStringLiteral("PublishLabelInfoCmd"), shown(cx)});
    // The separator follows the two commands after it: in the Cibolux variant, with compacting
    // possible and backup not, it still shows; with neither possible it goes.
    s.append({QStringLiteral("ToolMenuBeforeCompactSep"), shown(cx && (c.backupPossible || c.compactPossible))});
    s.append({QStringLiteral("ToolsCompactDatabase"), shownEnabled(c.compactPossible, !c.readOnly)});
    s.append({QStringLiteral("BackupCmd"), shown(c.backupPossible)});
    // Enabled is set to true outright, so each refresh enables the command again, while Utilities
    // on the next line keeps the enabled state it has.
    s.append({QStringLiteral("EditKeyWordsCmd"), shownEnabled(cx && c.extendedFeatures, true)});
    s.append({QStringLiteral("Utilities"), shown(cx && c.extendedFeatures)});
    // This reads postInterviewAsOpened, whereas ImportAllFromFolder reads postInterviewNow. They
    // are separate conditions and cannot stand in for one another.
    s.append({QStringLiteral("FDDMatchingTool"), shown(cx && (c.extendedFeatures || c.postInterviewAsOpened))});
    s.append({QStringLiteral("ToolsQueryWithAccessCmd"), shown(c.ide && c.developer && !c.sqlServerDatabase)});
    s.append({QStringLiteral("BeforeOptionsSep"), shown(cx)});
    s.append({QStringLiteral("OptionsCmd"), shown(cx)});
    s.append({QStringLiteral("CustomiseCmd"), shown(false)});
    s.append({QStringLiteral("ImportCASTDocCmd"), shown(false)});

    // The synchronise rule; the linked question is asked only of the Cibolux variant.
    const bool synchronise = cx && c.linked && !c.readOnly;
    // Both branches name the same five commands. That way a refresh after the link has gone, or
    // after a read-only database was opened, hides what an earlier refresh had shown.
    if (synchronise) {
        // A link named "Recipes" gives "&Synchronise with Recipes", with S as the access key.
        // Visible must be set by hand, since the other branch may have hidden the menu before.
        CommandState menu = captioned(QStringLiteral("&Synchronise with ") + c.linkName);
        menu.visible = true;
        s.append({QStringLiteral("SynchroniseMenu"), menu});
        // The check mark follows autoSynchronise even while the toggle is hidden, so it is already
        // right when canAutoSynchronise turns true.
        CommandState toggle = shown(c.canAutoSynchronise);
        toggle.checked = c.autoSynchronise;
        s.append({QStringLiteral("SynchroniseAutoToggle"), toggle});
        s.append({QStringLiteral("SynchroniseUpdateNowCmd"), shown(c.canAutoSynchronise)});
        s.append({QStringLiteral("SynchroniseSep01"), shown(c.canAutoSynchronise)});
        s.append({QStringLiteral("ToolMenuSynchSep"), shown(true)});
    } else {
        for (const char *name : {"SynchroniseMenu", "SynchroniseAutoToggle", "SynchroniseUpdateNowCmd",
                                 "SynchroniseSep01", "ToolMenuSynchSep"})
            s.append({QLatin1String(name), shown(false)});
    }
    // Either reason is enough. A linked but read-only database makes synchronise false, so there
    // the command shows only with the extended features of the Cibolux variant.
    s.append({QStringLiteral("MapIngredientsCmd"), shown(synchronise || (cx && c.extendedFeatures))});

    // Help
    s.append({QStringLiteral("HelpTopicsCmd"), shown(notInterview)});
    s.append({QStringLiteral("AfterHelpTopicsSep"), shown(notInterview)});
    s.append({QStringLiteral("ViewDynamicHelp"), shown(false)});
    CommandState web = captioned(GlobalX::SubstituteProductName(QStringLiteral("Cibolux on the Web")));
    web.visible = notInterview;
    s.append({QStringLiteral("CXOnTheWebCmd"), web});
    s.append({QStringLiteral("IntroGuideCmd"), shown(false)});
    s.append({QStringLiteral("ContactUsCmd"), shown(false)});
    s.append({QStringLiteral("TechSupportCmd"), shown(!c.menuvo && notInterview)});
    s.append({QStringLiteral("ShowLogMenu"), shown(c.interview)});
    // The recall guidance windows; the pass guide is still the developers'.
    s.append({QStringLiteral("InterviewGuidanceCmd"), shown(c.interview)});
    // Narrower than the guidance command before it: a developer outside an interview does not see
    // it, nor does an interviewer who is not a developer.
    s.append({QStringLiteral("InterviewPassesCmd"), shown(c.interview && c.developer)});
    s.append({QStringLiteral("HelpMenuUpdateSep"), shown(true)});
    s.append({QStringLiteral("LiveUpdateCmd"), shown(!c.updatesOff && notInterview)});
    return s;
}

// The names here are button keys, not menu command names, so "Graphs" is the button for
// ViewGraphs. ToolbarStates gives enabled and checked for some of the same keys and never touches
// visible, so the two lists can be applied in either order.
CommandStates ToolbarVisibility(const Conditions &c)
{
    CommandStates s;
    s.append({QStringLiteral("Analyses"), shown(c.cibolux && !c.interview)});
    for (const char *key : {"Back", "Next", "Open", "Print", "ANALYSISPANE", "Query", "SEP1", "SEP2", "SEP3", "SEP4"})
        s.append({QLatin1String(key), shown(!c.interview)});
    s.append({QStringLiteral("Graphs"), shown(GraphsShown(c))});
    for (const char *key : {"View", "Tools", "Help"})
        s.append({QLatin1String(key), shown(false)});
    return s;
}

// Query view disables every button listed here. Print preview affects only the analysis pane
// button, and read-only affects only Save.
CommandStates ToolbarStates(const ToolbarConditions &t)
{
    CommandStates s;
    // The pressed look is tied to the enabled state: with showSummary true in print preview, the
    // button is greyed and not pressed. The enabled field can be dereferenced because the helper
    // has just filled it.
    CommandState pane = enabled(!t.queryView && !t.printPreview);
    if (*pane.enabled)
        pane.checked = t.showSummary;
    else
        pane.checked = false;
    s.append({QStringLiteral("ANALYSISPANE"), pane});
    // The cursor counts from 1. With three entries, cursor 1 allows only Next, cursor 2 allows
    // both and cursor 3 only Back; an empty history, 0 of 0, allows neither.
    s.append({QStringLiteral("Back"), enabled(t.historyCursor > 1 && !t.queryView)});
    s.append({QStringLiteral("Next"), enabled(t.historyCursor < t.historyCount && !t.queryView)});
    for (const char *key : {"New", "Open", "Print"})
        s.append({QLatin1String(key), enabled(!t.queryView)});
    s.append({QStringLiteral("Save"), enabled(!t.queryView && !t.readOnly)});
    // Each key is paired with the window whose being open it reflects. The keys and flags differ
    // in name: "Analyses" goes with treeWindowOpen.
    const std::pair<const char *, bool> windows[] = {
        {"Graphs", t.graphsWindowOpen}, {"Label", t.labelWindowOpen}, {"Analyses", t.treeWindowOpen}};
    for (const auto &[key, open] : windows) {
        CommandState button = enabled(!t.queryView);
        // A window left open behind query view does not keep its button pressed; the pressed look
        // returns with the first refresh after query view ends.
        button.checked = !t.queryView && open;
        s.append({QLatin1String(key), button});
    }
    return s;
}

// Nearly all of this is enabled state, because MenuStates has settled which of these commands
// show. The sender entry is the exception and gets a caption and visibility instead.
CommandStates FileMenuStates(const Conditions &c, const QString &senderEmailAddress, bool packAndSendShown)
{
    CommandStates s;
    const bool free = !c.printPreview && !c.queryView;
    for (const char *name : {"OpenCmd", "OpenMenuCmd", "FilePropertiesCmd", "PrintCmd", "FileList", "NewCmd"})
        s.append({QLatin1String(name), enabled(free)});
    s.append({QStringLiteral("SaveCmd"), enabled(free && !c.readOnly)});
    s.append({QStringLiteral("SaveAsCmd"), enabled(free && !c.readOnly)});
    // Tied to query view alone, so this command stays enabled while the preview is showing, when
    // PrintCmd and the others that depend on free are greyed.
    s.append({QStringLiteral("PrintpreviewCmd"), enabled(!c.queryView)});
    // When the submenu is not shown the entry is left out altogether, so the list gives it no
    // state. When it is shown, an empty address hides the entry, which would otherwise have no
    // text but its access key mark.
    if (packAndSendShown) {
        CommandState sender = captioned(QStringLiteral("&") + senderEmailAddress);
        sender.visible = !senderEmailAddress.isEmpty();
        s.append({QStringLiteral("PackAndSendToSenderCmd"), sender});
    }
    return s;
}

// A command needs the editor's consent and a view that is neither print preview nor query view.
// Those that change the document through the clipboard, deletion or insertion also need a writable
// database, while CopyCmd does not.
CommandStates EditMenuStates(const Conditions &c, const EditorAnswers &e)
{
    CommandStates s;
    const bool free = !c.printPreview && !c.queryView;
    const bool writable = !c.readOnly;
    CommandState undo = enabled(e.canUndo && free);
    // Assigned even when the editor gives an empty text: an optional holding an empty string still
    // counts as set, so an outdated caption does not stay on the menu.
    undo.caption = e.undoCaption;
    s.append({QStringLiteral("UndoCmd"), undo});
    CommandState redo = enabled(e.canRedo && free);
    redo.caption = e.redoCaption;
    s.append({QStringLiteral("RedoCmd"), redo});
    s.append({QStringLiteral("CutCmd"), enabled(writable && e.canCut && free)});
    s.append({QStringLiteral("CopyCmd"), enabled(e.canCopy && free)});
    s.append({QStringLiteral("PasteCmd"), enabled(writable && e.canPaste && free)});
    s.append({QStringLiteral("DeleteCmd"), enabled(writable && e.canDelete && free)});
    s.append({QStringLiteral("InsertCmd"), enabled(writable && e.canInsert && free)});
    return s;
}

CommandStates ViewMenuStates(const Conditions &c)
{
    CommandStates s;
    const bool free = !c.printPreview && !c.queryView;
    s.append({QStringLiteral("ToolBarCmd"), enabled(!c.printPreview)});
    for (const char *name : {"RefreshCmd", "AnalysesPaneCmd", "ViewAnalyser", "ViewDynamicHelp", "ViewGraphs",
                             "ViewReports", "ExplorerBarCmd", "ANALYSISPANE"})
        s.append({QLatin1String(name), enabled(free)});
    CommandState tiven = shownEnabled(c.tivenLayout, free);
    // Unlike the pane button in ToolbarStates, this check mark does not depend on enabled, so the
    // entry can be greyed and checked at once.
    tiven.checked = c.showTiven;
    s.append({QStringLiteral("ViewTIVEN"), tiven});
    // Print preview leaves the menu itself enabled; GoMenuStates then greys the two commands
    // inside it.
    s.append({QStringLiteral("GoMenu"), enabled(!c.queryView)});
    return s;
}

CommandStates GoMenuStates(int historyCursor, int historyCount, bool printPreviewShowing)
{
    // The same limits as the toolbar's Back and Next, since a cursor of 2 or more is one above 1.
    // Query view is not tested because ViewMenuStates disables the whole menu for it.
    return {{QStringLiteral("GoBackCmd"), enabled(historyCursor >= 2 && !printPreviewShowing)},
            {QStringLiteral("GoNextCmd"), enabled(historyCursor < historyCount && !printPreviewShowing)}};
}

// An interview hides the whole menu bar, the developers' menu included. MenuStates also lists
// ToolsMenu, and always as shown, so during an interview the list applied last decides about that
// menu.
CommandStates MenuBarStates(bool interview, bool developer)
{
    const bool show = !interview;
    CommandStates s;
    s.append({QStringLiteral("ShowMenuBar"), shown(show)});
    for (const char *name : {"Filemenu", "EditMenu", "ToolsMenu", "ViewMenu", "HelpMenu"})
        s.append({QLatin1String(name), shown(show)});
    s.append({QStringLiteral("DebugMenu"), shown(show && developer)});
    return s;
}

QList<MenuEntry> NewDocumentEntries(const QList<TemplateEntry> &templates)
{
    QList<MenuEntry> entries;
    for (const TemplateEntry &t : templates) {
        // Doubling before the cut is harmless, as the leading "@" of a wizard stays the first
        // character. "@Recipe" with id 7 becomes "Recipe wizard..." with tag "7". The wizard flag
        // must be set only for names with that mark, or the cut takes a real letter.
        QString caption = DoubleAmpersands(t.name);
        if (t.wizard)
            caption = caption.mid(1) + QStringLiteral(" wizard...");
        // The id travels in the tag because the caption has been altered and can no longer be
        // matched against the template's name.
        entries.append({caption, QString::number(t.id)});
    }
    return entries;
}

QList<MenuEntry> RemovableDeviceEntries(const QList<Volume> &volumes)
{
    QList<MenuEntry> entries;
    // Volumes of the kind Other are skipped, so the result may be shorter than the input or empty.
    // The order is kept, and the tag holds the bare mount point, as in "Removable drive
    // (/media/usb)" with tag "/media/usb".
    for (const Volume &v : volumes) {
        if (v.kind == Volume::Removable)
            entries.append({QStringLiteral("Removable drive (") + v.mountPoint + QStringLiteral(")"), v.mountPoint});
        else if (v.kind == Volume::Fixed)
            entries.append({QStringLiteral("Local drive (") + v.mountPoint + QStringLiteral(")"), v.mountPoint});
    }
    return entries;
}

namespace {

// Taking the table by reference to an array lets the compiler deduce its length, so a row can be
// added without changing a count. The first matching row wins, so a repeated key further down
// would never be reached.
template <size_t N>
ToolbarAction lookUp(const std::pair<const char *, ToolbarAction> (&table)[N], const QString &key)
{
    for (const auto &[name, action] : table)
        if (key.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return action;
    // An unknown or empty key ends here. This differs from Nothing, which marks a key that is
    // known and deliberately runs no command.
    return ToolbarAction::NotImplemented;
}

} // namespace

ToolbarAction MainToolbarAction(const QString &key)
{
    // Several keys only drop a menu: "Print" opens its list here, while in the interview table the
    // same key prints directly.
    static const std::pair<const char *, ToolbarAction> table[] = {
        {"Next", ToolbarAction::GoNext},         {"Back", ToolbarAction::GoBack},
        {"TIVEN", ToolbarAction::Nothing},       {"New", ToolbarAction::DropNew},
        {"Open", ToolbarAction::DropOpen},       {"Save", ToolbarAction::Save},
        {"Print", ToolbarAction::DropPrint},     {"Cut", ToolbarAction::Cut},
        {"Copy", ToolbarAction::Copy},           {"Paste", ToolbarAction::Paste},
        {"Delete", ToolbarAction::Delete},       {"Graphs", ToolbarAction::Graphs},
        {"DynamicHelp", ToolbarAction::DynamicHelp}, {"Label", ToolbarAction::Label},
        {"Query", ToolbarAction::Query},         {"Analyses", ToolbarAction::Tree},
        {"ANALYSISPANE", ToolbarAction::AnalysisPane}, {"View", ToolbarAction::DropView},
        {"Tools", ToolbarAction::DropTools},     {"Help", ToolbarAction::DropHelp},
    };
    return lookUp(table, key);
}

ToolbarAction InterviewToolbarAction(const QString &key)
{
    // Shared keys can mean something else here: "Save" goes to the server, "Delete" removes a row
    // and "Tools" drops the help menu. A main toolbar key that is absent, such as "Graphs", yields
    // NotImplemented, so the two tables must not be mixed up.
    static const std::pair<const char *, ToolbarAction> table[] = {
        {"New", ToolbarAction::InterviewNew}, {"Open", ToolbarAction::Nothing},
        {"Save", ToolbarAction::SaveToServer}, {"Print", ToolbarAction::Print},
        {"Sort", ToolbarAction::Sort},        {"Cut", ToolbarAction::Cut},
        {"Copy", ToolbarAction::Copy},        {"Paste", ToolbarAction::Paste},
        {"Insert", ToolbarAction::Insert},    {"Delete", ToolbarAction::DeleteRow},
        {"Undo", ToolbarAction::Undo},        {"Redo", ToolbarAction::Redo},
        {"Tools", ToolbarAction::DropHelp},   {"Restart", ToolbarAction::Restart},
    };
    return lookUp(table, key);
}

// The key is put in as it was received, so a button "Foo" reads "Command Foo not yet implemented."
QString NotImplementedMessage(const QString &key)
{
    return QStringLiteral("Command ") + key + QStringLiteral(" not yet implemented.");
}

} // namespace CommandStateRules
