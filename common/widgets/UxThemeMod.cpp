// The themed-look query, the theme's system fonts taken from the application's
// font roles, and the program's text styles.
#include "common/widgets/UxThemeMod.h"

#include "common/diagnostics/WER.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace UxThemeMod {

namespace {
std::optional<bool> &testAnswer()
{
    static std::optional<bool> answer;
    return answer;
}

// The font of a theme font id; false for an id the theme does not have here.
bool themeFont(int fontId, QFont &font)
{
    switch (fontId) {
    case TMT_MSGBOXFONT:
        font = QApplication::font("QMessageBox");
        return true;
    case TMT_CAPTIONFONT:
        font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        return true;
    default:
        return false;
    }
}

double verticalResolution(const QWidget *window)
{
    if (window)
        return window->logicalDpiY();
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

struct TextStyle {
    const char *face;
    int32_t points;
    QRgb colour;
};

TextStyle textStyle(int32_t code)
{
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    switch (code) {
    case 1:
        return {"Segoe UI", 12, qRgb(0, 51, 153)};
    case 2:
        return {"Segoe UI", 9, black};
    case 3:
        return {"Segoe UI", 12, white};
    case 4:
        return {"Segoe UI", 17, white};
    case 5:
        return {"Segoe UI", 9, black};
    case 8:
        return {"Segoe UI", 9, qRgb(50, 50, 50)};
    case 9:
        return {"Segoe UI", 9, qRgb(0, 102, 204)};
    case 10:
        return {"Segoe UI", 9, qRgb(51, 153, 255)};
    case 11:
        return {"Calibri", 9, black};
    case 12:
        return {"Calibri", 17, black};
    default:
        return {"Segoe UI", 9, black};
    }
}
} // namespace

bool IsThemeActive()
{
    return testAnswer().value_or(true);
}

void SetThemeActiveForTests(std::optional<bool> answer)
{
    testAnswer() = answer;
}

QString ThemeSysFontName(const QWidget *window, int fontId)
{
    (void)window;
    QFont font;
    const bool found = themeFont(fontId, font);
    WER::ReportAssert(found, QStringLiteral("UXT8787281"));
    return found ? font.family() : QString();
}

float ThemeSysFontSize(const QWidget *window, int fontId)
{
    QFont font;
    if (!themeFont(fontId, font))
        return 0;
    // A font given in points keeps them exactly; one given in pixels is converted
    // for the window's display.
    if (font.pixelSize() > 0)
        return FontHeightToPoints(window, -font.pixelSize());
    return static_cast<float>(font.pointSizeF());
}

float FontHeightToPoints(const QWidget *window, int32_t height)
{
    return -ScaleSingle(static_cast<float>(height), 72, static_cast<float>(verticalResolution(window)));
}

float ScaleSingle(float a, float b, float c)
{
    return a * b / c;
}

bool IsFontInstalled(const QString &name)
{
    return QFontDatabase::families().contains(name, Qt::CaseSensitive);
}

QString TextStyleFont(int32_t code)
{
    return QString::fromLatin1(textStyle(code).face);
}

int32_t TextStyleFontSize(int32_t code)
{
    return textStyle(code).points;
}

QColor TextStyleColour(int32_t code)
{
    return QColor(textStyle(code).colour);
}

QColor ThemeBorderColour()
{
    return QColor(123, 158, 189);
}

} // namespace UxThemeMod
