// The navigation pane of the main window, bound by its DataSource to the
// database control: a search box over the folder tree, the document list below
// the folder splitter and, for a recipe chosen in the list, the documents that use
// it under a second splitter. The views do every folder and document operation;
// the pane keeps them in step and passes their reports on: Click for a document
// chosen, RequestOpenDocument for one opened from the where-used tree,
// UserAction with the list's codes and the tree's plus 10.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>

class DBCC;
class DocWhereUsedCtl;
class DocumentsView;
class FoldersView;
class ResizerBar;
class TextBox2;

class DBView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)
    Q_PROPERTY(QString RegKey READ RegKey WRITE setRegKey)

public:
    explicit DBView(QWidget *parent = nullptr);
    ~DBView() override;

    QString DataSource() const { return dataSource_; }
    // Binds the pane to the database control of that name on its window, then refreshes.
    void setDataSource(const QString &name);
    // The database control's notice after it opened a database: refreshes.
    Q_INVOKABLE void Update(DBCC *control);
    // Binds and reloads the tree (keeping its folder), the list (for the tree's
    // folder) and the where-used view. A pane not yet on a window does nothing.
    Q_INVOKABLE void Refresh();

    // The document selected in the list; -1 when none. Read-only.
    int32_t docid() const;
    // The tree's folder (-1 for "All Folders" or none). Writing selects that
    // folder in the tree; with the folders hidden the list shows it at once.
    int32_t FolderID() const;
    void setFolderID(int32_t folderId);

    // The live top of the folder splitter in twips; writing moves it there and
    // lays the pane out, whose limits may move it again.
    int32_t SplitterBarTop() const;
    void setSplitterBarTop(int32_t twips);
    bool ShowFolders() const { return showFolders_; }
    void setShowFolders(bool show);

    QString RegKey() const { return regKey_; }
    void setRegKey(const QString &key) { regKey_ = key; }

    // The list's position text: "3 of 12" with a selection, else "12 items".
    QString Info() const;
    void DisableUI();
    void CheckSize(QWidget *control) const;

    // The stress test's moves, passed to the list.
    void GotoNextItem();
    void GotoRandomItem();
    void GotoFirstItem();
    QString TestAddFolder() { return QString(); }
    void TestRenameCurrentItem();
    void TestDeleteCurrentItem();
    // "RenameDoc" and "DeleteDoc" (any case); any other action does nothing.
    void TestAction(const QString &actionName);

    FoldersView *Folders() const { return folders_; }
    DocumentsView *Documents() const { return documents_; }
    DocWhereUsedCtl *WhereUsed() const { return whereUsed_; }
    TextBox2 *SearchBox() const { return searchBox_; }
    ResizerBar *SplitterBar() const { return splitterBar_; }
    ResizerBar *SplitterBarUnderDocs() const { return splitterBarUnderDocs_; }

signals:
    void Click();
    void RequestOpenDocument(int32_t id);
    void UserAction(int16_t action, const QString &param1, const QString &param2);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    DBCC *findControl() const;
    void bindViews();
    void showSelectedFolder();
    // Whether the where-used view searches an existing recipe.
    bool whereUsedShows() const;
    void arrangeControls();
    void onFolderUserAction(int16_t action, const QString &text1, const QString &text2);
    void splitterDown(short button, float y);
    void splitterMove(short button, float y);
    void splitterUp(short button);
    void underDocsDown(short button, float y);
    void underDocsMove(short button, float y);
    void underDocsUp(short button);
    double scaleHeight() const;

    QString dataSource_;
    QString regKey_;
    QPointer<DBCC> control_;
    bool showFolders_ = true;
    // Where the folder splitter is wanted (given, or where the user left it) and
    // where the layout's limits let it stand: a pane too short for the wanted
    // place, as before it is first shown, does not lose it.
    double wantedSplitterTop_;
    double splitterTop_;
    double whereUsedSplitterTop_ = 0;
    // Twips; changed only by dragging its splitter, for the life of the pane.
    double whereUsedHeight_;
    double grabOffset_ = 0;

    FoldersView *folders_ = nullptr;
    DocumentsView *documents_ = nullptr;
    DocWhereUsedCtl *whereUsed_ = nullptr;
    QWidget *searchContainer_ = nullptr;
    TextBox2 *searchBox_ = nullptr;
    ResizerBar *splitterBar_ = nullptr;
    ResizerBar *splitterBarUnderDocs_ = nullptr;
};
