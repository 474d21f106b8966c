// Of the countries list, the button band, the heading label and the hyperlink,
// only the hyperlink follows an ambient change named "font" in lower case; the
// hyperlink then lays its text out again at the new size and takes a new
// container colour named in any case.
#include "TestSupport.h"

#include "common/StartupFlags.h"
#include "datasources/Server.h"
#include "tests/common/PrintQString.h"
#include "ui/controls/BottomPane.h"
#include "ui/controls/CountriesDropDownList.h"
#include "ui/controls/HyperLink.h"
#include "ui/controls/VistaLabel.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace AHyperlinkFollowsItsContainersFontInAnyLetterCaseTest {
namespace {

// Keeps the container's own font and palette changes from reaching the
// controls on it, so that a test raises the ambient change by hand.
class SilentContainer : public QObject {
public:
    // Qt calls the filter installed last first, so a filter made after the control runs before any
    // the control itself put on the container. It must live as long as the container's changes are
    // to stay hidden; once destroyed, it filters nothing.
    explicit SilentContainer(QWidget *container) { container->installEventFilter(this); }

protected:
    // Returning true ends the event here; every other event goes on to the container as usual.
    bool eventFilter(QObject *, QEvent *event) override
    {
        return event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange;
    }
};

const QColor kContainerBack(0x33, 0x66, 0x99);

TEST(FollowingTheContainer, OnlyTheHyperlinkTakesAFontNamedInLowerCase)
{
    using Make = std::function<UserControl *(QWidget *)>;
    // The lambdas return their own control types, which Make turns into UserControl pointers, so
    // one loop can load and notify all four kinds.
    const Make countries = [](QWidget *host) { return new CountriesDropDownList(host); };
    const Make band = [](QWidget *host) { return new BottomPane(host); };
    const Make heading = [](QWidget *host) { return new VistaLabel(host); };
    const Make link = [](QWidget *host) { return new HyperLink(host); };
    // The band stays as it is even for "Font" spelt exactly, and the hyperlink ignores
    // "BackColor", so it reacts to the name and not to just any notice. Each row gets a new host
    // and control, so no font carries over from the row before.
    const struct {
        const char *control;
        Make make;
        const char *name;
        bool follows;
    } cases[] = {
        {"CountriesDropDownList", countries, "Font", true}, {"CountriesDropDownList", countries, "font", false},
        {"BottomPane", band, "Font", false},                {"BottomPane", band, "font", false},
        {"VistaLabel", heading, "Font", true},              {"VistaLabel", heading, "font", false},
        {"HyperLink", link, "Font", true},                  {"HyperLink", link, "font", true},
        {"HyperLink", link, "FONT", true},                  {"HyperLink", link, "BackColor", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.control) + " " + c.name);
        QWidget host;
        host.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        UserControl *control = c.make(&host);
        control->LoadProperties(PropertyBag());
        SilentContainer silent(&host);
        host.setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
        // The container already has 14 points here. If the control had picked that up by itself,
        // the check after the notice would prove nothing.
        ASSERT_EQ(control->font().pointSize(), 9);

        control->RaiseAmbientChanged(QString::fromUtf8(c.name));
        EXPECT_EQ(control->font().pointSize(), c.follows ? 14 : 9);
    }
    // Called once, after the loop, when every host and the controls on it have been destroyed.
    ReleaseSharedServer();
}

TEST(FollowingTheContainer, TheHyperlinksTextTakesTheNewFontAndSizeAndKeepsItsLook)
{
    // The flag is shared by the whole test executable, so its value is kept here and put back at
    // the end.
    const bool themed = MainModule::ThemesActive;
    for (bool themes : {false, true}) {
        SCOPED_TRACE(themes ? "themed" : "plain");
        MainModule::ThemesActive = themes;
        QWidget host;
        host.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        auto *link = new HyperLink(&host);
        link->LoadProperties(PropertyBag());
        link->SetCaption(QStringLiteral("Which option is better?"));
        link->resize(600, 80);
        // The label is looked up once and read again after the font change, which relies on the
        // link keeping the same label object.
        const auto *text = link->findChild<QLabel *>(QStringLiteral("g"));
        const int narrow = text->width();

        SilentContainer silent(&host);
        // The family stays the same and only the size doubles, from 9 to 18, so the greater width
        // comes from the size alone.
        host.setFont(QFont(QStringLiteral("DejaVu Sans"), 18));
        link->RaiseAmbientChanged(QStringLiteral("font"));
        EXPECT_EQ(text->font().pointSize(), 18);
        EXPECT_FALSE(text->font().underline());
        EXPECT_GT(text->width(), narrow);
    }
    // The loop above uses only EXPECT checks: a failing ASSERT would return before this line and
    // leave the flag changed for later tests.
    MainModule::ThemesActive = themed;
}

TEST(FollowingTheContainer, TheHyperlinkTakesTheContainersColourByItsNameInAnyCase)
{
    // "ForeColor" is the counter-example: the container's new colour is already in place, but a
    // notice under another name must not make the link fetch it.
    for (const char *name : {"BackColor", "backcolor", "ForeColor"}) {
        SCOPED_TRACE(name);
        QWidget host;
        auto *link = new HyperLink(&host);
        link->LoadProperties(PropertyBag());
        const QColor before = link->palette().color(QPalette::Window);
        // The link must start with another colour, or finding the container's colour afterwards
        // would not show that it was taken.
        ASSERT_NE(before, kContainerBack);
        SilentContainer silent(&host);
        QPalette back = host.palette();
        back.setColor(QPalette::Window, kContainerBack);
        host.setPalette(back);

        link->RaiseAmbientChanged(QString::fromLatin1(name));
        // True for both spellings of "BackColor" and false for "ForeColor", where the link must
        // keep the colour read before the change.
        const bool takes = QLatin1String(name) != QLatin1String("ForeColor");
        EXPECT_EQ(link->palette().color(QPalette::Window), takes ? kContainerBack : before);
    }
}

} // namespace
} // namespace AHyperlinkFollowsItsContainersFontInAnyLetterCaseTest
