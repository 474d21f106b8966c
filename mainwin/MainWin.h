// The main window. It hosts the database control "DB", the navigation pane
// "DBView" and the document editor "Doc"; Init opens the database stored in
// General\DatabasePath and a new document from its start-up template. The
// documents' commands here are the least the user needs to create, open, edit
// and save a document; the menus and toolbars arrive with their own work.
#pragma once

#include "startwindows/StressTestTarget.h"

#include <QHash>
#include <QMainWindow>
#include <QString>

class CiboluxCC1;
class QAction;
class DBCC;
class DBView;
class QLabel;
class QMenu;
class QSplitter;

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
    // The form the editor and its panes hand to dialogs as their owner.
    Q_INVOKABLE QWidget *GetParentForm() { return this; }

    // Every command of the menus and toolbars by its name; null for a name
    // the window does not have.
    QAction *Command(const QString &name) const { return commands_.value(name.toLower()); }

    // ---- Menus, toolbars and command state (MainWinCommands.cpp)

    // ---- Panes, bars, splitter, layout and status text (MainWinPanes.cpp)

    // ---- Start-up, placement and closing (MainWinStartup.cpp)

    // ---- The open document (MainWinDocument.cpp)
    // Opens the stored document in the editor; a document the database does not
    // hold, or one that fails to open, leaves success false (a failed open
    // falls back on a new document from the start-up template).
    void OpenDocument(int32_t id, bool &success);
    // Offers to save the editor's changes ("Save Changes to <name>?" when
    // prompt is set) and saves them on Yes or without a prompt; cancel comes
    // back true when the user cancelled or the save did not complete.
    void SaveChanges(bool &cancel, bool prompt);
    // A new document from the template, after the save offer.
    void CreateNew(int32_t templateId, bool &cancel);
    // Saves the open document; cancel comes back true when it was not saved.
    void Save(bool &cancel);
    void SaveAs();
    // The caption: the product, the open database in brackets, " Read-only".
    void SetCaption();
    // The status bar text ("" clears it); developer mode appends the counts of
    // open databases and recordsets.
    void SetStatusMsg(const QString &text);
    QString StatusMsg() const;
    // Imports a transfer file into the open document.
    void ImportCASTTransferData(const QString &path);
    void StartStressTest();

    // StressTestTarget
    QWidget *TargetWindow() override { return this; }
    bool IsTargetVisible() const override { return isVisible(); }
    void FocusTarget() override;
    void TestAction(const QString &actionName, const QString &text) override;
    void GotoNextItem() override;
    void GotoRandomItem() override;
    void GotoFirstItem() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // ---- Menus, toolbars and command state (MainWinCommands.cpp)
    // Makes every menu and toolbar command; run first by the constructor, after
    // the panes.
    void buildCommands();
    void buildDocumentMenu(QMenu *file);
    void refreshNewDocumentMenu();

    // ---- Panes, bars, splitter, layout and status text (MainWinPanes.cpp)
    // Makes the navigation pane and the editor; run first by the constructor.
    void buildPanes();
    void setUpStatusBar();
    // Wires the panes' and bars' commands; run after the commands are made.
    void setUpPanes();

    // ---- Start-up, placement and closing (MainWinStartup.cpp)
    void setUpStartup();

    // ---- The open document, its history and the library's events (MainWinDocument.cpp)
    void setUpDocuments();
    // Opens the start-up template's new document; false when none opened.
    bool openStartUpDocument();

    DBCC *db_ = nullptr;
    DBView *view_ = nullptr;
    CiboluxCC1 *doc_ = nullptr;
    QSplitter *splitter_ = nullptr;
    QMenu *newMenu_ = nullptr;
    QLabel *statusLabel_ = nullptr;
    // The commands by their names in lower case (names compare without regard to case).
    QHash<QString, QAction *> commands_;
};
