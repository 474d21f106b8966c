// The first-use dialog: a link hides it, Cancel and Escape leave it open, and only
// the close box ends the program. Its texts follow the running variant.
#include "../common/CommonTestSupport.h"
#include "common/ProgramEnd.h"
#include "startwindows/FirstUseSelectOnlineModeDlg.h"
#include "ui/controls/CommandLinkList.h"
#include "ui/controls/CommandLinkUC.h"
#include "ui/controls/Web.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

namespace {

// Records every end of the program instead of ending the test run.
class RecordProgramEnd {
public:
    // The installed hook captures this object, so the recorder has to stay alive and in place for
    // as long as the hook is set.
    RecordProgramEnd()
    {
        // SetProgramEndHook hands back the hook it replaces. Keeping that one lets the destructor
        // put it back, so no hook is left pointing at a destroyed recorder.
        previous_ = MainModule::SetProgramEndHook([this](int status) { ends.push_back(status); });
    }
    ~RecordProgramEnd() { MainModule::SetProgramEndHook(previous_); }
    std::vector<int> ends;

private:
    MainModule::ProgramEndHook previous_;
};

// What the window system sends when the user clicks the close box. Delivered
// through notify, as QTest delivers its input, since sendEvent would clear the
// spontaneous mark.
void clickCloseBox(QWidget *window)
{
    QCloseEvent close;
    // A close event built in code does not count as spontaneous. The mark is what sets this click
    // apart from the close() call in ClosingItByCodeDoesNotEndTheProgram.
    QSpontaneKeyEvent::setSpontaneous(&close);
    qApp->notify(window, &close);
}

} // namespace

TEST(FirstUseDialog, EscapeAndCancelLeaveItOpen)
{
    RecordProgramEnd ends;
    // The dialog is declared after the recorder and so is destroyed before it. The hook is still
    // in place while the dialog goes away.
    FirstUseSelectOnlineModeDlg dialog;
    dialog.show();
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    QTest::mouseClick(dialog.CancelCmd(), Qt::LeftButton);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(ends.ends.empty());
}

TEST(FirstUseDialog, TheCloseBoxEndsTheProgram)
{
    RecordProgramEnd ends;
    FirstUseSelectOnlineModeDlg dialog;
    dialog.show();
    clickCloseBox(&dialog);
    // Comparing the whole list checks the count and the status together: one end, with status 0.
    EXPECT_EQ(ends.ends, std::vector<int>{0});
}

TEST(FirstUseDialog, ClosingItByCodeDoesNotEndTheProgram)
{
    RecordProgramEnd ends;
    FirstUseSelectOnlineModeDlg dialog;
    dialog.show();
    // QWidget::close sends a close event without the spontaneous mark, so the dialog hides like
    // any other window and the program goes on.
    dialog.close();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(ends.ends.empty());
}

TEST(FirstUseDialog, EachLinkHidesItWithoutEndingTheProgram)
{
    RecordProgramEnd ends;
    // A click hides the dialog, so each link gets a fresh one. The recorder stands outside the
    // loop, and the check after it covers all three links.
    for (int link = 0; link < 3; ++link) {
        FirstUseSelectOnlineModeDlg dialog;
        dialog.show();
        // Stops here if the count differs, before a link that may not exist is clicked.
        ASSERT_EQ(dialog.Links()->LinkCount(), 3);
        QTest::mouseClick(dialog.Links()->Link(link), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible()) << link;
    }
    EXPECT_TRUE(ends.ends.empty());
}

TEST(FirstUseDialog, TheWebPaneShowsItsGreeting)
{
    FirstUseSelectOnlineModeDlg dialog;
    EXPECT_EQ(dialog.WebPane()->InnerHTML(), QStringLiteral("hello hello <b>bold</b>"));
    // The shown text has the tags taken out, and trimmed() drops the white space around it.
    EXPECT_EQ(dialog.WebPane()->ShownText().trimmed(), QStringLiteral("hello hello bold"));
}

TEST(FirstUseDialog, TextsNameTheRunningVariant)
{
    struct Case {
        const char *programName;
        QString product;
    };
    const Case cases[] = {{"cibolux", QStringLiteral("Cibolux")}, {"mv", QStringLiteral("Menuvo")}};
    for (const Case &c : cases) {
        // The variant is set before the dialog is built, because the dialog's texts are read
        // straight after construction.
        CommonTest::RunAs variant(QString::fromLatin1(c.programName));
        FirstUseSelectOnlineModeDlg dialog;
        EXPECT_EQ(dialog.windowTitle(), c.product + QStringLiteral(" 2009"));
        const QLabel *welcome = dialog.findChild<QLabel *>(QStringLiteral("WelcomeLabel"));
        const QLabel *question = dialog.findChild<QLabel *>(QStringLiteral("QuestionLabel"));
        ASSERT_TRUE(welcome && question);
        EXPECT_EQ(welcome->text(), QStringLiteral("Welcome to %1.").arg(c.product));
        EXPECT_EQ(question->text(), QStringLiteral("How would you like to use %1?").arg(c.product));
        // The main texts of the links come as one string with a bar between them, in link order.
        EXPECT_EQ(dialog.Links()->MainInstructions(),
                  QStringLiteral("Connect to %1|Connect to other server|Start in Compatibility mode").arg(c.product));
        // One arg call fills every %1, so the middle part becomes "Use an on-premises or other
        // Cibolux server".
        EXPECT_EQ(dialog.Links()->SecondaryInstructions(),
                  QStringLiteral("Store your data on the web and access from anywhere|Use an on-premises or other %1 "
                                 "server|Keep working in the same way as previous versions")
                      .arg(c.product));
        // Link 0 carries the first part of the joined string, here "Connect to Cibolux".
        EXPECT_EQ(dialog.Links()->CommandLink(0)->MAININSTRUCTION(), QStringLiteral("Connect to %1").arg(c.product));
    }
}
