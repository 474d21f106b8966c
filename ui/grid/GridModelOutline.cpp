// The grid's outline: node rows head the rows below them up to the next node of
// the same or a lower level; a collapsed node hides them, a node showing
// subtotals hides all but the nodes among them. A row that is no node belongs to
// the nearest node above it, whatever level it carries.
#include "ui/grid/GridModelImpl.h"

#include "common/CxError.h"

namespace {

constexpr int32_t OutlineInvalidIndex = 381;

} // namespace

const std::vector<uint8_t> &GridModel::Impl::foldedRows() const
{
    if (foldValid)
        return folded;
    // One pass down the rows with the open nodes above the current row on a stack;
    // each entry carries what the nodes above it already hide.
    struct OpenNode {
        int32_t level;
        bool hidesAll;
        bool hidesDetail;
    };
    std::vector<OpenNode> open;
    folded.assign(rows.size(), 0);
    anyFoldingNode = false;
    for (size_t r = 0; r < rows.size(); ++r) {
        const GridRowInfo &row = rows[r];
        while (row.isSubtotal && !open.empty() && open.back().level >= row.outlineLevel)
            open.pop_back();
        if (!open.empty())
            folded[r] = open.back().hidesAll || (open.back().hidesDetail && !row.isSubtotal);
        if (row.collapsed != GridCodes::OutlineExpanded)
            anyFoldingNode = true;
        if (row.isSubtotal) {
            const bool hidesAll = (!open.empty() && open.back().hidesAll) || row.collapsed == GridCodes::OutlineCollapsed;
            const bool hidesDetail =
                (!open.empty() && open.back().hidesDetail) || row.collapsed == GridCodes::OutlineSubtotals;
            open.push_back({row.outlineLevel, hidesAll, hidesDetail});
        }
    }
    foldValid = true;
    return folded;
}

void GridModel::Impl::changeOutline(GridModel &model, const std::function<void()> &apply)
{
    // Without a folded node no level or node flag changes what is shown, and the
    // fold stays valid; otherwise the rows shown before and after are compared.
    foldedRows();
    if (!anyFoldingNode) {
        apply();
        return;
    }
    const std::vector<uint8_t> before = folded;
    apply();
    invalidateFold();
    if (foldedRows() != before) {
        emit model.layoutAboutToBeChanged();
        emit model.layoutChanged();
    }
}

bool GridModel::IsRowShown(int32_t row) const
{
    d->checkRow(row);
    return !d->rows[size_t(row)].hidden && !d->foldedRows()[size_t(row)];
}

int16_t GridModel::IsCollapsed(int32_t row) const
{
    d->checkRow(row);
    return d->rows[size_t(row)].collapsed;
}

void GridModel::SetIsCollapsed(int32_t row, int16_t state)
{
    d->checkRow(row);
    if (state != GridCodes::OutlineExpanded && state != GridCodes::OutlineSubtotals
        && state != GridCodes::OutlineCollapsed)
        throw CxError(CxErr::InvalidPropertyValue);
    if (d->rows[size_t(row)].collapsed == state)
        return;
    bool cancel = false;
    emit BeforeCollapse(row, state, cancel);
    if (cancel)
        return;
    // A handler may have removed rows meanwhile.
    if (row >= Rows())
        throw CxError(OutlineInvalidIndex);
    emit layoutAboutToBeChanged();
    d->rows[size_t(row)].collapsed = state;
    d->invalidateFold();
    emit layoutChanged();
    emit AfterCollapse(row, state);
}
