// What the pane title bar shows: a blue-grey gradient from left to right and its
// caption at the left, trimmed and with an ampersand as typed, in 11.25 pt bold of
// the program's caption face or, without it, the system's; the container's font
// changes only the face.
#include "tests/support/TestSupport.h"

#include "common/widgets/UxThemeMod.h"
#include "ui/controls/CxTitle.h"

#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>

namespace TitleBarShowsItsCaptionTest {
namespace {

QLabel *captionOf(CxTitle &bar)
{
    return bar.findChild<QLabel *>(QStringLiteral("Label"));
}

void expectCaptionFont(const QFont &font, const QString &face)
{
    EXPECT_EQ(font.family(), face);
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 11.25);
    EXPECT_TRUE(font.bold());
}

} // namespace

TEST(TitleBarCaption, IsTrimmedAndShowsWhatWasTyped)
{
    struct Case {
        const char *set;
        const char *shown;
    };
    const Case cases[] = {
        {"  Folders  ", "Folders"},
        {"Search In", "Search In"},
        {" Fish & Chips ", "Fish & Chips"},
        {"<b>Notes</b>", "<b>Notes</b>"},
    };
    CxTitle bar;
    bar.resize(400, 24);
    bar.show();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.set);
        bar.setProperty("Caption", QString::fromUtf8(c.set));
        const QLabel *caption = captionOf(bar);
        EXPECT_EQ(caption->text(), QString::fromUtf8(c.shown));
        // The caption sizes itself to the whole text, the ampersand included.
        const QFontMetrics metrics(caption->font());
        EXPECT_EQ(caption->width(), metrics.boundingRect(QRect(), Qt::AlignLeft, QString::fromUtf8(c.shown)).width());
        EXPECT_EQ(caption->x(), 4);
    }
}

TEST(TitleBarCaption, TakesTheProgramsFaceOrTheSystemsAndOnlyTheContainersFace)
{
    QWidget form;
    form.setFont(QFont(QStringLiteral("DejaVu Serif"), 9));
    auto *bar = new CxTitle(&form);
    form.show();
    const QString programFace = UxThemeMod::TextStyleFont(12);
    const QString shownFace = UxThemeMod::IsFontInstalled(programFace)
                                  ? programFace
                                  : UxThemeMod::ThemeSysFontName(nullptr, UxThemeMod::TMT_CAPTIONFONT);
    ASSERT_FALSE(shownFace.isEmpty());
    expectCaptionFont(captionOf(*bar)->font(), shownFace);

    // Only "Font" in exactly these letters is the container's font.
    bar->RaiseAmbientChanged(QStringLiteral("font"));
    bar->RaiseAmbientChanged(QStringLiteral("BackColor"));
    expectCaptionFont(captionOf(*bar)->font(), shownFace);
    bar->RaiseAmbientChanged(QStringLiteral("Font"));
    expectCaptionFont(captionOf(*bar)->font(), QStringLiteral("DejaVu Serif"));

    const QFont barFont = bar->font();
    form.setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 9));
    expectCaptionFont(captionOf(*bar)->font(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(bar->font(), barFont);
}

TEST(TitleBarCaption, LiesOnAGradientFromBlueGreyToPaleBlue)
{
    CxTitle bar;
    bar.SetCaption(QStringLiteral("Contents"));
    bar.resize(300, 24);
    bar.show();
    const QImage shot = bar.grab().toImage();
    const int middle = shot.height() / 2;
    struct Edge {
        int x;
        QColor colour;
    };
    for (const Edge &edge : {Edge{0, QColor(180, 190, 210)}, Edge{shot.width() - 1, QColor(230, 240, 255)}}) {
        SCOPED_TRACE(edge.x);
        const QColor painted = shot.pixelColor(edge.x, middle);
        EXPECT_NEAR(painted.red(), edge.colour.red(), 3);
        EXPECT_NEAR(painted.green(), edge.colour.green(), 3);
        EXPECT_NEAR(painted.blue(), edge.colour.blue(), 3);
    }
}

} // namespace TitleBarShowsItsCaptionTest
