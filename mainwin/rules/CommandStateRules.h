// Which of the main window's commands show, which are enabled or checked and
// what some are called, as functions of the conditions they are given. The
// window asks its sources afresh, passes the answers in and applies the result
// to its actions; nothing here keeps state or knows a widget.
#pragma once

#include <QList>
#include <QString>
#include <cstdint>
#include <optional>
#include <utility>

namespace CommandStateRules {

// What a refresh changes on one command or toolbar button; an unset field
// keeps what the command has.
struct CommandState {
    std::optional<bool> visible;
    std::optional<bool> enabled;
    std::optional<bool> checked;
    std::optional<QString> caption;
};

// Commands by their names (menu items) or keys (toolbar buttons), in the order
// the window applies them.
using CommandStates = QList<std::pair<QString, CommandState>>;

// The program, the open database and the window's modes, as the window reads them.
struct Conditions {
    bool cibolux = true;
    bool menuvo = false;
    bool developer = false;
    bool ide = false;
    bool developerAutosave = false;
    bool extendedFeatures = false;
    bool updatesOff = false;
    bool interview = false;
    bool printPreview = false;
    bool queryView = false;
    bool readOnly = false;
    bool webDatabase = false;
    bool accessDatabase = false;
    bool sqlServerDatabase = false;
    bool backupPossible = false;
    bool compactPossible = false;
    bool postInterviewAsOpened = false;
    bool postInterviewNow = false;
    bool labellingEdition = false;
    // The labelling edition's nutrients have an energy ratio or a P:M:S ratio enabled.
    bool ratioNutrientsEnabled = false;
    bool linked = false;
    QString linkName;
    bool canAutoSynchronise = false;
    bool autoSynchronise = false;
    bool xmlPublisherInstalled = false;
    bool exportTemplatePresent = false;
    // The program runs with "-tiven"; the open document shows the dietary-history wizard.
    bool tivenLayout = false;
    bool showTiven = false;
};

// A menu caption shows every "&" of a name literally.
QString DoubleAmpersands(const QString &text);

// The menu items RefreshCommandState sets, File, View, Tools and Help menus.
CommandStates MenuStates(const Conditions &c);
// Shown state of the main toolbar's buttons set by RefreshCommandState.
CommandStates ToolbarVisibility(const Conditions &c);
// The graphs command and button show in the same cases.
bool GraphsShown(const Conditions &c);

// The main toolbar's enabled and pressed states.
struct ToolbarConditions {
    bool queryView = false;
    bool printPreview = false;
    bool readOnly = false;
    bool showSummary = false;
    int historyCursor = 0;
    int historyCount = 0;
    bool graphsWindowOpen = false;
    bool treeWindowOpen = false;
    bool labelWindowOpen = false;
};
CommandStates ToolbarStates(const ToolbarConditions &t);

// The states set when the File menu drops down (the FileList entries go with
// OpenCmd under the name "FileList").
CommandStates FileMenuStates(const Conditions &c, const QString &senderEmailAddress, bool packAndSendShown);

// The editor's answers for the Edit menu, from its active pane.
struct EditorAnswers {
    bool canUndo = false;
    bool canRedo = false;
    bool canCut = false;
    bool canCopy = false;
    bool canPaste = false;
    bool canDelete = false;
    bool canInsert = false;
    QString undoCaption;
    QString redoCaption;
};
CommandStates EditMenuStates(const Conditions &c, const EditorAnswers &editor);

// The states set when the View menu drops down; "ANALYSISPANE" is the toolbar button.
CommandStates ViewMenuStates(const Conditions &c);

// Back and Next of the Go menu.
CommandStates GoMenuStates(int historyCursor, int historyCount, bool printPreviewShowing);

// The top-level menus and the editor's menu bar ("ShowMenuBar").
CommandStates MenuBarStates(bool interview, bool developer);

// One entry of File > New.
struct TemplateEntry {
    int32_t id = 0;
    QString name;
    // The session calls a template whose name begins with "@" a wizard.
    bool wizard = false;
};
struct MenuEntry {
    QString caption;
    QString tag;
};
QList<MenuEntry> NewDocumentEntries(const QList<TemplateEntry> &templates);

// A mounted volume for File > Send Database To.
struct Volume {
    enum Kind { Removable, Fixed, Other };
    QString mountPoint;
    Kind kind = Other;
};
QList<MenuEntry> RemovableDeviceEntries(const QList<Volume> &volumes);

// What a toolbar button's key runs, compared without regard to case.
enum class ToolbarAction {
    GoNext, GoBack, Nothing, DropNew, DropOpen, Save, DropPrint, Cut, Copy, Paste, Delete, Graphs, DynamicHelp,
    Label, Query, Tree, AnalysisPane, DropView, DropTools, DropHelp, InterviewNew, SaveToServer, Print, Sort,
    Insert, DeleteRow, Undo, Redo, Restart, NotImplemented,
};
ToolbarAction MainToolbarAction(const QString &key);
ToolbarAction InterviewToolbarAction(const QString &key);
QString NotImplementedMessage(const QString &key);

} // namespace CommandStateRules
