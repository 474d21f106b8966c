// What the nutrient settings list shows without its window: which nutrients of
// a database's collection are listed, under which category headers, which are
// checked, the checks carried across a refill that hides them, the texts of
// the rows and of the description box, and the checks written back.
#pragma once

#include "nutrients/model/Nutrient.h"
#include "nutrients/model/NutList.h"

#include <QSet>
#include <QString>
#include <cstdint>
#include <vector>

class DBClass;
class Nutrients;

namespace NutListRules {

// The edition code of the labelling edition's databases.
inline constexpr int32_t LabellingEdition = 3;
// The built-in catalogue's glycaemic-index and allergen categories.
inline constexpr int32_t GlycaemicIndexCategory = 27;
inline constexpr int32_t AllergenCategory = 25;

struct ShowOptions {
    const NutList *available = nullptr; // none: every nutrient is available
    bool onlyChecked = false;           // list exactly the kept checks
    int32_t edition = 0;                // the database's application edition
};

// One row of the nutrient list. A header's item data is -(id + 1) of its
// category's first listed nutrient, so it is always negative.
struct Row {
    QString text;
    int32_t itemData = 0;
    bool checked = false;
    bool IsHeader() const { return itemData < 0; }
};

// One row of the category list: its name and the id of its first listed nutrient.
struct Category {
    QString name;
    int32_t firstNutrientId = 0;
};

struct Listing {
    std::vector<Row> rows;
    std::vector<Category> categories;
};

bool IsAvailable(const Nutrient &nutrient, const NutList *available);
// The shown rule of one nutrient; kept are the checks taken from the list.
bool IsShown(const Nutrient &nutrient, const ShowOptions &options, const QSet<int32_t> &kept);
// "-- ", the category name, a blank and 120 hyphens.
QString HeaderText(const QString &categoryName);
// "*" for a nutrient outside the available set, the original name, and the
// units in parentheses when there are any.
QString RowText(const Nutrient &nutrient, bool available);
// The description box's text for a nutrient, lines ended by CR LF.
QString DescriptionOf(const Nutrient &nutrient);

// The rows and categories of a fill over the collection, in its loading order.
// A kept check whose nutrient is not shown goes into hiddenChecks; a shown one
// leaves it, so a nutrient hidden for a while comes back checked.
Listing BuildListing(const Nutrients &nutrients, const ShowOptions &options, const QSet<int32_t> &kept,
                     QSet<int32_t> &hiddenChecks);

// The rows a header's check reaches: from the one after it up to the next
// header or the end, as [first, end).
struct Span {
    int first = 0;
    int end = 0;
};
Span CategoryRowsUnder(const std::vector<int32_t> &itemData, int header);

// The listed nutrients' checks into their IsEnabledForDB; nutrients not listed
// keep their flag. Pairs of item data and check; headers are passed over.
void ApplyChecks(Nutrients &nutrients, const std::vector<std::pair<int32_t, bool>> &rows);
// ApplyChecks, then the enablement of every nutrient into the database's
// Nutrients table.
void SaveChecks(DBClass &db, Nutrients &nutrients, const std::vector<std::pair<int32_t, bool>> &rows);

} // namespace NutListRules
