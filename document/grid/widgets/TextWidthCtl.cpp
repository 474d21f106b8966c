// Text widths in twips at the measurer's logical resolution.
#include "document/grid/widgets/TextWidthCtl.h"

#include <QFontMetrics>
#include <cmath>

TextWidthCtl::TextWidthCtl(QWidget *parent) : QWidget(parent), mFont(font())
{
    setObjectName(QStringLiteral("TextWidthCtl"));
    hide();
}

int32_t TextWidthCtl::TextWidth(const QString &text) const
{
    const double pixels = QFontMetricsF(mFont, this).horizontalAdvance(text);
    return int32_t(std::lround(pixels * 1440.0 / logicalDpiX()));
}
