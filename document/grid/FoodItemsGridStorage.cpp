// Loading the grid from its document and storing it back: the "Foods" rows (one
// element a row, columns 2 to 17 joined by TAB), the column widths and captions,
// the recall step and the serve and yield keys, and the unsaved-changes flag the
// host reads before it saves or closes.
#include "document/grid/FooditemsArrayCore.h"

#include "common/CxError.h"
#include "common/TextConversions.h"
#include "common/diagnostics/WER.h"
#include "document/grid/FoodItemsGridEditor.h"
#include "document/widgets/DocumentControl.h"
#include "nutrients/composition/Composition.h"

#include <algorithm>

namespace {

// The stored row holds columns 2 to 17.
constexpr int32_t kFirstStored = FoodItemsGridCore::Spare;
constexpr int32_t kLastStored = FoodItemsGridCore::SelectedNutrient;
constexpr int32_t kStoredFields = kLastStored - kFirstStored + 1;
// Empty rows that follow the loaded ones.
constexpr int32_t kSpareRows = 50;
// The error a grid in a designer raises instead of loading rows.
constexpr int32_t kDesignTimeError = 382;
// The old layout's data-source marker of the default data source (id 1).
const QString kOldLayoutSource = QStringLiteral("1515151819");

bool isTrue(const QString &text)
{
    return text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

// Raised for a scope: the loading depth counter, and the grid's redraw off.
class LoadingScope {
public:
    LoadingScope(int16_t &depth, GridModel &model) : mDepth(depth), mModel(model), mRedraw(model.Redraw())
    {
        ++mDepth;
        if (mRedraw != GridCodes::RedrawOff)
            mModel.SetRedraw(GridCodes::RedrawOff);
    }
    ~LoadingScope()
    {
        if (mModel.Redraw() != mRedraw)
            mModel.SetRedraw(mRedraw);
        --mDepth;
    }
    LoadingScope(const LoadingScope &) = delete;
    LoadingScope &operator=(const LoadingScope &) = delete;

private:
    int16_t &mDepth;
    GridModel &mModel;
    int16_t mRedraw;
};

void setDocumentKind(Composition &total, const DocumentControl &control)
{
    total.Setdoctype(GlobalX::IntegerOrDefault(control.DataProperty(QStringLiteral("Icon")), 0));
}

} // namespace

void FooditemsArrayCore::Update(DocumentControl *docControl, bool save, bool force)
{
    if (!docControl || !docControl->Doc())
        return;
    if (BoundDocumentControl() != docControl)
        BindDocumentControl(docControl);

    if (save) {
        if (force)
            Editing().CommitCellEdit(false);
        docControl->setDataProperty(QStringLiteral("Foods"), FoodsValue());
        docControl->setDataProperty(QStringLiteral("FoodGridColWidths"), ColWidthsArray());
        docControl->setDataProperty(QStringLiteral("FoodGridColNames"), ColHeadersArray());
        docControl->setDataProperty(QStringLiteral("RecallPass"), Variant(RecallPass0()));
        StoreServesAndYield();
        KickPromptTimer();
        SetDirty(false);
        return;
    }

    if (!DocAnalysis())
        SetDocAnalysis(std::make_shared<Composition>());
    setDocumentKind(*DocAnalysis(), *docControl);
    RecalcTimer().Stop();
    DocAnalysis()->SetNutrients2Unknown();

    {
        LoadingScope loading(ChangeSuppressCount, Model());
        LoadRows(docControl->DataProperty(QStringLiteral("Foods")));
        WER::ReportAssert(size_t(Model().Rows()) == RowCompositions.size(), QStringLiteral("FIA.Update"));
        ApplyColWidths(docControl->DataProperty(QStringLiteral("FoodGridColWidths")));
        ApplyColHeaders(docControl->DataProperty(QStringLiteral("FoodGridColNames")));
        FitColumnsToCaptions();
        SetRecallPass(GlobalX::LongOrDefault(docControl->DataProperty(QStringLiteral("RecallPass")), 0));
    }
    UndoRecorder().Clear();
    setNutrient(Nutrient());
    LoadServesAndYield();
    ShowRowCountInfo();

    auto total = std::make_shared<Composition>();
    setDocumentKind(*total, *docControl);
    SetDocAnalysis(total);

    GridMenuItem &compound = MenuItem(QStringLiteral("SetAsCompoundIngredForFoodLabel"));
    compound.visible = true;
    const int32_t row = Model().Row();
    compound.checked = row >= 1 && row < Model().Rows() && isTrue(Model().TextMatrix(row, CompoundFlag));
    Editor().RefreshPIPWarnings();
    // The clipboard is emptied only in interview mode, which this program never enters.
    SetDirty(false);
}

void FooditemsArrayCore::LoadRows(const Variant &value)
{
    if (IsDesignMode())
        throw CxError(kDesignTimeError);
    LoadingScope loading(ChangeSuppressCount, Model());
    GridModel &m = Model();

    // Anything that is no array loads as the single empty element 0.
    const bool isArray = value.IsArray() && value.Array().Dimensions() == 1;
    const int32_t lower = isArray ? value.Array().LBound() : 0;
    const int32_t n = isArray ? std::max(0, value.Array().UBound() - lower) : 0;
    const auto elementText = [&](int32_t k) { return GlobalX::NullToText(value.Array().At(lower + k)); };

    SetRowCount(1);
    SetRowCount(n + kSpareRows);
    m.Clear(GridCodes::ClearEverywhere, GridCodes::ClearText);
    m.Clear(GridCodes::ClearEverywhere, GridCodes::ClearData);
    ShadeNutrientColumn(-1);

    // Each element is one row, split at TAB alone: a line break inside a text
    // must not start a row and push the rows below down, and fields beyond
    // column 17 are dropped.
    if (n > 0) {
        VariantArray block(VarType::String, {{0, n}, {0, kStoredFields}});
        size_t position = 0;
        for (int32_t k = 1; k <= n; ++k) {
            const QStringList fields = elementText(k).split(QLatin1Char('\t'));
            for (int32_t j = 0; j < kStoredFields; ++j, ++position)
                if (j < fields.size())
                    block.SetItem(position, GlobalX::CellTextWithoutSeparators(fields[j]));
        }
        m.SetBlockArray(0, kFirstStored, n - 1, kLastStored, block);
    }

    for (int32_t col = 0; col < m.Cols(); ++col) {
        const QString caption = m.TextMatrix(0, col).trimmed();
        if (caption.isEmpty() || caption.startsWith(QLatin1Char('[')))
            m.SetTextMatrix(0, col, DefaultColCaption(col));
    }
    for (int32_t row = 1; row < n; ++row) {
        ClearRowMarker(row);
        m.SetCellFontBold(row, Food, isTrue(m.TextMatrix(row, CompoundFlag)));
    }

    NormaliseDayMealRows();
    UpdateTree();
    m.SetOutlineCol(Day);
    m.SetOutlineBar(IsInterviewMode() ? 0 : 1);
    for (int32_t row = 1; row < m.Rows(); ++row)
        if (m.IsSubtotal(row) && m.IsCollapsed(row) != GridCodes::OutlineExpanded)
            m.SetIsCollapsed(row, GridCodes::OutlineExpanded);

    if (isArray && elementText(0) == QLatin1String("1")) {
        for (int32_t row = 0; row < n; ++row) {
            const QString measure = m.TextMatrix(row, LegacyMeasure);
            if (!measure.isEmpty()) {
                m.SetTextMatrix(row, Quantity, m.TextMatrix(row, Quantity) + measure);
                m.SetTextMatrix(row, LegacyMeasure, QString());
                if (row == 0)
                    m.SetTextMatrix(0, Quantity, DefaultColCaption(Quantity));
            }
            const QString source = m.TextMatrix(row, LegacySource);
            if (!source.isEmpty()) {
                const QString id = m.TextMatrix(row, FoodKey);
                if (!id.isEmpty())
                    m.SetTextMatrix(row, FoodKey, source == kOldLayoutSource ? QStringLiteral("1:") + id : QString());
                m.SetTextMatrix(row, LegacySource, QString());
            }
        }
    }

    int32_t col = 0;
    if (IsInterviewMode() && IsColVisible(Description)) {
        col = Description;
    } else {
        for (int32_t c = 1; c < m.Cols() && col == 0; ++c)
            if (m.IsColVisible(c))
                col = c;
    }
    Grid().SetCursor(1, col);
    Screen().ShowCell(1, col);

    std::fill(RowCompositions.begin(), RowCompositions.end(), nullptr);
    m.SetTextMatrix(0, SelectedNutrient, QString());
    if (IsRetentionFactorsDlgOpen())
        UpdateRetentionFactorsDlg();
}

Variant FooditemsArrayCore::FoodsValue() const
{
    const GridModel &m = Model();
    const int32_t n = UsedRowCount();
    VariantArray foods(VarType::String, 0, n);
    foods.Set(0, QString());
    for (int32_t row = 0; row < n; ++row) {
        QString line;
        for (int32_t col = kFirstStored; col <= kLastStored; ++col) {
            if (col > kFirstStored)
                line += QLatin1Char('\t');
            line += GlobalX::CellTextWithoutSeparators(m.TextMatrix(row, col));
        }
        foods.Set(row + 1, line);
    }
    return Variant(std::move(foods));
}

bool FooditemsArrayCore::DirtyAfterCommit()
{
    // The host reads this before it saves or closes: what is being typed is kept.
    Editing().CommitCellEdit(false);
    return Dirty();
}

void FooditemsArrayCore::StoreToDocument()
{
    // The serve and yield boxes store through the pane protocol, which writes
    // their six keys with the rows.
    if (DocumentControl *control = BoundDocumentControl())
        Update(control, true, true);
}
