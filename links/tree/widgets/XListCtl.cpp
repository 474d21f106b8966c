// The tree control: its grid and timer, the editor's and the hub's events, the
// choice of the top document, the rows written into the grid and the columns
// sized after them, and the double click that opens a document.
#include "links/tree/widgets/XListCtl.h"

#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "dbcontrol/DBCC.h"
#include "editor/widgets/CiboluxCC1.h"
#include "editor/widgets/DocumentIcons.h"
#include "links/tree/IngredientTreeLayout.h"
#include "links/tree/IngredientTreeRoot.h"
#include "links/tree/IngredientTreeRows.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "ui/grid/widgets/FlexArrayFunctions.h"
#include "ui/grid/widgets/GridView.h"

#include <QFontMetrics>
#include <QPrinter>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <array>

namespace IngredientTree {

namespace {

// Shows a composition as an expandable grid and rebuilds it when the analysis, the selected
// nutrient or a stored document changes. Signals restart one short timer, so a burst ends in a
// single Refresh, while SetDoc and SetDocID refresh at once. Refresh picks the top document,
// builds and writes the rows, then applies and sizes the columns; the sizes come last because they
// depend on the texts. Each grid row carries its composition as row data, from which the double
// click and the current-node readers get the food id.
constexpr int kTreeRebuildDelayMs = 100;
constexpr int32_t kTreeLabelCol = 0;
constexpr int32_t kTreeValueCol = 1;
// The outline's indentation a level, as the grid draws it.
constexpr int32_t kTreeOutlineStepTwips = 210;
// Room beside a text, in pixels, so that it is not drawn against the line.
constexpr int kTreeTextRoom = 8;

// Labels and pictures when the editor has no open database: nothing to name.
class NoNodeNames : public NodeNames {
public:
    QString DocName(int32_t) override { return {}; }
    QString FoodName(const QString &) override { return {}; }
    int32_t DocOwnIcon(int32_t) override { return -1; }
};

// Null when there is no editor, no database control or no session in it, so callers have to test
// the result.
DBClass *sessionOf(CiboluxCC1 *doc)
{
    DBCC *control = doc ? doc->DB() : nullptr;
    return control ? control->DBClass() : nullptr;
}

} // namespace

XListCtl::XListCtl(QWidget *parent) : ::XListCtl(parent)
{
    // The least form's list stays unused under the grid.
    List()->hide();

    grid_ = new GridView(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    grid_->SetBorderStyle(0);
    grid_->SetAppearance(0);
    grid_->SetGridLines(0);
    grid_->SetGridLinesFixed(1);
    grid_->SetHighLight(1);
    grid_->SetFocusRect(1);
    grid_->SetExtendLastCol(true);
    grid_->SetScrollBars(3);
    grid_->SetAllowUserResizing(1);
    grid_->SetBackColorBkg(Qt::white);
    GridModel *model = grid_->Model();
    model->SetEditable(false);
    model->SetSelectionMode(1);
    model->SetOutlineCol(kTreeLabelCol);
    model->SetOutlineBar(1);
    SetUpGrid();

    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer"));
    timer_->setSingleShot(true);
    timer_->setInterval(kTreeRebuildDelayMs);
    connect(timer_, &QTimer::timeout, this, [this] { Guard(QStringLiteral("Timer_Timer"), [this] { Timer_Timer(); }); });

    connect(grid_, &GridView::DblClick, this,
            [this] { Guard(QStringLiteral("Grid_DblClick"), [this] { Grid_DblClick(); }); });
    // Connected after the first SetUpGrid, so that setting up the empty grid does not emit
    // Changed.
    connect(model, &GridModel::RowColChange, this,
            [this] { Guard(QStringLiteral("Grid_RowColChange"), [this] { emit Changed(); }); });

    // The hub is read once, here; without one the control does not hear of changes to stored
    // documents. The changed document's id is ignored, so whichever document it was leads to a
    // rebuild.
    mAppEvents = AppEventHub;
    if (mAppEvents)
        connect(mAppEvents, &AppEvents::DocumentChanged, this, [this](int32_t) {
            Guard(QStringLiteral("mAppEvents_DocumentChanged"), [this] { ScheduleRebuild(); });
        });
}

XListCtl::~XListCtl() = default;

QImage XListCtl::IconPicture(int32_t iconCode)
{
    // Made on the first call and then kept. Entry 0 and any icon the list lacks stay null images,
    // which take no room in FirstColumnTextWidth.
    static const std::array<QImage, 5> pictures = [] {
        std::array<QImage, 5> made;
        const QVector<QIcon> icons = DocumentIcons();
        for (int32_t code = 1; code <= 4 && code < icons.size(); ++code)
            made[size_t(code)] = icons[code].pixmap(16, 16).toImage();
        return made;
    }();
    return iconCode >= 1 && iconCode <= 4 ? pictures[size_t(iconCode)] : QImage();
}

// ---- Binding and the events that lead to a rebuild

void XListCtl::SetDoc(CiboluxCC1 *doc)
{
    // The old editor's links are cut first, or its signals would go on rebuilding the tree of the
    // new one.
    for (const QMetaObject::Connection &link : docLinks_)
        disconnect(link);
    docLinks_.clear();
    m_doc = doc;
    ::XListCtl::SetDoc(doc);
    if (doc) {
        // Starting from the editor's own id makes ChooseRoot take the editor's document, whatever
        // top the previous editor left in root_.
        shownDocId_ = doc->docid();
        docLinks_.push_back(connect(doc, &CiboluxCC1::AnalysisChanged, this, [this] {
            Guard(QStringLiteral("m_doc_AnalysisChanged"), [this] { ScheduleRebuild(); });
        }));
        docLinks_.push_back(connect(doc, &CiboluxCC1::SelectedNutrientChanged, this, [this](int32_t &nutrientId) {
            Guard(QStringLiteral("m_doc_SelectedNutrientChanged"), [this, nutrientId] {
                // Stored as it comes, with the negative modes None and Declarations; SetNutId
                // would turn both into the weight.
                selectedNutrient_ = nutrientId;
                timer_->stop();
                timer_->start();
            });
        }));
    }
    SetUpGrid();
    // Without an editor this empties the grid.
    Refresh();
}

CiboluxCC1 *XListCtl::Editor() const
{
    return m_doc;
}

void XListCtl::SetDocID(int32_t docId)
{
    // The id stands only while the present top has the editor's document in its calculation list;
    // otherwise ChooseRoot goes back to the editor's document.
    shownDocId_ = docId;
    Refresh();
}

void XListCtl::SetNutId(int32_t nutrientId)
{
    // Negative ids become 0, the weight, so the two modes come in only through the editor's
    // signal. No rebuild starts here: the new id shows with the next Refresh.
    selectedNutrient_ = std::max(0, nutrientId);
}

void XListCtl::ScheduleRebuild()
{
    // Each call puts the rebuild off again: changes at 0, 60 and 120 ms lead to one rebuild at
    // about 220 ms.
    timer_->stop();
    timer_->setInterval(kTreeRebuildDelayMs);
    timer_->start();
}

void XListCtl::Timer_Timer()
{
    timer_->stop();
    Refresh();
}

// ---- The grid

void XListCtl::SetUpGrid()
{
    GridModel *model = grid_->Model();
    model->Clear();
    model->SetFixedCols(0);
    model->SetCols(2);
    // Leaves the header row alone; WriteRows puts the first node in row 1 and counts on row 0
    // being the header.
    model->SetRows(1);
    model->SetFixedRows(1);
    model->SetRow(0);
    model->SetTextMatrix(0, kTreeLabelCol, QStringLiteral("Food/Recipe"));
    model->SetTextMatrix(0, kTreeValueCol, QStringLiteral("NUT"));
    model->SetColAlignment(kTreeLabelCol, Qt::AlignLeft | Qt::AlignVCenter);
    model->SetColAlignment(kTreeValueCol, Qt::AlignRight | Qt::AlignVCenter);
}

void XListCtl::Refresh()
{
    GridModel *model = grid_->Model();
    if (!m_doc) {
        // Even the header goes, and Rebuilt is still emitted so that listeners learn of the empty
        // tree.
        model->SetRows(0);
        emit Rebuilt();
        return;
    }
    // Reads the editor without testing it, so it must stay behind the check above.
    ChooseRoot();

    // The whole grid is written before it is painted once.
    const bool redrawOff = !DebugMod::DeveloperMode;
    if (redrawOff)
        vsFlexArrayFunctions::SetRedraw(*grid_, false);
    model->SetRows(1);
    DBClass *session = sessionOf(m_doc);
    NoNodeNames noNames;
    // The builder keeps only a reference to the names, so they are held here until Build has
    // returned.
    std::unique_ptr<SessionNodeNames> sessionNames = session ? std::make_unique<SessionNodeNames>(*session) : nullptr;
    NodeNames &names = sessionNames ? static_cast<NodeNames &>(*sessionNames) : noNames;
    WriteRows(RowBuilder(names, selectedNutrient_).Build(root_));
    // Comes before SizeColumns, because the caption counts in the value column's fitted width and
    // a hidden header is left out of the label width.
    ApplyColumns();
    SizeColumns();
    if (redrawOff)
        vsFlexArrayFunctions::SetRedraw(*grid_, true);
    emit Rebuilt();
}

void XListCtl::ChooseRoot()
{
    const int32_t editorId = m_doc->docid();
    // With 10 on top and recipe 25 part of it, opening 25 in the editor keeps 10; opening 40,
    // which is no part of it, makes 40 the top.
    shownDocId_ = ChooseShownDocument(root_.get(), shownDocId_, editorId);
    if (shownDocId_ == editorId) {
        // This is the editor's live composition and not a copy. It may be null, and then the grid
        // shows no nodes.
        root_ = m_doc->Analysis();
        if (root_)
            NameEditorAnalysis(*root_, m_doc->DocName(), editorId);
        return;
    }
    DBClass *session = sessionOf(m_doc);
    // Calculated again at every refresh, so a stored document saved meanwhile shows its new state.
    // Without a session there is no top, and the next refresh returns to the editor's document.
    root_ = session ? CalculateStoredDocument(*session, shownDocId_) : nullptr;
}

void XListCtl::WriteRows(const std::vector<Row> &rows)
{
    GridModel *model = grid_->Model();
    model->SetRows(int32_t(rows.size()) + 1);
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row &row = rows[i];
        const int32_t r = int32_t(i) + 1;
        // The row data shares ownership, so the node lives as long as its row; it is stored as the
        // base class and read back with ObjectAs.
        model->SetRowData(r, Variant(std::static_pointer_cast<CxObject>(row.composition)));
        model->SetTextMatrix(r, kTreeLabelCol, row.label);
        model->SetCellPicture(r, kTreeLabelCol, IconPicture(row.iconCode));
        model->SetCellAlignment(r, kTreeLabelCol, Qt::AlignLeft | Qt::AlignVCenter);
        model->SetTextMatrix(r, kTreeValueCol, row.valueText);
        if (row.valueColour.isValid())
            model->SetCellForeColor(r, kTreeValueCol, row.valueColour);
        model->SetRowOutlineLevel(r, row.depth);
        model->SetIsSubtotal(r, true);
        if (row.hasContributions) {
            model->SetIsCollapsed(r, GridCodes::OutlineExpanded);
            WER::ReportAssert(model->IsCollapsed(r) == GridCodes::OutlineExpanded, QStringLiteral("XLT8732783"));
        }
    }
}

void XListCtl::ApplyColumns()
{
    GridModel *model = grid_->Model();
    const Columns columns = ColumnsFor(selectedNutrient_, NutrientAbbreviation());
    model->SetTextMatrix(0, kTreeLabelCol, QStringLiteral("Food/Recipe"));
    model->SetTextMatrix(0, kTreeValueCol, columns.valueCaption);
    model->SetColHidden(kTreeValueCol, !columns.valueColumnShown);
    // A hidden header also leaves the caption out of a saved table, while GridText still copies
    // it.
    model->SetRowHidden(0, !columns.headerRowShown);
    model->SetColAlignment(kTreeValueCol,
                           (columns.valueAlignedRight ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
}

QString XListCtl::NutrientAbbreviation() const
{
    if (!IsNutrientMode(selectedNutrient_) || !m_doc)
        return {};
    DBCC *control = m_doc->DB();
    const std::shared_ptr<::Nutrients> nutrients = control ? control->Nutrients() : nullptr;
    // A nutrient the database does not define has no abbreviation to show.
    if (!nutrients || !nutrients->Exists2(selectedNutrient_))
        return {};
    return nutrients->Abbreviation(Variant(QString::number(selectedNutrient_)));
}

void XListCtl::SizeColumns()
{
    GridModel *model = grid_->Model();
    // Layout also calls this while the grid is empty, as it is without an editor.
    if (model->Rows() == 0 || model->Cols() < 2)
        return;
    if (IsNutrientMode(selectedNutrient_)) {
        // The value column must be fitted before its width is read: in a grid of 6000 twips, a
        // fitted 900 leaves 4700 for the labels.
        grid_->AutoSize(kTreeValueCol);
        const int32_t gridWidth = int32_t(std::lround(grid_->PixelsToTwipsX(grid_->width())));
        model->SetColWidth(kTreeLabelCol, FirstColumnWidth(gridWidth, model->ColWidth(kTreeValueCol)));
    } else {
        // Here the labels get just the room they need, and the extended last column gives the rest
        // to the declarations.
        model->SetColWidth(kTreeLabelCol, FirstColumnTextWidth());
    }
}

// The widest label as the grid draws it: indented by its level, after its picture.
int32_t XListCtl::FirstColumnTextWidth() const
{
    const GridModel &model = *grid_->Model();
    const QFontMetrics metrics(grid_->font());
    const int step = grid_->TwipsToPixelsX(kTreeOutlineStepTwips);
    int widest = 0;
    for (int32_t r = 0; r < model.Rows(); ++r) {
        // Rows that are not shown do not widen the column.
        if (!model.IsRowShown(r))
            continue;
        int width = metrics.horizontalAdvance(model.TextMatrix(r, kTreeLabelCol)) + kTreeTextRoom;
        const QImage picture = model.CellPicture(r, kTreeLabelCol);
        if (!picture.isNull())
            width += picture.width() + 2;
        // The header has no outline. A root gets one step, a level 2 node three: at 15 twips a
        // pixel a step is 14 pixels, so a label of 100 with a 16 pixel picture needs 100 + 8 + 18
        // + 42 = 168.
        if (r >= model.FixedRows())
            width += (std::max(0, model.RowOutlineLevel(r)) + 1) * step;
        widest = std::max(widest, width);
    }
    // Measured in pixels, but column widths are set in twips.
    return int32_t(std::lround(grid_->PixelsToTwipsX(widest)));
}

void XListCtl::Layout()
{
    // The grid gets its new size first, since SizeColumns reads its width.
    grid_->setGeometry(rect());
    SizeColumns();
}

// ---- Reading and opening the current node

CompositionRef XListCtl::CurrentComposition() const
{
    const GridModel &model = *grid_->Model();
    const int32_t row = model.Row();
    // The header, or no current row at all, gives null; callers have to expect it.
    if (row < model.FixedRows() || row >= model.Rows())
        return nullptr;
    return model.RowData(row).ObjectAs<Composition>();
}

QString XListCtl::CurrentFoodID() const
{
    const CompositionRef node = CurrentComposition();
    return node ? node->foodid() : QString();
}

void XListCtl::Grid_DblClick()
{
    const GridModel &model = *grid_->Model();
    const int32_t row = model.Row();
    if (row < model.FixedRows() || row >= model.Rows())
        return;
    const CompositionRef node = model.RowData(row).ObjectAs<Composition>();
    WER::ReportAssert(node != nullptr, QStringLiteral("CL878"));
    if (!node || !m_doc)
        return;
    QString foodKey = node->foodid();
    // A data-source food has no document to open.
    if (foodKey.isEmpty() || foodKey.contains(QLatin1Char(':')))
        return;
    bool newWindow = false;
    // If the editor then shows this ingredient, ChooseRoot keeps the present top, so the tree
    // stays in place while its parts are opened.
    m_doc->RaiseRequestOpenDocument(foodKey, newWindow);
}

QString XListCtl::DocumentName() const
{
    return m_doc ? m_doc->DocName() : QString();
}

void InstallIngredientTree()
{
    // The maker returns this control as its base type, so code that asks for the base control gets
    // the tree without including its header.
    SetXListCtlMaker([](QWidget *parent) -> ::XListCtl * { return new XListCtl(parent); });
}

} // namespace IngredientTree
