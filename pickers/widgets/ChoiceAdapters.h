// The picker's and the Query view's children as the shared data-source choice
// sees them: the selector's ticks and the search list's scope.
#pragma once

#include "foods/widgets/FoodList2.h"
#include "pickers/DataSourceChoice.h"
#include "pickers/widgets/DatasourceSelListBox2.h"

class SelectorTicks : public DataSourceTicks {
public:
    explicit SelectorTicks(DatasourceSelListBox2 &selector) : selector_(selector) {}
    int32_t ListCount() const override { return selector_.ListCount(); }
    int32_t ItemData(int32_t row) const override { return selector_.ItemData(row); }
    bool Selected(int32_t row) const override { return selector_.Selected(row); }
    void SetSelected(int32_t row, bool ticked) override { selector_.SetSelected(row, ticked); }
    void SetListIndex(int32_t row) override { selector_.SetListIndex(row); }

private:
    DatasourceSelListBox2 &selector_;
};

class FoodListScope : public DataSourceSearchScope {
public:
    explicit FoodListScope(FoodList2 &list) : list_(list) {}
    int32_t SearchExcludeStatusSettings() const override { return list_.SearchExcludeStatusSettings(); }
    void SetSearchExcludeStatusSettings(int32_t bits) override { list_.setSearchExcludeStatusSettings(bits); }
    void SetSearchIncludeStatusSettings(int32_t bits) override { list_.setSearchIncludeStatusSettings(bits); }
    void ResetDataSources() override { list_.ResetDataSources(); }
    void AddDataSource(int32_t id) override { list_.AddDataSource(id); }

private:
    FoodList2 &list_;
};
