// The program's fonts: the application font is a face with the design font's
// widths at the size the forms were laid out for, and the Windows faces the
// forms and text styles ask for by name are drawn in faces of the same widths
// (Segoe UI, which has none here, in the design font's stand-in).
#include "common/widgets/ProgramFonts.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <gtest/gtest.h>

namespace the_forms_draw_in_faces_with_the_design_fonts_widths {

TEST(ProgramFonts, TheApplicationFontIsTheDesignFontsStandInAtTheDesignSize)
{
    // The setup script installs the Tahoma-compatible face (fonts-wine).
    ASSERT_EQ(ProgramFonts::DesignFace(), QStringLiteral("Tahoma"));
    EXPECT_EQ(QApplication::font().family(), ProgramFonts::DesignFace());
    EXPECT_EQ(QApplication::font().pointSizeF(), ProgramFonts::DesignPoints);
    QLabel label(QStringLiteral("Weight (kg):"));
    EXPECT_EQ(QFontInfo(label.font()).family(), ProgramFonts::DesignFace());
    // 8.25 points are the 11 pixels the forms were laid out for at 96 dpi.
    EXPECT_EQ(QFontInfo(label.font()).pixelSize(), qRound(ProgramFonts::DesignPoints * label.logicalDpiY() / 72.0));
}

TEST(ProgramFonts, EachWindowsFaceIsDrawnInItsStandIn)
{
    struct Case {
        const char *requested;
        const char *drawnIn;
    };
    const Case cases[] = {
        {"MS Sans Serif", "Tahoma"},       {"MS Shell Dlg", "Tahoma"}, {"MS Shell Dlg 2", "Tahoma"},
        {"Segoe UI", "Tahoma"},            {"Tahoma", "Tahoma"},       {"Arial", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"}, {"Courier New", "Liberation Mono"}, {"Calibri", "Carlito"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ProgramFonts::ResolvedFace(QLatin1String(c.requested)), QLatin1String(c.drawnIn)) << c.requested;
}

TEST(ProgramFonts, InstallingAgainChangesNothing)
{
    const QFont before = QApplication::font();
    const QStringList substitutes = QFont::substitutes(QStringLiteral("Segoe UI"));
    ProgramFonts::Install();
    EXPECT_EQ(QApplication::font(), before);
    EXPECT_EQ(QFont::substitutes(QStringLiteral("Segoe UI")), substitutes);
}

} // namespace the_forms_draw_in_faces_with_the_design_fonts_widths
