// The relaxing searches of the food search list: free text from outside ("1 cup
// brown rice") or a comma-separated description tried as a sequence of simpler
// filters, each through the list's ordinary search pass, until the first row is
// a real food rather than a new-document row.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>

namespace FoodSearch {

// What the tries need of the food search list.
class RelaxationHost {
public:
    virtual ~RelaxationHost() = default;
    // The list's filter text, set directly (no search is scheduled).
    virtual void SetFilterText(const QString &text) = 0;
    virtual QString FilterText() const = 0;
    virtual int32_t Mode() const = 0;
    // One search pass over the list's names; true when input interrupted it.
    virtual bool RunSearch() = 0;
    // Lets pending input be handled between passes.
    virtual void PumpEvents() = 0;
    // The hit grid: rows with the header, the current row, and whether the
    // current row is a new-document row.
    virtual int32_t RowCount() const = 0;
    virtual void SetRowCount(int32_t rows) = 0;
    virtual void SetCurrentRow(int32_t row) = 0;
    virtual bool IsWizardSelected() const = 0;
    // The list's flags: search complete, and may be interrupted (never cleared).
    virtual void SetSearchComplete(bool complete) = 0;
    virtual void SetCanInterruptSearch() = 0;
    // The ordinary assignment of the filter, which schedules a search.
    virtual void AssignFilter(const QString &text) = 0;
    virtual void RaiseSmartFilterComplete(QString &filter) = 0;
};

// Numbers, units and filler words of an ingredient line emptied in place.
QString StripAmountsAndUnits(const QString &text);
// The comma parts of a description as FindFilter tries them, stemmed.
QStringList FindFilterParts(const QString &text);

// One try: the text searched until a pass completes; found when row 1 is a food.
void TryFilter(RelaxationHost &host, const QString &text, bool &found);
// The list's SmartFilter assignment.
void SmartFilter(RelaxationHost &host, const QString &text);
// The list's FindFilter: the filter settled on, the given text, or "" when
// input interrupted it.
QString FindFilter(RelaxationHost &host, const QString &text);
// Combinations of words of a given size tried in order (kept with the list,
// called by nothing in the program).
void TryWordCombinations(RelaxationHost &host, const QStringList &words, QStringList &combination, int32_t start,
                         int32_t targetSize, bool &found, QString &text);

} // namespace FoodSearch
