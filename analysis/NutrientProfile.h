// The database's nutrient profile as the analysis pane changes it: adding and
// removing the nutrient rows of the table's selection (a flag on each nutrient,
// ShowInSummaryView, kept in memory until the session closes), the keys that
// run those commands, and the Edit Nutrient Profile dialog's check list.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

class GridModel;
class Nutrients;

namespace NutrientProfile {

// Sets ShowInSummaryView on the nutrient of every "N" row of the selection;
// other rows, and ids the collection lacks, are passed over. Nothing happens
// without a valid selection. The number of nutrients that changed.
int32_t AddSelection(const GridModel &table, Nutrients &nutrients);
// Clears the flag on the nutrient of every "N" row of the selection. A
// selection that touches row 0 (normally the view's first heading), or none,
// removes nothing: false, and the view needs no rebuilding. True otherwise.
bool RemoveSelection(const GridModel &table, Nutrients &nutrients);

enum class KeyCommand { None, Add, Remove };
// Delete in the Profile view removes, Insert in any other view adds; only
// without Shift, Ctrl or Alt. Key codes and shift bits as the grid gives them.
KeyCommand KeyCommandFor(int keyCode, int shift, int32_t view);

// The dialog's list: a heading ("-- " + category + " --", value -1) before each
// run of nutrients of one category, then the nutrients by full name, ticked
// when in the profile (value: the id).
class ProfileChecklist {
public:
    struct Entry {
        QString text;
        int32_t value = -1;
        bool ticked = false;
        bool IsHeading() const { return value < 0; }
    };

    ProfileChecklist() = default;
    // The nutrients enabled for view and for the database, in collection order;
    // a heading wherever the category differs (exactly) from the previous kept
    // nutrient's, none before a first nutrient without a category.
    explicit ProfileChecklist(const Nutrients &nutrients);

    const std::vector<Entry> &Entries() const { return entries_; }
    int32_t Count() const { return int32_t(entries_.size()); }

    // A tick given to an entry; a heading's tick reaches the nutrients below it
    // up to the next heading and no further.
    void SetTicked(int32_t index, bool ticked);
    // "Include All Nutrients": every heading unticked, every nutrient entry
    // given the box's state.
    void IncludeAll(bool ticked);
    // OK: every listed nutrient's ShowInSummaryView becomes its entry's tick;
    // headings and nutrients not listed are left alone.
    void Apply(Nutrients &nutrients) const;

private:
    std::vector<Entry> entries_;
};

} // namespace NutrientProfile
