// The installed presenter shows each composed box as a QMessageBox with the
// right buttons, icon and title, maps the pressed button back to its code, and
// is never narrower than its title bar needs.
#include "CommonTestSupport.h"

#include "common/widgets/MessageBoxPresenter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace GlobalX;

namespace {

// Presses a button of the box that is about to be shown, and notes what it showed.
struct PressWhenShown {
    QMessageBox::StandardButton button;
    QString title{}, text{};
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons{};

    void Arm()
    {
        QTimer::singleShot(0, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            buttons = box->standardButtons();
            box->button(button)->click();
        });
    }
};

ComposedMessage composed(const QString &text, int style, const QString &title = "Cibolux")
{
    ComposedMessage box;
    box.text = text;
    box.style = style;
    box.title = title;
    return box;
}

} // namespace

TEST(MessageBoxPresenter, ButtonsMapToTheirCodes)
{
    struct Case {
        int style;
        QMessageBox::StandardButton press;
        int code;
        QMessageBox::StandardButtons shown;
        QMessageBox::Icon icon;
    } cases[] = {
        {Msg::OKOnly + Msg::Critical, QMessageBox::Ok, Msg::ResultOK, QMessageBox::Ok, QMessageBox::Critical},
        {Msg::YesNo + Msg::Question, QMessageBox::No, Msg::ResultNo, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Question},
        {Msg::YesNoCancel + Msg::Exclamation, QMessageBox::Cancel, Msg::ResultCancel,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Warning},
        {Msg::RetryCancel, QMessageBox::Retry, Msg::ResultRetry, QMessageBox::Retry | QMessageBox::Cancel,
         QMessageBox::NoIcon},
        {Msg::AbortRetryIgnore + Msg::Information, QMessageBox::Ignore, Msg::ResultIgnore,
         QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::Information},
        {Msg::OKCancel, QMessageBox::Ok, Msg::ResultOK, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::NoIcon},
    };
    for (const Case &c : cases) {
        PressWhenShown press{c.press};
        press.Arm();
        EXPECT_EQ(PresentWithMessageBox(composed("Line one\rline two\r\n\r\nDetail", c.style, "Title")), c.code);
        EXPECT_EQ(press.buttons, c.shown);
        EXPECT_EQ(press.icon, c.icon);
        EXPECT_EQ(press.title, "Title");
        EXPECT_EQ(press.text, "Line one\nline two\n\nDetail");
    }
}

TEST(MessageBoxPresenter, InstalledForTheWholeFamily)
{
    InstallMessageBoxPresenter();
    PressWhenShown press{QMessageBox::Yes};
    press.Arm();
    EXPECT_TRUE(AskYesNo("Remove the food from the list?"));
    EXPECT_EQ(press.title, "Cibolux");
    SetMessagePresenter({});
}

// A question whose Yes cannot be undone: Enter, and a box nobody answers, say No.
TEST(MessageBoxPresenter, AQuestionWithNoAsItsDefaultButtonAnswersNoToEnter)
{
    InstallMessageBoxPresenter();
    QString defaultButton = "none";
    QTimer::singleShot(0, [&defaultButton] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        if (QPushButton *button = box->defaultButton())
            defaultButton = button->text().remove(QLatin1Char('&'));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
    });
    EXPECT_FALSE(AskYesNoDefaultNo("Replace the other user's changes?"));
    EXPECT_EQ(defaultButton, "No");
    SetMessagePresenter({});

    EXPECT_EQ(composed("?", Msg::YesNo + Msg::DefaultButton2).DefaultResult(), Msg::ResultNo);
    EXPECT_EQ(composed("?", Msg::YesNo).DefaultResult(), Msg::ResultYes);
}

TEST(MessageBoxPresenter, StressNoticeClosesItself)
{
    ComposedMessage box = composed("Saved.", Msg::OKOnly + Msg::Information);
    box.autoClose = true;
    box.autoCloseMs = 50;
    box.testCaption = "";
    QString caption = "unset";
    QTimer::singleShot(0, [&caption] {
        if (QWidget *w = QApplication::activeModalWidget())
            caption = w->windowTitle();
    });
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(PresentWithMessageBox(box), 0);
    EXPECT_GE(t.elapsed(), 40);
    EXPECT_EQ(caption, "");
}

// A short message once gave a box narrower than its title bar needs, and the
// window manager cut "Cibolux" to "C… ux" beside its icon and buttons.
TEST(MessageBoxPresenter, AShortMessageLeavesTheTitleWhole)
{
    for (const char *title : {"Cibolux", "Cibolux Professional for Food Manufacturers"}) {
        SCOPED_TRACE(title);
        int width = 0;
        int needed = 0;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            width = box->width();
            needed = TitleBarWidth(*box, box->windowTitle());
            box->button(QMessageBox::Ok)->click();
        });
        PresentWithMessageBox(composed("File not found.", Msg::OKOnly + Msg::Critical, QString::fromUtf8(title)));
        // The title in the bold title font, beside an icon and three buttons
        // no narrower than a line of it.
        QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        font.setBold(true);
        const QFontMetrics metrics(font);
        EXPECT_GE(needed, metrics.horizontalAdvance(QString::fromUtf8(title)) + 4 * metrics.height());
        EXPECT_GE(width, needed);
    }
}
