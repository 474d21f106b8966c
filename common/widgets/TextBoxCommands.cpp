// The Edit commands of the box with the focus, and the paste of a number box
// kept by the rule its typed characters pass.
#include "common/widgets/TextBoxCommands.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

const char *const kLeftToItsPane = "cxEditCommandsOfItsPane";

bool clipboardHasText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

// Watches a line box for every way text is pasted into it and lets in only
// what its typed-character rule takes.
class TypedPaste : public QObject {
public:
    TypedPaste(QLineEdit *box, GlobalX::TypedCharacterRule rule) : QObject(box), mBox(box), mRule(std::move(rule))
    {
        setObjectName(QStringLiteral("TypedPaste"));
        box->installEventFilter(this);
    }
    void SetRule(GlobalX::TypedCharacterRule rule) { mRule = std::move(rule); }

    // The text in place of the selection, or at the caret.
    void Paste(const QString &text)
    {
        if (mBox->isReadOnly() || text.isEmpty())
            return;
        const QString whole = mBox->text();
        const int start = mBox->hasSelectedText() ? mBox->selectionStart() : mBox->cursorPosition();
        const int length = mBox->hasSelectedText() ? mBox->selectionLength() : 0;
        const QString kept = GlobalX::TypedPartOf(text, whole.left(start), whole.mid(start + length), mRule);
        if (kept.isEmpty())
            return;
        mBox->insert(kept);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != mBox)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent *>(event)->matches(QKeySequence::Paste)) {
                Paste(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
                return true;
            }
            return false;
        case QEvent::ContextMenu:
            showMenu(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        case QEvent::MouseButtonRelease:
            // Where the desktop pastes its selection with the middle button.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::MiddleButton &&
                QGuiApplication::clipboard()->supportsSelection() && !mBox->isReadOnly()) {
                mBox->deselect();
                Paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
                return true;
            }
            return false;
        case QEvent::Drop:
            return drop(static_cast<QDropEvent *>(event));
        default:
            return false;
        }
    }

private:
    // The box's own menu, its Paste through the rule.
    void showMenu(const QPoint &at)
    {
        QMenu *menu = mBox->createStandardContextMenu();
        if (!menu)
            return;
        // The menu names its items only by their captions.
        for (QAction *action : menu->actions()) {
            if (action->text().section(QLatin1Char('\t'), 0, 0) != QLineEdit::tr("&Paste"))
                continue;
            QObject::disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this,
                    [this] { Paste(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    // Text dragged in from elsewhere; a drag inside the box moves its own text.
    bool drop(QDropEvent *event)
    {
        if (event->source() == mBox || !event->mimeData()->hasText() || mBox->isReadOnly())
            return false;
        mBox->deselect();
        mBox->setCursorPosition(mBox->cursorPositionAt(event->position().toPoint()));
        const QString before = mBox->text();
        Paste(event->mimeData()->text());
        if (mBox->text() != before) {
            event->setDropAction(Qt::CopyAction);
            event->accept();
        } else {
            event->ignore();
        }
        // The box ends its drag as it would after its own drop.
        QDragLeaveEvent leave;
        QCoreApplication::sendEvent(mBox, &leave);
        return true;
    }

    QLineEdit *mBox;
    GlobalX::TypedCharacterRule mRule;
};

TypedPaste *typedPasteOf(const QLineEdit *box)
{
    return box->findChild<TypedPaste *>(QStringLiteral("TypedPaste"), Qt::FindDirectChildrenOnly);
}

QLineEdit *lineOf(QWidget *box) { return qobject_cast<QLineEdit *>(box); }
QPlainTextEdit *plainOf(QWidget *box) { return qobject_cast<QPlainTextEdit *>(box); }
QTextEdit *richOf(QWidget *box) { return qobject_cast<QTextEdit *>(box); }

bool hasSelection(QWidget *box)
{
    if (QLineEdit *line = lineOf(box))
        return line->hasSelectedText();
    if (QPlainTextEdit *plain = plainOf(box))
        return plain->textCursor().hasSelection();
    if (QTextEdit *rich = richOf(box))
        return rich->textCursor().hasSelection();
    return false;
}

bool isWritable(QWidget *box)
{
    if (QLineEdit *line = lineOf(box))
        return !line->isReadOnly() && box->isEnabled();
    if (QPlainTextEdit *plain = plainOf(box))
        return !plain->isReadOnly() && box->isEnabled();
    if (QTextEdit *rich = richOf(box))
        return !rich->isReadOnly() && box->isEnabled();
    return false;
}

// A password box never gives its text away.
bool showsItsText(QWidget *box)
{
    const QLineEdit *line = lineOf(box);
    return !line || line->echoMode() == QLineEdit::Normal;
}

} // namespace

namespace TextBoxCommands {

QWidget *TextBoxOf(QWidget *widget)
{
    if (!widget)
        return nullptr;
    if (lineOf(widget) || plainOf(widget) || richOf(widget))
        return widget;
    if (auto *list = qobject_cast<QComboBox *>(widget))
        return list->isEditable() ? list->lineEdit() : nullptr;
    if (qobject_cast<QAbstractSpinBox *>(widget))
        return widget->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
    return nullptr;
}

void LeaveToItsPane(QWidget *box)
{
    box->setProperty(kLeftToItsPane, true);
}

bool IsLeftToItsPane(const QWidget *box)
{
    return box->property(kLeftToItsPane).toBool();
}

bool CanUndo(QWidget *box)
{
    if (!isWritable(box))
        return false;
    if (QLineEdit *line = lineOf(box))
        return line->isUndoAvailable();
    if (QPlainTextEdit *plain = plainOf(box))
        return plain->document()->isUndoAvailable();
    if (QTextEdit *rich = richOf(box))
        return rich->document()->isUndoAvailable();
    return false;
}

bool CanRedo(QWidget *box)
{
    if (!isWritable(box))
        return false;
    if (QLineEdit *line = lineOf(box))
        return line->isRedoAvailable();
    if (QPlainTextEdit *plain = plainOf(box))
        return plain->document()->isRedoAvailable();
    if (QTextEdit *rich = richOf(box))
        return rich->document()->isRedoAvailable();
    return false;
}

bool CanCut(QWidget *box)
{
    return isWritable(box) && hasSelection(box) && showsItsText(box);
}

bool CanCopy(QWidget *box)
{
    return hasSelection(box) && showsItsText(box);
}

bool CanPaste(QWidget *box)
{
    return isWritable(box) && clipboardHasText();
}

bool CanDelete(QWidget *box)
{
    return isWritable(box) && hasSelection(box);
}

void Undo(QWidget *box)
{
    if (!CanUndo(box))
        return;
    if (QLineEdit *line = lineOf(box))
        line->undo();
    else if (QPlainTextEdit *plain = plainOf(box))
        plain->undo();
    else if (QTextEdit *rich = richOf(box))
        rich->undo();
}

void Redo(QWidget *box)
{
    if (!CanRedo(box))
        return;
    if (QLineEdit *line = lineOf(box))
        line->redo();
    else if (QPlainTextEdit *plain = plainOf(box))
        plain->redo();
    else if (QTextEdit *rich = richOf(box))
        rich->redo();
}

void Cut(QWidget *box)
{
    if (!CanCut(box))
        return;
    if (QLineEdit *line = lineOf(box))
        line->cut();
    else if (QPlainTextEdit *plain = plainOf(box))
        plain->cut();
    else if (QTextEdit *rich = richOf(box))
        rich->cut();
}

void Copy(QWidget *box)
{
    if (!CanCopy(box))
        return;
    if (QLineEdit *line = lineOf(box))
        line->copy();
    else if (QPlainTextEdit *plain = plainOf(box))
        plain->copy();
    else if (QTextEdit *rich = richOf(box))
        rich->copy();
}

void Paste(QWidget *box)
{
    if (!CanPaste(box))
        return;
    if (QLineEdit *line = lineOf(box)) {
        if (TypedPaste *typed = typedPasteOf(line))
            typed->Paste(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        else
            line->paste();
    } else if (QPlainTextEdit *plain = plainOf(box)) {
        plain->paste();
    } else if (QTextEdit *rich = richOf(box)) {
        rich->paste();
    }
}

void Delete(QWidget *box)
{
    if (!CanDelete(box))
        return;
    if (QLineEdit *line = lineOf(box)) {
        line->del();
    } else if (QPlainTextEdit *plain = plainOf(box)) {
        QTextCursor cursor = plain->textCursor();
        cursor.removeSelectedText();
        plain->setTextCursor(cursor);
    } else if (QTextEdit *rich = richOf(box)) {
        QTextCursor cursor = rich->textCursor();
        cursor.removeSelectedText();
        rich->setTextCursor(cursor);
    }
}

void SetTypedRule(QLineEdit *box, GlobalX::TypedCharacterRule rule)
{
    if (TypedPaste *typed = typedPasteOf(box))
        typed->SetRule(std::move(rule));
    else
        new TypedPaste(box, std::move(rule));
}

} // namespace TextBoxCommands
