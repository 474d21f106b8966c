// The themed look of the program's windows: whether it is active, the theme's
// system fonts (message box, title bar), the program's table of text styles and
// the border colour of its framed lists. This platform always draws with its
// style engine, so the themed look is on; tests choose either answer.
#pragma once

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace UxThemeMod {

// Theme font ids the callers pass.
constexpr int TMT_CAPTIONFONT = 801;
constexpr int TMT_MSGBOXFONT = 805;

// True when the themed look is active for the program.
bool IsThemeActive();
// Tests: a fixed answer, or none for the platform's own.
void SetThemeActiveForTests(std::optional<bool> answer);

// The face name of the theme's system font of that id: the message-box font for
// 805, the title-bar font for 801. Another id asserts "UXT8787281" and gives "".
// The window is not used.
QString ThemeSysFontName(const QWidget *window, int fontId);
// The size in points of the same font on the window's display (0 for another id).
float ThemeSysFontSize(const QWidget *window, int fontId);
// A font height as a font record holds it (negative: the character height in
// pixels) in points on the window's display (the primary screen without one).
float FontHeightToPoints(const QWidget *window, int32_t height);
// a × b ÷ c.
float ScaleSingle(float a, float b, float c);
// True when a font family of exactly that name, capitals included, is installed.
bool IsFontInstalled(const QString &name);

// The text styles by code; an unlisted code takes "Segoe UI" 9 pt black.
QString TextStyleFont(int32_t code);
int32_t TextStyleFontSize(int32_t code);
QColor TextStyleColour(int32_t code);
// The frame colour of the framed lists.
QColor ThemeBorderColour();

} // namespace UxThemeMod
