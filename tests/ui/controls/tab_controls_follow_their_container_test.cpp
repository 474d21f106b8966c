// How the tab controls answer their container's ambient changes: the tab
// button takes the container's back colour on any change and its font on "Font"
// in any letter case; the nutrient button compares the name exactly; the tab
// strips follow "Font" alone and keep their own colours.
#include "TestSupport.h"

#include "tests/common/PrintQString.h"
#include "ui/controls/CXTabStrip.h"
#include "ui/controls/CommandTabButton.h"
#include "ui/controls/NutrientTabButton.h"
#include "ui/controls/TabStrip2.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace TabControlsFollowTheirContainerTest {
namespace {

// Keeps the container's own font and palette changes from reaching the
// controls on it, so that a test raises the ambient change by hand.
class SilentContainer : public QObject {
public:
    // The filter is installed on the container, and Qt runs the newest filter first. An instance
    // built after the control therefore sees these events before any filter the control itself put
    // on the same container.
    explicit SilentContainer(QWidget *container) { container->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Returning true ends delivery here. The container has already stored its new font or
        // palette by then, so a control that reads them later still finds the new values.
        return event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange;
    }
};

// The two colours differ in every channel, so a back colour read from a control shows plainly
// whether it was kept or taken over.
const QColor kDesignedBack(0xC0, 0x20, 0x20);
const QColor kContainerBack(0x33, 0x66, 0x99);

TEST(TabControlsFollowTheirContainer, EachAnswersTheAmbientNamesByItsOwnRule)
{
    using Make = std::function<UserControl *(QWidget *)>;
    // Each factory hands back the common UserControl type, so one table can drive four classes.
    // The host passed in becomes the parent and deletes the control.
    const Make tabButton = [](QWidget *host) { return new CommandTabButton(host); };
    const Make nutrientButton = [](QWidget *host) { return new NutrientTabButton(host); };
    const Make editorTabs = [](QWidget *host) { return new CXTabStrip(host); };
    const Make summaryTabs = [](QWidget *host) { return new TabStrip2(host); };
    const struct {
        const char *control;
        Make make;
        const char *name;
        // The two flags are independent: NutrientTabButton given "font" keeps its 9 point font yet
        // takes the container's colour.
        bool followsFont;
        bool takesBackColour;
    } cases[] = {
        {"CommandTabButton", tabButton, "Font", true, true},
        {"CommandTabButton", tabButton, "font", true, true},
        {"CommandTabButton", tabButton, "BackColor", false, true},
        {"NutrientTabButton", nutrientButton, "Font", true, true},
        {"NutrientTabButton", nutrientButton, "font", false, true},
        {"NutrientTabButton", nutrientButton, "ForeColor", false, true},
        {"CXTabStrip", editorTabs, "Font", true, false},
        {"CXTabStrip", editorTabs, "font", false, false},
        {"TabStrip2", summaryTabs, "font", false, false},
        {"TabStrip2", summaryTabs, "BackColor", false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.name);
        QWidget host;
        host.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        UserControl *control = c.make(&host);
        // Properties are loaded from an empty bag before the designed colour is set, so the colour
        // is the last thing written before the ambient change.
        control->LoadProperties(PropertyBag());
        QPalette designed = control->palette();
        designed.setColor(QPalette::Window, kDesignedBack);
        control->setPalette(designed);

        // This must come after the control is made and before the host changes. Declared after the
        // host, it is also destroyed first.
        SilentContainer silent(&host);
        host.setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
        QPalette back = host.palette();
        back.setColor(QPalette::Window, kContainerBack);
        host.setPalette(back);
        // Proves that the container's new font has not reached the control yet. Without this
        // check, a row expecting 14 could pass without RaiseAmbientChanged doing anything.
        ASSERT_EQ(control->font().pointSize(), 9);

        control->RaiseAmbientChanged(QString::fromUtf8(c.name));
        EXPECT_EQ(control->font().pointSize(), c.followsFont ? 14 : 9);
        EXPECT_EQ(control->font().family(), c.followsFont ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(control->palette().color(QPalette::Window), c.takesBackColour ? kContainerBack : kDesignedBack);
    }
}

TEST(TabControlsFollowTheirContainer, TheNutrientButtonHandsItsColourAndFontOnToItsTabButton)
{
    QWidget host;
    host.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    auto *button = new NutrientTabButton(&host);
    button->LoadProperties(PropertyBag());
    // The inner button is found by its object name. No SilentContainer is used in this test, so
    // the changes travel from host to outer button to inner button by themselves.
    auto *tab = button->findChild<CommandTabButton *>(QStringLiteral("Button"));
    ASSERT_NE(tab, nullptr);
    // The inner button gets a colour of its own first, so finding the container's colour later
    // shows that it was overwritten.
    QPalette designed = tab->palette();
    designed.setColor(QPalette::Window, kDesignedBack);
    tab->setPalette(designed);

    QPalette back = host.palette();
    back.setColor(QPalette::Window, kContainerBack);
    host.setPalette(back);
    host.setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
    EXPECT_EQ(tab->palette().color(QPalette::Window), kContainerBack);
    EXPECT_EQ(tab->font().pointSize(), 14);
    EXPECT_EQ(tab->font().family(), QStringLiteral("DejaVu Serif"));
}

} // namespace
} // namespace TabControlsFollowTheirContainerTest
