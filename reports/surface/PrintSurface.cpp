// The surface's document and pages, page setup, furniture, paragraphs and
// their measures. Paragraphs are broken into lines here, word by word in each
// run's own font, so that measuring and printing give the same lines; a page
// starts whenever what comes next would pass the bottom margin.
#include "reports/surface/PrintSurface.h"
#include "reports/surface/PrintSurfaceTable.h"
#include "reports/surface/SurfaceWriters.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

using namespace ReportSurface;

namespace {

// Keeps a report as pages of drawn items, measured in twips, and paints them later on a printer or
// in a preview. A document is started, text and shapes are added to its last page, and ending it
// finishes that page and writes the export file if one is named. Paragraphs go through one path
// for measuring and printing: runs are cut into tokens, laid out as lines, then placed, with new
// pages begun on the way. Each new page is announced by a signal, whose slots may draw and move
// the position. Changes of paper, margins and orientation are tested together before they are
// stored.
constexpr double TwipsPerInch = 1440.0;
// The rules of the page border sit this far outside the printable area.
constexpr double BorderGap = 60.0;

// Twips in one of Qt's page units (the page sizes' and the page layouts'
// units are one list), by the units' definitions Qt converts with.
double TwipsPerUnit(QPageSize::Unit unit)
{
    // A millimetre is 1440 / 25.4, about 56.69 twips, so 40 mm gives 2267.7. Points are not listed
    // and take the default of 20.
    switch (unit) {
    case QPageSize::Millimeter: return TwipsPerInch / 25.4;
    case QPageSize::Inch: return TwipsPerInch;
    case QPageSize::Pica: return 240.0;
    case QPageSize::Didot: return 20.0 * 1.065826771;
    case QPageSize::Cicero: return 20.0 * 12.789921252;
    default: return 20.0;
    }
}

// A page size from its definition, since Qt's converted sizes are rounded to
// two decimals (A4 would come out 3 twips wide of its 210 millimetres).
QSizeF SizeInTwips(const QPageSize &size)
{
    // The result is not rounded: A4, 210 by 297 mm, gives about 11905.5 by 16837.8 twips.
    return size.definitionSize() * TwipsPerUnit(size.definitionUnits());
}

// A layout's margins from the units they were set in: Qt's margins in points
// are whole points, so 40 mm would come back as 39.86 mm.
QMarginsF MarginsInTwips(const QPageLayout &layout)
{
    return layout.margins() * TwipsPerUnit(QPageSize::Unit(layout.units()));
}

// A margin held in whole twips as a person reads it in a unit: the value of
// fewest decimals, up to the two a page setup shows, that stands for the same
// whole twip, so that 40 mm stored as 2268 twips reads 40 mm, not 40.01.
double ReadBack(double twips, double perUnit)
{
    // For 720 twips in millimetres the exact value is 12.7. With no decimals 13 would stand for
    // 737 twips, so it is refused; with one decimal 12.7 gives 720 and is returned.
    const double exact = twips / perUnit;
    for (const double scale : {1.0, 10.0, 100.0}) {
        const double candidate = std::round(exact * scale) / scale;
        if (RoundTwips(candidate * perUnit) == RoundTwips(twips))
            return candidate;
    }
    // Reached where two decimals are too coarse to name the twip: 725 twips in inches is 0.5035,
    // and 0.50 stands for 720, so 0.50 is returned as the nearest.
    return std::round(exact * 100.0) / 100.0;
}

QString PageNumbered(QString text, int32_t number)
{
    return text.replace(QStringLiteral("%d"), QString::number(number));
}

FontSpec SpecOf(const QFont &font)
{
    // Name, size, bold and italic are what passes through; an underline set on the QFont, for one,
    // does not come back from QFontOf.
    FontSpec spec;
    spec.name = font.family();
    // Qt gives a point size of -1 for a font set in pixels. Such a size is taken at 96 pixels to
    // the inch, so 16 pixels become 12 points.
    spec.size = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    spec.bold = font.bold();
    spec.italic = font.italic();
    return spec;
}

QFont QFontOf(const FontSpec &spec)
{
    QFont font(spec.name);
    font.setPointSizeF(spec.size);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    return font;
}

// A run's text cut into words, blanks and line ends, so that lines break
// between words and a forced line end always starts a new line. A comma ends
// its word too, as in a food's name ("Egg,yolk,raw,frozen"): a line may break
// after it, and a word is cut inside only where no such break fits.
enum class TokenKind { Word, Blank, LineEnd };
// The text of a LineEnd is empty; the other two kinds carry their characters unchanged, so that
// joining them gives the line back.
struct Token {
    TokenKind kind;
    QString text;
};

std::vector<Token> Tokenise(const QString &text)
{
    // "Egg,yolk raw" followed by a line end gives the words "Egg," and "yolk", a blank, the word
    // "raw" and a LineEnd.
    std::vector<Token> tokens;
    int32_t i = 0;
    const int32_t n = int32_t(text.size());
    while (i < n) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            tokens.push_back({TokenKind::LineEnd, {}});
            // A carriage return with a line feed after it is one line end; counted singly, the
            // pair would leave an empty line between.
            i += (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n')) ? 2 : 1;
            continue;
        }
        const bool blank = c == QLatin1Char(' ') || c == QLatin1Char('\t');
        int32_t j = i + 1;
        // A word stops after a comma by looking at the character before j. "a,,b" therefore gives
        // "a,", "," and "b". Blanks skip this test.
        while (j < n && !(!blank && text.at(j - 1) == QLatin1Char(','))) {
            const QChar d = text.at(j);
            if (d == QLatin1Char('\r') || d == QLatin1Char('\n'))
                break;
            if ((d == QLatin1Char(' ') || d == QLatin1Char('\t')) != blank)
                break;
            ++j;
        }
        tokens.push_back({blank ? TokenKind::Blank : TokenKind::Word, text.mid(i, j - i)});
        i = j;
    }
    return tokens;
}

} // namespace

PrintSurface::PrintSurface(QObject *parent) : QObject(parent)
{
    setPaperSize(QPageSize::A4);
    // A copy, so a later setFont leaves the header and footer as they are.
    hdrFont_ = font_;
}

PrintSurface::~PrintSurface() = default;

QFontMetricsF PrintSurface::metrics(const FontSpec &spec) const
{
    // The list is in the order in which fonts were added, not last used. A 25th font drops the
    // first one, which is measured again when it is next asked for.
    for (auto &entry : metricsCache_)
        if (entry.first == spec)
            return entry.second;
    // A report uses a handful of fonts; a short list found by comparison is
    // quicker than hashing, and the oldest entry makes room. Metrics are handed
    // out by value (a shared handle), so making room never leaves a caller
    // holding a dropped entry.
    if (metricsCache_.size() >= 24)
        metricsCache_.erase(metricsCache_.begin());
    // Measured in TwipsFont, because the widths are compared with page widths and margins in
    // twips.
    metricsCache_.emplace_back(spec, QFontMetricsF(TwipsFont(spec)));
    return metricsCache_.back().second;
}

// The reference points into pages_, which may move when a page is added. Fetch it again after
// anything that can call NewPage.
KeptPage &PrintSurface::page()
{
    // Drawing outside a document starts one, so nothing drawn is lost.
    if (pages_.empty())
        StartDoc();
    return pages_.back();
}

// ---- Document

void PrintSurface::StartDoc()
{
    // Starting again while a document is open drops its pages and flow without an export.
    pages_.clear();
    flow_.clear();
    pendingRuns_.clear();
    openTable_.reset();
    lastTable_.reset();
    openAreas_ = 0;
    exportFailure_.clear();
    // Set before beginPage, which emits NewPageStarted: a slot calling NewPage while this was
    // still false would start the document over again.
    docOpen_ = true;
    previewPage_ = 1;
    beginPage();
}

bool PrintSurface::EndDoc()
{
    // A second call finds the document closed and returns false, without drawing the furniture
    // twice or exporting again.
    if (!docOpen_)
        return false;
    // Waiting runs and an open table are ended before finishPage, as both can still add to the
    // page or start another. The empty text adds no run of its own when runs are waiting.
    if (!pendingRuns_.empty())
        setParagraph(QString());
    if (openTable_)
        EndTable();
    finishPage();
    docOpen_ = false;
    // An open document has at least one page, so the upper bound is never below 1.
    previewPage_ = std::clamp(previewPage_, 1, PageCount());
    exportFailure_.clear();
    if (exportFile_.isEmpty())
        return true;
    // A failed export makes the result false, but the pages stay and can still be shown and
    // printed.
    const bool written = exportFormat_ == SurfaceExportFormat::HTML
                             ? WriteHTMLFile(exportFile_, flow_, docName_, &exportFailure_)
                             : WriteRTFFile(exportFile_, flow_, &exportFailure_);
    return written;
}

void PrintSurface::NewPage()
{
    // StartDoc has already begun the first page; going on from here would leave that one empty.
    if (!docOpen_) {
        StartDoc();
        return;
    }
    // The furniture is drawn as the page is left, with the header, footer and margins of that
    // moment. After beginPage the last page would be the new one.
    finishPage();
    beginPage();
}

void PrintSurface::beginPage()
{
    // The page keeps its own size, so a later change of paper or orientation applies from the next
    // page on.
    KeptPage kept;
    kept.width = PageWidth();
    kept.height = PageHeight();
    pages_.push_back(std::move(kept));
    currentPage_ = int32_t(pages_.size());
    currentX_ = marginLeft_;
    currentY_ = marginTop_;
    // Emitted last, when the page exists and the position is at its top. Slots may print and so
    // move currentY_, which is why callers read it again after NewPage.
    emit NewPageStarted();
}

void PrintSurface::finishPage()
{
    if (!pages_.empty())
        drawFurniture(pages_.back(), int32_t(pages_.size()));
}

void PrintSurface::drawFurniture(KeptPage &kept, int32_t number)
{
    const QFontMetricsF &fm = metrics(hdrFont_);
    const double left = marginLeft_;
    const double right = kept.width - marginRight_;
    const double footerBand = kept.height - marginBottom_;
    auto parts = [&](const QString &text, double top, ItemRole role) {
        // The bar parts left, centre and right. "Report||Page %d" on page 3 puts "Report" at the
        // left and "Page 3" at the right; a fourth part is not drawn.
        const QStringList split = PageNumbered(text, number).split(QLatin1Char('|'));
        for (int32_t i = 0; i < std::min<int32_t>(3, int32_t(split.size())); ++i) {
            const QString part = split.at(i);
            if (part.isEmpty())
                continue;
            const double width = fm.horizontalAdvance(part);
            // Between 1440 and 10440, a text 1000 wide begins at 5440 in the centre and at 9440 on
            // the right.
            const double x = i == 0 ? left : i == 1 ? left + (right - left - width) / 2 : right - width;
            PageItem item;
            item.kind = PageItem::Kind::Text;
            item.role = role;
            item.text = part;
            item.font = hdrFont_;
            item.colour = Qt::black;
            item.top = top;
            item.width = width;
            // Text items are placed by their baseline, so the ascent is added to the top.
            item.origin = QPointF(x, top + fm.ascent());
            kept.items.push_back(std::move(item));
        }
    };
    // The text is centred in the height of the margin: 240 high in a margin of 1440 begins at 600.
    // Text taller than the margin begins at the page's edge.
    if (!header_.isEmpty())
        parts(header_, std::max(0.0, (marginTop_ - fm.height()) / 2), ItemRole::Header);
    if (!footer_.isEmpty())
        parts(footer_, footerBand + std::max(0.0, (marginBottom_ - fm.height()) / 2), ItemRole::Footer);
    auto rule = [&](double y) {
        PageItem item;
        item.kind = PageItem::Kind::Line;
        item.role = ItemRole::Border;
        item.line = QLineF(left, y, right, y);
        item.lineWidth = 15;
        item.colour = Qt::black;
        kept.items.push_back(std::move(item));
    };
    // A pageBorder_ of 1 draws the lower rule alone; 0 draws none and other values draw both. A
    // quarter of a small margin replaces the gap, so with a margin of 120 the rule is 30 away,
    // still inside the margin.
    if (pageBorder_ != 0)
        rule(footerBand + std::min(BorderGap, marginBottom_ / 4));
    if (pageBorder_ != 0 && pageBorder_ != 1)
        rule(marginTop_ - std::min(BorderGap, marginTop_ / 4));
}

int32_t PrintSurface::PageCount() const { return int32_t(pages_.size()); }

void PrintSurface::setPreviewPage(int32_t page)
{
    // Page 0 means that there is nothing to show; otherwise the number is brought into the range
    // from 1 to the last page.
    previewPage_ = pages_.empty() ? 0 : std::clamp(page, 1, PageCount());
}

void PrintSurface::setCopies(int32_t value) { copies_ = std::max(1, value); }

void PrintSurface::setZoom(double percent)
{
    // Zero, a negative number and NaN leave the zoom as it was.
    if (percent > 0)
        zoom_ = percent;
}

bool PrintSurface::setZoomMode(int32_t mode)
{
    if (mode < 0 || mode > 2)
        return false;
    zoomMode_ = mode;
    return true;
}

bool PrintSurface::PrintDoc(QPagedPaintDevice &device, QString *failure)
{
    if (pages_.empty()) {
        if (failure)
            *failure = tr("There are no pages to print.");
        return false;
    }
    std::vector<size_t> order;
    const size_t count = pages_.size();
    // One of the two copy loops runs once. Two copies of three pages come as 1 2 3 1 2 3 when
    // collated, else as 1 1 2 2 3 3.
    for (int32_t c = 0; c < (collate_ ? copies_ : 1); ++c)
        for (size_t p = 0; p < count; ++p)
            for (int32_t k = 0; k < (collate_ ? 1 : copies_); ++k)
                order.push_back(p);
    // The layout has to be set before the painter begins, since that opens the first sheet.
    device.setPageLayout(PageLayoutOf(pages_[order.front()]));
    QPainter painter;
    if (!painter.begin(&device)) {
        if (failure)
            *failure = tr("The printer did not start the job.");
        return false;
    }
    for (size_t i = 0; i < order.size(); ++i) {
        const KeptPage &kept = pages_[order[i]];
        // The first sheet is open already. For the others the layout goes before newPage, so that
        // a page of another size or orientation gets its own sheet.
        if (i > 0) {
            device.setPageLayout(PageLayoutOf(kept));
            if (!device.newPage()) {
                painter.end();
                if (failure)
                    *failure = tr("The printer did not take page %1.").arg(order[i] + 1);
                return false;
            }
        }
        // Without the reset each page would be scaled on top of the one before. The scale takes
        // twips to dots: at 600 dpi, 1440 twips become 600 dots.
        painter.resetTransform();
        painter.scale(device.logicalDpiX() / TwipsPerInch, device.logicalDpiY() / TwipsPerInch);
        PaintKeptPage(painter, kept);
    }
    // Ending the painter can fail too, after the pages have been painted, so it is tested before
    // success is reported.
    if (!painter.end()) {
        if (failure)
            *failure = tr("The printer did not finish the job.");
        return false;
    }
    return true;
}

void PrintSurface::PaintPage(QPainter &painter, int32_t page, const QRectF &target) const
{
    if (page < 1 || page > PageCount() || target.isEmpty())
        return;
    const KeptPage &kept = pages_[size_t(page - 1)];
    // The smaller scale lets the whole page fit. A page of 12000 by 16000 twips in a target of 600
    // by 600 gets 0.0375 and is 450 wide, with 75 left free on each side.
    const double scale = std::min(target.width() / kept.width, target.height() / kept.height);
    painter.save();
    painter.translate(target.x() + (target.width() - kept.width * scale) / 2,
                      target.y() + (target.height() - kept.height * scale) / 2);
    // Scaled after the move, so that the offset above stays in the target's units.
    painter.scale(scale, scale);
    painter.fillRect(QRectF(0, 0, kept.width, kept.height), Qt::white);
    PaintKeptPage(painter, kept);
    painter.restore();
}

// ---- Device and page

bool PrintSurface::setDevice(const QString &name)
{
    // "Display" is taken without a check, and so is any name while no check is set. A refused name
    // leaves the device unchanged.
    if (name != QLatin1String("Display") && deviceCheck_ && !deviceCheck_(name))
        return false;
    device_ = name;
    return true;
}

bool PrintSurface::fits(double paperWidth, double paperHeight, int32_t orientation, double left, double right,
                        double top, double bottom) const
{
    // The margins belong to the page as it is turned, so the paper's sides are swapped first for
    // orientation 1. Some area must remain between them. NaN fails the last comparison and is
    // refused.
    if (paperWidth <= 0 || paperHeight <= 0 || left < 0 || right < 0 || top < 0 || bottom < 0)
        return false;
    const double width = orientation == 0 ? paperWidth : paperHeight;
    const double height = orientation == 0 ? paperHeight : paperWidth;
    return width - left - right > 0 && height - top - bottom > 0;
}

bool PrintSurface::setPaperSize(int32_t pageSizeId)
{
    // Custom changes the id alone; the width and height stay until they are set themselves.
    if (pageSizeId == QPageSize::Custom) {
        paperSize_ = pageSizeId;
        return true;
    }
    // The range is tested before the number is cast to Qt's enum.
    if (pageSizeId < 0 || pageSizeId > QPageSize::LastPageSize)
        return false;
    const QPageSize size(static_cast<QPageSize::PageSizeId>(pageSizeId));
    if (!size.isValid())
        return false;
    const QSizeF twips = SizeInTwips(size);
    const double width = twips.width();
    const double height = twips.height();
    if (!fits(width, height, orientation_, marginLeft_, marginRight_, marginTop_, marginBottom_))
        return false;
    paperWidth_ = width;
    paperHeight_ = height;
    paperSize_ = pageSizeId;
    return true;
}

bool PrintSurface::setPaperWidth(double twips)
{
    if (!fits(twips, paperHeight_, orientation_, marginLeft_, marginRight_, marginTop_, marginBottom_))
        return false;
    // Setting a side makes the size Custom, even when the new measure equals that of a named size.
    // PageLayout then builds the size from the two sides.
    paperWidth_ = twips;
    paperSize_ = QPageSize::Custom;
    return true;
}

bool PrintSurface::setPaperHeight(double twips)
{
    if (!fits(paperWidth_, twips, orientation_, marginLeft_, marginRight_, marginTop_, marginBottom_))
        return false;
    paperHeight_ = twips;
    paperSize_ = QPageSize::Custom;
    return true;
}

double PrintSurface::PageWidth() const { return orientation_ == 0 ? paperWidth_ : paperHeight_; }
double PrintSurface::PageHeight() const { return orientation_ == 0 ? paperHeight_ : paperWidth_; }

bool PrintSurface::setPageWidth(double twips)
{
    // The page's width is the paper's height when turned, so the side that lies across is the one
    // changed.
    return orientation_ == 0 ? setPaperWidth(twips) : setPaperHeight(twips);
}

bool PrintSurface::setPageHeight(double twips)
{
    return orientation_ == 0 ? setPaperHeight(twips) : setPaperWidth(twips);
}

bool PrintSurface::setOrientation(int32_t value)
{
    if (value != 0 && value != 1)
        return false;
    // Margins keep their sides when the page turns. A top and bottom of 6000 each fit an upright
    // A4, 16838 high, but not a turned one, 11906 high.
    if (!fits(paperWidth_, paperHeight_, value, marginLeft_, marginRight_, marginTop_, marginBottom_))
        return false;
    orientation_ = value;
    return true;
}

bool PrintSurface::setMarginLeft(double twips)
{
    // Tested against the other margins as they stand. Swapping a left of 8000 and a right of 1000
    // on a width of 11906 fails if the right is raised first; lower the left before.
    if (!fits(paperWidth_, paperHeight_, orientation_, twips, marginRight_, marginTop_, marginBottom_))
        return false;
    marginLeft_ = twips;
    return true;
}

bool PrintSurface::setMarginRight(double twips)
{
    if (!fits(paperWidth_, paperHeight_, orientation_, marginLeft_, twips, marginTop_, marginBottom_))
        return false;
    marginRight_ = twips;
    return true;
}

bool PrintSurface::setMarginTop(double twips)
{
    if (!fits(paperWidth_, paperHeight_, orientation_, marginLeft_, marginRight_, twips, marginBottom_))
        return false;
    marginTop_ = twips;
    return true;
}

bool PrintSurface::setMarginBottom(double twips)
{
    if (!fits(paperWidth_, paperHeight_, orientation_, marginLeft_, marginRight_, marginTop_, twips))
        return false;
    marginBottom_ = twips;
    return true;
}

QPageLayout PrintSurface::PageLayout() const
{
    // ExactMatch keeps Qt from taking a standard size that is merely close to the custom one.
    // Twips are divided by 20 to give points.
    const QPageSize size = paperSize_ == QPageSize::Custom
                               ? QPageSize(QSizeF(paperWidth_, paperHeight_) / 20.0, QPageSize::Point, QString(),
                                           QPageSize::ExactMatch)
                               : QPageSize(static_cast<QPageSize::PageSizeId>(paperSize_));
    return QPageLayout(size, orientation_ == 0 ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(marginLeft_, marginTop_, marginRight_, marginBottom_) / 20.0, QPageLayout::Point,
                       QMarginsF(0, 0, 0, 0));
}

QPageLayout PrintSurface::PageLayoutIn(QPageLayout::Unit unit) const
{
    QPageLayout layout = PageLayout();
    layout.setUnits(unit);
    const double perUnit = TwipsPerUnit(QPageSize::Unit(unit));
    // The margins are set again from the stored twips, because those converted by setUnits come
    // from the layout in points.
    layout.setMargins(QMarginsF(ReadBack(marginLeft_, perUnit), ReadBack(marginTop_, perUnit),
                                ReadBack(marginRight_, perUnit), ReadBack(marginBottom_, perUnit)));
    return layout;
}

bool PrintSurface::setPageLayout(const QPageLayout &layout)
{
    if (!layout.isValid())
        return false;
    const QSizeF twips = SizeInTwips(layout.pageSize());
    const double width = twips.width();
    const double height = twips.height();
    const int32_t orientation = layout.orientation() == QPageLayout::Landscape ? 1 : 0;
    const QMarginsF margins = MarginsInTwips(layout);
    // All values are tested together and stored after that, so a layout can change several margins
    // at once where the single setters would refuse a step between, and a refused layout changes
    // nothing.
    if (!fits(width, height, orientation, margins.left(), margins.right(), margins.top(), margins.bottom()))
        return false;
    paperWidth_ = width;
    paperHeight_ = height;
    paperSize_ = layout.pageSize().id();
    orientation_ = orientation;
    marginLeft_ = margins.left();
    marginRight_ = margins.right();
    marginTop_ = margins.top();
    marginBottom_ = margins.bottom();
    return true;
}

// ---- Fonts

QFont PrintSurface::HdrFont() const { return QFontOf(hdrFont_); }
void PrintSurface::setHdrFont(const QFont &font) { hdrFont_ = SpecOf(font); }
QFont PrintSurface::Font() const { return QFontOf(font_); }
// Text already given to setText keeps its font, since each waiting run holds its own copy.
void PrintSurface::setFont(const QFont &font) { font_ = SpecOf(font); }

void PrintSurface::setFontName(const QString &name)
{
    if (!name.isEmpty())
        font_.name = name;
}

bool PrintSurface::setFontSize(double points)
{
    // Written as a negation so that NaN is refused along with zero and negative sizes.
    if (!(points > 0) || points > 1638)
        return false;
    font_.size = points;
    return true;
}

// ---- Paragraphs

std::vector<PrintSurface::Line> PrintSurface::layoutRuns(const std::vector<PendingRun> &runs, double width,
                                                         bool wrap) const
{
    // Most texts are one run that fits: measured once, without cutting words.
    if (runs.size() == 1) {
        const PendingRun &run = runs.front();
        const QString &text = run.run.text;
        if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r'))) {
            const QFontMetricsF &fm = metrics(run.font);
            const double advance = fm.horizontalAdvance(text);
            if (!wrap || advance <= width) {
                // An empty text comes here too and gives a line of no width but full height, so an
                // empty paragraph takes up one line.
                Line line;
                line.ascent = fm.ascent();
                line.descent = fm.descent();
                line.width = advance;
                line.pieces.push_back({text, run.font, run.colour, advance, fm.ascent()});
                return {std::move(line)};
            }
        }
    }
    // There is at least one line in the result, which printRuns relies on when it takes the first.
    std::vector<Line> lines(1);
    // The largest ascent and descent on a line set its height. This is also done for each line
    // just opened, so a line left empty between two line ends has a height.
    auto addMetrics = [&](Line &line, const FontSpec &font) {
        const QFontMetricsF &fm = metrics(font);
        line.ascent = std::max(line.ascent, fm.ascent());
        line.descent = std::max(line.descent, fm.descent());
    };
    auto append = [&](Line &line, const PendingRun &run, const QString &text, double advance) {
        // Tokens of the same font and colour are joined, so "Egg," and "yolk" on one line become a
        // single piece and one item on the page.
        if (!line.pieces.empty() && line.pieces.back().font == run.font && line.pieces.back().colour == run.colour) {
            line.pieces.back().text += text;
            line.pieces.back().width += advance;
        } else {
            line.pieces.push_back({text, run.font, run.colour, advance, metrics(run.font).ascent()});
        }
        line.width += advance;
    };
    for (const PendingRun &run : runs) {
        const QFontMetricsF &fm = metrics(run.font);
        addMetrics(lines.back(), run.font);
        for (const Token &token : Tokenise(run.run.text)) {
            if (token.kind == TokenKind::LineEnd) {
                lines.emplace_back();
                addMetrics(lines.back(), run.font);
                continue;
            }
            const double advance = fm.horizontalAdvance(token.text);
            Line *line = &lines.back();
            // Blanks are added without a test of the width, so a break falls before a word and
            // blanks may run past the edge until then.
            if (token.kind == TokenKind::Blank) {
                append(*line, run, token.text, advance);
                continue;
            }
            if (wrap && line->width + advance > width && line->width > 0) {
                // The blanks before a break are dropped, so that right and
                // centred lines stand where their words end.
                for (auto it = line->pieces.rbegin(); it != line->pieces.rend(); ++it) {
                    // The loop moves to an earlier piece just when this one was nothing but
                    // blanks. Such a piece stays, with no text and no width.
                    int32_t keep = int32_t(it->text.size());
                    while (keep > 0 && (it->text.at(keep - 1) == QLatin1Char(' ') || it->text.at(keep - 1) == QLatin1Char('\t')))
                        --keep;
                    if (keep == it->text.size())
                        break;
                    it->text.truncate(keep);
                    // The shortened piece is measured anew and the line loses the difference, so
                    // that the line's width matches its pieces for right and centred text.
                    const double trimmed = metrics(it->font).horizontalAdvance(it->text);
                    line->width -= it->width - trimmed;
                    it->width = trimmed;
                    if (keep > 0)
                        break;
                }
                lines.emplace_back();
                line = &lines.back();
                addMetrics(*line, run.font);
            }
            if (wrap && advance > width) {
                // A word wider than the line is cut where it has to be.
                QString rest = token.text;
                while (!rest.isEmpty()) {
                    // One character is taken even if it is too wide, otherwise the loop would not
                    // end.
                    int32_t take = 1;
                    while (take < rest.size() && line->width + fm.horizontalAdvance(rest.left(take + 1)) <= width)
                        ++take;
                    const QString part = rest.left(take);
                    append(*line, run, part, fm.horizontalAdvance(part));
                    rest.remove(0, take);
                    // The last part leaves its line open, so the words after it carry on there.
                    if (!rest.isEmpty()) {
                        lines.emplace_back();
                        line = &lines.back();
                        addMetrics(*line, run.font);
                    }
                }
                continue;
            }
            append(*line, run, token.text, advance);
        }
    }
    return lines;
}

double PrintSurface::printableBottom()
{
    // Takes the height kept with the page, not that of the current setup, which may have changed
    // since the page began.
    return page().height - marginBottom_;
}

// The 0.001 allows for rounding in sums of line heights, so that text which exactly fills the page
// is not sent to the next.
bool PrintSurface::pageHasRoom(double y, double height)
{
    // What stands at the top of a page goes there even when it is too tall.
    return y + height <= printableBottom() + 0.001 || currentY_ <= marginTop_ + 0.001;
}

void PrintSurface::drawLine(const Line &line, double left, double top, int32_t align, double width, ItemRole role)
{
    double x = left;
    if (align == 1)
        x = left + width - line.width;
    else if (align == 2)
        x = left + (width - line.width) / 2;
    KeptPage &kept = page();
    for (const Piece &piece : line.pieces) {
        if (!piece.text.isEmpty()) {
            PageItem item;
            item.kind = PageItem::Kind::Text;
            item.role = role;
            item.text = piece.text;
            item.font = piece.font;
            item.colour = piece.colour;
            item.top = top;
            item.width = piece.width;
            // The ascent is the line's, not the piece's, so that words in fonts of different sizes
            // stand on one baseline.
            item.origin = QPointF(x, top + line.ascent);
            kept.items.push_back(std::move(item));
        }
        x += piece.width;
    }
}

void PrintSurface::printRuns(const std::vector<PendingRun> &runs, bool measureOnly)
{
    const double left = marginLeft_;
    const double width = std::max(1.0, PageWidth() - marginLeft_ - marginRight_);
    // The angle is in tenths of a degree, and full turns count as not turned. Turned text is not
    // wrapped.
    const bool turned = textAngle_ % 3600 != 0;
    std::vector<Line> lines = layoutRuns(runs, width, !turned);
    double height = 0;
    double widest = 0;
    for (const Line &line : lines) {
        height += line.height();
        widest = std::max(widest, line.width);
    }
    // Measuring fills the text size and the corners x1_ to y2_, which setPicture uses for its
    // rectangle. It adds nothing to the page or the flow and leaves the position alone.
    if (measureOnly) {
        textHei_ = height;
        textWid_ = widest;
        x1_ = textAlign_ == 1 ? left + width - widest : textAlign_ == 2 ? left + (width - widest) / 2 : left;
        x2_ = x1_ + widest;
        y1_ = currentY_ + spaceBefore_;
        y2_ = y1_ + height;
        return;
    }
    // The exports read flow_, so turned text is not in them. A paragraph without text still adds a
    // block, which keeps the blank line.
    if (!turned) {
        FlowBlock block;
        for (const PendingRun &run : runs)
            if (!run.run.text.isEmpty())
                block.runs.push_back(run.run);
        flow_.push_back(std::move(block));
    }
    if (turned) {
        // A turned paragraph is one line about the current position, which it
        // leaves where it was (the margin marks print so and restore it).
        const Line &line = lines.front();
        // The page's y grows downwards, hence the minus sign. At 900 the angle is 90 degrees:
        // along is (0, -1) and down is (1, 0), so the text runs up the page.
        const double radians = textAngle_ / 10.0 * M_PI / 180.0;
        const QPointF along(std::cos(radians), -std::sin(radians));
        const QPointF down(std::sin(radians), std::cos(radians));
        const QPointF corner(currentX_, currentY_);
        double advance = 0;
        KeptPage &kept = page();
        for (const Piece &piece : line.pieces) {
            if (!piece.text.isEmpty()) {
                PageItem item;
                item.kind = PageItem::Kind::Text;
                item.text = piece.text;
                item.font = piece.font;
                item.colour = piece.colour;
                item.angle = textAngle_;
                item.width = piece.width;
                item.origin = corner + along * advance + down * line.ascent;
                item.top = item.origin.y();
                kept.items.push_back(std::move(item));
            }
            advance += piece.width;
        }
        return;
    }
    double y = currentY_ + spaceBefore_;
    // A paragraph that does not fit in the rest of the page moves to the next as a whole. If it is
    // longer than a page, the loop below breaks it between lines.
    if (!pageHasRoom(y, height)) {
        NewPage();
        y = currentY_ + spaceBefore_;
    }
    for (const Line &line : lines) {
        // The second test keeps a line taller than the page from asking for new pages in vain: at
        // the top it is drawn as it is.
        if (y + line.height() > printableBottom() + 0.001 && y > marginTop_ + spaceBefore_ + 0.001) {
            NewPage();
            // The space before belongs to the paragraph's start and is not repeated on the page it
            // continues on.
            y = currentY_;
        }
        drawLine(line, left, y, textAlign_, width, ItemRole::Body);
        y += line.height();
    }
    currentY_ = y + spaceAfter_;
    currentX_ = marginLeft_;
}

void PrintSurface::setParagraph(const QString &text)
{
    // The runs are taken out before printing, because a slot of NewPageStarted may print a
    // paragraph itself and would otherwise print them again.
    std::vector<PendingRun> runs = std::move(pendingRuns_);
    pendingRuns_.clear();
    // With neither text nor waiting runs, an empty run is added, so that the paragraph takes one
    // line in the current font.
    if (!text.isEmpty() || runs.empty())
        runs.push_back({{text, font_.bold, font_.italic}, font_, textColour_});
    printRuns(runs, false);
}

void PrintSurface::setText(const QString &run)
{
    // The font and colour are those of now; changing them between calls gives a paragraph of mixed
    // runs.
    pendingRuns_.push_back({{run, font_.bold, font_.italic}, font_, textColour_});
}

void PrintSurface::setCalcParagraph(const QString &text)
{
    calcParagraph_ = text;
    // An empty text sets both sizes to 0, unlike a printed empty paragraph, and leaves the corners
    // x1_ to y2_ from the last measure. Waiting runs are not measured.
    if (text.isEmpty()) {
        textHei_ = 0;
        textWid_ = 0;
        return;
    }
    printRuns({{{text, font_.bold, font_.italic}, font_, textColour_}}, true);
}

double PrintSurface::TextWidth(const QString &text) const
{
    const QFontMetricsF &fm = metrics(font_);
    if (!text.contains(QLatin1Char('\n')))
        return fm.horizontalAdvance(text);
    // The widest line counts, without wrapping at the margins. The carriage return of a line that
    // ended in both characters is cut off first, so that it adds no width.
    double widest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line));
    return widest;
}

double PrintSurface::TextHeight(const QString &text) const
{
    const QFontMetricsF &fm = metrics(font_);
    // Counts line feeds, so an empty text has the height of one line, and lines that would be
    // wrapped on the page are not counted.
    return fm.height() * (1 + text.count(QLatin1Char('\n')));
}

// ---- Rectangle, pictures, shapes and areas

void PrintSurface::setPicture(const QImage &picture)
{
    PageItem item;
    item.kind = PageItem::Kind::Image;
    item.role = ItemRole::Picture;
    // Normalised, so corners given in the other order still make a rectangle of positive size. The
    // current position does not move.
    item.rect = QRectF(QPointF(x1_, y1_), QPointF(x2_, y2_)).normalized();
    item.image = picture;
    page().items.push_back(std::move(item));
}

void PrintSurface::DrawRectangle(double left, double top, double right, double bottom)
{
    PageItem item;
    item.kind = PageItem::Kind::Rectangle;
    item.rect = QRectF(QPointF(left, top), QPointF(right, bottom)).normalized();
    item.colour = brushColour_;
    page().items.push_back(std::move(item));
}

void PrintSurface::DrawLine(double x1, double y1, double x2, double y2, double width)
{
    PageItem item;
    item.kind = PageItem::Kind::Line;
    item.line = QLineF(x1, y1, x2, y2);
    item.lineWidth = width;
    item.colour = textColour_;
    page().items.push_back(std::move(item));
}

void PrintSurface::StartArea(const QString &name, double left, double top, double right, double bottom)
{
    // The rectangle is complete when the area starts; EndArea just lowers the count, which does
    // not go below 0.
    page().areas.append({name, QRectF(QPointF(left, top), QPointF(right, bottom)).normalized()});
    ++openAreas_;
}

void PrintSurface::EndArea() { openAreas_ = std::max(0, openAreas_ - 1); }

QString PrintSurface::AreaAt(int32_t pageNumber, double x, double y) const
{
    if (pageNumber < 1 || pageNumber > PageCount())
        return {};
    const QList<NamedArea> &areas = pages_[size_t(pageNumber - 1)].areas;
    // Searched from the last, so where areas overlap the one started later is found, such as a
    // field inside a section. All four edges count as inside.
    for (auto it = areas.crbegin(); it != areas.crend(); ++it) {
        const QRectF &r = it->rect;
        if (x >= r.left() && x <= r.right() && y >= r.top() && y <= r.bottom())
            return it->name;
    }
    return {};
}

QRectF PrintSurface::AreaRect(int32_t pageNumber, const QString &name) const
{
    if (pageNumber < 1 || pageNumber > PageCount())
        return {};
    const QList<NamedArea> &areas = pages_[size_t(pageNumber - 1)].areas;
    // Names are compared without regard to case, and of several with the same name the last one
    // started is returned.
    for (auto it = areas.crbegin(); it != areas.crend(); ++it)
        if (it->name.compare(name, Qt::CaseInsensitive) == 0)
            return it->rect;
    return {};
}

// 2267.72 gives 2268, while the halves 2.5 and 3.5 give 2 and 4. ReadBack compares margins through
// this, so both sides of its test round alike.
int32_t RoundTwips(double twips)
{
    // nearbyint follows the rounding mode, which is to nearest, halves to even.
    return int32_t(std::nearbyint(twips));
}
