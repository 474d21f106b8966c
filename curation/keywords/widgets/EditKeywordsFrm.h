// The Edit Keywords window: the editor's workplace for the food-description
// names of the database open in the main window. The base keywords down the
// left, the chosen keyword's names as a grid in the middle with their tree
// below it, and on the right the names a client study used for the keyword.
// Choosing a keyword loads the grid, the tree and the reference names; a save
// of the grid reloads the tree. The main window keeps one, modeless.
#pragma once

#include "ui/support/widgets/ToolWindow.h"

#include <QString>
#include <functional>

class DBClass;
class FDDTreeview;
class KeyWordList;
class KeyWordListGrid;
class QListWidget;

class EditKeywordsFrm : public ToolWindow {
    Q_OBJECT
public:
    explicit EditKeywordsFrm(QWidget *owner);
    ~EditKeywordsFrm() override;

    // Binds the window to a session: the list reloads with nothing selected and
    // the grid reloads its keyword from the database, dropping unsaved edits;
    // the tree and the reference names keep what they show.
    void SetDB(::DBClass *session);
    ::DBClass *DB() const { return session_; }
    Q_INVOKABLE void DisableUI();

    KeyWordList *KeyWordListPane() const { return keyWordList_; }
    KeyWordListGrid *KeyWordGrid() const { return keyWordGrid_; }
    FDDTreeview *FDDTreeviewPane() const { return fddTreeview_; }
    QListWidget *RefList() const { return refList_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void ArrangeControls();
    void KeyWordList_Click();
    void KeyWordGrid_Saved();
    void run(const QString &procedure, const std::function<void()> &body);

    ::DBClass *session_ = nullptr;
    KeyWordList *keyWordList_ = nullptr;
    KeyWordListGrid *keyWordGrid_ = nullptr;
    FDDTreeview *fddTreeview_ = nullptr;
    QListWidget *refList_ = nullptr;
};
