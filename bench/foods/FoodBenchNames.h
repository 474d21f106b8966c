// What the food-search benchmarks share: the real names of a published food
// table, grown to larger lists from their own comma parts, and the hit grid's
// model that a pass writes its rows into, sourced from those names.
#pragma once

#include "foods/FoodSearch.h"
#include "tests/foods/UsdaFoodNames.h"
#include "ui/grid/GridModel.h"

#include <map>
#include <memory>
#include <random>

namespace FoodBenchNames {

inline const Publics::FoodNameArrays &realNames()
{
    static const Publics::FoodNameArrays names =
        UsdaFoodNames::Read(QStringLiteral(CX_FIXTURES_DIR "/usda-sr28/FOOD_DES.txt"));
    return names;
}

// The real names, then names joined from their comma parts until the list
// holds count foods.
inline const Publics::FoodNameArrays &namesOf(int32_t count)
{
    static std::map<int32_t, Publics::FoodNameArrays> lists;
    auto found = lists.find(count);
    if (found != lists.end())
        return found->second;
    Publics::FoodNameArrays arrays = realNames();
    std::vector<QStringList> parts;
    for (qsizetype i = 1; i < arrays.names.size(); ++i)
        parts.push_back(arrays.names.at(i).split(QStringLiteral(", ")));
    std::mt19937 random(28);
    auto any = [&](size_t n) { return size_t(random() % n); };
    while (arrays.names.size() <= count) {
        const QStringList &head = parts[any(parts.size())];
        QString name = head.first();
        for (int more = int(any(3)) + 1; more > 0; --more) {
            const QStringList &other = parts[any(parts.size())];
            name += QStringLiteral(", ") + other.at(qsizetype(any(size_t(other.size()))));
        }
        arrays.names.append(name);
        arrays.keys.append(QString::number(arrays.names.size()));
        arrays.folders.append(QString());
        arrays.dataSources.append(QStringLiteral("Made up"));
        arrays.status.push_back(UsdaFoodNames::DataSourceFoodStatus);
        arrays.icons.push_back(0);
    }
    return lists.emplace(count, std::move(arrays)).first->second;
}

class NameCells : public GridRowSource {
public:
    explicit NameCells(const Publics::FoodNameArrays &arrays) : arrays_(arrays) {}
    QString Text(int32_t key, int32_t col) const override
    {
        switch (col) {
        case 1: return arrays_.names.value(key);
        case 2: return FoodSearch::SourceText(arrays_.folders.value(key), arrays_.dataSources.value(key));
        case 3: return arrays_.keys.value(key);
        default: return QString();
        }
    }

private:
    const Publics::FoodNameArrays &arrays_;
};

// The hit grid as the list writes it, over the host a pass writes through.
template <class Host = FoodSearch::RankedSearchHost>
class GridHits : public Host {
public:
    explicit GridHits(const Publics::FoodNameArrays &arrays)
    {
        model.SetCols(4);
        model.SetRows(1);
        model.SetFixedRows(1);
        model.SetRowSource(std::make_shared<NameCells>(arrays));
    }
    GridModel model;

    bool IsInterrupted() override { return false; }
    void ClearSelectedKey() override {}
    void SetBaseQName(const QString &) override {}
    QStringList BuildLevelGroups(const Publics::FoodNameArrays &, const std::vector<int32_t> &, bool &i) override
    {
        i = false;
        return {};
    }
    int32_t RowCount() const override { return model.Rows(); }
    void SetRowCount(int32_t rows) override { model.SetRows(rows); }
    void SetRedraw(bool) override {}
    void Refresh() override {}
    void AddGroupRow(const QString &) override {}
    void SelectFirstRowIfDue() override {}
    void WriteHitRow(int32_t row, int32_t position) override
    {
        model.SetRowSourceKey(row, position);
        model.SetRowData(row, Variant(position));
    }
};

} // namespace FoodBenchNames
