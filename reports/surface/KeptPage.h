// What a rendering leaves behind: the kept pages, each a display list in twips
// that any QPainter can replay, and the flow beside them (paragraphs of bold and
// italic runs, tables of cells) from which the HTML and RTF writers work. The
// print surface fills both; tests read them back through the recorder helpers.
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

class QPainter;

namespace ReportSurface {

// A font as the surface keeps it: the family asked for ("Arial" is drawn and
// measured in the metric-compatible Liberation Sans), the size in points.
struct FontSpec {
    QString name = QStringLiteral("Arial");
    double size = 10.0;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec &) const = default;
};

// Why an item was drawn, so that tests and writers can tell the body of a
// page from its furniture.
enum class ItemRole : uint8_t { Body, Cell, Header, Footer, Border, Picture };

// One drawn item of a kept page. Positions are twips from the page's top left.
struct PageItem {
    enum class Kind : uint8_t { Text, Rectangle, Line, Image };
    Kind kind = Kind::Text;
    ItemRole role = ItemRole::Body;
    // Text: drawn with its baseline starting at origin, turned by angle (tenths
    // of a degree, counter-clockwise: 900 reads upwards). top is the top of the
    // text's line box (origin.y less the font's ascent when unturned).
    QPointF origin;
    double top = 0;
    double width = 0; // the text's advance
    QString text;
    FontSpec font;
    QColor colour;
    int32_t angle = 0;
    // Rectangle (filled with colour), line (pen of lineWidth twips) and image.
    QRectF rect;
    QLineF line;
    double lineWidth = 0;
    QImage image;
};

// A rectangle with a name, registered on the page it was drawn on.
struct NamedArea {
    QString name;
    QRectF rect; // twips: left, top, right, bottom
};

// One kept page: its size in twips and what was drawn on it, in order.
struct KeptPage {
    double width = 0;
    double height = 0;
    std::vector<PageItem> items;
    QList<NamedArea> areas;
};

// ---- The flow: what the page said, for the text writers

struct FlowRun {
    QString text;
    bool bold = false;
    bool italic = false;
};

struct FlowCell {
    QString text;
    bool bold = false;
    bool italic = false;
};

// A paragraph (runs) or a table (columns with alignment and width, an optional
// caption row, body rows). Rows appended to a table join its block.
struct FlowBlock {
    enum class Kind : uint8_t { Paragraph, Table };
    Kind kind = Kind::Paragraph;
    std::vector<FlowRun> runs;
    // Table: alignment '<', '^' or '>' and width in twips per column.
    std::vector<QChar> alignments;
    std::vector<double> widths;
    std::vector<FlowCell> caption; // empty: no caption row
    std::vector<std::vector<FlowCell>> rows;
};

// The Qt font of a FontSpec, sized in pixels of one twip each, so that its
// QFontMetricsF measures in twips on any device and a painter scaled from
// twips to the device draws it at its size.
QFont TwipsFont(const FontSpec &spec);

// The page as Qt's page layout without margins: a paged device set so draws
// the page's twips from the sheet's corner.
QPageLayout PageLayoutOf(const KeptPage &page);

// Replays a kept page on a painter whose transform maps twips to the device
// (see PrintSurface::PaintPage for the usual set-up).
void PaintKeptPage(QPainter &painter, const KeptPage &page);

// ---- The recorder: what tests read of the kept pages

struct DrawnText {
    int32_t page = 0; // 1-based
    ItemRole role = ItemRole::Body;
    QString text;
    double x = 0;   // twips: left of the text
    double top = 0; // twips: top of its line box
    FontSpec font;
    QColor colour;
    int32_t angle = 0;
};

// Every text of the kept pages, page by page, in the order drawn.
std::vector<DrawnText> DrawnTexts(const std::vector<KeptPage> &pages);
// The texts of one page (1-based) joined by line feeds, for a quick look.
QString PageText(const std::vector<KeptPage> &pages, int32_t page);

} // namespace ReportSurface
