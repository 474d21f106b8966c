// PDF from the kept pages, HTML and RTF from the flow, and a page as an image or
// a QPicture. The text writers escape every text they copy from the report, so
// a title holding "<", "&", "{", "}" or "\" can neither break the markup nor
// smuggle any in.
#include "reports/surface/SurfaceWriters.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <cmath>

namespace ReportSurface {

namespace {

// Kept pages are measured in twips, so this also serves as the PDF resolution: one device unit is
// then one twip.
constexpr double TwipsPerInch = 1440.0;

// The callers may pass null when they need no reason. On success nothing is written, so an earlier
// text stays in failure.
void FailWith(QString *failure, const QString &text)
{
    if (failure)
        *failure = text;
}

QString HTMLRuns(const std::vector<FlowRun> &runs)
{
    QString html;
    for (const FlowRun &run : runs) {
        // Escaping comes first; done after the tags below are added, it would turn them into
        // visible text.
        QString text = EscapeHTML(run.text);
        text.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        if (run.italic)
            text = QStringLiteral("<i>") + text + QStringLiteral("</i>");
        if (run.bold)
            text = QStringLiteral("<b>") + text + QStringLiteral("</b>");
        html += text;
    }
    return html;
}

QString HTMLCell(const FlowCell &cell, const QString &tag, QChar align, double width)
{
    QString text = EscapeHTML(cell.text);
    if (cell.italic)
        text = QStringLiteral("<i>") + text + QStringLiteral("</i>");
    if (cell.bold)
        text = QStringLiteral("<b>") + text + QStringLiteral("</b>");
    const char *side = align == QLatin1Char('>') ? "right" : align == QLatin1Char('^') ? "center" : "left";
    // The cell text goes in last, because each further arg() searches the whole string: a "%3" in
    // the report's text would otherwise be taken for a place to fill. Twips become CSS pixels at
    // 96 to the inch, so 1440 / 15 = 96.
    return QStringLiteral("<%1 style=\"text-align:%2;width:%3px\">%4</%1>")
        .arg(tag, QLatin1String(side))
        .arg(int(std::lround(width / 15.0)))
        .arg(text);
}

QString RTFRuns(const std::vector<FlowRun> &runs)
{
    QString rtf;
    for (const FlowRun &run : runs) {
        if (run.text.isEmpty())
            continue;
        QString prefix;
        if (run.bold)
            prefix += QStringLiteral("\\b");
        if (run.italic)
            prefix += QStringLiteral("\\i");
        // The braces end the bold or italic with the run, and the space ends the control word
        // without being text itself: a bold "Total" becomes {\b Total}.
        rtf += prefix.isEmpty() ? EscapeRTF(run.text) : QStringLiteral("{") + prefix + QLatin1Char(' ') + EscapeRTF(run.text) + QLatin1Char('}');
    }
    return rtf;
}

// Writes the cell definitions first and then the contents, as RTF requires. Both loops go by the
// widths, so each \cellx has its \cell and a short row ends with empty cells.
QString RTFTableRow(const FlowBlock &table, const std::vector<FlowCell> &cells)
{
    QString rtf = QStringLiteral("\\trowd\\trgaph80");
    double edge = 0;
    for (double width : table.widths) {
        // \cellx takes the cell's right edge, not its width: columns of 1440 and 2880 give 1440
        // and 4320. Rounding the running sum keeps the rounding errors from adding up.
        edge += width;
        rtf += QStringLiteral("\\clbrdrt\\brdrs\\clbrdrl\\brdrs\\clbrdrb\\brdrs\\clbrdrr\\brdrs\\cellx%1")
                   .arg(qint64(std::lround(edge)));
    }
    rtf += QLatin1Char('\n');
    for (size_t c = 0; c < table.widths.size(); ++c) {
        const QChar align = c < table.alignments.size() ? table.alignments[c] : QLatin1Char('<');
        rtf += QStringLiteral("\\pard\\intbl") +
               (align == QLatin1Char('>') ? QStringLiteral("\\qr ") : align == QLatin1Char('^') ? QStringLiteral("\\qc ") : QStringLiteral("\\ql "));
        if (c < cells.size())
            rtf += RTFRuns({{cells[c].text, cells[c].bold, cells[c].italic}});
        rtf += QStringLiteral("\\cell\n");
    }
    rtf += QStringLiteral("\\row\n");
    return rtf;
}


} // namespace

// Each character is looked at once, so the "&" of an entity just written is not escaped again.
// With both quotes covered, the result also fits inside an attribute value.
QString EscapeHTML(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        case '\'': out += QStringLiteral("&#39;"); break;
        default: out += c;
        }
    }
    return out;
}

QString EscapeRTF(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += QLatin1Char('\\');
            out += c;
        } else if (u == '\n') {
            out += QStringLiteral("\\line ");
        } else if (u == '\r') {
            // Dropped so that a CR LF pair gives one line break, the one from its "\n".
            continue;
        } else if (u == '\t') {
            out += QStringLiteral("\\tab ");
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out += c;
        } else {
            // \u takes a signed 16-bit number; the "?" stands in for readers
            // that know no Unicode.
            out += QStringLiteral("\\u%1?").arg(int16_t(u));
        }
    }
    return out;
}

// Builds the whole document in memory. Its charset line matches the UTF-8 in which WriteHTMLFile()
// stores it.
QString HTMLText(const std::vector<FlowBlock> &flow, const QString &title)
{
    QString html = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n");
    if (!title.isEmpty())
        html += QStringLiteral("<title>") + EscapeHTML(title) + QStringLiteral("</title>\n");
    html += QStringLiteral("<style>table{border-collapse:collapse}td,th{border:1px solid #000;padding:2px 5px;"
                           "vertical-align:top}p{margin:0}</style>\n</head>\n<body>\n");
    for (const FlowBlock &block : flow) {
        if (block.kind == FlowBlock::Kind::Paragraph) {
            // A paragraph without text gets a non-breaking space, since an empty <p> would have no
            // height and the blank line would vanish.
            const QString runs = HTMLRuns(block.runs);
            html += QStringLiteral("<p>") + (runs.isEmpty() ? QStringLiteral("&#160;") : runs) + QStringLiteral("</p>\n");
            continue;
        }
        html += QStringLiteral("<table>\n");
        auto row = [&](const std::vector<FlowCell> &cells, const QString &tag) {
            html += QStringLiteral("<tr>");
            // Counting by the widths gives the caption and every body row the same number of
            // cells.
            for (size_t c = 0; c < block.widths.size(); ++c)
                html += HTMLCell(c < cells.size() ? cells[c] : FlowCell{}, tag,
                                 c < block.alignments.size() ? block.alignments[c] : QLatin1Char('<'), block.widths[c]);
            html += QStringLiteral("</tr>\n");
        };
        if (!block.caption.empty())
            row(block.caption, QStringLiteral("th"));
        for (const auto &cells : block.rows)
            row(cells, QStringLiteral("td"));
        html += QStringLiteral("</table>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    return html;
}

QString RTFText(const std::vector<FlowBlock> &flow)
{
    QString rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
                                 "\\viewkind4\\pard\\f0\\fs20\n");
    for (const FlowBlock &block : flow) {
        if (block.kind == FlowBlock::Kind::Paragraph) {
            rtf += QStringLiteral("\\pard ") + RTFRuns(block.runs) + QStringLiteral("\\par\n");
            continue;
        }
        if (!block.caption.empty()) {
            // A copy, as the flow is not to be changed. Bold stands in for HTML's <th>, which
            // browsers show bold on their own.
            std::vector<FlowCell> caption = block.caption;
            for (FlowCell &cell : caption)
                cell.bold = true;
            rtf += RTFTableRow(block, caption);
        }
        for (const auto &cells : block.rows)
            rtf += RTFTableRow(block, cells);
        // Resets the paragraph after the last row, so that the text following it is no longer
        // marked as in a table.
        rtf += QStringLiteral("\\pard\n");
    }
    rtf += QStringLiteral("}\n");
    return rtf;
}

// Until commit() succeeds, path still holds its old content. Each way out before that gives the
// file's own error text and returns false.
bool ReplaceFile(const QString &path, const QByteArray &bytes, QString *failure)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        FailWith(failure, file.errorString());
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        FailWith(failure, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        FailWith(failure, file.errorString());
        return false;
    }
    return true;
}

bool WriteHTMLFile(const QString &path, const std::vector<FlowBlock> &flow, const QString &title, QString *failure)
{
    return ReplaceFile(path, HTMLText(flow, title).toUtf8(), failure);
}

bool WriteRTFFile(const QString &path, const std::vector<FlowBlock> &flow, QString *failure)
{
    // Every character past ASCII is escaped, so the text is plain ASCII.
    return ReplaceFile(path, RTFText(flow).toLatin1(), failure);
}

bool WritePDFFile(const QString &path, const std::vector<KeptPage> &pages, const QString &title, QString *failure)
{
    // Tested before the file is opened, because the first page's layout is needed to set up the
    // writer.
    if (pages.empty()) {
        FailWith(failure, QStringLiteral("There are no pages to write."));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        FailWith(failure, file.errorString());
        return false;
    }
    {
        // The writer lives in a block of its own: it writes to file, so it has to be finished and
        // gone before the error test and commit() below.
        QPdfWriter writer(&file);
        writer.setResolution(int(TwipsPerInch));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Cibolux"));
        // The first page exists as soon as the painter begins, so its layout must be set before
        // that.
        writer.setPageLayout(PageLayoutOf(pages.front()));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            FailWith(failure, QStringLiteral("The PDF writer did not start."));
            return false;
        }
        for (size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) {
                // A layout applies to pages started after it is set, hence before newPage(). This
                // lets pages of different sizes share one PDF.
                writer.setPageLayout(PageLayoutOf(pages[i]));
                writer.newPage();
            }
            // Puts the origin and scale back, so that nothing the previous page did to the
            // transform moves this one.
            painter.resetTransform();
            PaintKeptPage(painter, pages[i]);
        }
        painter.end();
    }
    // Painting reports no write errors, so a full disk, for example, shows up only in the file's
    // state.
    if (file.error() != QFileDevice::NoError) {
        FailWith(failure, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        FailWith(failure, file.errorString());
        return false;
    }
    return true;
}

// A page of 12240 by 15840 twips at 96 dpi gives 816 by 1056 pixels. At least one pixel each way
// is kept, since QPainter cannot paint on an image of size 0.
QImage PageImage(const KeptPage &page, double dpi)
{
    const double scale = dpi / TwipsPerInch;
    QImage image(std::max(1, int(std::lround(page.width * scale))), std::max(1, int(std::lround(page.height * scale))),
                 QImage::Format_ARGB32_Premultiplied);
    // QImage stores its resolution in dots per metre, and an inch is 0.0254 m: 96 dpi becomes
    // 3780.
    image.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    // A new QImage holds undefined pixels, so the ground has to be filled before painting.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // With this scale PaintKeptPage() goes on drawing in twips, just as for the PDF.
    painter.scale(scale, scale);
    PaintKeptPage(painter, page);
    painter.end();
    return image;
}

// Records the painting in twips, unscaled, so whoever plays the picture has to scale it to the
// device.
QPicture PagePicture(const KeptPage &page)
{
    QPicture picture;
    QPainter painter(&picture);
    painter.fillRect(QRectF(0, 0, page.width, page.height), Qt::white);
    PaintKeptPage(painter, page);
    painter.end();
    // Rounded up so that the page's edge is not cut by a fraction of a twip. It is set after
    // end(), when the recording is complete.
    picture.setBoundingRect(QRect(0, 0, int(std::ceil(page.width)), int(std::ceil(page.height))));
    return picture;
}

} // namespace ReportSurface
