// Which holder of pictures a toolbar takes its images from, and in which colour
// format its image lists are made, by the toolbar's image size and the screen's
// colour depth. Sizes and depths outside the table are fatal reports.
#pragma once

#include <QString>
#include <cstdint>

namespace ToolBarImageFormat {

// The holder forms by name.
inline const QString Holder16XP = QStringLiteral("Images16BitSizeXPFormat");
inline const QString Holder24XP = QStringLiteral("Images24BitSizeXPFormat");
inline const QString Holder24Bit = QStringLiteral("Images24BitSize24BitFormat");
inline const QString Holder8Bit = QStringLiteral("Images24BitSize8BitFormat");

struct Choice {
    QString HolderName; // "" when none can be had
    int32_t ColourFlag = 0;
};

// 16-pixel images come from the 16-pixel holder in the screen's own depth (a
// 16-bit screen takes 24-bit lists); 24-pixel images always from the 24-pixel
// holder in 32-bit lists. Depths are those of ColourDepth (30 bits reads 32).
Choice ChooseHolder(int size, int depth);

} // namespace ToolBarImageFormat
