// The Edit commands and their enabling questions: a text box with the focus (a
// name, a number, a note) answers and carries them out itself, as on every
// desktop; otherwise they go by name to the editor's child that holds the focus
// (the food-items grid takes part). A child that cannot answer gives the neutral
// answer; the failure is shown to nobody and only logged. The editor's own Edit
// menu, kept hidden, uses the same members.
#include "editor/widgets/CiboluxCC1.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/FormsAndBusy.h"
#include "common/widgets/TextBoxCommands.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMetaMethod>

#include <exception>

namespace {

// Carries out the Edit commands and answers whether they are possible, in two steps.
// focusedTextBox is asked first; when it gives null, the member's name goes to
// routeToFocusedChild, which finds and calls it on the focused pane through Qt's meta-object
// system. The row and insert members have no text box branch and do nothing while a box has the
// focus. The menu uses the same members: EditMenu_Click refreshes it before it is shown, and its
// actions run through editMenuCommand. The focus is read afresh on every call, so an answer holds
// only until the focus moves.
const QString kCantUndo = QStringLiteral("Can't Undo");
const QString kCantRedo = QStringLiteral("Can't Redo");
// A box's own undo and redo have no step to name.
const QString kBoxUndo = QStringLiteral("&Undo");
const QString kBoxRedo = QStringLiteral("&Redo");

} // namespace

void CiboluxCC1::setUpEditMenu()
{
    auto item = [this](const QString &name, const QString &caption, const QKeySequence &shortcut) {
        QAction *action = editMenu_->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(shortcut);
        return action;
    };
    undoCmd_ = item(QStringLiteral("UndoCmd"), QStringLiteral("&Undo XXXXXXXXXXXXXXXXXXXXXXXXXXX"),
                    QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoCmd_ = item(QStringLiteral("RedoCmd"), QStringLiteral("&Redo"), QKeySequence(Qt::CTRL | Qt::Key_Y));
    editMenu_->addSeparator()->setObjectName(QStringLiteral("EditSep1"));
    cutCmd_ = item(QStringLiteral("CutCmd"), QStringLiteral("Cu&t"), QKeySequence(Qt::CTRL | Qt::Key_X));
    copyCmd_ = item(QStringLiteral("CopyCmd"), QStringLiteral("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C));
    pasteCmd_ = item(QStringLiteral("PasteCmd"), QStringLiteral("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V));
    deleteCmd_ = item(QStringLiteral("DeleteCmd"), QStringLiteral("&Delete"), QKeySequence(Qt::Key_Delete));
    editMenu_->addSeparator()->setObjectName(QStringLiteral("EditSep2"));
    insertCmd_ = item(QStringLiteral("InsertCmd"), QStringLiteral("&Insert"), QKeySequence(Qt::CTRL | Qt::Key_I));

    connect(editMenu_, &QMenu::aboutToShow, this,
            [this] { Guard(QStringLiteral("EditMenu_Click"), [this] { EditMenu_Click(); }); });
    // Each row joins an action to the name Guard is given and to the member it runs. A new command
    // needs its row here and its enabling in EditMenu_Click.
    const struct {
        QAction *action;
        QString procedure;
        void (CiboluxCC1::*command)();
    } commands[] = {
        {undoCmd_, QStringLiteral("UndoCmd_Click"), &CiboluxCC1::EditUndo},
        {redoCmd_, QStringLiteral("RedoCmd_Click"), &CiboluxCC1::EditRedo},
        {cutCmd_, QStringLiteral("CutCmd_Click"), &CiboluxCC1::EditCut},
        {copyCmd_, QStringLiteral("CopyCmd_Click"), &CiboluxCC1::EditCopy},
        {pasteCmd_, QStringLiteral("PasteCmd_Click"), &CiboluxCC1::EditPaste},
        {deleteCmd_, QStringLiteral("DeleteCmd_Click"), &CiboluxCC1::EditDelete},
        {insertCmd_, QStringLiteral("InsertCmd_Click"), &CiboluxCC1::EditInsert},
    };
    for (const auto &c : commands) {
        // Copied out of the row because the connection outlives this local table; a reference to c
        // would dangle once the method returns.
        const QString procedure = c.procedure;
        auto command = c.command;
        connect(c.action, &QAction::triggered, this,
                [this, procedure, command] { editMenuCommand(procedure, command); });
    }
}

void CiboluxCC1::EditMenu_Click()
{
    undoCmd_->setEnabled(CanUndo());
    redoCmd_->setEnabled(CanRedo());
    undoCmd_->setText(UndoCaption());
    redoCmd_->setText(RedoCaption());
    cutCmd_->setEnabled(CanCut());
    copyCmd_->setEnabled(CanCopy());
    pasteCmd_->setEnabled(CanPaste());
    deleteCmd_->setEnabled(CanDelete());
    insertCmd_->setEnabled(CanInsert());
}

void CiboluxCC1::editMenuCommand(const QString &procedureName, void (CiboluxCC1::*command)())
{
    Guard(procedureName, [this, command] {
        GlobalX::SetAppBusy(true, false);
        (this->*command)();
        GlobalX::SetAppBusy(false, false);
    });
}

// ---- Routing

QWidget *CiboluxCC1::focusedChild() const
{
    // Climbs from the focused widget to the direct child of the editor that contains it: a focus
    // deep inside the grid gives the grid. The result is null when the focus is outside the
    // editor, on the editor itself or nowhere.
    QWidget *widget = QApplication::focusWidget();
    while (widget && widget->parentWidget() != this)
        widget = widget->parentWidget();
    return widget;
}

QWidget *CiboluxCC1::focusedTextBox() const
{
    QWidget *focus = QApplication::focusWidget();
    // isAncestorOf is false for the editor itself, so a focus on the bare editor counts as no box.
    if (!focus || !isAncestorOf(focus))
        return nullptr;
    QWidget *box = TextBoxCommands::TextBoxOf(focus);
    // A box that is left to its pane gives null although it has the focus. The command then takes
    // the routed way, and the pane decides.
    return box && !TextBoxCommands::IsLeftToItsPane(box) ? box : nullptr;
}

bool CiboluxCC1::routeToFocusedChild(const char *member, QVariant *answer)
{
    const QString name = QString::fromLatin1(member);
    QWidget *child = focusedChild();
    if (!child) {
        DebugMod::LogLine(QStringLiteral("CiboluxCC1.%1: no pane has the focus").arg(name));
        // On every false return the caller's answer is left untouched, which lets routedBool and
        // routedCaption put in their neutral value.
        return false;
    }
    const QMetaObject *meta = child->metaObject();
    // Qt looks a method up by its full signature, so "EditCopy" is searched as "EditCopy()". Only
    // slots, signals and invokable methods without parameters are found; a plain member function
    // of the pane counts as missing.
    const int index = meta->indexOfMethod(QByteArray(member) + "()");
    if (index < 0) {
        DebugMod::LogLine(QStringLiteral("CiboluxCC1.%1: %2 has no such member").arg(name, child->objectName()));
        return false;
    }
    const QMetaMethod method = meta->method(index);
    const QMetaType returnType = method.returnMetaType();
    // A failure inside the pane is not reported: it ends in the neutral answer.
    const int depth = DebugMod::StackDepth();
    QString failure;
    try {
        bool called = false;
        if (returnType.id() == QMetaType::Void || !answer) {
            // The direct connection runs the method before invoke returns, so an exception from
            // the pane reaches the handlers below and a result is ready at once.
            called = method.invoke(child, Qt::DirectConnection);
        } else {
            // The variant is built with the method's own return type, because the call writes
            // straight into its storage.
            QVariant result(returnType, nullptr);
            called = method.invoke(child, Qt::DirectConnection,
                                   QGenericReturnArgument(returnType.name(), result.data()));
            if (called)
                *answer = result;
        }
        if (called)
            return true;
        // A refused call throws nothing, so it gets a text of its own and shares the clean-up and
        // log line of the exceptions.
        failure = QStringLiteral("the call could not be made");
    } catch (const std::exception &error) {
        failure = QString::fromLocal8Bit(error.what());
    } catch (...) {
        failure = QStringLiteral("an unknown error");
    }
    // Goes back to the depth noted before the call, dropping the frames that the failed pane
    // entered and did not leave.
    DebugMod::DropFramesFrom(depth);
    DebugMod::LogLine(QStringLiteral("CiboluxCC1.%1: %2 failed: %3").arg(name, child->objectName(), failure));
    return false;
}

bool CiboluxCC1::routedBool(const char *member)
{
    // The neutral answer is false, so a pane that lacks the member or fails has its menu item
    // disabled. A member that returns nothing leaves the variant invalid, which also reads as
    // false.
    QVariant answer;
    if (!routeToFocusedChild(member, &answer))
        return false;
    return answer.toBool();
}

QString CiboluxCC1::routedCaption(const char *member, const QString &neutral)
{
    QVariant answer;
    if (!routeToFocusedChild(member, &answer))
        return neutral;
    // Once the call has succeeded, the pane's text is taken as it is, even when empty; the neutral
    // caption serves only for a call that was not made or failed.
    return answer.toString();
}

void CiboluxCC1::EditCopy()
{
    if (QWidget *box = focusedTextBox())
        TextBoxCommands::Copy(box);
    else
        routeToFocusedChild("EditCopy");
}

void CiboluxCC1::EditPaste()
{
    if (QWidget *box = focusedTextBox())
        TextBoxCommands::Paste(box);
    else
        routeToFocusedChild("EditPaste");
}

void CiboluxCC1::EditDelete()
{
    if (QWidget *box = focusedTextBox())
        TextBoxCommands::Delete(box);
    else
        routeToFocusedChild("EditDelete");
}

// Rows are the grid's: a box has none to delete or insert.
void CiboluxCC1::EditDeleteRow()
{
    if (!focusedTextBox())
        routeToFocusedChild("EditDeleteRow");
}

void CiboluxCC1::EditInsert()
{
    if (!focusedTextBox())
        routeToFocusedChild("EditInsert");
}

void CiboluxCC1::EditCut()
{
    if (QWidget *box = focusedTextBox())
        TextBoxCommands::Cut(box);
    else
        routeToFocusedChild("EditCut");
}

void CiboluxCC1::EditUndo()
{
    if (QWidget *box = focusedTextBox())
        TextBoxCommands::Undo(box);
    else
        routeToFocusedChild("EditUndo");
}

void CiboluxCC1::EditRedo()
{
    if (QWidget *box = focusedTextBox())
        TextBoxCommands::Redo(box);
    else
        routeToFocusedChild("EditRedo");
}

QString CiboluxCC1::RedoCaption()
{
    // The caption rests on the same test as CanRedo, so the text and the enabling of the item
    // agree for a box.
    if (QWidget *box = focusedTextBox())
        return TextBoxCommands::CanRedo(box) ? kBoxRedo : kCantRedo;
    return routedCaption("RedoCaption", kCantRedo);
}

QString CiboluxCC1::UndoCaption()
{
    if (QWidget *box = focusedTextBox())
        return TextBoxCommands::CanUndo(box) ? kBoxUndo : kCantUndo;
    return routedCaption("UndoCaption", kCantUndo);
}

bool CiboluxCC1::CanCopy()
{
    QWidget *box = focusedTextBox();
    return box ? TextBoxCommands::CanCopy(box) : routedBool("CanCopy");
}

bool CiboluxCC1::CanPaste()
{
    QWidget *box = focusedTextBox();
    return box ? TextBoxCommands::CanPaste(box) : routedBool("CanPaste");
}

bool CiboluxCC1::CanInsert()
{
    // With a text box focused the answer is false and the pane is not asked, which matches
    // EditInsert doing nothing in that case.
    return !focusedTextBox() && routedBool("CanInsert");
}

bool CiboluxCC1::CanDelete()
{
    QWidget *box = focusedTextBox();
    return box ? TextBoxCommands::CanDelete(box) : routedBool("CanDelete");
}

bool CiboluxCC1::CanUndo()
{
    QWidget *box = focusedTextBox();
    return box ? TextBoxCommands::CanUndo(box) : routedBool("CanUndo");
}

bool CiboluxCC1::CanRedo()
{
    QWidget *box = focusedTextBox();
    return box ? TextBoxCommands::CanRedo(box) : routedBool("CanRedo");
}

bool CiboluxCC1::CanCut()
{
    QWidget *box = focusedTextBox();
    return box ? TextBoxCommands::CanCut(box) : routedBool("CanCut");
}

bool CiboluxCC1::CanInsertRow()
{
    // As with CanInsert, a focused box settles the answer before any routing.
    return !focusedTextBox() && routedBool("CanInsertRow");
}

bool CiboluxCC1::CanDeleteRow()
{
    return !focusedTextBox() && routedBool("CanDeleteRow");
}
