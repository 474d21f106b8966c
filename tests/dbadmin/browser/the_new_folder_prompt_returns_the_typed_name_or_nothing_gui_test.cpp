// The new-folder prompt as its caller uses it: propose a name, run the prompt,
// read the name back. OK follows whether the name holds more than blanks once it
// changed; Cancel, Esc and the close box all return an empty name and leave the
// prompt for the caller to read and delete.
#include "dbadmin/browser/widgets/NewFolderDlg.h"

#include "tests/common/PrintQString.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace TheNewFolderPromptTest {
namespace {

// Runs the prompt modally with the proposed name and lets the user act while it
// shows; a prompt still open after two seconds is rejected so no test hangs.
int RunPrompt(NewFolderDlg &prompt, const QString &proposed, const std::function<void()> &user)
{
    prompt.FolderName()->setText(proposed);
    prompt.FolderName()->selectAll();
    bool acted = false;
    // exec() blocks in its own event loop, so the user's action is queued beforehand and runs once
    // that loop turns. It may use the locals by reference because this function is still waiting
    // in exec() then.
    QTimer::singleShot(0, &prompt, [&] {
        EXPECT_TRUE(prompt.isVisible());
        acted = true;
        user();
    });
    // The two-second timer can outlast this function, so it holds a guarded pointer by value and
    // none of the locals. With the prompt as its context it is also dropped when the prompt is
    // destroyed.
    QPointer<NewFolderDlg> alive(&prompt);
    QTimer::singleShot(2000, &prompt, [alive] {
        if (alive && alive->isVisible()) {
            ADD_FAILURE() << "the prompt was still open";
            // 99 is neither Accepted nor Rejected, so a caller that compares the result fails as
            // well.
            alive->done(99);
        }
    });
    const int result = prompt.exec();
    EXPECT_TRUE(acted);
    return result;
}

TEST(NewFolderPrompt, OkFollowsTheNameOnceItChanged)
{
    // OK reacts to a change of the text, not to the text as it stands: setting an empty name on an
    // empty field changes nothing, so OK stays enabled. Typed blanks do change it and disable OK.
    const struct {
        const char *what;
        const char *proposed;
        const char *typed; // null: nothing typed
        bool okEnabled;
    } cases[] = {
        {"an empty proposed name leaves OK enabled", "", nullptr, true},
        {"a proposed name", "Soups", nullptr, true},
        {"blanks only", "", "   ", false},
        {"blanks over a proposed name", "Soups", "  ", false},
        {"a name between blanks", "", "  Pies ", true},
    };
    for (const auto &c : cases) {
        NewFolderDlg prompt;
        prompt.FolderName()->setText(QString::fromUtf8(c.proposed));
        prompt.FolderName()->selectAll();
        if (c.typed)
            QTest::keyClicks(prompt.FolderName(), QString::fromUtf8(c.typed));
        EXPECT_EQ(prompt.CommandOK()->isEnabled(), c.okEnabled) << c.what;
    }

    // Ends with the same empty text as the first case above, but reached by two changes, so OK is
    // disabled.
    NewFolderDlg prompt;
    QTest::keyClicks(prompt.FolderName(), QStringLiteral("a"));
    QTest::keyClick(prompt.FolderName(), Qt::Key_Backspace);
    EXPECT_FALSE(prompt.CommandOK()->isEnabled()) << "emptied by the user";
}

TEST(NewFolderPrompt, OkAndEnterReturnTheNameAsTyped)
{
    NewFolderDlg prompt;
    EXPECT_EQ(RunPrompt(prompt, QStringLiteral("New Folder"),
                        [&] {
                            // Typing replaces the selected proposal, and the blanks at both ends
                            // must survive: the prompt hands the name back untrimmed.
                            QTest::keyClicks(prompt.FolderName(), QStringLiteral(" Desserts "));
                            QTest::keyClick(prompt.FolderName(), Qt::Key_Return);
                        }),
              QDialog::Accepted);
    EXPECT_EQ(prompt.FolderName()->text(), QStringLiteral(" Desserts "));

    NewFolderDlg second;
    EXPECT_EQ(RunPrompt(second, QStringLiteral("Soups"),
                        [&] { QTest::mouseClick(second.CommandOK(), Qt::LeftButton); }),
              QDialog::Accepted);
    EXPECT_EQ(second.FolderName()->text(), QStringLiteral("Soups"));

    // OK on an untouched empty name: the caller reads it as cancelled.
    NewFolderDlg third;
    // The result is Accepted while the name is empty, so a caller has to look at the name and not
    // just at the result.
    EXPECT_EQ(RunPrompt(third, QString(), [&] { QTest::mouseClick(third.CommandOK(), Qt::LeftButton); }),
              QDialog::Accepted);
    EXPECT_EQ(third.FolderName()->text(), QString());
}

TEST(NewFolderPrompt, EnterDoesNothingWhileOkIsDisabled)
{
    NewFolderDlg prompt;
    // Escape has to follow the ignored Return, otherwise the prompt would stay open until the
    // two-second timer reports a failure. The first visibility check sits inside the action, while
    // exec() still runs.
    RunPrompt(prompt, QString(), [&] {
        QTest::keyClicks(prompt.FolderName(), QStringLiteral("  "));
        QTest::keyClick(prompt.FolderName(), Qt::Key_Return);
        EXPECT_TRUE(prompt.isVisible());
        QTest::keyClick(prompt.FolderName(), Qt::Key_Escape);
    });
    EXPECT_FALSE(prompt.isVisible());
}

TEST(NewFolderPrompt, CancelEscAndTheCloseBoxReturnAnEmptyNameAndKeepThePrompt)
{
    const struct {
        const char *what;
        std::function<void(NewFolderDlg &)> leave;
    } cases[] = {
        {"Cancel", [](NewFolderDlg &p) { QTest::mouseClick(p.CommandCancel(), Qt::LeftButton); }},
        {"Esc", [](NewFolderDlg &p) { QTest::keyClick(p.FolderName(), Qt::Key_Escape); }},
        {"the close box", [](NewFolderDlg &p) { EXPECT_FALSE(p.close()); }},
    };
    for (const auto &c : cases) {
        // Created on the heap so that a prompt deleting itself would show as a null guarded
        // pointer; on the stack it would be destroyed twice.
        auto *prompt = new NewFolderDlg;
        QPointer<NewFolderDlg> alive(prompt);
        EXPECT_EQ(RunPrompt(*prompt, QStringLiteral("Soups"), [&] { c.leave(*prompt); }), QDialog::Rejected)
            << c.what;
        QCoreApplication::processEvents();
        ASSERT_TRUE(alive) << c.what;
        EXPECT_FALSE(prompt->isVisible()) << c.what;
        EXPECT_EQ(prompt->FolderName()->text(), QString()) << c.what;
        delete prompt;
    }
}

TEST(NewFolderPrompt, ItIsLaidOutAsDesignedWithTheNameFirstInTheTabOrder)
{
    NewFolderDlg prompt;
    EXPECT_EQ(prompt.windowTitle(), QStringLiteral("New Folder"));
    EXPECT_EQ(prompt.Label1()->text(), QStringLiteral("New Folder Name:"));
    EXPECT_EQ(prompt.CommandOK()->text(), QStringLiteral("&OK"));
    EXPECT_EQ(prompt.CommandCancel()->text(), QStringLiteral("&Cancel"));
    EXPECT_TRUE(prompt.CommandOK()->isDefault());
    EXPECT_EQ(prompt.findChild<QLineEdit *>(QStringLiteral("FolderName")), prompt.FolderName());
    EXPECT_EQ(prompt.focusWidget(), prompt.FolderName());
    EXPECT_EQ(prompt.FolderName()->nextInFocusChain(), prompt.CommandOK());
    // 4395 x 1215 twips at 15 twips a pixel.
    EXPECT_EQ(prompt.size(), QSize(293, 81));
    EXPECT_LT(prompt.CommandOK()->geometry().right(), prompt.CommandCancel()->geometry().left());

    prompt.DisableUI();
    // isEnabled() also reports false for a child of a disabled widget, so the two checks below
    // follow from this one.
    EXPECT_FALSE(prompt.isEnabled());
    EXPECT_FALSE(prompt.FolderName()->isEnabled());
    EXPECT_FALSE(prompt.CommandOK()->isEnabled());
}

} // namespace
} // namespace TheNewFolderPromptTest
