// The Edit commands of a text box (undo, redo, cut, copy, paste, delete) and
// the questions that enable them, as a window's Edit menu and toolbar carry
// them out on the box that has the focus. A box that takes typed characters by
// a rule (a number box) can be given that rule: every paste into it, by its
// keys, its own menu, a middle click, a drop or the Paste command here, then
// keeps only what typing the pasted text would have kept.
#pragma once

#include "common/InputFilters.h"

class QLineEdit;
class QMenuBar;
class QWidget;

namespace TextBoxCommands {

// The text box that widget is: a line box, a plain or rich text box, or the
// line of an editable list or spin box; null for any other widget.
QWidget *TextBoxOf(QWidget *widget);

// A box whose Edit commands are its pane's own (a grid's cell editor, where
// the grid's commands close the edit first); Edit menus pass it over.
void LeaveToItsPane(QWidget *box);
bool IsLeftToItsPane(const QWidget *box);

bool CanUndo(QWidget *box);
bool CanRedo(QWidget *box);
bool CanCut(QWidget *box);
bool CanCopy(QWidget *box);
bool CanPaste(QWidget *box);
bool CanDelete(QWidget *box);

void Undo(QWidget *box);
void Redo(QWidget *box);
void Cut(QWidget *box);
void Copy(QWidget *box);
// The clipboard's text in place of the selection (through the box's typed rule
// where it has one).
void Paste(QWidget *box);
// Removes the selected text.
void Delete(QWidget *box);

// While the keyboard is on the bar (a menu opened by its Alt letter, or Alt
// alone), the text box of the bar's window that had it keeps the part of its
// text that was selected: a line box drops its selection when the bar takes
// the keyboard from it, and has it again when the bar gives the keyboard back,
// as it does before a command of its menus runs. The Edit commands then act on the
// selection as the user left it, as they do after a menu opened by a click.
void KeepSelectionsUnderMenuBar(QMenuBar *bar);

// Gives the box the rule its typed characters pass: from now on a paste keeps
// what the rule takes (GlobalX::TypedPartOf), and one of which it takes
// nothing leaves the box as it was, as a refused typed letter does.
void SetTypedRule(QLineEdit *box, GlobalX::TypedCharacterRule rule);

} // namespace TextBoxCommands
