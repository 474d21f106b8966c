// The program's grid on screen: paints a GridModel (fixed rows and columns, cell
// looks, grid lines, outline tree, selection), scrolls it, turns keys and clicks
// into the model's cursor and selection, edits a cell in place, prints, and
// raises the grid's events as Qt signals. Positions given to and read from the
// grid are twips, as the model keeps them; the view converts at the screen's
// resolution.
#pragma once

#include "ui/grid/GridModel.h"

#include <QAbstractItemView>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointer>
#include <functional>
#include <vector>

class QStaticText;

class QLineEdit;
class QMimeData;
class QPainter;
class QPrinter;

class GridView : public QAbstractItemView {
    Q_OBJECT
public:
    // The view owns a model of its own until another is given.
    explicit GridView(QWidget *parent = nullptr);
    ~GridView() override;

    GridModel *Model() const { return mModel; }
    // Shows another model (not owned); null goes back to the view's own. An open
    // edit ends first, its text kept in the model it was typed in.
    void SetGridModel(GridModel *model);

    // ---- Twips and pixels (1440 twips an inch at the widget's logical dpi)
    int TwipsToPixelsX(double twips) const;
    int TwipsToPixelsY(double twips) const;
    double PixelsToTwipsX(int pixels) const;
    double PixelsToTwipsY(int pixels) const;

    // ==== Painting, look and geometry (GridView.cpp, GridViewPaint.cpp) ====
    // Colours of the whole grid; an invalid colour is the palette's.
    QColor BackColor() const;
    void SetBackColor(const QColor &colour);
    QColor ForeColor() const;
    void SetForeColor(const QColor &colour);
    // Odd-numbered rows; an invalid colour paints them as the others. It is the
    // palette's alternate base, so GlobalX::RowBackColour reads it.
    QColor BackColorAlternate() const;
    void SetBackColorAlternate(const QColor &colour);
    QColor BackColorFixed() const;
    void SetBackColorFixed(const QColor &colour);
    QColor ForeColorFixed() const;
    void SetForeColorFixed(const QColor &colour);
    // The area beyond the last row and column.
    QColor BackColorBkg() const;
    void SetBackColorBkg(const QColor &colour);
    QColor BackColorSel() const;
    void SetBackColorSel(const QColor &colour);
    QColor ForeColorSel() const;
    void SetForeColorSel(const QColor &colour);
    QColor GridColor() const;
    void SetGridColor(const QColor &colour);
    QColor GridColorFixed() const;
    void SetGridColorFixed(const QColor &colour);
    // Grid-line styles: 0 none, 1 flat both ways, 2 inset both ways, 4 flat
    // horizontal only, 8 light dotted both ways; the fixed cells have their own.
    int16_t GridLines() const;
    void SetGridLines(int16_t style);
    int16_t GridLinesFixed() const;
    void SetGridLinesFixed(int16_t style);
    // Width of the grid lines in pixels (1 or more).
    int16_t GridLineWidth() const;
    void SetGridLineWidth(int16_t width);
    // 0 flat, 1 3-D; border 0 none, 1 single.
    int16_t Appearance() const;
    void SetAppearance(int16_t appearance);
    int16_t BorderStyle() const;
    void SetBorderStyle(int16_t style);
    // Selection highlight: 0 never, 1 always, 2 only while the grid has focus.
    int16_t HighLight() const;
    void SetHighLight(int16_t mode);
    // The last visible column stretched to the grid's right edge.
    bool ExtendLastCol() const;
    void SetExtendLastCol(bool extend);
    // Left-aligned texts of the scrollable cells that are wider than their cell
    // run on over the empty cells to their right.
    bool SpillText() const;
    void SetSpillText(bool spill);
    // The columns that take part in that: a text of one of them runs on only
    // over the empty cells of the others. None named (the default): every column.
    QList<int32_t> SpillCols() const;
    void SetSpillCols(const QList<int32_t> &cols);
    // DrawCell is raised for every painted cell while this is on.
    bool OwnerDraw() const;
    void SetOwnerDraw(bool on);
    // The cursor cell's focus rectangle: 0 none, 1 a light dotted frame while the
    // grid has focus.
    int16_t FocusRect() const;
    void SetFocusRect(int16_t style);

    // Scrolling: the first scrollable row and column shown, the last row and
    // column wholly shown. Setting them raises BeforeScroll (which may cancel).
    int32_t TopRow() const;
    void SetTopRow(int32_t row);
    int32_t LeftCol() const;
    void SetLeftCol(int32_t col);
    int32_t BottomRow() const;
    int32_t RightCol() const;
    // Scrolls the cell into view (nothing when it is shown already).
    void ShowCell(int32_t row, int32_t col);
    bool RowIsVisible(int32_t row) const;
    // The grid works out its visible rows from its viewport, which Qt places
    // only when the grid receives its resize event: a grid laid out before it
    // is shown gets that event now, so RowIsVisible answers for its size.
    void ApplyPendingResize();
    bool ColIsVisible(int32_t col) const;
    // The cursor cell's position and size in twips from the grid's top-left
    // corner; reading them first scrolls the cell into view.
    double CellLeft();
    double CellTop();
    double CellWidth();
    double CellHeight();
    // A cell's rectangle in the viewport in pixels (empty when not shown), and the
    // cell under a viewport point (-1 outside the cells).
    QRect CellRectPixels(int32_t row, int32_t col) const;
    bool HitTest(const QPoint &viewportPoint, int32_t &row, int32_t &col) const;
    // Row height in pixels as painted (the model's height, or the font's).
    int RowHeightPixels(int32_t row) const;
    int ColWidthPixels(int32_t col) const;
    // The cell's text is wider than the room its cell gives it as painted (with
    // the empty neighbours it runs on over, inside the viewport): part of it is
    // cut, and the cell shows its whole text as a tooltip.
    bool CellTextIsCut(int32_t row, int32_t col) const;
    // What the owner has to say of a cell beyond its text (why it is marked, for
    // one): the cell's tooltip shows it, under the whole text of a cut cell.
    using CellNoteSource = std::function<QString(int32_t row, int32_t col)>;
    void SetCellNotes(CellNoteSource notes) { mCellNotes = std::move(notes); }
    // The cell's tooltip: its whole text when cut, then its note; "" for none.
    QString CellToolTip(int32_t row, int32_t col) const;
    // The outline node whose expand/collapse button lies under a viewport point.
    bool OutlineButtonAt(const QPoint &viewportPoint, int32_t &row) const;

    // ==== Mouse, keys, resizing and dragging (GridViewInput.cpp) ====
    // The cell under the mouse (-1 outside the cells).
    int32_t MouseRow() const;
    int32_t MouseCol() const;
    // 0 none, 1 columns, 2 rows, 3 both: the user may drag the lines between the
    // fixed cells to resize.
    int16_t AllowUserResizing() const;
    void SetAllowUserResizing(int16_t mode);
    // 0 manual, 1 a drag of the selection starts OLEStartDrag.
    int16_t OLEDragMode() const;
    void SetOLEDragMode(int16_t mode);
    // Widens columns col1 to col2 to their widest text (twips in the model).
    void AutoSize(int32_t col1, int32_t col2 = -1);

    // ==== In-cell editor (GridViewEditing.cpp) ====
    // Opens the editor on the cursor cell (raising BeforeEdit and StartEdit, which
    // may cancel); true when it opened.
    bool EditCell();
    bool IsEditing() const;
    // The editor's text while it is open.
    QString EditText() const;
    void SetEditText(const QString &text);
    void SetEditSelection(int start, int length);
    // Closes the editor: keeps its text (raising ValidateEdit, which may keep the
    // editor open, then AfterEdit) or drops it.
    void FinishEditing(bool keep = true);

    // ==== Printing and remaining look members (GridViewPrint.cpp, GridViewBarsAndRefresh.cpp) ====
    // Prints the whole grid, page after page: the fixed rows atop every page and
    // as many rows under them as fit; columns as wide as on screen, all narrowed
    // together when the grid is wider than the page. Orientation 0 portrait, 1
    // landscape; margins in twips. With showDialog the user picks the printer
    // first. True when the pages went to the printer; false when the dialog was
    // cancelled or the printer could not be opened.
    bool PrintGrid(const QString &documentName, bool showDialog, int orientation, double marginLeft,
                   double marginTop, double marginRight, double marginBottom);
    // The same onto a printer the caller has set up (a PDF file, say), without a
    // dialog.
    bool PrintGridTo(QPrinter &printer, const QString &documentName, int orientation, double marginLeft,
                     double marginTop, double marginRight, double marginBottom);
    // The same pages handed to a caller's job (a printer catalogue's), which
    // opens the printer and paints page 1 to pageCount with paintPage; its
    // answer is the print's.
    using PagePainter = std::function<void(QPainter &painter, int page)>;
    using PrintJob = std::function<bool(int pageCount, const PagePainter &paintPage)>;
    bool PrintGridThrough(QPrinter &printer, const QString &documentName, int orientation, double marginLeft,
                          double marginTop, double marginRight, double marginBottom, const PrintJob &job);
    // 0 none, 1 horizontal, 2 vertical, 3 both; a bar allowed is shown when needed.
    int16_t ScrollBars() const;
    void SetScrollBars(int16_t bars);
    // No row is painted lower than this, in twips (0: no minimum).
    int32_t RowHeightMin() const;
    void SetRowHeightMin(int32_t twips);
    // Lays out and repaints the grid now, unless the model's redraw is off.
    void Refresh();

signals:
    // ---- Mouse and keys. Mouse positions are twips from the viewport's top-left
    // corner (where the cells are). Buttons: 1 left, 2 right, 4 middle; shift: 1
    // Shift, 2 Ctrl, 4 Alt. Key codes are the keyboard's virtual-key codes (13
    // Enter, 16 Shift, 27 Escape, 37 to 40 the arrows, 46 Delete, 113 F2),
    // character codes are UTF-16 (8 Backspace, 13 Enter, 27 Escape). A handler
    // that sets a key or character code to 0 stops the grid's own action on it.
    void Click();
    void DblClick();
    void KeyDown(int &keyCode, int shift);
    void KeyPress(int &keyAscii);
    void KeyUp(int &keyCode, int shift);
    void MouseDown(int button, int shift, double x, double y);
    void MouseMove(int button, int shift, double x, double y);
    void MouseUp(int button, int shift, double x, double y);
    void BeforeMouseDown(int button, int shift, double x, double y, bool &cancel);
    // ---- Scrolling and resizing
    void BeforeScroll(int32_t oldTopRow, int32_t oldLeftCol, int32_t newTopRow, int32_t newLeftCol, bool &cancel);
    void AfterScroll(int32_t oldTopRow, int32_t oldLeftCol, int32_t newTopRow, int32_t newLeftCol);
    void BeforeUserResize(int32_t row, int32_t col, bool &cancel);
    void AfterUserResize(int32_t row, int32_t col);
    // ---- Painting over a cell the grid has painted: the painter is clipped to the
    // cell; left, top, right and bottom are its pixels (right and bottom
    // exclusive). A handler that paints the whole cell sets done.
    void DrawCell(QPainter *painter, int32_t row, int32_t col, int left, int top, int right, int bottom, bool &done);
    // ---- Dragging: the data offered and the actions allowed (a handler fills both).
    void OLEStartDrag(QMimeData *data, int &allowedEffects);
    // ---- The in-cell editor
    void BeforeEdit(int32_t row, int32_t col, bool &cancel);
    void StartEdit(int32_t row, int32_t col, bool &cancel);
    void ValidateEdit(int32_t row, int32_t col, bool &cancel);
    void AfterEdit(int32_t row, int32_t col);
    void KeyDownEdit(int32_t row, int32_t col, int &keyCode, int shift);
    void KeyPressEdit(int32_t row, int32_t col, int &keyAscii);
    void ChangeEdit();

protected:
    // ---- QAbstractItemView (GridView.cpp)
    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override;
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &index) const override;
    void setSelection(const QRect &rect, QItemSelectionModel::SelectionFlags command) override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;
    void paintEvent(QPaintEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

    // ---- Input (GridViewInput.cpp)
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // ==== Painting, look and geometry: private state and helpers ====
    void connectModel();
    void paintCell(QPainter &painter, int32_t row, int32_t col, const QRect &rect);
    // The places of a cell's parts inside its rectangle, as painted; empty for a
    // part the cell does not have.
    struct CellBoxes {
        QRect button;
        QRect checkBox;
        QRect picture;
        QImage image;
        QRect text;
    };
    CellBoxes cellBoxes(int32_t row, int32_t col, const QRect &rect) const;
    // The cell shows in the selection's colours as painted.
    bool cellHighlighted(int32_t row, int32_t col) const;
    int textAlignment(int32_t row, int32_t col, const QString &text) const;
    QFont cellFont(int32_t row, int32_t col) const;
    void paintGrid(const QRect &area);
    // A row or column reaching the viewport: its number, first pixel and size.
    struct PaintSpan {
        int32_t index;
        int start;
        int size;
    };
    void paintSpilledTexts(QPainter &p, int32_t row, const QRect &rowRect, const std::vector<PaintSpan> &cols);
    // The text painted in the box; `laidOut`, when given, is its kept layout.
    void drawCellText(QPainter &painter, const QRect &box, int alignment, const QString &text,
                      const QStaticText *laidOut = nullptr);
    // The room a cell's text has as painted: its text box, run on over the
    // empty neighbours it spills into, and on screen never past the viewport.
    QRect textRoom(int32_t row, int32_t col, const QRect &textBox, const QString &text) const;
    // The text as the cell paints it: cut at the end of its room, it ends in an
    // ellipsis, so that nobody takes what shows for the whole. `laidOut` is set
    // to the kept layout of what is returned, or null where none is kept.
    QString shownCellText(QPainter &painter, int32_t row, int32_t col, const QRect &textBox, const QString &text,
                          const QStaticText *&laidOut);
    // The text laid out in the painter's font (kept for the next paint).
    const QStaticText &laidOutText(QPainter &painter, const QString &text);
    QFont fontForPainting(const QFont &cellFont) const;
    // Layout: heights of the fixed rows and widths of the fixed columns, the
    // largest first row and column that still fill the viewport, and the pixel
    // span of a row or column in the viewport (false when it is not shown there).
    int defaultRowHeightPixels() const;
    int fixedRowsHeight() const;
    int fixedColsWidth() const;
    int32_t maxTopRow() const;
    int32_t maxLeftCol() const;
    bool rowSpan(int32_t row, int &top, int &height) const;
    bool colSpan(int32_t col, int &left, int &width) const;
    int32_t lastVisibleCol() const;
    QRect outlineButtonRect(int32_t row, const QRect &cell) const;
    int outlineIndent(int32_t row) const;
    // Moves the first scrollable row and column, raising BeforeScroll and
    // AfterScroll; false when nothing moved.
    bool scrollTopLeft(int32_t topRow, int32_t leftCol);
    void syncScrollBars();
    // The viewport paints only while the model's redraw is on.
    void syncRedraw();
    void relayout();
    struct Look;
    std::unique_ptr<Look> mLook;
    // How far the grid is scrolled: the rows and columns past the fixed ones
    // before TopRow() and LeftCol(). Counted from the fixed ones, so that a grid
    // given other fixed rows or columns before it shows still starts at its first.
    int32_t mScrolledRows = 0;
    int32_t mScrolledCols = 0;
    bool mSyncingBars = false;

    // ==== Mouse, keys, resizing and dragging: private state and helpers ====
    struct InputState;
    std::unique_ptr<InputState> mInput;
    void initInput();
    void pressAt(QMouseEvent *event);
    void extendSelectionTo(const QPoint &viewportPoint);
    // A key's own action on the grid: false when the grid has none for it.
    bool moveByKey(int keyCode, int shift);
    // Moves the cursor onto the cell, or the selection's end there when extending.
    void moveCursorTo(int32_t row, int32_t col, bool extend, bool toggle = false);
    bool resizeZoneAt(const QPoint &viewportPoint, bool &column, int32_t &index) const;
    void startOleDrag();
    // A selection dragged past the scrolling cells' edge scrolls the grid a row or
    // column a tick while the button is held there.
    void autoScrollStep();
    QPoint autoScrollDirection(const QPoint &viewportPoint) const;

    // ==== In-cell editor: private state and helpers ====
    QPointer<QLineEdit> mEditor;
    int32_t mEditRow = -1;
    int32_t mEditCol = -1;
    // Opens the editor on the cursor cell, with the typed character in place of
    // the cell's text when one is given.
    bool openEditor(const QString *typed);
    void placeEditor();
    bool editorKey(QKeyEvent *event);
    void closeEditor();
    // A check-box cell of an editable grid is edited by a click or Space: it
    // toggles between checked and unchecked, raising BeforeEdit and AfterEdit.
    bool toggleCheck(int32_t row, int32_t col);

    // ==== Printing: private helpers ====
    // Paints every page onto a printer already set up, or hands them to the job;
    // false when it cannot be opened.
    bool printPages(QPrinter &printer, const PrintJob *job = nullptr);

    GridModel *mModel = nullptr;
    GridModel *mOwnModel = nullptr;
    CellNoteSource mCellNotes;
};
