// The main window. It hosts the database control "DB", the navigation pane
// "DBView" and the document editor "Doc" under its menus and three toolbars;
// Init opens the database stored in General\DatabasePath and a new document
// from its start-up template. The class is written one side a file; each side
// has its public and private place below.
#pragma once

#include "mainwin/MainWinCommandTable.h"
#include "mainwin/rules/CommandStateRules.h"
#include "mainwin/rules/FileBrowser.h"
#include "mainwin/rules/RecentDatabaseMenu.h"
#include "startwindows/StressTestTarget.h"
#include "ui/support/widgets/ToolBarImageLists.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <vector>

class CiboluxCC1;
class QAction;
class DBCC;
class DBView;
class QLabel;
class QMenu;
class QSplitter;
class QTimer;
class QToolBar;
class QKeySequence;
class ResizerBar;
class CXPrinter;
class QueryCtrl;
class EditorReportAnswers;
class GraphForm;
class ReportEditor;
class LabelForm;
class XListFrm;
class DynamicHelpFrm;
class EditKeywordsFrm;
class QuickCodeWizard;
class QuickCodeWizard2;
class Variant;
class ToolBarImageLists;

class MainWin : public QMainWindow, public StressTestTarget {
    Q_OBJECT

public:
    // Named "MainWin"; loading leaves it hidden and deletes it when it closes.
    explicit MainWin(QWidget *parent = nullptr);
    ~MainWin() override;

    // Opens the stored database path through the database control. A path that is
    // neither a file, a server path nor a web address is reported ("The Cibolux
    // database could not be found.") and gives false. When the open fails and
    // mayShowStartWindow is true, the start window is shown again and its choice
    // opened. On success CurrentNutrients is the session's collection.
    void Init(bool &success, bool mayShowStartWindow);

    DBCC *DB() const { return db_; }
    DBView *View() const { return view_; }
    CiboluxCC1 *Doc() const { return doc_; }
    // The editor as the graphs and reports read it.
    ReportEditor *DocAnswers();
    // The form the editor and its panes hand to dialogs as their owner.
    Q_INVOKABLE QWidget *GetParentForm() { return this; }

    // Every command of the menus and toolbars by its name; null for a name
    // the window does not have.
    QAction *Command(const QString &name) const { return commands_.value(name.toLower()); }

    // ---- Menus, toolbars and command state (MainWinCommands.cpp)
    // A menu by its item name ("Filemenu", "NewCmd", "PrintMenu" ...), any case.
    QMenu *Menu(const QString &name) const;
    // "Toolbar", "InterviewToolbar" or "PrintPreviewToolbar".
    QToolBar *ToolbarNamed(const QString &name) const;
    // The toolbars' normal, hot and disabled pictures, 24 pixels, without
    // captions; made once, a later call does nothing.
    void InitToolbarImages();
    // A toolbar's button by its key, any case; null for none.
    QAction *ToolbarButton(const QString &toolbar, const QString &key) const;
    // Entry index of a control array ("NewDoc", "RecentDatabases", "FileList",
    // "RemovableDevice"); null while it is not loaded.
    QAction *ControlArrayEntry(const QString &name, int index) const;
    // The same, loading it (hidden) when it does not exist yet: the arrays grow
    // and are never shrunk.
    QAction *LoadControlArrayEntry(const QString &name, int index);
    // One past the highest loaded index.
    int ControlArrayUBound(const QString &name) const;

    bool IsInterviewMode() const;
    bool IsWebDirty() const;
    // Brings every menu command and the main toolbar into the state the program,
    // the open database and the window's modes give them.
    void RefreshCommandState();
    void RefreshFileMenu();
    // The New submenu: one NewDoc entry per template of the open database.
    void RefreshNewDocumentMenu();
    void FillRemovableDevices();
    void RefreshLabelCommands();
    void RefreshToolbarState();
    void RefreshGraphsButton();
    void RefreshTreeButton();
    void RefreshLabelButton();
    // The "ANALYSISPANE" button pressed while the editor shows its analyses.
    void SyncAnalysisPaneButton();
    void ApplyMenuBarState();
    // Run as the File, Edit and View menus drop down.
    void PrepareFileMenu();
    void PrepareEditMenu();
    void PrepareViewMenu();
    // Sets the states of the menu whose command has these keys as its shortcut,
    // as the menu's drop-down does, so that the shortcut acts by the states of
    // now rather than of the last drop-down.
    void PrepareMenuOfShortcut(const QKeySequence &keys);
    void ToolsMenu_Click();
    void GoMenu_Click();

    // Toolbar clicks by the button's key (any case).
    void ToolBar_ButtonClick(const QString &key);
    void InterviewToolbar_ButtonClick(const QString &key);
    void Toolbar_ButtonMenuClick(const QString &key, const QString &tag);

    void UndoCmd_Click();
    void RedoCmd_Click();
    void CutCmd_Click();
    void CopyCmd_Click();
    void PasteCmd_Click();
    void DeleteCmd_Click();
    void InsertCmd_Click();
    void GoBackCmd_Click();
    void GoNextCmd_Click();
    // Opens the document selected in the navigation pane, after the save offer.
    void OpenSelectedDocument();
    void ToolsExportMenu_Click();
    void ToolsExportAsMSAccessFileCmd_Click();

    // Shows the interview toolbar in place of the main one, without Print,
    // Open and Save, and with Restart only in developer mode; start-up runs it
    // for a document in interview mode.
    void ShowInterviewToolbar();
    // The interview toolbar's editing buttons follow the editor every 300 ms.
    QTimer *ToolbarStatusTimer() const { return toolbarStatusTimer_; }
    // Start-up switches the timer on unless developer mode is on.
    void StartToolbarStatusTimer();
    void ToolbarStatusTimer_Timer();

signals:
    // A click on entry index of a control array; the array's owner handles it.
    void ControlArrayClick(const QString &name, int index);

public:
    // ---- Panes, bars, splitter, layout and status text (MainWinPanes.cpp)
    // Places the panes for the window's size and mode, shows or hides the child
    // windows, and announces the window state.
    void Resize();
    bool IsPrintPreview() const;
    bool IsQueryView() const;
    // The editor's interview flag; false without an editor.
    // Selects the editor's tab of that view number.
    void SetView(int32_t view);
    // View menu: the navigation pane, the analysis pane, the menu bar, the query
    // view, the toolbar and the status bar on and off.
    void ExplorerBarCmd_Click();
    void AnalysesPaneCmd_Click();
    void MenuBarCmd_Click();
    void ViewQuery_Click();
    void ToolBarCmd_Click();
    void StatusBarCmd_Click();
    // Enables the View menu's window commands outside print preview and query view.
    void ViewMenu_Click();
    // The "ANALYSISPANE" button pressed or up as given.
    void SyncAnalysisPaneButton(bool shown);
    // The splitter bar's mouse (Button 1 left; X in twips within the bar).
    void CBResizer_MouseDown(short Button, short Shift, float X, float Y);
    void CBResizer_MouseMove(short Button, short Shift, float X, float Y);
    void CBResizer_MouseUp(short Button, short Shift, float X, float Y);
    // The child windows: each command opens or closes its window; each window's
    // own unload clears its member, check mark and button.
    void ViewGraphs_Click();
    void ViewReports_Click();
    void ViewAnalyser_Click();
    void ViewDynamicHelp_Click();
    // Shows or hides the dietary-history wizard of the open document.
    void ViewTIVEN_Click();
    void ShowLabelWindow(bool show);
    void CloseGraphWindow();
    void CloseLabelWindow();
    void CloseDynamicHelpWindow();
    // Closes every tool window the window holds (for the window's own close).
    void CloseToolWindows();
    bool IsGraphWindowOpen() const { return graphwin != nullptr; }
    void graphwin_Unloaded();
    void labelwin_Unloaded();
    void mXlistFrm_WindowUnloaded(bool &cancel);
    void DynamicHelpWin_Unloaded();
    GraphForm *GraphWindow() const { return graphwin; }
    LabelForm *LabelWindow() const { return labelwin; }
    XListFrm *TreeWindow() const { return mXlistFrm; }
    DynamicHelpFrm *DynamicHelpWindow() const { return DynamicHelpWin; }
    // File > Save saves through Save As for a read-only document.
    void SaveCmd_Click();
    void SaveAsCmd_Click();
    // File > Open > Document..., View > Refresh (the data sources and the
    // database too) and one of the File menu's hidden history entries.
    void OpenCmd_Click();
    void RefreshCmd_Click();
    void FileList_Click(int16_t index);
    // Tools > Options: the dialog modally, then the window refreshed with the
    // data sources, so the document calculates with the options it set.
    void OptionsCmd_Click();

    // ---- Start-up, placement and closing (MainWinStartup.cpp)
    // Refreshes the window after a change of the database or of the options;
    // with isRefreshServer the data sources are refreshed and the database reopened.
    void RefreshDoc(bool isRefreshServer);
    // File > Close: closes the window as the program (close cause 1).
    void CloseCmd_Click();
    // The closing question: cancel comes back true to keep the window open.
    // unloadMode: 0 the close box, 1 the program, 2 the session ends, 3 SIGTERM.
    void QueryUnload(bool &cancel, int16_t unloadMode);
    // Closes the window for that cause; false when the closing question kept it.
    bool RequestClose(int16_t unloadMode);
    // True while a modal window is up or the window is disabled or hidden.
    bool IsFocusBlocked() const;
    // Alt+letter: runs the main toolbar's button whose caption starts with the
    // letter, where no menu title of the menu bar has that letter.
    void Form_KeyDown(int &keyCode, Qt::KeyboardModifiers shift);
    QAction *FindToolbarButtonByLetter(QChar letter) const;
    // A window a command opens: it closes with this window, before its closing
    // steps, whether or not it was given this window as its parent.
    Q_INVOKABLE void OpenOwnedWindow(QWidget *window);

    // ---- The open document (MainWinDocument.cpp)
    // The document history: the position of the open document (0 while empty),
    // the number of entries and the id at a position (-1 beyond the count).
    int HistoryCursor() const;
    void SetHistoryCursor(int position);
    int HistoryCount() const;
    int32_t HistoryId(int position) const;
    // The editor's document name.
    QString DocumentName() const;
    // The caption (the product, the open database in brackets, " Read-only"),
    // then the open document into the history.
    void SetCaption();
    // Settles the open document, then a new document from the template;
    // cancel comes back true only when the user kept the open document.
    void CreateNew(int32_t templateId, bool &cancel);
    // Opens the stored document in the editor; a document the database does not
    // hold, or one that fails to open, leaves success false (a failed open
    // falls back on a new document from the start-up template).
    void OpenDocument(int32_t id, bool &success);
    // Offers to save the editor's changes ("Save Changes to <name>?" when
    // prompt is set) and saves them on Yes or without a prompt; cancel comes
    // back true when the user cancelled or the save did not complete.
    void SaveChanges(bool &cancel, bool prompt);
    // Settles, then the database's open dialog and the chosen document.
    void FileOpen();
    // Saves the open document; cancel comes back true when it was not saved.
    void Save(bool &cancel);
    // Saves under a name and folder the user chooses; nothing on a read-only database.
    void SaveAs(bool &success);
    void SaveAs()
    {
        bool success = false;
        SaveAs(success);
    }
    // Disables the window, every control on it and every command.
    void DisableUI();

    // The document history (Back, Next and the history lists read it).
    FileBrowser &History() { return history_; }
    // Back, Next and a history entry: settles the open document and opens the
    // entry's document, or says "This item has been deleted.".
    void BrowseTo(int16_t index);
    // The recent databases (section "RecentDatabases").
    FileListClass &RecentDatabaseList() { return recentDatabases_; }
    // Adds an opened database (not an ".info" one) and refills the menu.
    void AddRecentDatabase(const QString &path);
    // Fills the RecentDatabases items 1 to 11 and their separator.
    void FillRecentDatabases();
    void RecentDatabases_Click(int16_t index);

    // The editor's events.
    void Doc_AnalysisChanged();
    void Doc_RequestOpenDocument(QString &documentId, bool &newWindow);
    void Doc_Word97PublisherChange(int16_t &status, Variant &value);
    void Doc_StatusMessageChange(QString &text);
    void Doc_RequestSaveChanges(bool &cancel, bool &prompt);
    void Doc_RequestSaveAndClose();
    void Doc_BeforeRecalc(bool &cancel);
    void Doc_ShowAnalysisChange();
    // The navigation pane's events.
    void DBView_RequestOpenDocument(int32_t id);
    void DBView_Click();
    void DBView_UserAction(int16_t action, const QString &param1, const QString &param2);

    // The document commands.
    void NewDoc_Click(QAction *item);
    void PublishCmd_Click();
    void Save1Cmd_Click();
    void SaveAllCmd_Click();

    // The window state the Word publisher's "come back" returns to.
    int16_t savedWindowState = 0;

    // The status bar text ("" clears it); developer mode appends the counts of
    // open databases and recordsets.
    void SetStatusMsg(const QString &text);
    QString StatusMsg() const;
    // Imports a transfer file into the open document, then refreshes the
    // window and the database.
    void ImportCASTTransferData(const QString &path);
    // Opens the stress-test window over this window and starts the test.
    void StartStressTest();

    // StressTestTarget
    QWidget *TargetWindow() override { return this; }
    bool IsTargetVisible() const override { return isVisible(); }
    void FocusTarget() override;
    // One of the stress test's named actions, as the user would give it.
    void TestAction(const QString &actionName, const QString &text) override;
    void GotoNextItem() override;
    void GotoRandomItem() override;
    void GotoFirstItem() override;

    // ---- Printing, preview and page setup (MainWinPrint.cpp)
    // File > Print, Print Preview and Page Setup and their twins on the Print
    // button's menu; without a printer each says "No printer is installed."
    // and changes nothing, except that turning the preview off needs none.
    void PrintCmd_Click();
    void PrintpreviewCmd_Click();
    void FilePageSetup_Click();
    // A print-preview toolbar button by its key (any case).
    void PrintPreviewToolbar_ButtonClick(const QString &key);
    // The page buttons follow the page the preview shows.
    void CXPrinter_PageChanged();
    CXPrinter *Printer() const { return printer_; }

    // ---- Synchronisation (MainWinSync.cpp)
    // Tools > Sync, for a web database: Commit offers to save the open document
    // first; the other three go to the session at once.
    void SyncCommitCmd_Click();
    void SyncUpdateCmd_Click();
    void SyncResolveConflictsCmd_Click();
    void SyncRebuildCacheCmd_Click();
    // Tools > Synchronise, for a database linked to a catering or manufacturing
    // application: the changed items, every item, and the start-up switch.
    void SynchroniseUpdateNowCmd_Click();
    void SynchroniseUpdateAllCmd_Click();
    void SynchroniseAutoToggle_Click();
    // Whether a linked database synchronises by itself at start-up and when it
    // is opened: the link allows it and General\AutoSynchronise is not false.
    bool IsAutoSynchronise() const;
    // One synchronisation with the linked application, under the hourglass.
    void DoSynchronise(bool IsUpdateAll);

    // ---- Database re-open, copy and server commit (MainWinDatabase.cpp)
    // Switches the window to another database and opens its start document; true
    // when the path asked for is open. A database that does not open gives way
    // to the previous one again; when that fails too the window closes.
    bool OpenDatabase(const QString &path);
    // Writes a copy of the open database to the path: a cabinet for ".cxc", a
    // plain copy otherwise.
    void CopyDatabaseToFile(const QString &targetPath);
    // Saves the interview's document, commits the web database to its server and
    // clears the recovery keys; true when the commit was made. A document that
    // is not saved stops it before the commit; a database that is no web
    // database has its document saved and goes no further (false).
    bool SaveToServer();
    // A fresh server database for the next interview, opened in the window; true
    // when it was made and opened.
    bool StartNextInterview();
    bool CreateServerDatabase();

    // ---- Database file commands (MainWinDatabaseFiles.cpp)
    // File > New > Database File: a copy of a template under a new name, then opened.
    void NewDBCmd_Click();
    // File > Open > Database File: a database opened, a cabinet installed.
    void OpenDBCmd_Click();
    void FileDatabasePropertiesCmd_Click();
    // Tools > Back up Database: a copy (a cabinet for ".cxc") under a dated name.
    void BackupCmd_Click();
    void ToolsCompactDatabase_Click();
    void ToolsQueryWithAccessCmd_Click();
    void Utilities_Click();

    // ---- Sending and publishing the database (MainWinSending.cpp)
    // Send Database To: a cabinet by mail (to anyone, or to the database's
    // sender) and a copy on a drive, entry index of "RemovableDevice".
    void PackAndSendEmailCmd_Click();
    void PackAndSendToSenderCmd_Click();
    void RemovableDevice_Click(int index);
    void PublishAsDataSource_Click();
    void PublishLabelInfoCmd_Click();
    // How the database changed since it was published as a data source, as an
    // HTML report opened with the desktop's handler; no menu entry reaches them.
    // The first asks the database control whether the database was published,
    // its twin the session.
    void ShowPublishedChangesCmd_Click();
    void ShowPLIChanges_Click();

    // ---- Help menu and help file (MainWinHelp.cpp)
    // Help > Help Topics (F1): the help for the running variant and the kind of
    // the open database, after a notice when that kind changed since help was
    // last shown; the file shown is kept in Help\LastHelp.
    void HelpTopicsCmd_Click();
    void ShowHelpTopics();
    // The help file for a name without extension, in the program folder (or,
    // with "-ide", the help folder beside it).
    QString HelpFilePath(const QString &name) const;
    // The home and support web pages, the update check, the About window.
    void CXOnTheWebCmd_Click();
    void TechSupportCmd_Click();
    void LiveUpdateCmd_Click();
    void AboutCmd_Click();
    // The licence agreement for reading; a file that cannot be read is said so.
    void LicenseAgreementCmd_Click();
    // In an interview: Interview Guidance opens the guidance window and, in
    // developer mode, Interview Passes the pass guide; an open one comes to the front.
    void InterviewGuidanceCmd_Click();
    void InterviewPassesCmd_Click();

    // ---- Import commands (MainWinImport.cpp)
    // Tools > Import: from another program database, a data-source file, a USDA or
    // NUTTAB source database (each after the save offer and an Open dialog), and
    // the interviews of a study database; the window is refreshed afterwards.
    void ImportFromCiboluxDatabaseCmd_Click();
    void ImportFromCXSFileCmd_Click();
    void ImportFromUSDADatabaseCmd_Click();
    void ImportFromNuttabDatabaseCmd_Click();
    void ImportAllFromFolder_Click();
    void ImportV1Documents_Click();
    void ImportFromRovani1_Click();
    // Tools > Install Data Source...: a cabinet file through the installer; the
    // next dialog opens in its folder.
    void InstallDataSourceCmd_Click();
    // Tools > Map Ingredients To Foods and Match FDD Foods; the latter's window
    // has no owner and is closed with this window.
    void MapIngredientsCmd_Click();
    void FDDMatchingTool_Click();

    // ---- Word publishing, tools and the stress test (MainWinTools.cpp)
    // Help > Logging > Show Web Access Log: the program's log with the desktop's handler.
    void WebAccessLogCmd_Click();
    // Tools > Publish with Microsoft Word; a new document is offered a save first.
    void Word97PublishCmd_Click();
    // The hidden Create Word Template and Modify Word Template commands.
    void PublishCreateWordTemplateCmd_Click();
    void PublishOpenWordTemplateCmd_Click();
    // The preview's report on the clipboard as rich text and as its RTF source.
    void CopyReportToClipboard();
    // The report copied, then written as a Word document (.docx) to the
    // temporary folder and opened with the desktop's handler for it.
    void EditReportInWord();
    // Tools > Edit Keywords: the keyword editor, modeless, bound to the open database.
    void EditKeyWordsCmd_Click();
    // Tools > XML Publisher.
    void XMLPublisherCmd_Click();
    // File > Save and Save As for scripts.
    void TestSaveCmd();
    void TestSaveAsCmd();
    // The stress test's pause of the given milliseconds (events pumped around
    // it); tests install their own. Returns the previous one; empty restores it.
    static std::function<void(int32_t)> SetTestPause(std::function<void(int32_t)> pause);

protected:
    void closeEvent(QCloseEvent *event) override;
    // Each side's filter sees the events it watches.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // ---- Menus, toolbars and command state (MainWinCommands.cpp)
    // Makes every menu and toolbar command; run first by the constructor, after
    // the panes.
    void buildCommands();
    void buildToolbars();
    void wireCommands();
    // Escape on a menu of the menu bar closes it and gives the keyboard back to
    // the control that had it before the menu opened, so that the Edit menu's
    // commands and their keys act where the user was; true when it took the event.
    bool menusEventFilter(QObject *watched, QEvent *event);
    // The window's control that last had the keyboard, the menu bar aside.
    QPointer<QWidget> keyboardBeforeMenu_;
    struct MenuPreparation;
    static const std::vector<MenuPreparation> &menuPreparations();
    void runMenuPreparation(const MenuPreparation &preparation, void (MainWin::*step)());
    void applyFileMenuStates();
    QToolBar *buildToolbar(const QString &name, const QString &title, const QList<MainWinCommandTable::Button> &buttons);
    QAction *makeItem(const MainWinCommandTable::Item &item, int index);
    void applyStates(const CommandStateRules::CommandStates &states);
    void applyToolbarStates(QToolBar *toolbar, const CommandStateRules::CommandStates &states);
    // Disables what other parts of the program will run, until they are available.
    void applyAvailability();
    // Whether a command whose work belongs to a part not built yet may run:
    // that part's answer, or for a tool window's command the tool window's.
    bool isCommandAvailable(const QString &name) const;
    CommandStateRules::Conditions commandConditions() const;
    bool isCommandChecked(const QString &name) const;
    bool isPrintPreviewShowing() const;
    void dropDown(QMenu *menu, QToolBar *toolbar, const QString &key);
    void goTo(int position);

    QHash<QString, QMenu *> menus_;
    QHash<QString, QList<QAction *>> controlArrays_;
    QToolBar *toolbar_ = nullptr;
    QToolBar *interviewToolbar_ = nullptr;
    QToolBar *printPreviewToolbar_ = nullptr;
    std::array<std::unique_ptr<ToolBarImageLists>, 3> toolbarImages_;
    QTimer *toolbarStatusTimer_ = nullptr;

    // ---- Panes, bars, splitter, layout and status text (MainWinPanes.cpp)
    // The Graphs, Label and tree buttons after a tool window opened or closed.
    void RefreshToolbar();
    // Makes the client area's panes; run first by the constructor.
    void buildPanes();
    void setUpStatusBar();
    // Wires the panes' and bars' commands; run after the commands are made.
    void setUpPanes();
    // The View command of that name, made here when the menus did not make it.
    QAction *viewCommand(const QString &name, const QString &caption, const QKeySequence &shortcut);
    // The main toolbar's button of that key (any case); null when there is none.
    QAction *toolbarButton(const QString &key) const;
    void setButtonValue(const QString &key, bool pressed);
    bool isChecked(const QString &commandName, bool whenMissing) const;
    void setChecked(const QString &commandName, bool checked);
    void layOutPanes();
    // Lays the panes out when the client area or the window state changes.
    void panesEventFilter(QObject *watched, QEvent *event);
    QWidget *client_ = nullptr;
    ResizerBar *resizer_ = nullptr;
    CXPrinter *printer_ = nullptr;
    QueryCtrl *queryCtrl_ = nullptr;
    int32_t dragStartX = 0;
    GraphForm *graphwin = nullptr;
    LabelForm *labelwin = nullptr;
    XListFrm *mXlistFrm = nullptr;
    DynamicHelpFrm *DynamicHelpWin = nullptr;

    // ---- Start-up, placement and closing (MainWinStartup.cpp)
    void setUpStartup();
    // The destructor's check that no stray window is left.
    void Form_Terminate();
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void RestorePlacement();
    void closeOwnedWindows();
    // Reports the first window still open that is neither a main window nor the
    // debug window.
    void checkForStrayWindows();
    // Sees the keys of every control of the window first, and its activation:
    // the first show and activation and the Alt accelerators; true when it took the event.
    bool startupEventFilter(QObject *watched, QEvent *event);
    // The key override last seen and where: it passes up through the parents.
    const QEvent *shortcutOverride_ = nullptr;
    QPointer<QWidget> shortcutReceiver_;
    int16_t closeCause_ = 0;
    bool activated_ = false;
    QList<QPointer<QWidget>> ownedWindows_;

    // ---- The open document, its history and the library's events (MainWinDocument.cpp)
    void setUpDocuments();
    // Opens the start-up template's new document; false when none opened.
    bool openStartUpDocument();
    bool hasOpenDatabase() const;
    void connectCommand(const char *name, void (MainWin::*handler)());
    // Analysis Pane's check mark and button from the editor.
    void syncAnalysisPane();

    FileBrowser history_;
    FileListClass recentDatabases_;

    DBCC *db_ = nullptr;
    DBView *view_ = nullptr;
    CiboluxCC1 *doc_ = nullptr;
    EditorReportAnswers *docAnswers_ = nullptr;
    QMenu *newMenu_ = nullptr;
    QLabel *statusLabel_ = nullptr;
    // The commands by their names in lower case (names compare without regard to case).
    QHash<QString, QAction *> commands_;

    // ---- Printing, preview and page setup (MainWinPrint.cpp)
    void setUpPrinting();
    bool isPrinterInstalled() const;
    // Every print, preview and page setup names the report after the document as it is now.
    void titleReport();

    // ---- Synchronisation (MainWinSync.cpp)
    void setUpSynchronisation();

    // ---- Database re-open, copy and server commit (MainWinDatabase.cpp)
    // Whether the database control holds an open database at that path, as given.
    bool isOpenOn(const QString &path) const;

    // ---- Database file commands (MainWinDatabaseFiles.cpp)
    void setUpDatabaseFiles();
    // The folder a new database's dialog starts in.
    QString newDatabaseStartFolder();

    // ---- Sending and publishing the database (MainWinSending.cpp)
    void setUpSending();
    // The cabinet of the open database, made in the temporary folder and handed
    // to the mail program with the recipient ("" for the user to fill in).
    void MailDatabase(const QString &recipient);
    // False when the user does not want a published database copied.
    bool confirmSendingPublished();
    void showPublishedChanges(bool isPublished, const QString &procedureName);

    // ---- Help menu and help file (MainWinHelp.cpp)
    void setUpHelp();
    QPointer<QuickCodeWizard2> guidanceWin_;
    QPointer<QuickCodeWizard> passesWin_;

    // ---- Import commands (MainWinImport.cpp)
    void setUpImports();
    // Opens the chosen food-table database read-only and hands it to the
    // session's importer; the importer's own failure does not stop the refresh.
    void importFoodTable(const QString &path, bool pellago);

    // ---- Word publishing, tools and the stress test (MainWinTools.cpp)
    void setUpTools();
    // The report of the open document as RTF, put on the clipboard; "" when none was made.
    QString copyReport();
    void stressTestPrint();
    QPointer<EditKeywordsFrm> keywordsWin_;
};
