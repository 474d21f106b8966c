// The search box with its grey prompt, as a user meets it on a window: the
// prompt reads as an empty text, leaves quietly on focus and comes back, with
// one announced change, when the box is left empty.
#include "tests/common/CommonTestSupport.h"

#include "common/StartupFlags.h"
#include "common/widgets/ControlHelpers.h"
#include "ui/controls/TextBox2.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace PromptTextBoxTest {
namespace {

// Checks how TextBox2 swaps its grey prompt for real text as the focus comes and goes.
// SearchWindow loads the box, shows it in an active window and moves the focus between it and a
// second line edit. Box()->text() is what stands on the screen while Text() is what the control
// reports, and the two differ whenever the prompt's words are in the box. Spies on Change are
// created after the window, so changes made while loading are not counted.
const QColor kPromptGrey(100, 100, 100);

// A window with the search box loaded from its design and a second box to
// move the focus to.
class SearchWindow {
public:
    SearchWindow()
    {
        auto *layout = new QVBoxLayout(&window);
        search = new TextBox2(&window);
        search->setObjectName(QStringLiteral("SearchBox"));
        PropertyBag bag;
        bag.WriteProperty(QStringLiteral("DefaultText"), QStringLiteral("Search"), QString());
        // Loaded before the window is shown, so the prompt is in place from the first display.
        search->LoadProperties(bag);
        layout->addWidget(search);
        other = new QLineEdit(&window);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
        // Focus events reach widgets only in an active window, and nearly all of these tests
        // depend on them.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        // Leaves the search box without focus, so a test begins with the prompt showing.
        other->setFocus();
    }
    // The focus goes to the inner line edit, not to the control around it. With the Tab reason
    // QLineEdit selects its whole text, which the typing test relies on.
    void focusSearch() { search->Box()->setFocus(Qt::TabFocusReason); }
    void leaveSearch() { other->setFocus(Qt::TabFocusReason); }
    bool looksLikePrompt() const
    {
        return search->Box()->palette().color(QPalette::Text) == kPromptGrey && search->Box()->font().italic();
    }
    // Not the opposite of looksLikePrompt: grey upright or black italic text satisfies neither, so
    // a half-finished switch of style is caught.
    bool looksLikeText() const
    {
        return search->Box()->palette().color(QPalette::Text) == QGuiApplication::palette().color(QPalette::Text) &&
               !search->Box()->font().italic();
    }

    QWidget window;
    TextBox2 *search = nullptr;
    QLineEdit *other = nullptr;
};

} // namespace

TEST(PromptTextBox, ALoadedBoxShowsThePromptInGreyItalicsAndReadsEmpty)
{
    SearchWindow w;
    EXPECT_EQ(w.search->Box()->text(), QStringLiteral("Search"));
    EXPECT_TRUE(w.looksLikePrompt());
    EXPECT_EQ(w.search->Text(), QString());
    // The prompt must come back out of the saved properties, or it would be lost when the design
    // is stored.
    EXPECT_EQ(w.search->SaveProperties().ReadProperty(QStringLiteral("DefaultText")), Variant(QStringLiteral("Search")));
}

TEST(PromptTextBox, FocusTakesThePromptAwayQuietlyAndLeavingEmptyBringsItBackOnce)
{
    SearchWindow w;
    QSignalSpy changes(w.search, &TextBox2::Change);
    w.focusSearch();
    EXPECT_EQ(w.search->Box()->text(), QString());
    EXPECT_TRUE(w.looksLikeText());
    EXPECT_EQ(changes.count(), 0);

    // Its context menu borrows the focus and leaves the box as it was.
    QFocusEvent toMenu(QEvent::FocusOut, Qt::PopupFocusReason);
    // Sent by hand, so the real focus stays where it is and leaveSearch below still causes a
    // genuine loss of focus.
    QApplication::sendEvent(w.search->Box(), &toMenu);
    EXPECT_EQ(w.search->Box()->text(), QString());
    EXPECT_EQ(changes.count(), 0);

    // The starting word shows whether the handler ran at all. When it runs, Text() must already be
    // empty and not the returning prompt.
    QString readOnChange = QStringLiteral("unread");
    QObject::connect(w.search, &TextBox2::Change, [&] { readOnChange = w.search->Text(); });
    w.leaveSearch();
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(readOnChange, QString());
    EXPECT_EQ(w.search->Box()->text(), QStringLiteral("Search"));
    EXPECT_TRUE(w.looksLikePrompt());
}

TEST(PromptTextBox, TypedTextIsAnnouncedAndKeptButTypedPromptReadsEmpty)
{
    SearchWindow w;
    QSignalSpy changes(w.search, &TextBox2::Change);
    w.focusSearch();
    QTest::keyClicks(w.search->Box(), QStringLiteral("Apple"));
    // One announcement for each typed letter.
    EXPECT_EQ(changes.count(), 5);
    EXPECT_EQ(w.search->Text(), QStringLiteral("Apple"));
    EXPECT_TRUE(w.looksLikeText());
    w.leaveSearch();
    EXPECT_EQ(w.search->Text(), QStringLiteral("Apple"));

    w.focusSearch();
    // Coming back selects the old text, so the next keys replace "Apple" instead of adding to it.
    EXPECT_EQ(w.search->Box()->selectedText(), QStringLiteral("Apple"));
    QTest::keyClicks(w.search->Box(), QStringLiteral("Search"));
    EXPECT_EQ(w.search->Box()->text(), QStringLiteral("Search"));
    // Typed words equal to the prompt cannot be told from it, so they read as empty and take its
    // look even while the box has the focus.
    EXPECT_EQ(w.search->Text(), QString());
    EXPECT_TRUE(w.looksLikePrompt());
}

TEST(PromptTextBox, EmptyTextFromCodeLeavesTheBoxBlankAndIsAnnounced)
{
    SearchWindow w;
    QSignalSpy changes(w.search, &TextBox2::Change);
    // The box does not have the focus here, and still the prompt does not return by itself.
    w.search->setText(QString());
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(w.search->Box()->text(), QString());
    EXPECT_TRUE(w.looksLikeText());

    // This text equals the prompt, so it reads as empty, but the change is announced all the same.
    w.search->setText(QStringLiteral("Search"));
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(w.search->Text(), QString());
}

TEST(PromptTextBox, APromptGivenByCodeBeforeTheBoxIsShownShowsAsTheDesignsWould)
{
    TextBox2 box;
    box.setDefaultText(QStringLiteral("Search"));
    box.show();
    EXPECT_EQ(box.Box()->text(), QStringLiteral("Search"));
    EXPECT_EQ(box.Text(), QString());
}

TEST(PromptTextBox, ANewPromptLeavesTheOldWordsAsTypedText)
{
    SearchWindow w;
    // The words in the box are not replaced. "Search" no longer matches the prompt, so it now
    // counts as text.
    w.search->setDefaultText(QStringLiteral("Find"));
    EXPECT_EQ(w.search->Box()->text(), QStringLiteral("Search"));
    EXPECT_EQ(w.search->Text(), QStringLiteral("Search"));
}

TEST(PromptTextBox, ANewFontReachesTheBoxOnlyInTheThemedLookAndKeepsThePromptsStyle)
{
    for (const bool themed : {false, true}) {
        SCOPED_TRACE(themed);
        // A global flag, set before the window is built and put back to false after the loop for
        // the tests that follow.
        MainModule::ThemesActive = themed;
        SearchWindow w;
        const QFont before = w.search->Font();
        QFont larger(QStringLiteral("Monospace"));
        larger.setPointSizeF(14);
        w.search->SetFont(larger);
        EXPECT_EQ(w.search->Font().pointSizeF(), themed ? 14.0 : before.pointSizeF());
        EXPECT_TRUE(w.looksLikePrompt());
        w.focusSearch();
        EXPECT_TRUE(w.looksLikeText());
        EXPECT_EQ(w.search->Font().pointSizeF(), themed ? 14.0 : before.pointSizeF());
    }
    MainModule::ThemesActive = false;
}

TEST(PromptTextBox, DisablingItLeavesItOnAndSwitchesOffTheBoxInside)
{
    SearchWindow w;
    w.search->DisableUI();
    // The control stays enabled as a widget; its switched-off state shows in its "Enabled"
    // property and in the inner box.
    EXPECT_TRUE(w.search->isEnabled());
    EXPECT_FALSE(w.search->Box()->isEnabled());
    EXPECT_FALSE(w.search->property("Enabled").toBool());

    // Its window's cascade cannot switch the control itself off either.
    SearchWindow fresh;
    GlobalX::DisableControlAndChildren(&fresh.window);
    // Qt sets this attribute on a widget that was disabled explicitly. isEnabled would not do,
    // since it is also false below a disabled parent.
    EXPECT_FALSE(fresh.search->testAttribute(Qt::WA_ForceDisabled));
    EXPECT_TRUE(fresh.search->Box()->testAttribute(Qt::WA_ForceDisabled));
}

} // namespace PromptTextBoxTest
