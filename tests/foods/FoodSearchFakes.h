// Stand-ins for the food search list in the engine's tests: a hit list that
// keeps its rows in a vector and logs what the pass asks of it, a list that
// runs the relaxing searches over the ranked pass, and name lists built by code.
#pragma once

#include "foods/FoodSearch.h"
#include "foods/SearchRelaxation.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace FoodSearchFakes {

// Names as a food list holds them: slot 0 unused, keys "1", "2", ...
inline Publics::FoodNameArrays Names(const QStringList &names, const std::vector<int32_t> &status = {})
{
    Publics::FoodNameArrays arrays;
    arrays.names.append(QString());
    arrays.keys.append(QString());
    arrays.folders.append(QString());
    arrays.dataSources.append(QString());
    arrays.status.push_back(0);
    arrays.icons.push_back(0);
    for (qsizetype i = 0; i < names.size(); ++i) {
        arrays.names.append(names.at(i));
        arrays.keys.append(QString::number(i + 1));
        arrays.folders.append(QString());
        arrays.dataSources.append(QString());
        arrays.status.push_back(size_t(i) < status.size() ? status[size_t(i)] : 0);
        arrays.icons.push_back(0);
    }
    return arrays;
}

class HitList : public FoodSearch::RankedSearchHost {
public:
    explicit HitList(const Publics::FoodNameArrays &arrays) : arrays_(arrays) {}

    std::vector<int32_t> rows{-1}; // position of each row; row 0 the header, -2 a group row
    QStringList log;               // "poll", "refresh", "rows N", "redraw on" ...
    int32_t polls = 0;
    int32_t groupCount = 0;         // keyword groups the fake grouping makes
    std::function<bool(int32_t poll)> interruptAt = [](int32_t) { return false; };
    QString baseQName = QStringLiteral("unset");

    bool IsInterrupted() override
    {
        ++polls;
        log << QStringLiteral("poll");
        return interruptAt(polls);
    }
    void ClearSelectedKey() override { log << QStringLiteral("clear key"); }
    void SetBaseQName(const QString &name) override { baseQName = name; }
    QStringList BuildLevelGroups(const Publics::FoodNameArrays &, const std::vector<int32_t> &, bool &i) override
    {
        i = false;
        QStringList groups;
        for (int32_t g = 0; g < groupCount; ++g)
            groups << QStringLiteral("Group %1").arg(g + 1);
        return groups;
    }
    int32_t RowCount() const override { return int32_t(rows.size()); }
    void SetRowCount(int32_t count) override
    {
        log << QStringLiteral("rows %1").arg(count);
        rows.resize(size_t(count), -1);
    }
    void SetRedraw(bool on) override { log << (on ? QStringLiteral("redraw on") : QStringLiteral("redraw off")); }
    void Refresh() override { log << QStringLiteral("refresh"); }
    // After the last row, as the list's grid appends it.
    void AddGroupRow(const QString &) override { rows.push_back(-2); }
    void SelectFirstRowIfDue() override { log << QStringLiteral("select first"); }
    void WriteHitRow(int32_t row, int32_t position) override
    {
        rows.at(size_t(row)) = position;
        ++hitRowsWritten;
    }

    // The names of the hit rows, in row order.
    QStringList HitNames() const
    {
        QStringList names;
        for (size_t r = 1; r < rows.size(); ++r)
            if (rows[r] > 0)
                names << arrays_.names.at(rows[r]);
        return names;
    }
    int32_t hitRowsWritten = 0;

private:
    const Publics::FoodNameArrays &arrays_;
};

// The food search list as the relaxing searches see it: each pass is the ranked
// pass over the names; a hit whose name begins with "New " stands for a
// new-document row.
class RelaxingList : public FoodSearch::RelaxationHost {
public:
    explicit RelaxingList(Publics::FoodNameArrays arrays) : arrays_(std::move(arrays)), hits_(arrays_) {}

    QString filter;
    int32_t mode = 0;
    QStringList searched;      // the filter text of every pass run
    int32_t interruptions = 0; // passes still to report as interrupted
    int32_t pumps = 0;
    int32_t currentRow = 0;
    bool searchComplete = true;
    bool canInterrupt = false;
    QStringList assigned;
    QStringList events;

    void SetFilterText(const QString &text) override { filter = text; }
    QString FilterText() const override { return filter; }
    int32_t Mode() const override { return mode; }
    bool RunSearch() override
    {
        searched << filter;
        if (interruptions > 0) {
            --interruptions;
            return true;
        }
        bool interrupted = false;
        FoodSearch::SearchAndRank(arrays_, filter, {}, hits_, interrupted);
        return interrupted;
    }
    void PumpEvents() override { ++pumps; }
    int32_t RowCount() const override { return hits_.RowCount(); }
    void SetRowCount(int32_t rows) override { hits_.SetRowCount(rows); }
    void SetCurrentRow(int32_t row) override { currentRow = row; }
    bool IsWizardSelected() const override
    {
        const int32_t position = currentRow > 0 && currentRow < RowCount() ? hits_.rows[size_t(currentRow)] : -1;
        return position > 0 && arrays_.names.at(position).startsWith(QStringLiteral("New "));
    }
    void SetSearchComplete(bool complete) override { searchComplete = complete; }
    void SetCanInterruptSearch() override { canInterrupt = true; }
    void AssignFilter(const QString &text) override
    {
        filter = text;
        assigned << text;
    }
    void RaiseSmartFilterComplete(QString &text) override { events << text; }

    QStringList HitNames() const { return hits_.HitNames(); }

private:
    Publics::FoodNameArrays arrays_;
    HitList hits_;
};

} // namespace FoodSearchFakes
