// The ranked food search: a filter text split into terms, each name of a food
// list tested against them and sorted into three rank tiers, and the tiers
// written as rows through the list that shows them. It reads the six arrays of
// a food-name list (slot 0 unused, foods 1 to N) and knows no window; the food
// search list control is its host. Positions and row numbers are 32-bit, so a
// database with more than 32,767 food documents searches like any other.
#pragma once

#include "common/ControlLookups.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace FoodSearch {

// ---- The terms and the tests on one name

// Splits a filter into its terms (lower case is the caller's affair): text up
// to the first ";" is dropped, words are split at blanks, "~" joins words into
// one phrase, and a last word beginning with "/" becomes the qualifier.
// With everySlashWord (the older list's rule) every word beginning with "/" is
// set aside wherever it stands, and the last of them names the qualifier.
void SplitSearchTerms(const QString &text, QStringList &terms, QString &qualifier, bool everySlashWord = false);
// Every term starts a word of the name (or, beginning with "*", occurs anywhere
// in it); a term that fails is tried once more through the synonym table. With
// wildcards (the older list's rule) "?" in a term stands for any one character,
// "#" for one digit and "*" for any run; otherwise they are plain characters.
bool MatchesAllTerms(const QString &name, const QStringList &terms, bool wildcards = false);
// 1, 2 or 3: how well a name that passed matches the way foods are named.
int16_t RankTier(const QString &name, const QStringList &terms);
// Every term occurs in the name at a word start (the keyword grouping's test).
bool AllTermsAtWordStart(const QString &name, const QStringList &terms);
// True when the prefix is empty or the text begins with it, ignoring case.
bool StartsWithText(const QString &text, const QString &prefix);
// Folder and data-source name joined by "." when both are present.
QString SourceText(const QString &folder, const QString &dataSourceName);

// Helpers the list carries without a caller in the program.
bool MatchesAllTermsSimple(const QString &text, const QStringList &terms);
bool ContainsAllTerms(const QString &text, const QStringList &terms);
bool AllTermsAtWordStartExceptSlash(const QString &text, const QStringList &terms);
bool ContainsAllElements(const QString &text, const QStringList &elements);
bool ArrayContainsText(const QStringList &elements, const QString &text);

// The status and exclusion scope of a search.
struct SearchScope {
    int32_t includeStatus = 0;
    int32_t excludeStatus = 0;
    int32_t excludeDocId = -1;
    // An entry passes when it shares a bit with the include mask (or the mask is
    // 0) and none with the exclude mask.
    bool PassesStatusFilter(int32_t status) const;
};

// ---- The pass and its host

// What the pass needs of the list that shows its rows. Rows are the hit grid's:
// row 0 is the header, hits start at row 1.
class RankedSearchHost {
public:
    virtual ~RankedSearchHost() = default;
    // Pending key or mouse input while the list may be interrupted. Asked in the
    // middle of the scan: it must neither pump events nor search.
    virtual bool IsInterrupted() = 0;
    virtual void ClearSelectedKey() = 0;
    virtual void SetBaseQName(const QString &name) = 0;
    // The keyword groups of one tier (positions into the arrays), in the order
    // their rows are written; empty when the list shows none. Sets interrupted
    // when the grouping gave way to input.
    virtual QStringList BuildLevelGroups(const Publics::FoodNameArrays &arrays, const std::vector<int32_t> &tier,
                                         bool &interrupted) = 0;
    virtual int32_t RowCount() const = 0;
    virtual void SetRowCount(int32_t rows) = 0;
    // Drawing off while many rows change, on again after; a refresh paints once.
    virtual void SetRedraw(bool on) = 0;
    virtual void Refresh() = 0;
    // One keyword group row after the grid's last row.
    virtual void AddGroupRow(const QString &text) = 0;
    // Row 1 made current when the list's first-row rule says so.
    virtual void SelectFirstRowIfDue() = 0;
    // The row writer: the name list's entry at the position into that row.
    virtual void WriteHitRow(int32_t row, int32_t position) = 0;
};

struct RankedSearchOptions {
    SearchScope scope;
    bool showKeyWords = false;
    bool showAll = false;
    // The older food search list's reading of the filter: every "/" word set
    // aside, "?", "#" and "*" as wildcards, and a filter of "/" words alone
    // listing, regardless of the status masks, the foods whose folder or data
    // source begins with the qualifier.
    bool olderListRules = false;
};

// The whole ranked pass over the arrays for the filter: terms, scan, tiers,
// group rows and hit rows. interrupted is set when input stopped it early; the
// rows are then left as the pass found them, or cut after the last written.
void SearchAndRank(const Publics::FoodNameArrays &arrays, const QString &filter, const RankedSearchOptions &options,
                   RankedSearchHost &host, bool &interrupted);

// Makes the folded form the ranked pass and the keyword listing scan, for a
// list just loaded; a search of the same list, unchanged, then finds it ready.
void PrepareNameList(const QStringList &names);

// The tiers of a pass, without writing rows: what the scan (or the listing of
// a blank filter) puts into tiers 1, 2 and 3, as positions in the order the
// pass writes them. For tests and benchmarks beside the pass.
struct RankedTiers {
    std::vector<int32_t> tier[3];
};
void RankEntries(const Publics::FoodNameArrays &arrays, const QString &filter, const SearchScope &scope,
                 RankedTiers &tiers, bool olderListRules = false);

} // namespace FoodSearch
