// The Edit commands and their enabling questions, passed by name to the editor's
// child that holds the focus (the food-items grid takes part). A child that cannot
// answer gives the neutral answer; the failure is shown to nobody and only logged.
// The editor's own Edit menu, kept hidden, uses the same members.
#include "editor/widgets/CiboluxCC1.h"

#include "common/diagnostics/DebugMod.h"
#include "common/widgets/FormsAndBusy.h"

#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMetaMethod>

#include <exception>

namespace {

const QString kCantUndo = QStringLiteral("Can't Undo");
const QString kCantRedo = QStringLiteral("Can't Redo");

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
    QWidget *widget = QApplication::focusWidget();
    while (widget && widget->parentWidget() != this)
        widget = widget->parentWidget();
    return widget;
}

bool CiboluxCC1::routeToFocusedChild(const char *member, QVariant *answer)
{
    const QString name = QString::fromLatin1(member);
    QWidget *child = focusedChild();
    if (!child) {
        DebugMod::LogLine(QStringLiteral("CiboluxCC1.%1: no pane has the focus").arg(name));
        return false;
    }
    const QMetaObject *meta = child->metaObject();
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
            called = method.invoke(child, Qt::DirectConnection);
        } else {
            QVariant result(returnType, nullptr);
            called = method.invoke(child, Qt::DirectConnection,
                                   QGenericReturnArgument(returnType.name(), result.data()));
            if (called)
                *answer = result;
        }
        if (called)
            return true;
        failure = QStringLiteral("the call could not be made");
    } catch (const std::exception &error) {
        failure = QString::fromLocal8Bit(error.what());
    } catch (...) {
        failure = QStringLiteral("an unknown error");
    }
    DebugMod::DropFramesFrom(depth);
    DebugMod::LogLine(QStringLiteral("CiboluxCC1.%1: %2 failed: %3").arg(name, child->objectName(), failure));
    return false;
}

bool CiboluxCC1::routedBool(const char *member)
{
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
    return answer.toString();
}

void CiboluxCC1::EditCopy() { routeToFocusedChild("EditCopy"); }
void CiboluxCC1::EditPaste() { routeToFocusedChild("EditPaste"); }
void CiboluxCC1::EditDelete() { routeToFocusedChild("EditDelete"); }
void CiboluxCC1::EditDeleteRow() { routeToFocusedChild("EditDeleteRow"); }
void CiboluxCC1::EditInsert() { routeToFocusedChild("EditInsert"); }
void CiboluxCC1::EditCut() { routeToFocusedChild("EditCut"); }
void CiboluxCC1::EditUndo() { routeToFocusedChild("EditUndo"); }
void CiboluxCC1::EditRedo() { routeToFocusedChild("EditRedo"); }
QString CiboluxCC1::RedoCaption() { return routedCaption("RedoCaption", kCantRedo); }
QString CiboluxCC1::UndoCaption() { return routedCaption("UndoCaption", kCantUndo); }
bool CiboluxCC1::CanCopy() { return routedBool("CanCopy"); }
bool CiboluxCC1::CanPaste() { return routedBool("CanPaste"); }
bool CiboluxCC1::CanInsert() { return routedBool("CanInsert"); }
bool CiboluxCC1::CanDelete() { return routedBool("CanDelete"); }
bool CiboluxCC1::CanUndo() { return routedBool("CanUndo"); }
bool CiboluxCC1::CanRedo() { return routedBool("CanRedo"); }
bool CiboluxCC1::CanCut() { return routedBool("CanCut"); }
bool CiboluxCC1::CanInsertRow() { return routedBool("CanInsertRow"); }
bool CiboluxCC1::CanDeleteRow() { return routedBool("CanDeleteRow"); }
