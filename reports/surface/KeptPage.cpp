// Replaying kept pages on a painter, and the recorder's reading of them. The
// fonts are sized in twips-sized pixels so that one display list draws alike
// on a screen, a printer, a PDF and an image, whatever their resolution.
#include "reports/surface/KeptPage.h"

#include <QPageSize>
#include <QPainter>
#include <cmath>

namespace ReportSurface {

QFont TwipsFont(const FontSpec &spec)
{
    QFont font(spec.name);
    font.setPixelSize(std::max(1, int(std::lround(spec.size * 20.0))));
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    // Hinting would bend advances toward whole pixels of the device; the
    // measures must be those of the design, at every scale.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QPageLayout PageLayoutOf(const KeptPage &page)
{
    // Qt keeps a page size portrait way round; a wide page is its landscape.
    const bool wide = page.width > page.height;
    const QSizeF portrait = wide ? QSizeF(page.height, page.width) : QSizeF(page.width, page.height);
    const QPageSize size(portrait / 20.0, QPageSize::Point, QString(), QPageSize::ExactMatch);
    QPageLayout layout(size, wide ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Point);
    // A printer's own least margins must not move the page: twip 0 is the
    // sheet's edge on every device.
    layout.setMode(QPageLayout::FullPageMode);
    return layout;
}

void PaintKeptPage(QPainter &painter, const KeptPage &page)
{
    QFont lastFont;
    FontSpec lastSpec;
    bool haveFont = false;
    for (const PageItem &item : page.items) {
        switch (item.kind) {
        case PageItem::Kind::Text: {
            if (!haveFont || !(lastSpec == item.font)) {
                lastSpec = item.font;
                lastFont = TwipsFont(item.font);
                haveFont = true;
            }
            painter.setFont(lastFont);
            painter.setPen(item.colour);
            if (item.angle == 0) {
                painter.drawText(item.origin, item.text);
            } else {
                painter.save();
                painter.translate(item.origin);
                painter.rotate(-item.angle / 10.0);
                painter.drawText(QPointF(0, 0), item.text);
                painter.restore();
            }
            break;
        }
        case PageItem::Kind::Rectangle:
            painter.fillRect(item.rect, item.colour);
            break;
        case PageItem::Kind::Line:
            painter.setPen(QPen(item.colour, item.lineWidth, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(item.line);
            break;
        case PageItem::Kind::Image:
            painter.drawImage(item.rect, item.image);
            break;
        }
    }
}

std::vector<DrawnText> DrawnTexts(const std::vector<KeptPage> &pages)
{
    std::vector<DrawnText> texts;
    for (size_t p = 0; p < pages.size(); ++p) {
        for (const PageItem &item : pages[p].items) {
            if (item.kind != PageItem::Kind::Text)
                continue;
            DrawnText t;
            t.page = int32_t(p + 1);
            t.role = item.role;
            t.text = item.text;
            t.x = item.origin.x();
            t.top = item.top;
            t.font = item.font;
            t.colour = item.colour;
            t.angle = item.angle;
            texts.push_back(std::move(t));
        }
    }
    return texts;
}

QString PageText(const std::vector<KeptPage> &pages, int32_t page)
{
    QStringList lines;
    if (page < 1 || page > int32_t(pages.size()))
        return {};
    for (const PageItem &item : pages[size_t(page - 1)].items)
        if (item.kind == PageItem::Kind::Text)
            lines << item.text;
    return lines.join(QLatin1Char('\n'));
}

} // namespace ReportSurface
