// Routines the food search list carries beside its live search that no path of
// the program calls: the older search that lists the hits in two tiers, the
// test of the keyword set, the brand form of the probing question and two
// small text tests. Each works as described when it is called.
#pragma once

#include "foods/FoodSearch.h"
#include "foods/ProbePrompts.h"

#include <QString>
#include <QStringList>

namespace FoodSearch {

// The older search: names that begin with the first word and hold every word,
// then those that hold every word elsewhere, written as rows through the host
// (names beginning with "." after the rest). A first word "-bread" lists only
// names that begin with it; a last part "/aus" keeps names whose folder or data
// source begins with "aus" and then passes every status. cancelled is set when
// pending input stopped it; rows not yet written are left as they were.
void TwoTierSearch(const Publics::FoodNameArrays &arrays, const QString &searchText, const SearchScope &scope,
                   RankedSearchHost &host, bool &cancelled);

// Whether the keyword set holds the control's name, or the name without a
// last comma. The set compares as its builder made it: ignoring case after a
// prefix grouping, exactly after a level grouping.
bool IsNameKeyword(const QString &controlName, const QStringList &keywords,
                   Qt::CaseSensitivity sensitivity = Qt::CaseSensitive);

// The probing question when the keywords may hold a brand entry ("Brand..."
// or "Brand...,", found whatever their case). "Brand..." is taken out of the
// set; "Brand...," stays and is named like any keyword. keywords is null when
// no search left a set.
ProbePrompt BrandProbeQuestion(QStringList *keywords, const QString &filter, const QString &headerPrompt,
                               const QString &statusMessage);

// A text of five characters or more without its last "s" ("apples" gives
// "apple"); any other text as it is.
QString SingularForm(const QString &text);

// True when the text is empty or begins with ":" or ".".
bool BeginsWithColonOrDot(const QString &text);

} // namespace FoodSearch
