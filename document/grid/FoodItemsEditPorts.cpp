// The in-memory forms of the editing side's controls: the food list over the
// shared food-name cache (its hits and its word index), the least measures
// list and the process's clipboard.
#include "document/grid/FoodItemsEditPorts.h"

#include "common/ControlLookups.h"
#include "common/CxError.h"
#include "dbcontrol/DBCC.h"
#include "foods/KeywordChoices.h"

#include <algorithm>

// ---- The food list

QVector<FoodListEntry> GridFoodList::MatchFoodNames(const QString &filter, int32_t includeStatus, int limit,
                                                   int32_t excludeDocId)
{
    // A negative id leaves this empty, which switches the exclusion off.
    const QString excluded = excludeDocId >= 0 ? QString::number(excludeDocId) : QString();
    QVector<FoodListEntry> found;
    // An empty or blank filter yields no words and so no foods, rather than the whole cache.
    const QStringList words = filter.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return found;
    const Publics::FoodNameArrays &cache = Publics::SharedFoodNames();
    // Slot 0 is empty; the foods are 1 to n.
    for (qsizetype i = 1; i < cache.names.size() && found.size() < limit; ++i) {
        const QString &name = cache.names.at(i);
        if (includeStatus != 0) {
            // The status array may be shorter than the names. A missing status counts as 0 and so
            // fails any non-zero mask; with a mask of 2, a status of 6 passes because one shared
            // bit is enough.
            const int32_t status = size_t(i) < cache.status.size() ? cache.status[size_t(i)] : 0;
            if ((status & includeStatus) == 0)
                continue;
        }
        // Each word may stand anywhere in the name, in any order and case: "milk oat" finds "Oat
        // milk".
        const bool all = std::all_of(words.cbegin(), words.cend(), [&name](const QString &word) {
            return name.contains(word, Qt::CaseInsensitive);
        });
        const QString key = i < cache.keys.size() ? cache.keys.at(i) : QString();
        if (all && (excluded.isEmpty() || key != excluded))
            found.push_back({name, key, false});
    }
    return found;
}

void GridFoodList::setFilter(const QString &filter)
{
    mFilter = filter;
    // Searches at once, so the header prompt, the include mask and the excluded document must be
    // set beforehand to count in this search.
    Search();
}

void GridFoodList::Clear()
{
    mFilter.clear();
    mEntries.clear();
    mListIndex = -1;
}

void GridFoodList::Search()
{
    // A document saved or renamed since the last search drops the cache; the
    // database builds it again before the names are read.
    if (mDatabase) {
        bool reloaded = false;
        mDatabase->LoadFoodNames(false, reloaded);
    }
    mEntries.clear();
    // Entry 0 is a heading and not a food, which is why the accessors below test for an index
    // above 0.
    mEntries.push_back({mHeaderPrompt.isEmpty() ? mFilter.trimmed() : mHeaderPrompt, QString(), false});
    mEntries += MatchFoodNames(mFilter, mInclude, 200, mExcludeDocId);
    // Selects the first hit, or the heading when nothing matched, so that value() and foodid()
    // then return empty texts.
    mListIndex = mEntries.size() > 1 ? 1 : 0;
}

void GridFoodList::setListIndex(int32_t index)
{
    // An index out of range clears the selection instead of being clamped as in MoveSelection. 0
    // is accepted but selects the heading.
    mListIndex = index >= -1 && index < mEntries.size() ? index : -1;
}

QString GridFoodList::value() const
{
    return mListIndex > 0 && mListIndex < mEntries.size() ? mEntries.at(mListIndex).name : QString();
}

QString GridFoodList::foodid() const
{
    return mListIndex > 0 && mListIndex < mEntries.size() ? mEntries.at(mListIndex).foodKey : QString();
}

int32_t GridFoodList::TType() const
{
    if (mListIndex < 1 || mListIndex >= mEntries.size())
        return 0;
    const FoodListEntry &entry = mEntries.at(mListIndex);
    // A wizard entry or one with a food key counts as a food whatever its kind field holds; other
    // entries report their own kind.
    return entry.wizard || !entry.foodKey.isEmpty() ? FoodListEntry::FoodKind : entry.kind;
}

bool GridFoodList::IsWizardSelected() const
{
    return mListIndex > 0 && mListIndex < mEntries.size() && mEntries.at(mListIndex).wizard;
}

void GridFoodList::MoveSelection(int32_t by)
{
    if (mEntries.isEmpty())
        return;
    // The lower bound is 0, so moving up can land on the heading, and a move from -1 lands on an
    // entry.
    mListIndex = std::clamp(mListIndex + by, int32_t(0), int32_t(mEntries.size() - 1));
}

QStringList GridFoodList::words()
{
    // Built on first use and reused while it is not empty, since indexing all the names is
    // repeated work.
    if (mWords.isEmpty())
        mWords = FoodSearch::BuildWordList(Publics::SharedFoodNames().names);
    return mWords;
}

// ---- The measures list

QStringList GridMeasuresList::LeastMeasures()
{
    return {QStringLiteral("g"),    QStringLiteral("kg"),   QStringLiteral("mg"),    QStringLiteral("ml"),
            QStringLiteral("L"),    QStringLiteral("cup"),  QStringLiteral("tbsp"),  QStringLiteral("tsp"),
            QStringLiteral("serve"), QStringLiteral("%")};
}

void GridMeasuresList::setFilter(const QString &filter)
{
    // The chosen measure stays chosen while the new filter still shows it:
    // typing the amount in front of "g" keeps "g".
    const QString chosen = Measure();
    mFilter = filter;
    const QString typed = filter.trimmed();
    mShown.clear();
    for (const QString &measure : LeastMeasures()) {
        // Percent-only takes precedence: "%" stays listed even when mAllowPercents is false.
        if (mPercentOnly && measure != QLatin1String("%"))
            continue;
        if (!mAllowPercents && !mPercentOnly && measure == QLatin1String("%"))
            continue;
        if (typed.isEmpty() || measure.startsWith(typed, Qt::CaseInsensitive))
            mShown << measure;
    }
    // The choice is found again by its text because filtering shifts positions: "ml" is at 3 in
    // the full list but at 1 under "m", after "mg".
    mListIndex = chosen.isEmpty() ? -1 : int32_t(mShown.indexOf(chosen));
    // A measure typed whole is chosen, so "200g" and Enter commit as the user means.
    if (mListIndex < 0)
        Find(typed);
}

void GridMeasuresList::Find(const QString &measure)
{
    const QString wanted = measure.trimmed();
    // Cleared first, so an empty or unmatched text leaves nothing chosen. The search covers just
    // the measures the current filter shows.
    mListIndex = -1;
    if (wanted.isEmpty())
        return;
    for (qsizetype i = 0; i < mShown.size(); ++i) {
        if (QString::compare(mShown.at(i), wanted, Qt::CaseInsensitive) == 0) {
            mListIndex = int32_t(i);
            return;
        }
    }
}

void GridMeasuresList::setListIndex(int32_t index)
{
    mListIndex = index >= -1 && index < mShown.size() ? index : -1;
}

QString GridMeasuresList::Measure() const
{
    return mListIndex >= 0 && mListIndex < mShown.size() ? mShown.at(mListIndex) : QString();
}

void GridMeasuresList::MoveSelection(int32_t by)
{
    if (mShown.isEmpty())
        return;
    // With nothing chosen (-1), a step of 1 either way selects the first measure.
    mListIndex = std::clamp(mListIndex + by, int32_t(0), int32_t(mShown.size() - 1));
}

int32_t GridMeasuresList::TextWidth() const
{
    qsizetype widest = 0;
    for (const QString &measure : mShown)
        widest = std::max(widest, measure.size());
    // An estimate from the character count, not a measured width: "serve" gives 5 * 120 = 600, and
    // an empty list gives 0.
    return int32_t(widest) * 120;
}

// ---- The clipboard

namespace {

QString &ProcessClipboard()
{
    // One text for the whole process, so what one GridClipboard object sets, another reads.
    static QString text;
    return text;
}

bool &ProcessClipboardHasText()
{
    // Kept apart from the text so that setting an empty string still counts as having text.
    static bool has = false;
    return has;
}

} // namespace

bool GridClipboard::HasText() const
{
    return ProcessClipboardHasText();
}

QString GridClipboard::Text() const
{
    return ProcessClipboard();
}

bool GridClipboard::SetText(const QString &text, QString &error)
{
    error.clear();
    ProcessClipboard() = text;
    ProcessClipboardHasText() = true;
    return true;
}

int GridPromptBar::slot(int16_t index)
{
    if (index != 0 && index != 1)
        throw CxError(CxErr::SubscriptOutOfRange);
    return index;
}
