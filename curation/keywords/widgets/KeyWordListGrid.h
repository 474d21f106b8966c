// The keyword grid: every food-description name under one base keyword as a
// row of terms, edited in place, with the status box of the current row below
// and the context menu of the editing commands. The rows, commands, keys, undo
// and save live in the KeywordGrid model; the control shows it in a GridView
// and hands it the user's keys, edits and clicks.
#pragma once

#include "curation/keywords/KeywordGrid.h"
#include "ui/controls/UserControl.h"

#include <QString>
#include <cstdint>
#include <functional>

class DBClass;
class GridView;
class QMenu;
class QPlainTextEdit;

class KeyWordListGrid : public UserControl {
    Q_OBJECT
public:
    explicit KeyWordListGrid(QWidget *parent = nullptr);
    ~KeyWordListGrid() override;

    // Setting the session reloads the current keyword, dropping unsaved edits.
    ::DBClass *DB() const { return model_->DB(); }
    void SetDB(::DBClass *session);
    QString BaseKeyWord() const { return model_->BaseKeyWord(); }
    // With unsaved edits this asks "Save changes?" first and may keep the old keyword.
    void SetBaseKeyWord(const QString &keyword);
    // Makes and stores a new document copied from the source (a template when -1).
    void CreateDoc(const QString &newName, const QString &description, int32_t sourceDocId, int32_t &newId,
                   const QString &folderName);

    KeywordGrid &Model() const { return *model_; }
    GridView *Grid() const { return grid_; }
    QMenu *ContextMenu() const { return contextMenu_; }
    QPlainTextEdit *StatusBox() const { return sbox_; }

    // Prints the grid under the document name; false when nothing was printed.
    // The default shows the print dialog first; tests print to a PDF printer.
    using PrintRunner = std::function<bool(GridView &grid, const QString &documentName)>;
    void SetPrintRunner(PrintRunner runner) { print_ = std::move(runner); }
    // The menu's "Print": the grid cut to its names, printed, then made whole again.
    void Print_Click();

signals:
    // The save committed its changes; the grid reloads right after.
    void Saved();

protected:
    void Layout() override;
    // The key map's keys are the grid's: the window this grid sits in may be a
    // tool window, whose owner's shortcuts (F8, Ctrl+S) would otherwise take them.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildContextMenu();
    void onMouseDown(int button, double x, double y);
    void showRowDetails();

    KeywordGrid *model_;
    GridView *grid_;
    QWidget *bframe_;
    QPlainTextEdit *sbox_;
    QMenu *contextMenu_;
    PrintRunner print_;
};
