// The two grid lists on the frame all the program's controls share: only an
// ambient change named "Font" exactly moves their fonts; DisableUI switches the
// list box off but the checked list only through its own Enabled; their
// handlers report under the list box's module tag.
#include "tests/common/CommonTestSupport.h"

#include "common/CxError.h"
#include "common/StartupFlags.h"
#include "tests/common/PrintQString.h"
#include "ui/controls/CxCheckedListBox.h"
#include "ui/controls/ListBoxEx.h"
#include "ui/grid/widgets/GridView.h"

#include <QTest>
#include <QTimer>
#include <functional>

namespace AListBoxAndACheckedListShareTheFrameTest {
namespace {

// Keeps the container's own font changes from reaching the lists, so that the
// test raises the ambient change by hand.
class SilentContainer : public QObject {
public:
    // The filter works from the moment it is created, so the test sets the container's first font
    // before and the second font after.
    explicit SilentContainer(QWidget *container) { container->installEventFilter(this); }

protected:
    // Returning true ends the delivery of these two event types before the container handles them;
    // other events pass through unchanged.
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange;
    }
};

using Make = std::function<ListBoxEx *(QWidget *)>;
// Both makers return the base type, which lets one loop run the same calls on either list. The
// host passed in becomes the parent and deletes the list.
const Make kListBox = [](QWidget *host) { return new ListBoxEx(host); };
const Make kCheckedList = [](QWidget *host) { return new CxCheckedListBox(host); };

// The theme flag is global to the program. It is read when the fixture is built, before a test
// body can change it, and put back in TearDown even when an ASSERT has ended the test early.
class ListsShareTheFrame : public ::testing::Test {
protected:
    void TearDown() override { MainModule::ThemesActive = themed_; }

private:
    bool themed_ = MainModule::ThemesActive;
};

TEST_F(ListsShareTheFrame, OnlyFontSpelledExactlyMovesTheirFonts)
{
    const struct {
        const char *control;
        Make make;
        const char *name;
        bool follows;
    } cases[] = {
        {"ListBoxEx", kListBox, "Font", true},       {"ListBoxEx", kListBox, "font", false},
        {"ListBoxEx", kListBox, "BackColor", false}, {"CxCheckedListBox", kCheckedList, "Font", true},
        {"CxCheckedListBox", kCheckedList, "font", false},
    };
    MainModule::ThemesActive = true;
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.name);
        QWidget host;
        host.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        ListBoxEx *list = c.make(&host);
        list->setGeometry(0, 0, 200, 100);
        list->LoadProperties(PropertyBag());
        // Loading may give the grid a font of its own, so the reference is taken after it and
        // before the container's font changes.
        const QFont gridBefore = list->Grid()->font();

        SilentContainer silent(&host);
        host.setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
        // The container already has the 14 point font here, but the lists should not take it until
        // they hear the right name. With "font" the list stays at 9 and the grid keeps what it
        // had.
        list->RaiseAmbientChanged(QString::fromUtf8(c.name));
        EXPECT_EQ(list->font().pointSize(), c.follows ? 14 : 9);
        EXPECT_EQ(list->Grid()->font().pointSizeF(), c.follows ? 14.0 : gridBefore.pointSizeF());
        EXPECT_EQ(list->Grid()->font().family(), c.follows ? QStringLiteral("DejaVu Serif") : gridBefore.family());
    }
}

TEST_F(ListsShareTheFrame, DisableUISwitchesTheCheckedListOffThroughItsOwnEnabled)
{
    const struct {
        const char *control;
        Make make;
        bool surfaceStaysOn;
    } cases[] = {{"ListBoxEx", kListBox, false}, {"CxCheckedListBox", kCheckedList, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.control);
        QWidget host;
        ListBoxEx *list = c.make(&host);
        list->setGeometry(0, 0, 200, 100);
        list->LoadProperties(PropertyBag());
        list->AddItem(QStringLiteral("Apples"));
        // The timer has to be running first, otherwise finding it stopped after DisableUI would
        // prove nothing.
        ASSERT_TRUE(list->HoverTimer()->isActive());

        list->DisableUI();
        // The two lists differ here alone: the checked list's own widget stays enabled while its
        // Enabled property is false. The grid and the hover timer are off in both.
        EXPECT_EQ(list->isEnabled(), c.surfaceStaysOn);
        EXPECT_FALSE(list->Grid()->isEnabled());
        EXPECT_FALSE(list->HoverTimer()->isActive());
        if (auto *checked = qobject_cast<CxCheckedListBox *>(list)) {
            EXPECT_FALSE(checked->Enabled());
        }
    }
}

TEST_F(ListsShareTheFrame, AFailingHostHandlerIsReportedUnderTheListBoxTag)
{
    // This flag is global, so it is cleared before the test and again after it; a value left by
    // another test could otherwise influence the report.
    DebugMod::ReportingOrClosing = false;
    CommonTest::ExpectReports reports;
    QWidget host;
    auto *list = new ListBoxEx(&host);
    list->setGeometry(0, 0, 200, 100);
    list->LoadProperties(PropertyBag());
    list->AddItem(QStringLiteral("Apples"));
    list->AddItem(QStringLiteral("Bananas"));
    // The error is thrown from inside the Click signal and so passes up through the list's own
    // code, where it has to be caught.
    QObject::connect(list, &ListBoxEx::Click, [] { throw CxError(9, {}, QStringLiteral("Host")); });

    // The change of row raises Click and with it the error. The report names the list's handler,
    // grid_RowColChange, and the number 9 thrown, not the host that threw it.
    list->SetListIndex(1);
    // Exactly one report must exist before the message below may read the first signature.
    ASSERT_EQ(reports.Signatures().size(), 1);
    EXPECT_TRUE(reports.Has(QStringLiteral("ListBoxEx.grid_RowColChange-E9"))) << reports.Signatures().front().toStdString();
    DebugMod::ReportingOrClosing = false;
}

} // namespace
} // namespace AListBoxAndACheckedListShareTheFrameTest
