// How a ranked pass writes into the food search list's grid: the live search and
// the uncalled two-tier search share it, the latter without keyword groups.
// Private to the list's own files.
#pragma once

#include "common/InputProbe.h"
#include "foods/FoodSearch.h"
#include "foods/widgets/FoodList2.h"
#include "foods/widgets/FoodListKeywordSide.h"
#include "ui/grid/widgets/GridView.h"

#include <algorithm>

class FoodList2::SearchHost : public FoodSearch::RankedSearchHost {
public:
    // withGroups: the list's keyword side groups each tier; without, no group rows.
    explicit SearchHost(FoodList2 &list, bool withGroups = true) : list_(list), withGroups_(withGroups) {}
    bool IsInterrupted() override
    {
        if (list_.searchWhole_)
            return false;
        const bool pending = Win32API::IsInputPending();
        return pending && list_.CanInterruptSearch();
    }
    void ClearSelectedKey() override { list_.selectedKey_.clear(); }
    void SetBaseQName(const QString &name) override { list_.baseQName_ = name; }
    QStringList BuildLevelGroups(const Publics::FoodNameArrays &arrays, const std::vector<int32_t> &tier,
                                 bool &interrupted) override
    {
        if (!withGroups_) {
            interrupted = false;
            return {};
        }
        return list_.keywordSide().BuildLevelGroups(list_, arrays, tier, interrupted);
    }
    int32_t RowCount() const override { return list_.foods_->Model()->Rows(); }
    void SetRowCount(int32_t rows) override { list_.foods_->Model()->SetRows(std::max(1, rows)); }
    void SetRedraw(bool on) override { list_.SetGridRedraw(on); }
    void Refresh() override { list_.foods_->Refresh(); }
    void AddGroupRow(const QString &text) override { list_.AddGroupRow(text, true, false); }
    void SelectFirstRowIfDue() override { list_.selectFirstRowIfDue(false); }
    void WriteHitRow(int32_t row, int32_t position) override { list_.WriteHitRow(row, position); }

private:
    FoodList2 &list_;
    bool withGroups_;
};
