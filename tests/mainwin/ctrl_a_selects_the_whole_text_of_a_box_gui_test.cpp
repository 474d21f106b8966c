// Ctrl+A in the program's single-line boxes selects their whole text, as
// everywhere on the desktop, so that what the user types next replaces it:
// the recipe's Serve Weight and Yield boxes under its grid and a food
// record's age, weight and height, whose boxes take numbers only, and the
// document's Name box, which takes any text.
#include "../common/CommonTestSupport.h"
#include "../exchange/sample/ShippedSampleWindow.h"
#include "ReadmeSteps.h"

#include "editor/widgets/CiboluxCC1.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QTest>

namespace ctrl_a_selects_the_whole_text_of_a_box_gui_test {
namespace {

struct BoxCase {
    const char *newDocument; // the File > New item
    int32_t pane;            // the editor's tab the box is on
    const char *box;         // its object name
    const char *first;       // what the user typed first
    const char *over;        // what is typed over it after Ctrl+A
};

const BoxCase boxes[] = {
    {"Recipe", CiboluxCC1::PaneFoodItems, "Serves", "302", "500"},
    {"Recipe", CiboluxCC1::PaneFoodItems, "Yield", "90", "85"},
    {"Food Record", CiboluxCC1::PaneGeneral, "Age", "35", "42"},
    {"Food Record", CiboluxCC1::PaneGeneral, "Weight", "64", "58.5"},
    {"Food Record", CiboluxCC1::PaneGeneral, "PHeight", "170", "165"},
    {"Recipe", CiboluxCC1::PaneGeneral, "NameBox", "Milk and butter", "Scones"},
};

class CtrlA : public MainWinDocumentTest::ShippedSampleWindow {
protected:
    void SetUp() override
    {
        ShippedSampleWindow::SetUp();
        ShowActive();
    }
    QLineEdit *Box(const QString &name) const
    {
        for (QLineEdit *box : window_->Doc()->findChildren<QLineEdit *>(name))
            if (box->isVisible())
                return box;
        return nullptr;
    }
};

TEST_F(CtrlA, SelectsTheWholeTextSoThatTheNextKeysReplaceIt)
{
    for (const BoxCase &c : boxes) {
        SCOPED_TRACE(c.box);
        {
            // The document typed into before is not kept.
            CommonTest::AnswerBoxes no(GlobalX::Msg::ResultNo);
            ASSERT_TRUE(ReadmeSteps::Choose(window_->menuBar(), QStringLiteral("File > New > ") +
                                                                     QLatin1String(c.newDocument)));
        }
        QCoreApplication::processEvents();
        ASSERT_NO_FATAL_FAILURE(ClickTab(c.pane));
        QLineEdit *box = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return (box = Box(QLatin1String(c.box))) != nullptr; }, 2000));
        QTest::mouseClick(box, Qt::LeftButton);
        QCoreApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, QLatin1String(c.first));
        ASSERT_EQ(box->text(), QLatin1String(c.first));
        // The caret at the end, nothing selected: then Ctrl+A, and the new text.
        QTest::keyClick(box, Qt::Key_End);
        ASSERT_FALSE(box->hasSelectedText());
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box->selectedText(), QLatin1String(c.first)) << "Ctrl+A selects the whole text";
        QTest::keyClicks(box, QLatin1String(c.over));
        EXPECT_EQ(box->text(), QLatin1String(c.over)) << "what is typed replaces the text";
    }
}

} // namespace
} // namespace ctrl_a_selects_the_whole_text_of_a_box_gui_test
