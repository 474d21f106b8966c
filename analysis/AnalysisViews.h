// The view builders: which rows each view of the analysis table lays out, in
// which order and under which headings, each with its row code and nutrient, and
// the message a view asks to show over the table. They read the nutrient
// collection, the label list, the reference values and the goals, and change
// none of them; the refresh fills the values later.
#pragma once

#include "analysis/AnalysisSource.h"

#include <QString>
#include <QVariantList>
#include <cstdint>
#include <functional>

class GridModel;
class Nutrient;
class Nutrients;
class NutList;
class RDIS;

namespace AnalysisViews {

inline constexpr const char *PersonAdvice =
    "To show these analyses, click the General tab, then set the age, gender and other values.";
inline constexpr const char *GoalsAdvice =
    "To show these analyses, click the Goals tab, then set the minimum and maximum goals.";
inline constexpr const char *MissingReferenceFilePrefix = "Reference values file not found: ";

// What a view asks of the message box over the table.
struct ViewMessage {
    QString text;
    bool visible = false;
};

// A nutrient is enabled in these views when it is enabled for view and for the
// database.
bool IsEnabled(const Nutrient &nutrient);
// The abbreviation before its first "(" ("Poly(%)" gives "Poly"); the whole
// abbreviation when that part is empty.
QString ShortAbbreviation(const QString &abbreviation);

// ---- The views. A null collection is a pane without a session.
// Ratios of energy and fat and the main nutrients; ten empty rows without a
// collection. An id the collection lacks is passed over like a disabled one.
void GeneralView(GridModel &table, const Nutrients *nutrients);
// Enabled nutrients (in the Profile view only those of the profile) under a
// heading at each change of category; one heading "Error" without a collection.
void ProfileView(GridModel &table, const Nutrients *nutrients);
void AllComponentsView(GridModel &table, const Nutrients *nutrients);
// Views 3 (EER, EAR, AI, UL), 4 (SDT) and 5 (RDI). Without rows found the table
// is empty and the message shows: the advice, or the missing reference-values
// file when the reference values name one.
ViewMessage ReferenceView(GridModel &table, int32_t view, const Nutrients *nutrients, RDIS *rdis);
// The advice the reference views give.
QString ReferenceAdvice(RDIS *rdis);
// Minimum then maximum goals of every nutrient after the first in loading order;
// "No Nutrients" or "No Goals" alone when either is missing.
ViewMessage GoalsView(GridModel &table, const Nutrients *nutrients, const GoalsCalls &goals);
// The label's nutrients: the list completed by the mandatory ones. The list
// given (the document's own, or null) is read, never changed: the completing
// works on a copy.
void LabelView(GridModel &table, const Nutrients *nutrients, const NutList *labelDefs);
// One empty row; the refresh writes the ingredient rows.
void IngredientListView(GridModel &table);
// The label's nutrients, their daily-intake percentages and their RDI
// percentages, over a copy of the list completed by every nutrient that can
// show in the nutrition panel.
void DailyIntakesView(GridModel &table, const Nutrients *nutrients, const NutList *labelDefs);

// ---- Spare layouts no view of the pane selects
// The enabled nutrients of one category, without headings; the name column 900.
void CategoryView(GridModel &table, const Nutrients *nutrients, const QString &category);
// Each nutrient with a reference intake, followed by one row a kind of reference.
void NRVView(GridModel &table, const Nutrients *nutrients, RDIS *rdis);
// The NRV layout's name column: the widest name of an entry row, at least 500,
// plus the width of "a", by the measure given (twips).
int32_t NRVNameColumnWidth(const GridModel &table, const std::function<int32_t(const QString &)> &textWidth);
// Goals under "Min Goals" and "Max Goals"; no enabling tested, no message.
void MinMaxGoalsView(GridModel &table, const Nutrients *nutrients, const GoalsCalls &goals);
// One empty row without an analysis source, else none.
void FoldersView(GridModel &table, bool hasSource);
void EmptyView(GridModel &table);
// A heading "Ingredients" whose code marks where the ingredient rows start.
void AddIngredientsHeadingRow(GridModel &table, int32_t row);

// The folders a folder layout would list: every folder but the deleted-items
// and templates folders, by name. The ids are bound, never written into the text.
struct FolderQuery {
    QString sql;
    QVariantList bound;
};
FolderQuery FoldersQuery(int32_t deletedItemsFolderId, int32_t templatesFolderId);

// What the hidden "Quick Facts" entry would look up: its topic by the row code
// and the nutrient's tag (its INFOODS id, else "N" and the id).
QString QuickFactsTopic(const QString &rowCode);
QString QuickFactsTag(const Nutrient &nutrient);

// ---- Rows removed by selection (list-box selection of rows)
// Removes the selected rows and makes the first row after them current (the
// last row when none follows or nothing was selected).
void DeleteSelectedRows(GridModel &table);
// Removes every row but row 0 and the selected ones.
void KeepSelectedRows(GridModel &table);

// ---- Sections: a heading row and the rows after it up to the next heading
// Hides or shows the rows of the heading's section; a row that is not a heading
// changes nothing.
void SetSectionHidden(GridModel &table, int32_t row, bool hidden);
// Opens the current heading's section and hides other sections, those below
// first, until the last row but one is in view (isInView tells).
void FitSectionsToView(GridModel &table, const std::function<bool(int32_t)> &isInView);

} // namespace AnalysisViews
