// QMessageBox presentation of composed boxes.
#include "common/widgets/MessageBoxPresenter.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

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

} // namespace

int PresentWithMessageBox(const ComposedMessage &composed)
{
    QMessageBox box;
    box.setObjectName(composed.autoClose ? QStringLiteral("TestMsgBox") : QStringLiteral("MessageBox"));
    box.setTextFormat(Qt::PlainText);
    box.setText(displayText(composed.text));
    box.setIcon(composed.autoClose ? QMessageBox::NoIcon : iconOf(composed.Icon()));

    if (composed.autoClose) {
        box.setWindowTitle(composed.testCaption);
        box.setStandardButtons(QMessageBox::Ok);
        QTimer::singleShot(composed.autoCloseMs, &box, [&box] { box.hide(); box.done(0); });
        box.exec();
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
    box.exec();
    const QMessageBox::StandardButton pressed = box.standardButton(box.clickedButton());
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
