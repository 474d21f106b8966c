// The editor's text box, calendar and clipboard over the control's widgets.
#include "document/grid/widgets/GridViewEditPorts.h"

#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <algorithm>

// ---- The text box over the cell

void GridViewEditBox::Show(const QRect &twips, const EditBoxLook &look)
{
    mGeometry = twips;
    // The rectangle and look are stored as they were passed, before pixel rounding and before the
    // defaults below are applied.
    mLook = look;
    mBox.setGeometry(mToPixels(twips));
    // An invalid colour, an empty font name or a size of zero or less keeps what the box has now,
    // which may come from an earlier Show. Bold is the exception and is set each time.
    QPalette palette = mBox.palette();
    if (look.back.isValid())
        palette.setColor(QPalette::Base, look.back);
    if (look.fore.isValid())
        palette.setColor(QPalette::Text, look.fore);
    mBox.setPalette(palette);
    QFont font = mBox.font();
    if (!look.fontName.isEmpty())
        font.setFamily(look.fontName);
    if (look.fontSize > 0)
        font.setPointSizeF(look.fontSize);
    font.setBold(look.bold);
    mBox.setFont(font);
    mBox.show();
    mBox.raise();
}

void GridViewEditBox::Hide()
{
    mBox.hide();
}

bool GridViewEditBox::Visible() const
{
    // isHidden reflects only the box's own state, so a box shown inside a window that is not on
    // screen yet still counts as visible.
    return !mBox.isHidden();
}

QString GridViewEditBox::Text() const
{
    return mBox.text();
}

void GridViewEditBox::SetText(const QString &text)
{
    // setText is no typing: the box raises no textEdited for it.
    mBox.setText(text);
    mBox.setCursorPosition(int(text.size()));
}

int32_t GridViewEditBox::SelStart() const
{
    // With a selection the cursor may stand at either end of it, so the start is taken from the
    // selection itself.
    return mBox.hasSelectedText() ? mBox.selectionStart() : mBox.cursorPosition();
}

int32_t GridViewEditBox::SelLength() const
{
    return mBox.hasSelectedText() ? int32_t(mBox.selectionLength()) : 0;
}

// Out-of-range values are cut to the text. With 5 characters, start 3 and length 10 select the
// last 2; start 9 becomes 5 with nothing selected, which just puts the cursor at the end.
void GridViewEditBox::SetSelection(int32_t start, int32_t length)
{
    const int32_t size = int32_t(mBox.text().size());
    const int32_t from = std::clamp(start, int32_t(0), size);
    const int32_t count = std::clamp(length, int32_t(0), size - from);
    if (count == 0) {
        mBox.deselect();
        mBox.setCursorPosition(from);
    } else {
        mBox.setSelection(from, count);
    }
}

QString GridViewEditBox::SelText() const
{
    return mBox.selectedText();
}

bool GridViewEditBox::SetFocus()
{
    // False means the focus was not even requested, because the box is hidden or disabled.
    if (mBox.isHidden() || !mBox.isEnabled())
        return false;
    mBox.setFocus(Qt::OtherFocusReason);
    return true;
}

bool GridViewEditBox::HasFocus() const
{
    return mBox.hasFocus();
}

// ---- The calendar

QDate GridViewCalendar::value() const
{
    return mCalendar.selectedDate();
}

void GridViewCalendar::setValue(const QDate &date)
{
    mCalendar.setSelectedDate(date);
}

QDate GridViewCalendar::MinDate() const
{
    return mCalendar.minimumDate();
}

bool GridViewCalendar::setMinDate(const QDate &date)
{
    if (!date.isValid())
        return false;
    // Qt may shift the maximum and the selected date to keep the range valid, so the date is read
    // back to tell whether it was taken.
    mCalendar.setMinimumDate(date);
    return mCalendar.minimumDate() == date;
}

QDate GridViewCalendar::MaxDate() const
{
    return mCalendar.maximumDate();
}

QRect GridViewCalendar::Geometry() const
{
    return mToTwips(mCalendar.geometry());
}

void GridViewCalendar::Move(int32_t left, int32_t top)
{
    // Only the position changes; the present size makes the trip through twips and back.
    const QRect twips = Geometry();
    mCalendar.setGeometry(mToPixels(QRect(left, top, twips.width(), twips.height())));
}

void GridViewCalendar::setVisible(bool on)
{
    mCalendar.setVisible(on);
    if (on)
        mCalendar.raise();
}

bool GridViewCalendar::Visible() const
{
    return !mCalendar.isHidden();
}

// ---- The clipboard

bool GridViewClipboard::HasText() const
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    const QMimeData *data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasText();
}

QString GridViewClipboard::Text() const
{
    const QClipboard *clipboard = QGuiApplication::clipboard();
    // Empty for a missing clipboard as well as for one without text; HasText tells whether there
    // is text.
    return clipboard ? clipboard->text() : QString();
}

bool GridViewClipboard::SetText(const QString &text, QString &error)
{
    error.clear();
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        error = QStringLiteral("there is no clipboard");
        return false;
    }
    // The old contents go before the new text is tried, so a failure below does not bring them
    // back.
    clipboard->clear();
    clipboard->setText(text);
    // The platform may refuse the text (another program holds the clipboard).
    if (clipboard->text() != text) {
        error = QStringLiteral("the clipboard did not take the text");
        return false;
    }
    return true;
}
