// What a refresh of the analysis table decides without a window: the unit tabs a
// kind of analysis wants and the unit code each tab stands for, the bracketed
// captions of an analysis of a selection, each row's data by its row code (the
// row walk, which gives way to waiting input), and the ingredient rows with their
// shares of the whole product, in the flat form and as a tree.
#pragma once

#include "analysis/AnalysisSource.h"
#include "values/NutVal.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <functional>

class GridModel;
class IList;
class Nutrients;
class RDIS;

namespace AnalysisRefresh {

// ---- Unit tabs and unit codes

struct UnitTab {
    QString key;
    QString caption;
};

// The unit code the source's NutrientValue takes for a tab key ("AvgDay" gives
// "PerDay" ...), keys compared without regard to case; empty for a key that is
// no unit tab's.
QString UnitCodeOfKey(const QString &key);

// The position of the first key equal to key (letter case ignored), -1 when none.
int32_t FindUnitTab(const QStringList &keys, const QString &key);
// The tab a selection of key lands on: its own, else the first; -1 without tabs.
int32_t UnitTabToSelect(const QStringList &keys, const QString &key);

// What the refresh does with the tabs for the source's style, serves and liquid.
struct UnitTabPlan {
    enum Kind {
        Keep,           // the tabs suit the analysis
        Rebuild,        // replace them by tabs and select selectKey (the first when gone)
        UnexpectedStyle // a style other than "0" and "1": kept, and reported
    };
    Kind kind = Keep;
    QVector<UnitTab> tabs;
    QString selectKey;
};
// keys: the tabs present in order; selectedKey: the selected tab's key (empty
// with none); style as the source answers it, compared as text.
UnitTabPlan PlanUnitTabs(const QStringList &keys, const QString &selectedKey, const QString &style, bool serves,
                         bool liquid);

// The caption without the brackets of a selection mark, then bracketed again
// when the analysis is of a selection only.
QString MarkedCaption(const QString &caption, bool selectedAnalysis);

// ---- The row walk

// What rows are filled from. value gives a nutrient's value in the selected unit;
// the references, goals and nutrient collection may each be missing, which makes
// the rows that need them unknown.
struct RowSources {
    std::function<NutVal(int32_t nutId)> value;
    RDIS *references = nullptr;
    GoalsCalls goals;
    const Nutrients *nutrients = nullptr;
};

// What one row gets.
struct RowFill {
    enum Data {
        Untouched, // heading and ingredient rows, unknown codes
        Value,     // the encoded value
        EmptyText  // a label-reference row whose reference is unknown
    };
    Data data = Untouched;
    NutVal value = NV::Unknown;
    // Not empty for "EER" rows: their new name.
    QString name;
    bool unknownCode = false;
};
// The row data of a row code (compared without regard to case) for its nutrient.
RowFill FillOfRow(const QString &code, int32_t nutId, const RowSources &sources);

struct WalkResult {
    bool interrupted = false;
    // The rows walked (all of them when not interrupted).
    int32_t rowsDone = 0;
};
// Fills every row of the table from row 0. After each row inputPending is asked
// with that row's index; when it answers true the walk stops there, the rows done
// keeping their new data (the next walk starts again from row 0). An unknown row
// code is reported with the code at the end of the assertion's tag.
WalkResult WalkRows(GridModel &table, const RowSources &sources, const std::function<bool(int32_t row)> &inputPending);

// ---- Ingredient rows

// Appends one "ILIST" row per ingredient of list and, depth first, of each
// compound ingredient's own list, every list sorted largest first by byNutrientId
// (0 = weight; the list object is reordered in place). The row data is the
// ingredient's share of the whole product in percent, factor being the share of
// list itself. The flat form indents by four blanks a level; the tree form gives
// outline levels and nodes. Without a nutrient collection nothing is appended.
void FillIngredientRows(GridModel &table, ::IList *list, int16_t depth, NutVal factor, bool treeForm,
                        int32_t byNutrientId, const Nutrients *nutrients);

// The width of the ingredient tree's name column from the width it fits: never
// more than the table's width less 900 twips, so the bars keep room; never negative.
int32_t IngredientNameColumnWidth(int32_t fittedWidth, int32_t tableWidth);

} // namespace AnalysisRefresh
