// The interview's layouts work in twips; its controls place their children in
// pixels of the screen's scale (15 twips a pixel at 96 dpi).
#pragma once

#include "common/TwipsRect.h"
#include "common/widgets/WindowPlacementUi.h"

#include <QRect>
#include <QWidget>
#include <cmath>

namespace DietHistoryPixels {

inline int ToPixelsX(int32_t twips) { return int(std::lround(double(twips) / Win32API::TwipsPerPixelX())); }
inline int ToPixelsY(int32_t twips) { return int(std::lround(double(twips) / Win32API::TwipsPerPixelY())); }
inline int32_t ToTwipsX(int pixels) { return pixels * Win32API::TwipsPerPixelX(); }
inline int32_t ToTwipsY(int pixels) { return pixels * Win32API::TwipsPerPixelY(); }

inline QRect ToPixels(const TwipsRect &r)
{
    return QRect(ToPixelsX(r.left), ToPixelsY(r.top), ToPixelsX(r.width), ToPixelsY(r.height));
}
inline QRect ToPixels(int32_t left, int32_t top, int32_t width, int32_t height)
{
    return ToPixels(TwipsRect{left, top, width, height});
}
inline void Place(QWidget *widget, const TwipsRect &r) { widget->setGeometry(ToPixels(r)); }

} // namespace DietHistoryPixels
