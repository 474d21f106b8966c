// Keyword choices: the next comma terms of the names a search found, offered
// as rows so that a food is narrowed down one term at a time ("Bread," then
// "white," then "sliced"), the keyword set the probing question reads, the
// choice rows themselves and the word list of the cached names. No window here:
// the list that shows the rows takes them through ChoiceRowSink.
#pragma once

#include "foods/FoldedText.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace FoodSearch {

// Asked at the points where a long loop may give way to the user: true when
// input is pending and the list may be interrupted. It must not pump events.
using InputPoll = std::function<bool()>;

// Keys in the order first added, each with the text its row shows; keys are
// compared ignoring case.
class ChoiceDictionary {
public:
    bool Contains(const QString &key) const { return index_.contains(Folded::CaseFolded(key)); }
    // The place of the key, or -1.
    qsizetype IndexOf(const QString &key) const { return index_.value(Folded::CaseFolded(key), -1); }
    // False (and nothing changed) when the key is there already.
    bool Add(const QString &key, const QString &item);
    void Remove(const QString &key);
    qsizetype Count() const { return keys_.size(); }
    bool IsEmpty() const { return keys_.isEmpty(); }
    const QStringList &Keys() const { return keys_; }
    const QStringList &Items() const { return items_; }
    void Clear();

private:
    void reindex();
    QStringList keys_;
    QStringList items_;
    QHash<QString, qsizetype> index_;
    QString folded_; // the key being added, folded
};

// The keywords of the current choices, in the order first met.
class KeywordSet {
public:
    explicit KeywordSet(Qt::CaseSensitivity sensitivity) : sensitivity_(sensitivity) {}
    bool Contains(const QString &keyword) const { return seen_.contains(keyOf(keyword)); }
    // False when the keyword is there already.
    bool Add(const QString &keyword);
    void RemoveLast();
    void Clear();
    bool IsEmpty() const { return items_.isEmpty(); }
    const QStringList &Items() const { return items_; }

private:
    QString keyOf(const QString &keyword) const
    {
        return sensitivity_ == Qt::CaseSensitive ? keyword : Folded::CaseFolded(keyword);
    }
    Qt::CaseSensitivity sensitivity_;
    QStringList items_;
    QHash<QString, qsizetype> seen_;
    QString folded_; // the keyword being added, folded
};

// ---- Choices after the keyword listing: how far the typed text already names
// the hierarchy, and the terms that follow.

struct PrefixChoices {
    ChoiceDictionary choices;
    KeywordSet keywords{Qt::CaseInsensitive};
    // The comma prefix the choices continue; empty when they are first terms.
    QString baseQName;
};

// names are a food-name list (slot 0 unused); hits are positions into it.
// Input is polled at every 100th hit; cancelled is set when it gave way.
void BuildPrefixChoices(const QStringList &names, const std::vector<int32_t> &hits, const QString &searchText,
                        const InputPoll &poll, PrefixChoices &out, bool &cancelled);

// ---- Choices after the ranked search: the first level of terms the typed text
// does not already fix.

struct LevelChoices {
    ChoiceDictionary choices;
    KeywordSet keywords{Qt::CaseSensitive};
};

// Above this many hits only first terms are offered.
constexpr qsizetype MaxHitsSplitIntoTerms = 1000;

// developerMode closes the choices with "Other" and a don't-know entry. Above
// 1000 hits the keyword set comes back empty, so no question reads the
// keywords of an earlier search.
void BuildLevelChoices(const QStringList &names, const std::vector<int32_t> &hits, const QString &searchText,
                       bool developerMode, const InputPoll &poll, LevelChoices &out, bool &cancelled);

// ---- The rows

// Row data of the rows the choices write; food rows hold other values.
constexpr int32_t ChoiceRowKind = -1;
constexpr int32_t QuestionRowKind = -2;

enum class ChoiceColour {
    Plain,    // the list's own text colour
    Category, // RGB(50, 50, 155)
    Question, // RGB(0, 0, 255)
};

struct ChoiceRow {
    QString text;
    int32_t rowKind = ChoiceRowKind;
    ChoiceColour colour = ChoiceColour::Plain;
};

// The list's grid as the choices write it: one row after its last.
class ChoiceRowSink {
public:
    virtual ~ChoiceRowSink() = default;
    virtual void AppendChoiceRow(const ChoiceRow &row) = 0;
};

// A choice (isChoice) or a row that offers the typed text back for
// confirmation; a category choice in its own colour. ", " is shown as ",".
ChoiceRow MakeChoiceRow(const QString &text, bool isChoice, bool isCategory);
void AddChoiceRow(ChoiceRowSink &sink, const QString &text, bool isChoice, bool isCategory);
// The fixed food categories, offered when nothing typed names a food.
const QStringList &CategoryChoices();
void AddCategoryRows(ChoiceRowSink &sink);

// The first term of every name, without punctuation, once each (exact
// comparison), in name order; empty when the list holds no names.
QStringList BuildWordList(const QStringList &names);

} // namespace FoodSearch
