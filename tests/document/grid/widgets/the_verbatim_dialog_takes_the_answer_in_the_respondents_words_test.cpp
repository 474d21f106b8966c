// The verbatim answer dialog as the interviewer meets it: the row's note one
// entry a line with the asked entry's old answer selected, Close held back
// until a required answer is typed, Ctrl+Enter as Close and Enter a new line,
// Cancel and Esc dropping the answer, and the window reopening where it was.
// The control's editor shows it modally over the main window.
#include "FoodGridControlFixture.h"

#include "tests/common/CommonTestSupport.h"

#include "common/SettingsStore.h"
#include "common/widgets/WindowPlacementUi.h"
#include "document/grid/FoodItemsGridEditor.h"
#include "document/grid/widgets/VerbatimDialogPort.h"
#include "document/grid/widgets/VerbatimResponseFrm.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>
#include <memory>

using namespace FoodGridControlTest;

namespace {

// Two fixtures drive the same form from different ends. The first builds it directly and shows it
// without blocking, so a test can type, click and read the form's state line by line. The second
// goes through the editor's dialog, where the modal call blocks and the checks run from a timer
// queued beforehand. Both pass the answer's position as a zero-based index into the row's text,
// counting \r and \n separately. In this sample Acme starts at 6 and baked at 21: 10 characters, 2
// for the break, then 9 for HOW_MADE:.
const QString kVerbatimTwoEntries = QStringLiteral("BRAND:Acme\r\nHOW_MADE:baked\r\n");

class VerbatimDialog : public ::testing::Test {
protected:
    // A fatal failure here makes the test framework skip the test body, so no test runs against a
    // main window that did not appear.
    void SetUp() override
    {
        main.resize(800, 600);
        main.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    }
    // A form loaded over the main window and shown as the grid shows it, but
    // without blocking the test.
    VerbatimResponseFrm &Open(const QString &text, int16_t position, bool required)
    {
        // The new form is constructed before the assignment deletes the previous one. A reference
        // returned by an earlier call is dead from here on, so the loops below fetch a fresh one
        // each round.
        form = std::make_unique<VerbatimResponseFrm>(&main);
        form->Init(text, position, required);
        form->show();
        form->activateWindow();
        // ASSERT_TRUE returns from its function without a value, which a function returning a
        // reference cannot do, so it sits in a lambda of its own. A timeout marks the test as
        // failed, but Open still goes on and returns the form.
        [&] { ASSERT_TRUE(QTest::qWaitForWindowActive(form.get())); }();
        return *form;
    }
    // The key goes to the answer box, where the interviewer's caret is, so the shortcut has to
    // work from inside the text editor and not just from the form.
    void CtrlEnter() { QTest::keyClick(form->AnswerBox(), Qt::Key_Return, Qt::ControlModifier); }

    // Members are destroyed in reverse order: the form first, while its parent and the settings
    // still exist. Moving this below the form would end the sandbox before a form that saves its
    // placement on unloading.
    CommonTest::SettingsSandbox settings;
    QWidget main;
    // The main window is also the form's Qt parent. Deleting the form first takes it off the
    // parent's child list, so it is not deleted twice.
    std::unique_ptr<VerbatimResponseFrm> form;
};

TEST_F(VerbatimDialog, OpensWithItsCaptionPartsAndColours)
{
    // Neither Init nor show is called, so the values checked here are those the constructor alone
    // leaves.
    VerbatimResponseFrm frm(&main);
    EXPECT_EQ(frm.windowTitle(), QStringLiteral("Verbatim Reponse"));
    EXPECT_TRUE(frm.isWindow());
    EXPECT_TRUE(frm.IsCancelled()) << "cancelled from the load until Close";
    EXPECT_FALSE(frm.IsResponseRequired());
    EXPECT_EQ(frm.palette().color(QPalette::Window), QColor(250, 250, 250));
    QLabel *prompt = frm.findChild<QLabel *>(QStringLiteral("Prompt"));
    ASSERT_EQ(prompt, frm.PromptLabel());
    EXPECT_EQ(prompt->text(), QStringLiteral("What else can you tell me about the %food%"));
    EXPECT_EQ(prompt->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    EXPECT_FALSE(prompt->font().bold());
    EXPECT_TRUE(prompt->wordWrap());
    EXPECT_EQ(frm.findChild<QPlainTextEdit *>(QStringLiteral("VerbatimResponse")), frm.AnswerBox());
    EXPECT_EQ(frm.findChild<QPushButton *>(QStringLiteral("OKCmd"))->text(), QStringLiteral("Close"));
    EXPECT_EQ(frm.findChild<QPushButton *>(QStringLiteral("CancelCmd"))->text(), QStringLiteral("Cancel"));
    // The hint is looked up by its wording among all the labels, so it may be any label on the
    // form.
    bool hint = false;
    for (QLabel *label : frm.findChildren<QLabel *>())
        hint = hint || label->text() == QStringLiteral("Press Ctrl + Enter to close.");
    EXPECT_TRUE(hint);
}

TEST_F(VerbatimDialog, TheCaretFollowsTheAskedEntrySoTypingReplacesItsAnswer)
{
    const struct {
        const char *name;
        QString text;
        // Counted in the text with its \r\n pairs, while the box's document holds one character
        // for each line break. Index 21 in the text is therefore position 20 in the box, and the
        // form has to allow for that.
        int16_t position;
        // Empty means a bare caret with nothing selected, as for an entry that has no answer yet.
        QString selected;
        QString typed;
        QString result;
    } cases[] = {
        {"the second entry's answer", kVerbatimTwoEntries, 21, QStringLiteral("baked"), QStringLiteral("grilled"),
         QStringLiteral("BRAND:Acme\r\nHOW_MADE:grilled\r\n")},
        {"the first entry's answer", kVerbatimTwoEntries, 6, QStringLiteral("Acme"), QStringLiteral("Bosco"),
         QStringLiteral("BRAND:Bosco\r\nHOW_MADE:baked\r\n")},
        // Up to the line break, whatever stands before it.
        {"written with semicolons", QStringLiteral("BRAND:Acme;\r\nHOW_MADE:baked;\r\n"), 22,
         QStringLiteral("baked;"), QStringLiteral("fried"), QStringLiteral("BRAND:Acme;\r\nHOW_MADE:fried\r\n")},
        {"a new entry at the end", QStringLiteral("BRAND:Acme\r\nHOW_MADE:"), 21, QString(),
         QStringLiteral("fried in oil"), QStringLiteral("BRAND:Acme\r\nHOW_MADE:fried in oil")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        VerbatimResponseFrm &frm = Open(c.text, c.position, false);
        // The text must come back with its \r\n pairs although the box keeps single breaks.
        EXPECT_EQ(frm.Text(), c.text);
        const QTextCursor cursor = frm.AnswerBox()->textCursor();
        EXPECT_EQ(cursor.selectedText(), c.selected);
        // Focus arrives through the event loop some time after the window is activated, so it is
        // waited for and not read once.
        EXPECT_TRUE(QTest::qWaitFor([&frm] { return frm.AnswerBox()->hasFocus(); })) << "the answer box has the focus";
        QTest::keyClicks(frm.AnswerBox(), c.typed);
        // The break after the answer survives because the selection ends before it: baked becomes
        // grilled and the final \r\n stays.
        EXPECT_EQ(frm.Text(), c.result);
    }
}

TEST_F(VerbatimDialog, ARequiredAnswerHoldsCloseBackWhileTheBoxIsBlank)
{
    // The text is not empty, but holds just spaces and line breaks, which must count as blank.
    VerbatimResponseFrm &frm = Open(QStringLiteral("  \r\n \r\n"), 0, true);
    EXPECT_FALSE(frm.CloseButton()->isEnabled());
    CtrlEnter();
    EXPECT_TRUE(frm.isVisible()) << "Ctrl+Enter does nothing while Close is off";
    EXPECT_TRUE(frm.IsCancelled());
    QTest::keyClick(frm.AnswerBox(), Qt::Key_Return);
    EXPECT_FALSE(frm.CloseButton()->isEnabled()) << "a line break is no answer";
    QTest::keyClicks(frm.AnswerBox(), QStringLiteral("x"));
    EXPECT_TRUE(frm.CloseButton()->isEnabled());
    // Backspace removes the x just typed and leaves the whitespace, so Close has to follow the
    // text in both directions.
    QTest::keyClick(frm.AnswerBox(), Qt::Key_Backspace);
    EXPECT_FALSE(frm.CloseButton()->isEnabled());
    // No answer required: blanks will do; requiring one again re-checks at once.
    frm.setIsResponseRequired(false);
    EXPECT_TRUE(frm.CloseButton()->isEnabled());
    frm.setIsResponseRequired(true);
    EXPECT_FALSE(frm.CloseButton()->isEnabled());
    EXPECT_TRUE(frm.CancelButton()->isEnabled()) << "Cancel is always possible";
}

TEST_F(VerbatimDialog, CtrlEnterClosesAndEnterAloneStartsANewLine)
{
    // Position 9 is the end of the nine-character text, so typing continues straight after the
    // colon.
    VerbatimResponseFrm &frm = Open(QStringLiteral("HOW_MADE:"), 9, true);
    QTest::keyClicks(frm.AnswerBox(), QStringLiteral("baked"));
    QTest::keyClick(frm.AnswerBox(), Qt::Key_Return);
    QTest::keyClicks(frm.AnswerBox(), QStringLiteral("BRAND:Acme"));
    EXPECT_TRUE(frm.isVisible());
    CtrlEnter();
    EXPECT_FALSE(frm.isVisible());
    EXPECT_FALSE(frm.IsCancelled());
    // The plain Enter comes back as \r\n, and the closing Ctrl+Enter adds no break of its own. The
    // form is hidden but not deleted, so it can still be read.
    EXPECT_EQ(frm.Text(), QStringLiteral("HOW_MADE:baked\r\nBRAND:Acme"));
}

TEST_F(VerbatimDialog, CloseKeepsTheTextAndCancelEscOrTheCloseBoxDropIt)
{
    enum class Way { Close, Cancel, Escape, CloseBox };
    const struct {
        const char *name;
        Way way;
        bool cancelled;
        // Not compared for the close box, so the empty value in that row makes no statement about
        // what the box holds.
        QString text;
    } cases[] = {
        {"Close", Way::Close, false, QStringLiteral("HOW_MADE:baked in foil\r\n")},
        {"Cancel", Way::Cancel, true, QString()},
        {"Esc", Way::Escape, true, QString()},
        {"the window's close box", Way::CloseBox, true, QString()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        VerbatimResponseFrm &frm = Open(QStringLiteral("HOW_MADE:baked\r\n"), 9, false);
        // Position 9 selects the old answer, so this replaces baked and does not add to it. Each
        // way of leaving thus starts from a changed text.
        QTest::keyClicks(frm.AnswerBox(), QStringLiteral("baked in foil"));
        switch (c.way) {
        case Way::Close: QTest::mouseClick(frm.CloseButton(), Qt::LeftButton); break;
        case Way::Cancel: QTest::mouseClick(frm.CancelButton(), Qt::LeftButton); break;
        case Way::Escape: QTest::keyClick(frm.AnswerBox(), Qt::Key_Escape); break;
        case Way::CloseBox: frm.close(); break;
        }
        EXPECT_FALSE(frm.isVisible());
        EXPECT_EQ(frm.IsCancelled(), c.cancelled);
        // Cancel empties the box; the close box only counts as cancelled.
        if (c.way != Way::CloseBox) {
            EXPECT_EQ(frm.Text(), c.text);
        }
    }
}

TEST_F(VerbatimDialog, TheQuestionWrapsToTheBoxAndPushesItDown)
{
    VerbatimResponseFrm &frm = Open(QString(), 0, false);
    // Taken with the form's own short prompt, as the reference for what the longer question may
    // move.
    const QRect before = frm.AnswerBox()->geometry();
    const QString question = QStringLiteral(
        "Is there anything else you can tell me about the ingredients for the chicken and vegetable casserole? "
        "(e.g. description, colour, taste, texture, main ingredients, other names)");
    frm.SetPrompt(question);
    QLabel *prompt = frm.PromptLabel();
    const QRect box = frm.AnswerBox()->geometry();
    EXPECT_EQ(prompt->text(), question);
    EXPECT_EQ(prompt->x(), box.x());
    EXPECT_EQ(prompt->width(), box.width());
    // The label must be at least as tall as its wrapped text needs at this width, or the last line
    // would be cut off.
    EXPECT_GE(prompt->height(), prompt->heightForWidth(prompt->width()));
    EXPECT_GT(prompt->height(), QFontMetrics(prompt->font()).height()) << "the question wraps";
    // The margin above the question is repeated below it. With a top of 8 and a height of 45, the
    // box starts at 8 + 45 + 8 = 61.
    EXPECT_EQ(box.top(), prompt->y() + prompt->height() + prompt->y());
    // The box gives up height at its top edge while its bottom edge stays, so the buttons need not
    // move for a long question.
    EXPECT_EQ(box.bottom(), before.bottom());
    // A larger window keeps the question over the box and gives the box the room.
    frm.resize(frm.width() + 100, frm.height() + 80);
    EXPECT_EQ(frm.PromptLabel()->width(), frm.AnswerBox()->width());
    EXPECT_EQ(frm.AnswerBox()->geometry().bottom(), before.bottom() + 80);
    EXPECT_TRUE(frm.rect().contains(frm.CancelButton()->geometry()));
}

TEST_F(VerbatimDialog, ItReopensWhereItWasClosed)
{
    // The placement is stored in twips, not pixels. At 15 twips a pixel, a window 400 pixels wide
    // is stored as 6000.
    const int tx = Win32API::TwipsPerPixelX();
    const int ty = Win32API::TwipsPerPixelY();
    QRect outer;
    {
        VerbatimResponseFrm &frm = Open(QString(), 0, false);
        frm.move(frm.pos() + QPoint(30, 20));
        frm.resize(frm.size() + QSize(60, 40));
        // The outer rectangle, frame included, is copied now because the form is gone after the
        // reset.
        outer = frm.frameGeometry();
        // An explicit reset is needed: the next Open would otherwise construct its form before
        // this one had been unloaded. The inner block also ends the reference that dies here.
        form.reset();   // the unload saves the placement
    }
    // The default is an empty text, so a value that was not stored fails the comparison with a
    // number.
    const auto stored = [](const char *value) {
        return Win32API::ReadSetting(QStringLiteral("VerbatimResponse"), QString::fromLatin1(value), Variant(QString()),
                                     Win32API::SettingType::Text);
    };
    EXPECT_EQ(stored("Width"), QString::number(outer.width() * tx));
    EXPECT_EQ(stored("Height"), QString::number(outer.height() * ty));
    EXPECT_EQ(stored("Left"), QString::number(outer.left() * tx));
    EXPECT_EQ(stored("Top"), QString::number(outer.top() * ty));
    // The next form opens at that place and, once it has its frame, at the
    // stored outer size: the frame is not added to the stored size a second time.
    VerbatimResponseFrm &again = Open(QString(), 0, false);
    EXPECT_EQ(again.frameGeometry(), outer);
}

TEST_F(VerbatimDialog, TwentyOpeningsLeaveItsStoredSizeAsItWas)
{
    const auto stored = [](const char *value) {
        return Win32API::ReadSetting(QStringLiteral("VerbatimResponse"), QString::fromLatin1(value), Variant(QString()),
                                     Win32API::SettingType::Text);
    };
    // A default QSize counts as empty, which marks the first opening.
    QSize firstOuter;
    const auto openAndClose = [this, &firstOuter] {
        VerbatimResponseFrm &frm = Open(QStringLiteral("BRAND:"), 6, false);
        // Without a frame round the window there would be nothing to grow by;
        // a window manager adds it a moment after the window shows.
        EXPECT_TRUE(QTest::qWaitFor([&frm] { return frm.frameGeometry().height() > frm.height(); }, 2000));
        // On the first opening the size is compared with itself and passes; from the second on it
        // is compared with the first one.
        EXPECT_EQ(frm.frameGeometry().size(), firstOuter.isEmpty() ? frm.frameGeometry().size() : firstOuter)
            << "the outer size it was closed at";
        if (firstOuter.isEmpty())
            firstOuter = frm.frameGeometry().size();
        QTest::mouseClick(frm.findChild<QPushButton *>(QStringLiteral("OKCmd")), Qt::LeftButton);
        EXPECT_FALSE(frm.isVisible());
        form.reset();
    };
    // The first opening sets the reference values, so the loop starts at 2 and makes nineteen
    // more.
    openAndClose();
    const QString width = stored("Width");
    const QString height = stored("Height");
    const QString left = stored("Left");
    const QString top = stored("Top");
    // Without this, twenty openings that stored nothing would pass by comparing empty texts.
    ASSERT_FALSE(height.isEmpty());
    for (int opening = 2; opening <= 20; ++opening) {
        openAndClose();
        // Growth adds up: a 30-pixel frame counted twice would add 450 at 15 twips a pixel, each
        // time. The fatal check stops at the first opening that differs.
        ASSERT_EQ(stored("Height"), height) << "opening " << opening;
        ASSERT_EQ(stored("Width"), width) << "opening " << opening;
        ASSERT_EQ(stored("Left"), left) << "opening " << opening;
        ASSERT_EQ(stored("Top"), top) << "opening " << opening;
    }
}

TEST_F(VerbatimDialog, DisableUISwitchesTheFormOff)
{
    VerbatimResponseFrm frm(&main);
    frm.DisableUI();
    EXPECT_FALSE(frm.isEnabled());
    // Qt reports a child as disabled when its parent is, so switching off the form covers the box
    // and buttons.
    EXPECT_FALSE(frm.AnswerBox()->isEnabled());
    EXPECT_FALSE(frm.CloseButton()->isEnabled());
}

// ---- Through the control's editor

class VerbatimThroughTheControl : public ShownControl {
protected:
    GridVerbatimDialog &dialog() { return core().Editor().VerbatimDialog(); }
    // Acts on the modal form once it shows; rejects it whatever happens, so a
    // failed check never leaves the test waiting.
    void WhenShown(std::function<void(VerbatimResponseFrm &)> act)
    {
        // Must be called before ShowModal, which blocks: the zero timer waits in the queue and
        // fires inside the modal event loop. The action is captured by value because it runs after
        // this function has returned.
        QTimer::singleShot(0, [this, act] {
            auto *shown = qobject_cast<VerbatimResponseFrm *>(QApplication::activeModalWidget());
            seen = shown;
            if (!shown)
                return;
            act(*shown);
            // The action normally closes the form itself, and then there is nothing left to
            // reject.
            if (shown->isVisible())
                shown->reject();
        });
    }

    CommonTest::SettingsSandbox settings;
    // Turns null by itself when the form is deleted, which lets a test see that the form was
    // unloaded.
    QPointer<VerbatimResponseFrm> seen;
};

TEST_F(VerbatimThroughTheControl, TheEditorShowsTheFormModallyOverTheMainWindow)
{
    // The cast gives access to Form(), which the checks on the form's parent and unloading need.
    auto *port = dynamic_cast<VerbatimDialogPort *>(&dialog());
    ASSERT_NE(port, nullptr) << "the editor works through the control's dialog";
    // Init comes first; the form is expected to exist once it and SetPrompt have run, before
    // anything is shown.
    port->Init(kVerbatimTwoEntries, 21, true);
    port->SetPrompt(QStringLiteral("How was it made?"));
    ASSERT_NE(port->Form(), nullptr);
    EXPECT_EQ(port->Form()->parentWidget(), foodItems->window());
    // Noted while the form is up, since it no longer exists when ShowModal returns. It also stays
    // false if the timer found no form, so the check below covers that too.
    bool modal = false;
    WhenShown([&](VerbatimResponseFrm &frm) {
        modal = frm.isModal() && frm.isWindow();
        EXPECT_EQ(frm.PromptLabel()->text(), QStringLiteral("How was it made?"));
        EXPECT_TRUE(QTest::qWaitFor([&frm] { return frm.AnswerBox()->hasFocus(); }));
        EXPECT_EQ(frm.AnswerBox()->textCursor().selectedText(), QStringLiteral("baked"));
        QTest::keyClicks(frm.AnswerBox(), QStringLiteral("grilled"));
        QTest::keyClick(frm.AnswerBox(), Qt::Key_Return, Qt::ControlModifier);
    });
    port->ShowModal();
    EXPECT_TRUE(modal);
    EXPECT_FALSE(port->IsCancelled());
    // Read after the form has been unloaded, so the port has to keep the answer and the cancelled
    // state itself.
    EXPECT_EQ(port->Text(), QStringLiteral("BRAND:Acme\r\nHOW_MADE:grilled\r\n"));
    // The form is unloaded when it has been answered, its placement kept.
    EXPECT_EQ(port->Form(), nullptr);
    EXPECT_TRUE(seen.isNull());
    EXPECT_NE(Win32API::ReadSetting(QStringLiteral("VerbatimResponse"), QStringLiteral("Width"), Variant(QString()),
                                    Win32API::SettingType::Text),
              QString());
}

TEST_F(VerbatimThroughTheControl, EscCancelsTheQuestion)
{
    dialog().Init(QStringLiteral("HOW_MADE:baked\r\n"), 9, false);
    dialog().SetPrompt(QStringLiteral("How was it made?"));
    WhenShown([](VerbatimResponseFrm &frm) {
        // The text is changed first, so Esc has to cancel an edited answer as well as an untouched
        // one.
        QTest::keyClicks(frm.AnswerBox(), QStringLiteral("grilled"));
        QTest::keyClick(frm.AnswerBox(), Qt::Key_Escape);
    });
    dialog().ShowModal();
    EXPECT_TRUE(dialog().IsCancelled());
}

} // namespace
