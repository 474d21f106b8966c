// The text measurer: widths and heights from the font's metrics at the screen's
// resolution, turned into twips. The metrics are made again, and the widths
// kept so far forgotten, only when SetFont changes the face or the size.
#include "ui/controls/TextWidthCtl.h"

#include "common/widgets/WindowPlacementUi.h"

namespace {

// Laying a text out costs microseconds, finding it again a fraction of one; the
// texts a grid shows are few, so the kept widths are simply dropped at this many.
constexpr qsizetype kKeptWidths = 4096;

} // namespace

TextWidthCtl::TextWidthCtl(QWidget *parent)
    : UserControl(QString(), parent), font_(QWidget::font()), metrics_(font_, this)
{
    hide();
}

float TextWidthCtl::TextWidth(const QString &text) const
{
    auto kept = widths_.constFind(text);
    if (kept == widths_.constEnd()) {
        if (widths_.size() >= kKeptWidths)
            widths_.clear();
        kept = widths_.insert(text, metrics_.horizontalAdvance(text));
    }
    return float(kept.value() * Win32API::TwipsPerPixelX());
}

float TextWidthCtl::TextHeight(const QString &text) const
{
    const qsizetype lines = text.count(QLatin1Char('\n')) + 1;
    return float(double(lines) * metrics_.height() * Win32API::TwipsPerPixelY());
}

void TextWidthCtl::SetFont(const QFont &font)
{
    bool changed = false;
    if (font.family() != font_.family()) {
        font_.setFamily(font.family());
        changed = true;
    }
    if (font.pointSizeF() > 0 && font.pointSizeF() != font_.pointSizeF()) {
        font_.setPointSizeF(font.pointSizeF());
        changed = true;
    } else if (font.pointSizeF() <= 0 && font.pixelSize() != font_.pixelSize()) {
        font_.setPixelSize(font.pixelSize());
        changed = true;
    }
    if (changed) {
        metrics_ = QFontMetricsF(font_, this);
        widths_.clear();
    }
}
