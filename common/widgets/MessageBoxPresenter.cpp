// QMessageBox presentation of composed boxes.
#include "common/widgets/MessageBoxPresenter.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace GlobalX {

namespace {

QMessageBox::Icon iconOf(int icon)
{
    switch (icon) {
    case Msg::Critical:
        return QMessageBox::Critical;
    case Msg::Question:
        return QMessageBox::Question;
    case Msg::Exclamation:
        return QMessageBox::Warning;
    case Msg::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

struct ButtonCode {
    QMessageBox::StandardButton button;
    int code;
};

std::vector<ButtonCode> buttonsOf(int buttons)
{
    switch (buttons) {
    case Msg::OKCancel:
        return {{QMessageBox::Ok, Msg::ResultOK}, {QMessageBox::Cancel, Msg::ResultCancel}};
    case Msg::AbortRetryIgnore:
        return {{QMessageBox::Abort, Msg::ResultAbort},
                {QMessageBox::Retry, Msg::ResultRetry},
                {QMessageBox::Ignore, Msg::ResultIgnore}};
    case Msg::YesNoCancel:
        return {{QMessageBox::Yes, Msg::ResultYes}, {QMessageBox::No, Msg::ResultNo}, {QMessageBox::Cancel, Msg::ResultCancel}};
    case Msg::YesNo:
        return {{QMessageBox::Yes, Msg::ResultYes}, {QMessageBox::No, Msg::ResultNo}};
    case Msg::RetryCancel:
        return {{QMessageBox::Retry, Msg::ResultRetry}, {QMessageBox::Cancel, Msg::ResultCancel}};
    default:
        return {{QMessageBox::Ok, Msg::ResultOK}};
    }
}

// The composed text marks wrapped lines with a lone CR; Qt breaks lines at LF.
QString displayText(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// A box sizes itself by its text and leaves its title little room beyond the
// title's own width; a short message ("File not found.") gave a box whose bar
// cut "Cibolux" to "C… ux". A row of the box's own layout as wide as the bar
// needs keeps it whole. Called after the box's last setter, since setting an
// icon or a text may lay the box out anew.
void reserveTitleRoom(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid || box.windowTitle().isEmpty())
        return;
    const QMargins margins = grid->contentsMargins();
    const int width = TitleBarWidth(box, box.windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(std::max(0, width), 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(),
                  0, 1, std::max(1, grid->columnCount()));
}

} // namespace

int TitleBarWidth(const QWidget &window, const QString &title)
{
    // Window managers draw titles in their own font, often bold and larger
    // than the text of the window: the platform's title font, bold, is the
    // wider guess.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    const int bar = std::max(metrics.height() + 8,
                             window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window));
    // The window's icon and its three buttons, each about as wide as the bar
    // is high, and a margin of the same at the two ends together.
    return metrics.horizontalAdvance(title) + 5 * bar;
}

int PresentWithMessageBox(const ComposedMessage &composed)
{
    // A box of a window stands over it: the window manager raises the window
    // with its box, where a box of no window brings all of the program's up.
    // Made on the heap, since the window may go while the box waits.
    QWidget *owner = qobject_cast<QWidget *>(composed.owner.data());
    if (owner && !owner->isVisible())
        owner = nullptr;
    QPointer<QMessageBox> shown = new QMessageBox(owner ? owner->window() : nullptr);
    QMessageBox &box = *shown;
    const auto done = [&shown] { delete shown.data(); };
    box.setObjectName(composed.autoClose ? QStringLiteral("TestMsgBox") : QStringLiteral("MessageBox"));
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(composed.text));
    box.setIcon(composed.autoClose ? QMessageBox::NoIcon : iconOf(composed.Icon()));

    if (composed.autoClose) {
        box.setWindowTitle(composed.testCaption);
        box.setStandardButtons(QMessageBox::Ok);
        QTimer::singleShot(composed.autoCloseMs, shown, [shown] {
            shown->hide();
            shown->done(0);
        });
        reserveTitleRoom(box);
        box.exec();
        done();
        return 0;
    }

    box.setWindowTitle(composed.title);
    const std::vector<ButtonCode> buttons = buttonsOf(composed.Buttons());
    QMessageBox::StandardButtons set;
    for (const ButtonCode &b : buttons)
        set |= b.button;
    box.setStandardButtons(set);
    box.setDefaultButton(composed.SecondIsDefault() && buttons.size() > 1 ? buttons[1].button : buttons.front().button);
    // Closing the window counts as the box's escape button, or the first one.
    const bool hasCancel = set.testFlag(QMessageBox::Cancel);
    box.setEscapeButton(hasCancel ? QMessageBox::Cancel : buttons.size() == 1 ? buttons.front().button : QMessageBox::NoButton);
    reserveTitleRoom(box);
    box.exec();
    // A box that went with its window was answered by nobody: it takes back
    // what it asked (Cancel, else No) rather than agree to it.
    if (!shown) {
        for (const QMessageBox::StandardButton refusal : {QMessageBox::Cancel, QMessageBox::No})
            for (const ButtonCode &b : buttons)
                if (b.button == refusal)
                    return b.code;
        return buttons.front().code;
    }
    const QMessageBox::StandardButton pressed = shown->standardButton(shown->clickedButton());
    done();
    for (const ButtonCode &b : buttons)
        if (b.button == pressed)
            return b.code;
    return hasCancel ? Msg::ResultCancel : buttons.front().code;
}

void InstallMessageBoxPresenter()
{
    SetMessagePresenter(&PresentWithMessageBox);
}

} // namespace GlobalX
