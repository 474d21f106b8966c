// The rules of the older food search list that need no window: when a filter
// assignment takes a new search text, the prefix and level groupings of its
// hits with the keyword list and base name they leave, the probe prompt read
// from those keywords, the word index, the edges of the value columns and
// when the chosen row has a composition to calculate at all.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace OlderListRules {

// Asked while a grouping runs: true when waiting input should stop it.
using InputPoll = std::function<bool()>;

// Texts under keys, in the order they were added; keys compared with or
// without regard to case.
class KeyedTexts {
public:
    explicit KeyedTexts(Qt::CaseSensitivity keys = Qt::CaseInsensitive) : sensitivity_(keys) {}
    bool Contains(const QString &key) const { return index_.contains(lookup(key)); }
    // Nothing happens when the key is there already.
    void Add(const QString &key, const QString &item);
    void Remove(const QString &key);
    // Removed and added again with the item: it comes last.
    void MoveToEnd(const QString &key, const QString &item);
    QString Item(const QString &key) const;
    qsizetype Count() const { return keys_.size(); }
    const QStringList &Keys() const { return keys_; }
    const QStringList &Items() const { return items_; }
    void Clear();

private:
    QString lookup(const QString &key) const { return sensitivity_ == Qt::CaseSensitive ? key : key.toCaseFolded(); }
    void reindex();

    Qt::CaseSensitivity sensitivity_;
    QStringList keys_;
    QStringList items_;
    QHash<QString, qsizetype> index_;
};

// False when the given text, trimmed, equals the search text, trimmed, ignoring
// case, and is not empty: the assignment then only stops a waiting search.
bool TakesNewSearchText(const QString &given, const QString &searchText);

// What a grouping leaves: the group rows (key a name prefix, item the row's
// text), the keyword list hosts and the prompt read, and the base name.
struct Grouping {
    KeyedTexts groups{Qt::CaseInsensitive};
    KeyedTexts keyWords{Qt::CaseSensitive};
    QString baseQName;
    bool interrupted = false;
};

// The prefix grouping of one tier of hits (positions into the names): the comma
// prefix every hit shares and the filter already names becomes the base name,
// and the next comma part of each hit a group. Names beginning with ";" or "."
// take no part. The poll is asked after every 100th hit.
Grouping BuildKeywordGroups(const QStringList &names, const std::vector<int32_t> &hits, const QString &filter,
                            const InputPoll &poll);

// The level-by-level grouping: above 1000 hits the distinct first terms, each
// with its comma; otherwise the terms of the first level that offers more than
// the filter names. keyWords is set only when the grouping replaced the list
// (1000 hits or fewer); baseQName is not touched. In developer mode a level
// grouping always ends with "Other" and "Don't know" choices.
struct LevelGrouping {
    KeyedTexts groups{Qt::CaseInsensitive};
    std::optional<KeyedTexts> keyWords;
    bool interrupted = false;
};
LevelGrouping BuildLevelGroups(const QStringList &names, const std::vector<int32_t> &hits, const QString &filter,
                               bool developerMode, const InputPoll &poll);

// The question above the list, from the keyword list's items (none while no
// grouping has built a list) and the search text. spoken is set for the
// questions a developer hears read aloud.
struct ProbePrompt {
    QString caption;
    bool spoken = false;
};
ProbePrompt UpdateProbePrompt(const std::optional<QStringList> &keyWords, const QString &filter);

// The cleaned first comma parts of the names (slot 0 unused), each once.
QStringList BuildWordIndex(const QStringList &names);

// Edges, in twips, of the value columns a host lines its headers up with, from
// the widths of columns 0 to 6: the border term is 1 when the border is shown.
int32_t NutrientColLeft(const std::vector<int32_t> &colWidths, bool showBorder);
int32_t NutrientColRight(const std::vector<int32_t> &colWidths, bool showBorder);

// The selected composition: calculated for the current row's food only when the
// row is a hit row and a database is bound; otherwise every value is missing.
bool ComposesCurrentRow(int32_t currentRow, int32_t rowCount, bool hasDatabase);
// The derivation answered while the header row is current.
constexpr int32_t DerivationWithoutRow = 4;

} // namespace OlderListRules
