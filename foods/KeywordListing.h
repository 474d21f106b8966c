// The keyword and interview listing: the filter read as a place in the comma
// hierarchy of food names ("beef,minced,lean"), the names found by a cascade of
// exact, first-term, near-miss, prefix and word passes, and the list filled with
// the next terms as choices, the interview's answers, or the hits themselves.
// It writes through the ranked pass's host, extended by what choices need.
#pragma once

#include "common/ControlLookups.h"
#include "foods/FoldedText.h"
#include "foods/FoodSearch.h"
#include "foods/KeywordChoices.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace FoodSearch {

class KeywordTerms;

// The list as the listing writes it: the ranked pass's rows, choice rows, and
// the texts the probing question reads afterwards.
class KeywordListingHost : public RankedSearchHost, public ChoiceRowSink {
public:
    // The keywords of the choices shown; null when no choices were built.
    virtual void SetKeyWords(const QStringList *keywords) = 0;
    // What the prompt says when the search found nothing.
    virtual void SetStatusMessage(const QString &message) = 0;
    virtual void CheckGridFonts() = 0;
    // The first-row rule once more after the rows: only while a row is current,
    // and the select-first flag is left as it is.
    virtual void SelectFirstRowAgain() = 0;
};

// The distinct comma terms of the names and the term each plural stands for,
// taken once for a list from the names it first searches. The terms of a name
// list are made once for all lists (when the names load, or at the first
// listing of a run) and kept by every list that took them.
class KeywordTermIndex {
public:
    bool IsBuilt() const { return terms_ != nullptr; }
    void Build(const QStringList &names);
    // The term whose plural the word is ("apples" gives "apple" when "apple" is
    // a term; the first such term in the names), or the word itself.
    QString SingularOf(const QString &word) const;
    qsizetype TermCount() const;

private:
    std::shared_ptr<const KeywordTerms> terms_;
};

// The terms of the name list made now, unless they are made already, so that
// no list's first listing makes them.
void PrepareKeywordTerms(const QStringList &names);
// The same once a list has listed by keywords in this run, else nothing: what
// a name load does.
void PrepareKeywordTermsOnceListed(const QStringList &names);

struct KeywordListingOptions {
    bool showKeyWords = false;
    bool interviewMode = false;
    // The "-devenv" switch: the interview's answer rows are offered too.
    bool developerMode = false;
    bool setAsAbove = false;
    bool setAsBelow = false;
};

// The listing over the names for the filter; interrupted when input stopped it,
// and the grid is then left as the last complete pass wrote it.
void ListByKeywords(const Publics::FoodNameArrays &arrays, const QString &filter, const KeywordListingOptions &options,
                    KeywordTermIndex &index, KeywordListingHost &host, bool &interrupted);

// ---- Steps of the listing

// The filter as the passes read it: lower case, cut at "{", after the last ";",
// normalised.
QString PrepareKeywordText(const QString &filter);
// Single blanks and commas, "[" and "]" as "{" and "}", "*" as a blank, trimmed.
QString NormaliseKeywordText(QString text);
// "beef, minced lean" gives "beef," and "minced lean"; "beef,minced" gives
// itself and nothing; text without a comma is all rest.
void SplitAtLastComma(const QString &text, QString &base, QString &rest);
// The trimmed text after the last separator (ignoring case), or the text.
QString TextAfterLast(const QString &text, const QString &separator);
int16_t CountCommas(const QString &text);
// True at every 400th position while the poll reports input.
bool IsInterruptedAt(int32_t position, const InputPoll &poll);

// ---- The matching passes. Each walks names 1 to N in order and appends the
// positions it takes to hits (which grows; a name taken by two passes is there
// twice). Case is ignored; "?" in the text stands for one character and "#" for
// one digit; "_" stands for a blank.

enum MatchMode : int32_t {
    MatchExactName = 0,  // the name is the text
    MatchFirstTerm = 1,  // the name begins with the text and a comma
    MatchNamePrefix = 2, // the name begins with the text
    MatchLaterTerm = 4,  // a term after a comma begins with the text
    MatchNearMiss = 6,   // the first term is the text typed slightly wrong
};

void MatchNames(const QString &text, int32_t mode, const QStringList &names, std::vector<int32_t> &hits,
                const InputPoll &poll, bool &interrupted);
// Names that begin with base and hold each blank-separated word right after a
// comma or a blank.
void MatchPrefixAndWords(const QString &base, const QString &words, const QStringList &names,
                         std::vector<int32_t> &hits, const InputPoll &poll, bool &interrupted);
void MatchSingleWord(const QString &word, std::vector<int32_t> &hits, const QStringList &names, const InputPoll &poll,
                     bool &interrupted);
void MatchSeveralWords(const QString &text, std::vector<int32_t> &hits, const QStringList &names,
                       const InputPoll &poll, bool &interrupted);

// The grid filled from the hits: choices, answers, messages or the hits.
void FillKeywordList(const std::vector<int32_t> &hits, const Publics::FoodNameArrays &arrays, const QString &filter,
                     const KeywordListingOptions &options, KeywordListingHost &host, bool &interrupted);
// The hits written after the grid's rows, "." names last.
void WriteTierLong(int32_t &row, const std::vector<int32_t> &hits, const Publics::FoodNameArrays &arrays,
                   RankedSearchHost &host, bool &interrupted);

} // namespace FoodSearch
