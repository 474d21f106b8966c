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
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

#include <type_traits>

namespace {

const char *const kLeftToItsPane = "cxEditCommandsOfItsPane";

bool clipboardHasText()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() && !data->text().isEmpty();
}

// Ends the box's undo step where it stands, its caret and selection kept: a
// line box starts a new step wherever its caret moves, so the caret goes off
// its place and back. A box without text has no step to end.
void endUndoStep(QLineEdit *box)
{
    if (box->text().isEmpty())
        return;
    const int caret = box->cursorPosition();
    const bool selected = box->hasSelectedText();
    const int anchor =
        !selected ? caret : caret == box->selectionStart() ? caret + box->selectionLength() : box->selectionStart();
    box->setCursorPosition(caret > 0 ? caret - 1 : caret + 1);
    if (selected)
        box->setSelection(anchor, caret - anchor);
    else
        box->setCursorPosition(caret);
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
        // One paste is one undo step, as the box's own paste is: apart from
        // the typing before it and after it.
        endUndoStep(mBox);
        mBox->insert(kept);
        endUndoStep(mBox);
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

// The selection of the line box the bar took the keyboard from, given back
// with the keyboard: a line box drops its selection for the bar as it would
// for another control, and keeps it only for a popup menu. (A plain or rich
// text box keeps its selection either way.)
class SelectionUnderMenuBar : public QObject {
public:
    explicit SelectionUnderMenuBar(QMenuBar *bar) : QObject(bar), mBar(bar)
    {
        setObjectName(QStringLiteral("SelectionUnderMenuBar"));
        // A combo or spin box is told of the focus for its line: the events
        // are watched wherever they are sent.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::FocusOut && type != QEvent::FocusIn) || !watched->isWidgetType() || watched == mBar)
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        // A menu's own window is no place the keyboard is given back to.
        if (widget->window()->windowType() == Qt::Popup)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        auto *line = qobject_cast<QLineEdit *>(TextBoxCommands::TextBoxOf(widget));
        if (type == QEvent::FocusOut) {
            // Seen before the box itself drops its selection.
            if (line && line->hasSelectedText() && reason == Qt::MenuBarFocusReason &&
                widget->window() == mBar->window()) {
                mBox = line;
                mText = line->text();
                mCaret = line->cursorPosition();
                mAnchor = mCaret == line->selectionStart() ? mCaret + line->selectionLength() : line->selectionStart();
            }
            return false;
        }
        // Given back by the bar, or by Escape on one of its menus, with the text
        // as it was; any other arrival of the keyboard ends the wait.
        if (line && line == mBox && (reason == Qt::MenuBarFocusReason || reason == Qt::PopupFocusReason) &&
            !line->hasSelectedText() && line->text() == mText)
            line->setSelection(mAnchor, mCaret - mAnchor);
        mBox = nullptr;
        return false;
    }

private:
    QMenuBar *mBar;
    QPointer<QLineEdit> mBox;
    QString mText;
    int mAnchor = 0;
    int mCaret = 0;
};

TypedPaste *typedPasteOf(const QLineEdit *box)
{
    return box->findChild<TypedPaste *>(QStringLiteral("TypedPaste"), Qt::FindDirectChildrenOnly);
}

QLineEdit *lineOf(QWidget *box) { return qobject_cast<QLineEdit *>(box); }
QPlainTextEdit *plainOf(QWidget *box) { return qobject_cast<QPlainTextEdit *>(box); }
QTextEdit *richOf(QWidget *box) { return qobject_cast<QTextEdit *>(box); }

// Runs `command` on the box as the kind of text box it is; nothing for
// another kind. The three kinds spell their Edit commands alike.
template <class Command>
void onTextBox(QWidget *box, Command command)
{
    if (QLineEdit *line = lineOf(box))
        command(line);
    else if (QPlainTextEdit *plain = plainOf(box))
        command(plain);
    else if (QTextEdit *rich = richOf(box))
        command(rich);
}

bool hasSelection(QWidget *box)
{
    bool selected = false;
    onTextBox(box, [&selected](auto *text) {
        if constexpr (std::is_same_v<decltype(text), QLineEdit *>)
            selected = text->hasSelectedText();
        else
            selected = text->textCursor().hasSelection();
    });
    return selected;
}

bool isWritable(QWidget *box)
{
    bool writable = false;
    onTextBox(box, [&writable, box](auto *text) { writable = !text->isReadOnly() && box->isEnabled(); });
    return writable;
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
    if (CanUndo(box))
        onTextBox(box, [](auto *text) { text->undo(); });
}

void Redo(QWidget *box)
{
    if (CanRedo(box))
        onTextBox(box, [](auto *text) { text->redo(); });
}

void Cut(QWidget *box)
{
    if (CanCut(box))
        onTextBox(box, [](auto *text) { text->cut(); });
}

void Copy(QWidget *box)
{
    if (CanCopy(box))
        onTextBox(box, [](auto *text) { text->copy(); });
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
        return;
    }
    onTextBox(box, [](auto *text) {
        if constexpr (!std::is_same_v<decltype(text), QLineEdit *>) {
            QTextCursor cursor = text->textCursor();
            cursor.removeSelectedText();
            text->setTextCursor(cursor);
        }
    });
}

void KeepSelectionsUnderMenuBar(QMenuBar *bar)
{
    if (!bar->findChild<SelectionUnderMenuBar *>(QStringLiteral("SelectionUnderMenuBar"), Qt::FindDirectChildrenOnly))
        new SelectionUnderMenuBar(bar);
}

void SetTypedRule(QLineEdit *box, GlobalX::TypedCharacterRule rule)
{
    if (TypedPaste *typed = typedPasteOf(box))
        typed->SetRule(std::move(rule));
    else
        new TypedPaste(box, std::move(rule));
}

} // namespace TextBoxCommands
