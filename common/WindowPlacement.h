// Where a window opens: the stored placement of its settings section, clamped so
// that the window stays reachable on the primary screen; and the small system
// queries that go with window management (logon name, country code).
#pragma once

#include <QString>
#include <cstdint>

namespace Win32API {

// Everything the placement rule needs, in twips.
struct PlacementInput {
    int32_t currentWidth = 0;   // the window's outer size before the restore
    int32_t currentHeight = 0;
    int32_t screenWidth = 0;    // the primary screen
    int32_t screenHeight = 0;
    int32_t twipsPerPixelX = 15;
    int32_t twipsPerPixelY = 15;
};

struct Placement {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// Reads "Width", "Height", "Top" and "Left" from the section (defaults -1 take
// the current size and a centred position) and keeps the window on the screen.
Placement ReadWindowPlacement(const QString &sectionPath, const PlacementInput &input, int32_t defaultLeft,
                              int32_t defaultTop, int32_t defaultWidth, int32_t defaultHeight);
// Writes "Width", "Height", "Left" and "Top", in this order.
void WriteWindowPlacement(const QString &sectionPath, const Placement &placement);

// The logon name of the user running the program; "" when it cannot be read.
QString GetLogonName();
QString CurrentUserName();
// The international telephone prefix of the user's country (61 Australia, 1 USA),
// from the user's locale; 0 for a territory that has none here.
int16_t GetCountryCode();
// The locale GetCountryCode reads instead of the user's ("" for the user's own),
// so that tests can stand in for other regions; returns the one set before.
QString SetRegionalLocaleName(const QString &localeName);
// The prefix for a locale name such as "en_AU"; 0 when the territory is unknown.
int16_t CountryCodeOfLocale(const QString &localeName);

} // namespace Win32API
