// A stand-in for the food search list in the keyword listing's tests: it keeps
// the rows the listing writes (hits by position, choice rows by text, kind and
// colour), the texts the prompt reads afterwards, and scripts pending input.
#pragma once

#include "FoodSearchFakes.h"
#include "foods/KeywordListing.h"

#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace KeywordListingFakes {

struct Row {
    int32_t position = 0; // a hit's position; 0 for a choice or question row
    QString text;         // a choice row's text
    int32_t kind = 0;     // 1 a hit, -1 a choice, -2 a question
    FoodSearch::ChoiceColour colour = FoodSearch::ChoiceColour::Plain;
};

class ListedRows : public FoodSearch::KeywordListingHost {
public:
    explicit ListedRows(const Publics::FoodNameArrays &arrays) : arrays_(arrays) {}

    std::vector<Row> rows{Row{}}; // row 0 the header
    QString baseQName = QStringLiteral("unset");
    std::optional<QStringList> keywords;
    QString statusMessage;
    QStringList log;            // "rows N", "refresh", "select again" ...
    int32_t polls = 0;
    std::function<bool(int32_t poll)> pendingAt = [](int32_t) { return false; };

    bool IsInterrupted() override { return pendingAt(++polls); }
    void ClearSelectedKey() override { log << QStringLiteral("clear key"); }
    void SetBaseQName(const QString &name) override { baseQName = name; }
    QStringList BuildLevelGroups(const Publics::FoodNameArrays &, const std::vector<int32_t> &, bool &i) override
    {
        i = false;
        return {};
    }
    int32_t RowCount() const override { return int32_t(rows.size()); }
    void SetRowCount(int32_t count) override
    {
        log << QStringLiteral("rows %1").arg(count);
        rows.resize(size_t(count));
    }
    void SetRedraw(bool on) override { log << (on ? QStringLiteral("redraw on") : QStringLiteral("redraw off")); }
    void Refresh() override { log << QStringLiteral("refresh"); }
    void AddGroupRow(const QString &text) override { rows.push_back(Row{0, text, -1}); }
    void SelectFirstRowIfDue() override {}
    void WriteHitRow(int32_t row, int32_t position) override
    {
        rows.at(size_t(row)) = Row{position, arrays_.names.at(position), 1};
    }
    void AppendChoiceRow(const FoodSearch::ChoiceRow &row) override
    {
        rows.push_back(Row{0, row.text, row.rowKind, row.colour});
    }
    void SetKeyWords(const QStringList *list) override
    {
        keywords = list ? std::optional<QStringList>(*list) : std::nullopt;
    }
    void SetStatusMessage(const QString &message) override { statusMessage = message; }
    void CheckGridFonts() override {}
    void SelectFirstRowAgain() override { log << QStringLiteral("select again"); }

    // The texts of the rows after the header, hits by their names.
    QStringList Texts() const
    {
        QStringList texts;
        for (size_t r = 1; r < rows.size(); ++r)
            texts << rows[r].text;
        return texts;
    }

private:
    const Publics::FoodNameArrays &arrays_;
};

// The names of the positions, in order.
inline QStringList NamesAt(const Publics::FoodNameArrays &arrays, const std::vector<int32_t> &positions)
{
    QStringList names;
    for (int32_t position : positions)
        names << arrays.names.at(position);
    return names;
}

} // namespace KeywordListingFakes
