// The print surface of the report control: documents of kept pages, page setup,
// header and footer, fonts, paragraphs with their measures, tables given as
// format, caption and body texts, pictures and named areas, in the vocabulary
// the report and label code uses. Everything is twips (1/1440 inch). It knows
// no window and no printer: the report control shows and prints its pages.
//
// Equivalents of the values the report code quotes:
// - PageBorder: 0 none; 1 a rule above the footer; 3 a rule under the header
//   and one above the footer (any other value draws what 3 draws).
// - ZoomMode: 0 the Zoom percentage applies; 1 whole page; 2 two pages.
// - SpaceBefore is the first paragraph spacing, SpaceAfter the second.
// - Device: the printer's name; "Display" is the screen view (no printer).
// - ColorMode: 2 colour output (colour printers and PDF), 1 monochrome.
// - Orientation: 0 portrait, 1 landscape.
// - PaperSize holds Qt's QPageSize::PageSizeId codes (QPageSize::Custom for
//   a size set through PaperWidth and PaperHeight); PaperBin Qt's
//   QPrinter::PaperSource codes (QPrinter::Auto, 6, at first).
// - TextAlign: 0 left, 1 right, 2 centred, 3 justified (its lines drawn from
//   the left), 6 the report body's alignment, drawn as left; other values left.
// - TableBorder: bits 1 rules between rows, 2 rules between columns, 4 a box;
//   0 none, 4 the box, 7 the full grid.
// - TableSep: the column separator, then the row separator ("|;" at first).
// - A table's caption row is repeated at the top of every page it runs onto.
// - A margin is refused (its setter answers false and the value stays) when it
//   is negative or leaves no printable width or height; so is a paper or page
//   size that leaves none.
// - A turned paragraph (TextAngle not 0) is a mark on the page, not part of the
//   flow the HTML and RTF writers read.
// The printer and page setup dialogs are the printer catalogue's (they read and
// set PageLayout); the mouse events are the preview widget's.
#pragma once

#include "reports/surface/KeptPage.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QObject>
#include <QPageLayout>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// Settings of TableCell: the codes the report code passes. Rows count from 0
// (the caption row) and 1 (the first body row); columns from 1.
enum class TableCellSetting : int32_t {
    Rows = 1,         // read: the number of body rows
    Cols = 2,         // read: the number of columns
    RowHeight = 3,    // twips; 0 the text's own height
    FontSize = 5,     // points; 0 the table's font
    FontBold = 6,     // Boolean
    FontItalic = 7,   // Boolean
    ColWidth = 13,    // twips, from the format entry
    NoWrap = 14,      // Boolean, from the format entry's "~"
    ColAlign = 15,    // '<', '^' or '>' as a character code
    Text = 18,        // the cell's text, marks removed
    RowSpacing = 19,  // kept, no visible effect
    TopRule = 20,     // Boolean: the rule above the row (with border bit 1)
    CellAlign = 31,   // a TextAlign code, kept, drawn as the column's alignment
    ColAutoFit = 32,  // kept, no visible effect: the caller fits the widths
};

// Export kinds of ExportFile.
enum class SurfaceExportFormat : int32_t { HTML = 0, RTF = 1 };

class PrintSurface : public QObject {
    Q_OBJECT

public:
    // Row and column meaning "every row" or "every column" in TableCell.
    static constexpr int32_t AllRows = -1;
    static constexpr int32_t AllCols = -1;

    explicit PrintSurface(QObject *parent = nullptr);
    ~PrintSurface() override;

    // ---- Document
    // Starts a document: drops the kept pages and the flow, starts page 1 and
    // raises NewPageStarted. Starting again inside a started document starts
    // it afresh.
    void StartDoc();
    // Ends the page and the document; with an ExportFile set, writes the flow
    // to it beside the old file and renames it over that one. False when no
    // document was started or the export could not be written (ExportFailure
    // tells why; an old file of that name is then as it was).
    bool EndDoc();
    // Ends the current page and starts the next, raising NewPageStarted.
    void NewPage();
    bool IsDocOpen() const { return docOpen_; }
    int32_t PageCount() const;
    // The page being generated; after EndDoc, the last page.
    int32_t CurrentPage() const { return currentPage_; }
    // The page the preview shows, 1 to PageCount (0 when there is none).
    int32_t PreviewPage() const { return previewPage_; }
    void setPreviewPage(int32_t page);
    // Pages kept for showing and printing (always kept here; the switch is
    // remembered for the report control).
    bool Preview() const { return preview_; }
    void setPreview(bool value) { preview_ = value; }
    // Copies PrintDoc paints; fewer than 1 is taken as 1.
    int32_t Copies() const { return copies_; }
    void setCopies(int32_t value);
    bool Collate() const { return collate_; }
    void setCollate(bool value) { collate_ = value; }
    // The print job's name.
    QString DocName() const { return docName_; }
    void setDocName(const QString &value) { docName_ = value; }
    // The preview's zoom in percent (a value not above 0 is ignored) and mode.
    double Zoom() const { return zoom_; }
    void setZoom(double percent);
    int32_t ZoomMode() const { return zoomMode_; }
    bool setZoomMode(int32_t mode);

    // Paints the kept pages on a paged device (a QPrinter or a QPdfWriter that
    // its caller made), each page at its own size, Copies times, collated or
    // page by page. The device's own copy count is the caller's to leave at 1.
    bool PrintDoc(QPagedPaintDevice &device, QString *failure = nullptr);
    // Paints one kept page (1-based) to fill target (device pixels), keeping
    // its proportions; the painter is left as it was.
    void PaintPage(QPainter &painter, int32_t page, const QRectF &target) const;
    const std::vector<ReportSurface::KeptPage> &Pages() const { return pages_; }
    const std::vector<ReportSurface::FlowBlock> &Flow() const { return flow_; }

    // ---- Device and page
    QString Device() const { return device_; }
    // Refused (false, error 380 for the caller) when a device check is set and
    // does not know the name; "Display" is always taken.
    bool setDevice(const QString &name);
    // The printer catalogue's test of a device name; none: every name is taken.
    void setDeviceCheck(std::function<bool(const QString &)> check) { deviceCheck_ = std::move(check); }
    int32_t ColorMode() const { return colorMode_; }
    void setColorMode(int32_t mode) { colorMode_ = mode; }
    int32_t PaperSize() const { return paperSize_; }
    bool setPaperSize(int32_t pageSizeId);
    int32_t PaperBin() const { return paperBin_; }
    void setPaperBin(int32_t bin) { paperBin_ = bin; }
    // The sheet, portrait way round.
    double PaperWidth() const { return paperWidth_; }
    bool setPaperWidth(double twips);
    double PaperHeight() const { return paperHeight_; }
    bool setPaperHeight(double twips);
    // The page as laid out, in the current orientation.
    double PageWidth() const;
    bool setPageWidth(double twips);
    double PageHeight() const;
    bool setPageHeight(double twips);
    int32_t Orientation() const { return orientation_; }
    bool setOrientation(int32_t value);
    double MarginLeft() const { return marginLeft_; }
    bool setMarginLeft(double twips);
    double MarginRight() const { return marginRight_; }
    bool setMarginRight(double twips);
    double MarginTop() const { return marginTop_; }
    bool setMarginTop(double twips);
    double MarginBottom() const { return marginBottom_; }
    bool setMarginBottom(double twips);
    // The page setup as Qt's page layout, in points, and back from a layout in
    // any unit (its margins taken as they were set in it).
    QPageLayout PageLayout() const;
    bool setPageLayout(const QPageLayout &layout);
    // The same in the unit a person reads (the page setup dialog's), each
    // margin read back as typed: the shortest value that stands for its twips.
    QPageLayout PageLayoutIn(QPageLayout::Unit unit) const;

    // ---- Header, footer and page furniture
    // Texts of up to three "|"-separated parts (left, centre, right); "%d" is
    // replaced by the page number. Drawn in HdrFont on every page.
    QString Header() const { return header_; }
    void setHeader(const QString &text) { header_ = text; }
    QString Footer() const { return footer_; }
    void setFooter(const QString &text) { footer_ = text; }
    QFont HdrFont() const;
    void setHdrFont(const QFont &font);
    int32_t PageBorder() const { return pageBorder_; }
    void setPageBorder(int32_t style) { pageBorder_ = style; }

    // ---- Font and colour
    QFont Font() const;
    void setFont(const QFont &font);
    QString FontName() const { return font_.name; }
    void setFontName(const QString &name);
    double FontSize() const { return font_.size; }
    bool setFontSize(double points);
    bool FontBold() const { return font_.bold; }
    void setFontBold(bool value) { font_.bold = value; }
    bool FontItalic() const { return font_.italic; }
    void setFontItalic(bool value) { font_.italic = value; }
    QColor TextColor() const { return textColour_; }
    void setTextColor(const QColor &colour) { textColour_ = colour; }
    // The fill of DrawRectangle.
    QColor BrushColor() const { return brushColour_; }
    void setBrushColor(const QColor &colour) { brushColour_ = colour; }

    // ---- Position, alignment, rotation, spacing
    double CurrentX() const { return currentX_; }
    void setCurrentX(double twips) { currentX_ = twips; }
    double CurrentY() const { return currentY_; }
    void setCurrentY(double twips) { currentY_ = twips; }
    int32_t TextAlign() const { return textAlign_; }
    void setTextAlign(int32_t value) { textAlign_ = value; }
    // Tenths of a degree, counter-clockwise. A turned paragraph is drawn as one
    // line from the current position, which it leaves where it was.
    int32_t TextAngle() const { return textAngle_; }
    void setTextAngle(int32_t tenths) { textAngle_ = tenths; }
    double SpaceBefore() const { return spaceBefore_; }
    void setSpaceBefore(double twips) { spaceBefore_ = twips; }
    double SpaceAfter() const { return spaceAfter_; }
    void setSpaceAfter(double twips) { spaceAfter_ = twips; }

    // ---- Paragraphs, runs and their measures
    // Prints the runs added so far and then text as one paragraph at the
    // current vertical position, wrapped between the margins, and moves below
    // it. An empty text with no runs waiting prints an empty line. A paragraph
    // that does not fit the page's printable height starts a new page.
    void setParagraph(const QString &text);
    // Adds a run in the current font and colour to the paragraph being built.
    void setText(const QString &run);
    // Measures text as setParagraph would print it, drawing nothing: TextHei,
    // TextWid and the rectangle X1, Y1, X2, Y2 (where it would stand).
    void setCalcParagraph(const QString &text);
    QString CalcParagraph() const { return calcParagraph_; }
    double TextHei() const { return textHei_; }
    double TextWid() const { return textWid_; }
    // Width of the widest line (lines end at line feeds) and height of all its
    // lines in the current font; no wrapping, nothing drawn.
    double TextWidth(const QString &text) const;
    double TextHeight(const QString &text) const;

    // ---- Rectangle, pictures and shapes
    double X1() const { return x1_; }
    void setX1(double twips) { x1_ = twips; }
    double Y1() const { return y1_; }
    void setY1(double twips) { y1_ = twips; }
    double X2() const { return x2_; }
    void setX2(double twips) { x2_ = twips; }
    double Y2() const { return y2_; }
    void setY2(double twips) { y2_ = twips; }
    // Draws the picture into the rectangle X1, Y1, X2, Y2.
    void setPicture(const QImage &picture);
    // A rectangle filled with BrushColor.
    void DrawRectangle(double left, double top, double right, double bottom);
    void DrawLine(double x1, double y1, double x2, double y2, double width = 15);

    // ---- Tables
    QString TableSep() const { return tableSep_; }
    void setTableSep(const QString &separators);
    int32_t TableBorder() const { return tableBorder_; }
    void setTableBorder(int32_t style) { tableBorder_ = style; }
    // Opens a table: AddTable calls then collect rows, TableCell reads and
    // changes them, and EndTable draws it.
    void StartTable();
    // Adds rows. format: one entry per column (alignment "<", "^" or ">",
    // optionally "~" for no wrapping, then the width in twips), separated by the
    // column separator and ending at the row separator. header: the caption
    // row's cells; body: cells and rows by the separators. A cell enclosed in
    // "{\b ", "{\i " or "{\b\i " and "}" is bold, italic or both. Shades colour
    // the caption and body cells (an invalid colour or black: none). With
    // append, the rows join the previous table (its format and caption). Outside
    // StartTable the table is drawn at once.
    void AddTable(const QString &format, const QString &header, const QString &body,
                  const QColor &headerShade = QColor(), const QColor &bodyShade = QColor(),
                  bool append = false);
    // Reads or sets a setting of the open table (or the last one drawn).
    QVariant TableCell(TableCellSetting setting, int32_t row = AllRows, int32_t col = AllCols) const;
    void setTableCell(TableCellSetting setting, int32_t row, int32_t col, const QVariant &value);
    // Draws the open table at the current position and moves below it.
    void EndTable();
    // The room a cell of that column width leaves for its text, inside its padding.
    static double CellTextWidth(double columnWidth);

    // ---- Named areas
    // Registers a named rectangle on the current page; EndArea closes it.
    void StartArea(const QString &name, double left, double top, double right, double bottom);
    void EndArea();
    // The name of the latest area of the page (1-based) at the point, "" for none.
    QString AreaAt(int32_t page, double x, double y) const;
    // The rectangle of the named area (case ignored) on the page; empty for none.
    QRectF AreaRect(int32_t page, const QString &name) const;

    // ---- Export of the drawn document
    QString ExportFile() const { return exportFile_; }
    void setExportFile(const QString &path) { exportFile_ = path; }
    SurfaceExportFormat ExportFormat() const { return exportFormat_; }
    void setExportFormat(SurfaceExportFormat format) { exportFormat_ = format; }
    // Why the last export at EndDoc failed ("" when it did not).
    QString ExportFailure() const { return exportFailure_; }

signals:
    // Raised in the middle of a rendering, when a page has just started
    // (StartDoc, NewPage or a page break), before anything is drawn on it.
    void NewPageStarted();

private:
    struct Table;
    struct Piece;
    struct Line;
    struct PendingRun {
        ReportSurface::FlowRun run;
        ReportSurface::FontSpec font;
        QColor colour;
    };
    void beginPage();
    void finishPage();
    void drawFurniture(ReportSurface::KeptPage &page, int32_t number);
    double printableBottom();
    bool pageHasRoom(double y, double height);
    void printRuns(const std::vector<PendingRun> &runs, bool measureOnly);
    std::vector<Line> layoutRuns(const std::vector<PendingRun> &runs, double width, bool wrap) const;
    void drawLine(const Line &line, double left, double top, int32_t align, double width, ReportSurface::ItemRole role);
    bool fits(double paperWidth, double paperHeight, int32_t orientation, double left, double right, double top,
              double bottom) const;
    QFontMetricsF metrics(const ReportSurface::FontSpec &spec) const;
    Table *currentTable() const;
    void parseTableRows(Table &table, const QString &body) const;
    void drawTableRows(Table &table, size_t firstRow);
    struct LaidRow;
    LaidRow layRow(const Table &table, size_t row) const;
    double rowHeight(const Table &table, size_t row) const;
    void drawTableRow(const Table &table, size_t row, const LaidRow &laid, double top);
    ReportSurface::KeptPage &page();

    std::vector<ReportSurface::KeptPage> pages_;
    std::vector<ReportSurface::FlowBlock> flow_;
    bool docOpen_ = false;
    int32_t currentPage_ = 0;
    int32_t previewPage_ = 0;
    bool preview_ = true;
    int32_t copies_ = 1;
    bool collate_ = true;
    QString docName_;
    double zoom_ = 100;
    int32_t zoomMode_ = 0;

    QString device_;
    std::function<bool(const QString &)> deviceCheck_;
    int32_t colorMode_ = 2;
    int32_t paperSize_ = 0;
    int32_t paperBin_ = 6;
    double paperWidth_ = 0;
    double paperHeight_ = 0;
    int32_t orientation_ = 0;
    double marginLeft_ = 1080;
    double marginRight_ = 1080;
    double marginTop_ = 1080;
    double marginBottom_ = 1080;

    QString header_;
    QString footer_;
    ReportSurface::FontSpec hdrFont_;
    int32_t pageBorder_ = 0;

    ReportSurface::FontSpec font_;
    QColor textColour_ = Qt::black;
    QColor brushColour_ = Qt::black;
    double currentX_ = 0;
    double currentY_ = 0;
    int32_t textAlign_ = 0;
    int32_t textAngle_ = 0;
    double spaceBefore_ = 0;
    double spaceAfter_ = 0;

    std::vector<PendingRun> pendingRuns_;
    QString calcParagraph_;
    double textHei_ = 0;
    double textWid_ = 0;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;

    QString tableSep_ = QStringLiteral("|;");
    int32_t tableBorder_ = 0;
    std::unique_ptr<Table> openTable_;
    std::unique_ptr<Table> lastTable_;
    int32_t openAreas_ = 0;

    mutable std::vector<std::pair<ReportSurface::FontSpec, QFontMetricsF>> metricsCache_;

    QString exportFile_;
    SurfaceExportFormat exportFormat_ = SurfaceExportFormat::HTML;
    QString exportFailure_;
};

// Twips rounded to a whole number, halves to the even one (1234.5 gives 1234,
// 1235.5 gives 1236): how the report code turns the surface's measures into
// whole twips.
int32_t RoundTwips(double twips);
