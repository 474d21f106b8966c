// The themed look's fonts and colours: the theme's message-box and title-bar
// fonts as the application gives them, the program's table of text styles, the
// frame colour of lists, and font names matched with their capitals. Dialog
// preparation takes its face from them.
#include "CommonTestSupport.h"

#include "common/widgets/DialogPreparation.h"
#include "common/widgets/UxThemeMod.h"

#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <QWidget>

namespace ThemeFontsTest {
namespace {

// Sets the application's message-box font for the scope.
class MessageBoxFontScope {
public:
    explicit MessageBoxFontScope(const QFont &font) : previous_(QApplication::font("QMessageBox"))
    {
        QApplication::setFont(font, "QMessageBox");
    }
    ~MessageBoxFontScope() { QApplication::setFont(previous_, "QMessageBox"); }

private:
    QFont previous_;
};

double ScreenDpiY()
{
    return QGuiApplication::primaryScreen()->logicalDotsPerInchY();
}

struct TextStyleCase {
    int32_t code;
    const char *face;
    int32_t points;
    QColor colour;
};

TEST(TextStyles, EachCodeHasItsFaceSizeAndColour)
{
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    const TextStyleCase cases[] = {
        {1, "Segoe UI", 12, QColor(0, 51, 153)}, {2, "Segoe UI", 9, black},
        {3, "Segoe UI", 12, white},              {4, "Segoe UI", 17, white},
        {5, "Segoe UI", 9, black},               {8, "Segoe UI", 9, QColor(50, 50, 50)},
        {9, "Segoe UI", 9, QColor(0, 102, 204)}, {10, "Segoe UI", 9, QColor(51, 153, 255)},
        {11, "Calibri", 9, black},               {12, "Calibri", 17, black},
        // Codes without a row of their own take the last row's defaults.
        {0, "Segoe UI", 9, black},               {6, "Segoe UI", 9, black},
        {7, "Segoe UI", 9, black},               {13, "Segoe UI", 9, black},
        {-1, "Segoe UI", 9, black},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(UxThemeMod::TextStyleFont(c.code), QString::fromLatin1(c.face));
        EXPECT_EQ(UxThemeMod::TextStyleFontSize(c.code), c.points);
        EXPECT_EQ(UxThemeMod::TextStyleColour(c.code), c.colour);
    }
    EXPECT_EQ(UxThemeMod::ThemeBorderColour(), QColor(123, 158, 189));
}

TEST(ThemeFonts, FontNamesMatchOnlyWithTheirCapitals)
{
    QString installed;
    for (const QString &family : QFontDatabase::families())
        if (family.toLower() != family)
            installed = family;
    ASSERT_FALSE(installed.isEmpty());
    EXPECT_TRUE(UxThemeMod::IsFontInstalled(installed));
    EXPECT_FALSE(UxThemeMod::IsFontInstalled(installed.toLower()));
    EXPECT_FALSE(UxThemeMod::IsFontInstalled(installed + QLatin1Char(' ')));
    EXPECT_FALSE(UxThemeMod::IsFontInstalled(QStringLiteral("No Such Face At All")));
    EXPECT_FALSE(UxThemeMod::IsFontInstalled(QString()));
}

TEST(ThemeFonts, TheMessageBoxAndTitleFontsAreTheApplications)
{
    QFont points(QStringLiteral("DejaVu Serif"));
    points.setPointSizeF(11.5);
    {
        MessageBoxFontScope scope(points);
        EXPECT_EQ(UxThemeMod::ThemeSysFontName(nullptr, UxThemeMod::TMT_MSGBOXFONT), QStringLiteral("DejaVu Serif"));
        EXPECT_FLOAT_EQ(UxThemeMod::ThemeSysFontSize(nullptr, UxThemeMod::TMT_MSGBOXFONT), 11.5f);
    }
    QFont pixels(QStringLiteral("DejaVu Sans"));
    pixels.setPixelSize(24);
    {
        MessageBoxFontScope scope(pixels);
        EXPECT_FLOAT_EQ(UxThemeMod::ThemeSysFontSize(nullptr, UxThemeMod::TMT_MSGBOXFONT),
                        float(24 * 72 / ScreenDpiY()));
    }
    const QFont title = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    EXPECT_EQ(UxThemeMod::ThemeSysFontName(nullptr, UxThemeMod::TMT_CAPTIONFONT), title.family());

    CommonTest::ExpectReports reports;
    EXPECT_EQ(UxThemeMod::ThemeSysFontName(nullptr, 803), QString());
    EXPECT_TRUE(reports.Has(QStringLiteral("A-UXT8787281")));
    EXPECT_EQ(UxThemeMod::ThemeSysFontSize(nullptr, 803), 0.0f);
}

TEST(ThemeFonts, AFontHeightIsConvertedForTheWindowsDisplay)
{
    QWidget window;
    EXPECT_FLOAT_EQ(UxThemeMod::FontHeightToPoints(&window, -16), float(16 * 72 / double(window.logicalDpiY())));
    EXPECT_FLOAT_EQ(UxThemeMod::FontHeightToPoints(nullptr, -12), float(12 * 72 / ScreenDpiY()));
    EXPECT_FLOAT_EQ(UxThemeMod::ScaleSingle(3, 4, 6), 2.0f);
}

TEST(ThemeFonts, DialogsTakeSegoeUiWhereInstalledElseTheMessageBoxFont)
{
    QFont messageBox(QStringLiteral("DejaVu Serif"));
    messageBox.setPointSizeF(10.5);
    MessageBoxFontScope scope(messageBox);
    const QFont dialog = GlobalX::DialogFont();
    if (UxThemeMod::IsFontInstalled(QStringLiteral("Segoe UI"))) {
        EXPECT_EQ(dialog.family(), QStringLiteral("Segoe UI"));
        EXPECT_EQ(dialog.pointSizeF(), 9);
    } else {
        EXPECT_EQ(dialog.family(), QStringLiteral("DejaVu Serif"));
        EXPECT_EQ(dialog.pointSizeF(), 10.5);
    }
}

} // namespace
} // namespace ThemeFontsTest
