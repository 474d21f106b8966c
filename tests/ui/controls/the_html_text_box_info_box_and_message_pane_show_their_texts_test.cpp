// The three small display panes: the HTML text box shows what it is given but
// reads back nothing; the info box keeps a margin around its text box, which
// never goes below no size, and never stores its text; the message pane shows
// its fixed text where it was placed.
#include "tests/common/CommonTestSupport.h"
#include "tests/common/PrintQString.h"

#include "ui/controls/HTMLTextBox.h"
#include "ui/controls/InfoBox.h"
#include "ui/controls/MessagePane.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

namespace TheHtmlTextBoxInfoBoxAndMessagePaneShowTheirTextsTest {

TEST(TheHtmlTextBox, ShowsItsTextAsHtmlButReadsBackNothing)
{
    HTMLTextBox box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    box.SetText("<p>Iron <b>and</b> <span style=\"color:#0000ff\">zinc</span></p>");
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(box.ShownText(), "Iron and zinc");
    box.SetInnerHTML("<p>Calcium</p>");
    EXPECT_EQ(box.Text(), "");
    EXPECT_EQ(box.ShownText(), "Calcium");
}

TEST(TheHtmlTextBox, StartsBlankAndItsViewsBorderLiesOutsideThePane)
{
    HTMLTextBox box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    EXPECT_EQ(box.ShownText(), "");
    auto *view = box.findChild<QTextBrowser *>(QStringLiteral("WebBrowser"));
    ASSERT_NE(view, nullptr);
    for (const QSize size : {QSize(320, 240), QSize(50, 20), QSize(0, 0)}) {
        box.resize(size);
        EXPECT_EQ(view->geometry(), QRect(-2, -2, size.width() + 4, size.height() + 4));
    }
}

TEST(TheInfoBox, KeepsItsMarginAndGivesANarrowTextBoxNoSize)
{
    // The text box sits 120 twips (8 pixels) in from the left and the top.
    struct Case {
        QSize pane;
        QRect info;
    };
    const Case cases[] = {
        {{217, 122}, {8, 8, 201, 106}},
        {{16, 16}, {8, 8, 0, 0}},
        {{10, 300}, {8, 8, 0, 284}},
        {{300, 3}, {8, 8, 284, 0}},
    };
    InfoBox box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    auto *info = box.findChild<QPlainTextEdit *>(QStringLiteral("Info"));
    ASSERT_NE(info, nullptr);
    for (const Case &c : cases) {
        box.resize(c.pane);
        EXPECT_EQ(info->geometry(), c.info) << c.pane.width() << "x" << c.pane.height();
    }
}

TEST(TheInfoBox, ReadsItsTextFromTheDesignButNeverStoresIt)
{
    InfoBox designed;
    QSignalSpy changed(&designed, &InfoBox::TextChanged);
    designed.SetText("Typed at design time");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(designed.Text(), "Typed at design time");
    const PropertyBag saved = designed.SaveProperties();
    EXPECT_TRUE(saved.Keys().isEmpty());

    InfoBox loaded;
    loaded.LoadProperties(saved);
    EXPECT_EQ(loaded.Text(), "");

    // A design that does hold the text shows it.
    PropertyBag withText;
    withText.WriteProperty("Text", QStringLiteral("Kept by hand"), QString());
    InfoBox fromBag;
    fromBag.LoadProperties(withText);
    EXPECT_EQ(fromBag.Text(), "Kept by hand");
}

TEST(TheMessagePane, ShowsItsFixedTextWhereItWasPlaced)
{
    MessagePane pane;
    pane.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
    auto *label = pane.findChild<QLabel *>(QStringLiteral("Label1"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "INFO GOES HERE");
    const QRect placed = label->geometry();
    EXPECT_EQ(placed, QRect(6, 6, 193, 28));
    pane.resize(40, 20);
    EXPECT_EQ(label->geometry(), placed);
    EXPECT_EQ(pane.palette().color(QPalette::Window), QApplication::palette().color(QPalette::ToolTipBase));
}

} // namespace TheHtmlTextBoxInfoBoxAndMessagePaneShowTheirTextsTest
