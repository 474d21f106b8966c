// The overrides pane: its parts, the binding to the editor's document control,
// the load and store of the override set, the Default and Result columns the
// editor fills after each recalculation, and the recalculation request every
// change of the pane ends with.
#include "overrides/widgets/Overrides.h"

#include "common/ControlLookups.h"
#include "common/TextConversions.h"
#include "common/ProductVariant.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/widgets/DocumentControl.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrients.h"
#include "overrides/AnalysisColumns.h"
#include "overrides/NutrientTree.h"
#include "overrides/widgets/OverridesBaseOnSetUC.h"
#include "session/DBClass.h"
#include "ui/controls/ListBoxEx.h"
#include "ui/grid/GridColourScheme.h"
#include "ui/grid/widgets/FlexArrayFunctions.h"
#include "ui/grid/widgets/GridView.h"
#include "values/NutValText.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>

namespace {

const QString kModule = QStringLiteral("Overrides");

} // namespace

// The order matters: build() makes the grid that the tree fills and applyStyle() colours. The
// first row is selected only if the tree gave one, as row 0 is the header.
Overrides::Overrides(QWidget *parent) : QWidget(parent)
{
    build();
    BuildNutrientTree();
    if (grid_->Model()->Rows() > 1)
        grid_->Model()->Select(1, NutrientTree::ColDefault, 1, NutrientTree::ColDefault);
    applyStyle();
}

Overrides::~Overrides() = default;

// Entry points pass through here, so their bodies run under DebugMod with this module's name and
// their own procedure name.
void Overrides::guarded(const QString &procedure, const std::function<void()> &body)
{
    DebugMod::RunEntryPoint(-1, kModule, procedure, body);
}

// ---- The override set

double Overrides::NutrientValue(int32_t NutId, float weight) const
{
    return set_.NutrientValue(NutId, weight);
}

QString Overrides::NutrientNote(int32_t NutId) const
{
    return set_.NutrientNote(NutId);
}

// This changes the set alone. The grid's text and the recalculation do not follow from it, so a
// caller that needs them has to see to both.
void Overrides::setNutrientValue(int32_t NutId, float weight, float value)
{
    set_.setNutrientValue(NutId, weight, value);
}

void Overrides::setNutrientNote(int32_t NutId, const QString &note)
{
    set_.setNutrientNote(NutId, note);
}

QString Overrides::moisture() const
{
    return moistureTB_->text();
}

// ---- Binding

void Overrides::setDataSource(const QString &value)
{
    dataSource_ = value;
    BuildNutrientTree();
}

// A search that finds nothing leaves the pointer null, so the next call searches again. That lets
// the pane be created before its document control. Update replaces the held pointer on a load.
DocumentControl *Overrides::DocControl()
{
    // Held once found, whatever the data source says later.
    if (!docControl_)
        docControl_ = qobject_cast<DocumentControl *>(Publics::FindDocumentControl(parentWidget(), dataSource_));
    return docControl_;
}

::DBClass *Overrides::DocDBClass()
{
    DocumentControl *doc = DocControl();
    DBCC *db = doc ? dynamic_cast<DBCC *>(doc->DB()) : nullptr;
    return db ? db->DBClass() : nullptr;
}

// The session is tested as well as the control, so a database control with no open database gives
// no catalogue, in step with DocDBClass.
std::shared_ptr<::Nutrients> Overrides::DocNutrients()
{
    DocumentControl *doc = DocControl();
    DBCC *db = doc ? dynamic_cast<DBCC *>(doc->DB()) : nullptr;
    if (!db || !db->DBClass())
        return nullptr;
    return db->Nutrients();
}

// Refreshes the grids under the same parent whose data source name equals this pane's, without
// regard to case. During a load it does nothing, so the fields filled there cannot each start a
// recalculation; Update asks for one at the end.
void Overrides::RecalcBoundGrids()
{
    if (loading_)
        return;
    for (QObject *control : Publics::ControlsOf(parentWidget())) {
        auto *grid = qobject_cast<FooditemsArray *>(control);
        if (grid && grid->DataSource().compare(dataSource_, Qt::CaseInsensitive) == 0)
            grid->Refresh2(false, false);
    }
}

// A save writes the set and the moisture text to the document; a load replaces the set and refills
// the pane from it. Without a document neither happens, and the dirty flag stays as it was.
void Overrides::Update(DocumentControl *doc, bool save, bool force)
{
    // Edits reach the set as they are made: a store needs nothing committed first.
    (void)force;
    guarded(QStringLiteral("Update"), [&] {
        if (!doc)
            return;
        if (save) {
            DocumentControl *bound = DocControl();
            WER::ReportAssert(bound != nullptr, QStringLiteral("Overrides.OverridesToArray"));
            // The catalogue comes from the bound control while the properties go to the document
            // passed in. It decides which overrides are written and in what order.
            const std::shared_ptr<::Nutrients> catalogue = DocNutrients();
            doc->setDataProperty(QStringLiteral("Overrides"), set_.OverridesToArray(catalogue.get()));
            doc->setDataProperty(QStringLiteral("Moisture"), OverrideValues::MoistureToStore(moistureTB_->text()));
        } else {
            // The flag goes up before any control is filled, so a change handler that asks for a
            // recalculation gets none while the pane is half loaded.
            loading_ = true;
            // Binding comes before the calls below, because DocControl() hands out this pointer
            // and the catalogue is reached through it.
            docControl_ = doc;
            set_.OverridesFromArray(doc->DataProperty(QStringLiteral("Overrides")));
            if (baseOnSet_)
                baseOnSet_->Init(DocControl());
            BuildNutrientTree();
            fillCalcMethods();
            showingMethod_ = true;
            showCalcMethod(GlobalX::IntegerOrDefault(doc->DataProperty(QStringLiteral("CalcMethod")), 0),
                           GlobalX::NullToText(doc->DataProperty(QStringLiteral("MapToID"))));
            showingMethod_ = false;
            moistureTB_->setText(OverrideValues::MoistureBoxText(doc->DataProperty(QStringLiteral("Moisture"))));
            // The flag has to fall before the call below, which would otherwise return at once and
            // leave the grids with figures from before the load.
            loading_ = false;
            RecalcBoundGrids();
        }
        // After a load or a save the set equals what the document holds, so it counts as clean in
        // both cases.
        set_.setDirty(false);
    });
}

void Overrides::Refresh2()
{
    guarded(QStringLiteral("Refresh2"), [&] {
        BuildNutrientTree();
        if (baseOnSet_)
            baseOnSet_->Init(DocControl());
    });
}

void Overrides::DisableUI()
{
    setEnabled(false);
}

// ---- The Default and Result columns

bool Overrides::hasDefaultAnalysis()
{
    // A bound control is not enough: while it hosts no document there is no method to read, and
    // the Default column stays hidden.
    DocumentControl *doc = DocControl();
    if (!doc || !doc->Doc())
        return false;
    return OverrideValues::HasDefaultAnalysis(doc->DataProperty(QStringLiteral("CalcMethod")));
}

// The columns depend on the document's method, which can change between recalculations, so both
// analysis setters call this each time and nothing is remembered.
void Overrides::showColumns()
{
    const OverrideValues::ValueColumns columns = OverrideValues::ColumnsFor(hasDefaultAnalysis(), MainModule::IsMenuvo());
    GridModel *model = grid_->Model();
    model->SetColHidden(NutrientTree::ColDefault, columns.defaultHidden);
    model->SetColHidden(NutrientTree::ColResult, columns.resultHidden);
    model->SetTextMatrix(0, NutrientTree::ColOverride, columns.overrideHeader);
}

// The analysis must not be null; both callers test it first. Colours are set only on request, as
// they belong to the current result and not to the default.
void Overrides::fillValueColumn(int col, const std::shared_ptr<Composition> &analysis, bool colours)
{
    GridModel *model = grid_->Model();
    // Weight -1 gives the weight override as held, or 100 without one, so the column is shown on
    // the same basis as the typed overrides beside it.
    const NutVal weight = set_.NutrientValue(0, -1);
    const CompositionRef copy = AnalysisColumns::PerOverrideWeight(analysis, weight);
    // Drawing is off while the rows are filled. Rows are skipped with continue and not left with
    // return, so the matching call after the loop is reached.
    vsFlexArrayFunctions::SetRedraw(*grid_, false);
    for (int32_t r = 1; r < model->Rows(); ++r) {
        const Variant data = model->RowData(r);
        WER::ReportAssert(!data.IsEmpty() && !data.IsNull(), QStringLiteral("Overrides.RowData"));
        // Rows without a nutrient, such as categories, give a negative id and keep their text and
        // colours.
        const int32_t id = data.IsNumeric() ? data.ToInt32() : -1;
        if (id < 0)
            continue;
        model->SetTextMatrix(r, col, AnalysisColumns::CellText(copy->Nutrient(id)));
        if (colours) {
            // The flag is read from the analysis passed in, not from the rescaled copy. A derived
            // value shows blue in Result, and an override typed on the same row turns red; without
            // a text the Override cell stays black.
            const bool derived = analysis->IsDerived(id);
            const bool hasText = !model->TextMatrix(r, NutrientTree::ColOverride).isEmpty();
            model->SetCellForeColor(r, NutrientTree::ColOverride, hasText && derived ? QColor(255, 0, 0) : QColor(0, 0, 0));
            model->SetCellForeColor(r, NutrientTree::ColResult, derived ? QColor(0, 0, 255) : QColor());
        }
    }
    vsFlexArrayFunctions::SetRedraw(*grid_, true);
}

// When the method has no default analysis, showColumns has just hidden the column, so its old text
// can stay.
void Overrides::SetDefaultAnalysesA(std::shared_ptr<Composition> analysis)
{
    guarded(QStringLiteral("SetDefaultAnalysesA"), [&] {
        showColumns();
        if (analysis && hasDefaultAnalysis())
            fillValueColumn(NutrientTree::ColDefault, analysis, false);
    });
}

void Overrides::SetDefaultAnalyses(std::shared_ptr<Composition> analysis)
{
    guarded(QStringLiteral("SetDefaultAnalyses"), [&] {
        // The analysis is kept even when it is null, so current_ matches the last call.
        current_ = analysis;
        if (analysis)
            fillValueColumn(NutrientTree::ColResult, analysis, true);
        showColumns();
    });
    // The signal comes after the guarded body, so listeners find the columns already filled and
    // shown. It is sent for a null analysis too.
    emit AnalysisShown();
}

void Overrides::setBackColor(const QColor &colour)
{
    backColor_ = colour;
    applyStyle();
}

void Overrides::applyStyle()
{
    vsFlexArrayFunctions::ApplyStandardStyle(*grid_, GridColourScheme::Current(), false);
    // An invalid colour, as before setBackColor is given one, leaves the palettes alone. The null
    // test covers areas that were not made.
    for (QWidget *area : {advancedPaneTop_, advancedPaneBottomA_, static_cast<QWidget *>(this)}) {
        if (!area || !backColor_.isValid())
            continue;
        QPalette palette = area->palette();
        palette.setColor(QPalette::Window, backColor_);
        area->setPalette(palette);
        // Qt child widgets do not paint their own background by default, so the palette colour
        // alone would not show.
        area->setAutoFillBackground(true);
    }
}

void Overrides::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The base class handles the event first; Arrange then works from the widget's new size.
    guarded(QStringLiteral("UserControl_Resize"), [&] { Arrange(); });
}
