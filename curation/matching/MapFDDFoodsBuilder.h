// The food-description matcher: for one food description of an FDD database it
// proposes the base foods of the installed data sources that the description
// most likely stands for. Binding it to a database opens data sources 30, 31,
// 20, 6 and 5, reads the editors' matching terms (synonyms, droppable terms and
// phrase rules) and turns every data source into a term index; a run then scores
// the description against each data source through those indexes and leaves the
// ranked candidates in the result lists. The matcher also lists a database's
// descriptions under the mapping filters and clears its default mappings. No
// window: the Match FDD Foods window drives it.
#pragma once

#include "common/KeyedCollection.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

class DBClass;
class cxsdrv;

// The list box that the description list fills: one entry a description, its
// text the document's name and its item data the document's id.
class FoodDescriptionList {
public:
    virtual ~FoodDescriptionList() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const QString &text, int32_t itemData) = 0;
};

// Food position (0-based in its data source) to term position (the 0-based
// comma-separated part of the food's name the term stood in), in the order
// added; only the first position recorded for a food counts. Both the postings
// of an index term and the match set of a description term take this form.
class TermPostings {
public:
    // Adds f with q unless f is held already; true when it was added.
    bool Add(int32_t foodPosition, int32_t termPosition);
    bool Contains(int32_t foodPosition) const;
    // The term position of f, or -1 when f is not held.
    int32_t PositionOf(int32_t foodPosition) const;
    int32_t Count() const { return static_cast<int32_t>(entries_.size()); }
    bool IsEmpty() const { return entries_.empty(); }
    // (food position, term position) in the order added.
    const std::vector<std::pair<int32_t, int32_t>> &Entries() const { return entries_; }

private:
    std::vector<std::pair<int32_t, int32_t>> entries_;
    // Built once the postings outgrow a short scan.
    QHash<int32_t, int32_t> lookup_;
};

// The term index of one data source: every term that its food names give, found
// without regard to case, to its postings.
class TermIndex {
public:
    // The postings of the term, made empty when the index lacks it.
    TermPostings &Postings(const QString &term);
    // The postings of exactly that term, or null.
    const TermPostings *Find(const QString &term) const;
    int32_t Count() const { return static_cast<int32_t>(terms_.size()); }

private:
    QHash<QString, TermPostings> terms_;
};

class MapFDDFoodsBuilder {
public:
    MapFDDFoodsBuilder();
    ~MapFDDFoodsBuilder();
    MapFDDFoodsBuilder(const MapFDDFoodsBuilder &) = delete;
    MapFDDFoodsBuilder &operator=(const MapFDDFoodsBuilder &) = delete;

    // ---- Settings of a run
    // Synonym rules of priorities 1 to this apply to description terms; the rule
    // group of exactly this priority supplies the droppable terms.
    int32_t priority = 1;
    // Whether synonym rules apply; droppable terms and phrase rules apply either way.
    bool AllowTermSubs = true;

    // ---- Result lists of the last run: food key ("<data-source id>:<food id>")
    // to result line, in the order added. Matches1 splits into the best
    // candidates (Matches1A) and the others (Matches1B); Matches2 stays empty.
    KeyedCollection<QString> Matches1{false};
    KeyedCollection<QString> Matches1A{false};
    KeyedCollection<QString> Matches1B{false};
    KeyedCollection<QString> Matches2{false};
    KeyedCollection<QString> Matches3{false};

    // One run over every bound data source; replaces the five lists. The
    // matcher must be bound (Init) first.
    void ProcessFoodDescription(const QString &description);

    // ---- Binding and the description list (FDDFoodMappings.cpp)
    // Binds the matcher to the open database: its matching terms, its data
    // sources and their term indexes. Shows its own messages.
    void Init(DBClass &session);
    // Clears the list and fills it with the descriptions of "Foods" that pass
    // the filter ("All", "Not Mapped", "User Mapped", "Default Mappings").
    void LoadFoodDescriptions(FoodDescriptionList &List, const QString &filter, bool isShowIfBasedOn);
    // Asks, then deletes every default mapping of the database.
    void ClearAllDefaultMappings();

    // ---- What binding set (read by the window and by tests)
    DBClass *Database() const { return DB; }
    const KeyedCollection<std::shared_ptr<cxsdrv>> &DataSourcesUsed() const { return Sources; }

private:
    friend class MapFDDFoodsBuilderProbe; // the tests' view of the steps below

    // ---- Matching terms
    // Replaces the rule store and the phrase rules by the rows of the terms file.
    void LoadMatchingTerms();
    // The folder's terms file: Skarn, Quelt or the general name, by the database.
    QString TermsFilePath(const QString &folder) const;
    void AddTermRule(const QString &source, const QString &priority, const QString &keyword, const QString &term,
                     const QString &alternative);
    // The term map of a rule group (source, priority, keyword), made when create
    // is set; null when it does not exist.
    KeyedCollection<QString> *TermRuleGroup(const QString &source, const QString &priority, const QString &keyword,
                                             bool create);

    // ---- Term index and term matching
    std::shared_ptr<TermIndex> IndexDataSource(const cxsdrv &dataSource) const;
    static void AddIndexEntry(TermIndex &index, const QString &term, int32_t foodPosition, int32_t termPosition);
    // The postings of exactly that term in the data source's index, or null.
    const TermPostings *IndexLookup(const QString &term, const cxsdrv &dataSource) const;
    // Adds the food positions of other that target lacks, in other's order.
    static void MergeMatches(TermPostings &target, const TermPostings *other);
    TermPostings MatchNumberForms(const QString &term, const cxsdrv &dataSource) const;
    TermPostings MatchTermForms(const QString &term, const cxsdrv &dataSource) const;
    static QString SwapFirstWords(const QString &text);
    TermPostings MatchTerm(const QString &term, const cxsdrv &dataSource, const QString &baseKeyword,
                           const QString &description);
    void ApplyTermSynonyms(TermPostings &matches, const QString &term, const QString &groupSource, int32_t a,
                           const QString &groupKeyword, const cxsdrv &dataSource, const QString &description);
    // The same two look-ups merged straight into a match set, so that a term's
    // postings are copied once however many forms find them.
    void MergeNumberForms(TermPostings &matches, const QString &term, const cxsdrv &dataSource) const;
    void MergeTermForms(TermPostings &matches, const QString &term, const cxsdrv &dataSource) const;
    // Kept for the editors' tools: nothing in the run calls these two.
    static QString JoinTermWords(const QString &text);
    static void VisitNumberForms(QStringList &words, int32_t index);

    // ---- The run
    static QString NormaliseDescription(const QString &text);
    void ScorePass(const QString &text, cxsdrv &dataSource);
    void ApplyPhraseRules(const QString &s, cxsdrv &dataSource);
    static bool ContainsWholeTerms(const QString &text, const QString &phrase);
    QString StripDroppedTerms(const QString &s, const cxsdrv &dataSource);
    static int32_t MinimumHits(int32_t termCount);
    static QString MapToSuffix(cxsdrv &dataSource, int32_t position);
    // The 0-based place of the data source of that id among Sources; -1 when none.
    int32_t SourceIndex(int32_t dataSourceId) const;
    // Kept for the editors' tools: nothing in the run calls these three.
    static bool HasDocFoods(DBClass &database, int32_t docId);
    static int32_t NextDocFoodsSeqNo(DBClass &database, int32_t docId);
    static QString CommaPart(const QString &text, int32_t n);

    // ---- State
    DBClass *DB = nullptr;
    // Data-source name (exact) to its reader, in binding order: the order of the
    // passes and the tie-break of the best candidates.
    KeyedCollection<std::shared_ptr<cxsdrv>> Sources{false};
    // Data-source name (any case) to its term index.
    KeyedCollection<std::shared_ptr<TermIndex>> TermIndexes{true};
    // Source -> priority -> keyword -> term -> alternatives text ("a;b;"), every
    // level's keys compared without regard to case; null until first loaded.
    using TermMap = KeyedCollection<QString>;
    using KeywordLevel = KeyedCollection<std::shared_ptr<TermMap>>;
    using PriorityLevel = KeyedCollection<std::shared_ptr<KeywordLevel>>;
    using SourceLevel = KeyedCollection<std::shared_ptr<PriorityLevel>>;
    std::unique_ptr<SourceLevel> TermRules;
    // Phrase (any case) to its replacement, in the order loaded.
    KeyedCollection<QString> PhraseRules{true};
    // Food key to hit count, one entry for every entry of Matches1.
    KeyedCollection<int32_t> Matches1Hits{false};
};
