// The program's fonts. The forms are laid out in twips for "MS Sans Serif" 8.25 pt
// and ask for Windows faces by name ("MS Sans Serif", "Tahoma", "Segoe UI",
// "Arial", "Calibri"), none of which this platform has. Install() makes the
// application font a face with the design font's metrics at the design size and
// resolves those names to faces of the same widths, so that texts fit as designed.
#pragma once

#include <QString>
#include <QStringList>

namespace ProgramFonts {

// The size every form was laid out for (11 pixels at 96 dpi).
constexpr qreal DesignPoints = 8.25;

// The folders searched for the Tahoma-compatible face when no font of the system
// is named "Tahoma": those the setup script fills (Wine's fonts).
QStringList TahomaFolders();

// Registers the Tahoma-compatible face, sets the name substitutions and makes
// the face, at DesignPoints, the application font. Called once after the
// application object exists; calling it again changes nothing. The face chosen:
// "Tahoma" where one is found, else "Liberation Sans" (Arial's widths, close
// to the design font's), else the platform's own at the design size.
void Install();

// The face the design font resolves to; "" before Install().
QString DesignFace();

// The face a request for that family name is drawn in, as Qt resolves it now.
QString ResolvedFace(const QString &requested);

} // namespace ProgramFonts
