// The heading label: its caption read from the saved form ("VistaLabel Label"
// when the form has none, "Label" on a new one) and always saved; its heading
// font whatever the container's font; the window colour behind it until the
// container changes an ambient property, the container's colour after that.
#include "TestSupport.h"

#include "common/StartupFlags.h"
#include "tests/common/PrintQString.h"
#include "ui/controls/VistaLabel.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace TheHeadingLabelKeepsItsFontAndItsSavedCaptionTest {
namespace {

// Compares what VistaLabel reports with what its inner QLabel shows. The caption tests follow the
// text through loading, setting and saving; the others change the host's font or palette and see
// how much of it gets through to the heading. The background is read from grabbed pixels where
// painting matters and from the palette where inheritance alone is meant. This colour is the
// host's in those tests and must differ from the window colour.
const QColor kContainerBack(0x33, 0x66, 0x99);

QLabel *labelOf(const VistaLabel &heading)
{
    // Found by object name, since the tests need the inner label's own text, font and geometry.
    return heading.findChild<QLabel *>(QStringLiteral("Label"));
}

TEST(TheHeadingLabel, TheCaptionComesFromTheSavedFormAndIsAlwaysSaved)
{
    // A missing caption and an empty one are different cases: null writes nothing to the bag and
    // gives the default text, while "" is written and stays empty.
    const struct {
        const char *what;
        bool isNew;
        const char *saved; // nullptr: the form has no "Caption"
        const char *shows;
    } cases[] = {
        {"a form without a caption", false, nullptr, "VistaLabel Label"},
        {"a form with a caption", false, "Recently opened databases:", "Recently opened databases:"},
        {"a form with an empty caption", false, "", ""},
        {"a new control", true, nullptr, "Label"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QWidget host;
        auto *heading = new VistaLabel(&host);
        if (c.isNew) {
            heading->InitNew();
        } else {
            PropertyBag bag;
            if (c.saved)
                bag.WriteProperty(QStringLiteral("Caption"), QString::fromUtf8(c.saved));
            heading->LoadProperties(bag);
        }
        EXPECT_EQ(heading->Caption(), QString::fromUtf8(c.shows));
        EXPECT_EQ(labelOf(*heading)->text(), QString::fromUtf8(c.shows));

        const PropertyBag saved = heading->SaveProperties();
        // Holds even where the caption equals the default, so the saved form does not rely on a
        // default at the next load.
        ASSERT_TRUE(saved.Contains(QStringLiteral("Caption")));
        EXPECT_EQ(saved.ReadProperty(QStringLiteral("Caption")).ToString(), QString::fromUtf8(c.shows));
    }
}

TEST(TheHeadingLabel, ACaptionGivenByCodeBeforeShowingStays)
{
    QWidget host;
    auto *heading = new VistaLabel(&host);
    // Neither InitNew nor LoadProperties has run here, so showing the control must not put a
    // default over this text.
    heading->SetCaption(QStringLiteral("Recently opened databases:"));
    heading->setGeometry(0, 0, 300, 30);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    EXPECT_EQ(heading->Caption(), QStringLiteral("Recently opened databases:"));
}

TEST(TheHeadingLabel, ALongCaptionIsCutAtTheRightEdgeAndTheControlKeepsItsSize)
{
    QWidget host;
    auto *heading = new VistaLabel(&host);
    heading->setGeometry(0, 0, 120, 30);
    heading->LoadProperties(PropertyBag());
    heading->SetCaption(QStringLiteral("A heading far longer than the control that shows it"));
    const QLabel *label = labelOf(*heading);
    EXPECT_EQ(heading->size(), QSize(120, 30));
    EXPECT_EQ(label->pos(), QPoint(3, 3));
    // The label runs past the control's edge and Qt clips a child to its parent, which makes the
    // cut. The control is not widened and the text is not wrapped.
    EXPECT_GT(label->geometry().right(), heading->width());
    EXPECT_EQ(label->height(), label->sizeHint().height()) << "one line, sized to its text";
}

TEST(TheHeadingLabel, TheHeadingFontStaysWhateverTheContainersFont)
{
    // Kept to be put back at the end, as the flag is global and the loop sets it both ways.
    const bool themed = MainModule::ThemesActive;
    for (bool themes : {false, true}) {
        SCOPED_TRACE(themes ? "themed" : "plain");
        MainModule::ThemesActive = themes;
        QWidget host;
        host.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        auto *heading = new VistaLabel(&host);
        heading->LoadProperties(PropertyBag());
        host.setFont(QFont(QStringLiteral("DejaVu Serif"), 15));

        // The control inherits 15 points from the host while its label keeps 10.5, so the label's
        // font must be set on the label itself.
        EXPECT_EQ(heading->font().pointSize(), 15) << "the control's own font follows";
        const QFont font = labelOf(*heading)->font();
        EXPECT_EQ(font.family(), QStringLiteral("Segoe UI"));
        EXPECT_EQ(font.pointSizeF(), 10.5);
        EXPECT_FALSE(font.bold());
    }
    MainModule::ThemesActive = themed;
}

TEST(TheHeadingLabel, TheBackgroundFollowsTheContainerOnlyAfterAnAmbientChange)
{
    const QColor window = QApplication::palette().color(QPalette::Active, QPalette::Base);
    // If the two colours were equal, the pixel checks below would pass without proving anything.
    ASSERT_NE(window, kContainerBack);
    // Any of these names has the same effect, whatever its spelling or subject; it is the notice
    // itself that switches the background.
    for (const char *name : {"BackColor", "Font", "font", "ForeColor"}) {
        SCOPED_TRACE(name);
        QWidget host;
        QPalette back = host.palette();
        back.setColor(QPalette::Window, kContainerBack);
        host.setPalette(back);
        auto *heading = new VistaLabel(&host);
        heading->setGeometry(0, 0, 200, 30);
        heading->LoadProperties(PropertyBag());
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
        // The point lies low and to the right, away from the start of the caption. The host had
        // its colour before the heading was made, yet the heading still paints the window colour.
        EXPECT_EQ(heading->grab().toImage().pixelColor(150, 25), window);

        heading->RaiseAmbientChanged(QString::fromLatin1(name));
        EXPECT_EQ(heading->grab().toImage().pixelColor(150, 25), kContainerBack);
    }
}

TEST(TheHeadingLabel, ANewContainerColourReachesTheHeading)
{
    QWidget host;
    auto *heading = new VistaLabel(&host);
    heading->LoadProperties(PropertyBag());
    QPalette back = host.palette();
    back.setColor(QPalette::Window, kContainerBack);
    host.setPalette(back);
    // Checks the inherited palette only. No ambient change is raised, so this says nothing about
    // the colour being painted.
    EXPECT_EQ(heading->palette().color(QPalette::Window), kContainerBack);
}

} // namespace
} // namespace TheHeadingLabelKeepsItsFontAndItsSavedCaptionTest
