// The measure picker's rows and choice over the database control's measure
// list, its deferred rebuild and its interview step, with the shape help texts
// the step shows.
#include "document/grid/MeasurePicker.h"

#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "dbcontrol/DBCC.h"
#include "values/NutValText.h"
#include "values/TypedMeasure.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>

// ---- Shape help

namespace {

// One help entry: a typed word that equals one of the keys, ignoring case, gets the pieces joined
// in order. Each ";" in a piece stands for a line break, so a help text cannot show a semicolon of
// its own.
struct ShapeHelpRow {
    QStringList keys;
    bool startsWithWord; // the row begins with the word as passed, in lower case
    QStringList pieces;
};

const QList<ShapeHelpRow> &ShapeHelpRows()
{
    // Built on the first call and kept from then on. Rows are tried from the top and the first
    // match wins, so a key belongs in one row only.
    static const QList<ShapeHelpRow> rows = {
        {{QStringLiteral("WEDGE")},
         false,
         {QStringLiteral("wedge  l  w  h;;Where:;;l = Length (cm);w = Width (cm);h = Height (cm);;"),
          QStringLiteral("Option: For width use the codes from the Food Model Book.;;"),
          QStringLiteral("Examples:;;Wedge 11 A 3;Wedge 11 4 3")}},
        {{QStringLiteral("SLICE")},
         false,
         {QStringLiteral("slice  l  w  h "), QStringLiteral(" OR slice PRECUT;"), QStringLiteral(";"),
          QStringLiteral("Where;;"), QStringLiteral("l = Length (cm);"), QStringLiteral("w = Width (cm);"),
          QStringLiteral("h = Height (cm);"), QStringLiteral(";"),
          QStringLiteral("PRECUT - use for commercial products with standard size;"), QStringLiteral(";"),
          QStringLiteral("Option: For width use the codes from the Food Model Book;"), QStringLiteral(";"),
          QStringLiteral("Examples;"), QStringLiteral(";"),
          QStringLiteral("Slice 11 A 3, Slice 11 4 3, Slice PRECUT;")}},
        {{QStringLiteral("CONE"), QStringLiteral("CONES")},
         false,
         {QStringLiteral("cone  l  d;;Where:;;l = Length (cm);d = Diameter (cm)")}},
        {{QStringLiteral("PATTY"), QStringLiteral("PATTIES"), QStringLiteral("Mound"), QStringLiteral("Mounds"),
          QStringLiteral("Scoop"), QStringLiteral("Scoops")},
         true,
         {QStringLiteral("  d h;;Where:;;d = Diameter (cm);h = Height (cm)")}},
        {{QStringLiteral("Ball"), QStringLiteral("Balls")}, true, {QStringLiteral("  d;;Where:;;d = Diameter (cm);")}},
        {{QStringLiteral("Square"), QStringLiteral("Squares")},
         true,
         {QStringLiteral("  l w h;;Where:;;l = Diameter (cm);w = Width (cm);h = Height (cm)")}},
        {{QStringLiteral("Piece")}, true, {QStringLiteral(" l w h;;Where:;;l = Length (cm)")}},
        {{QStringLiteral("Length")}, true, {QStringLiteral("  l;;Where:;;l = Length (cm)")}},
        {{QStringLiteral("CAN")},
         false,
         {QStringLiteral("CAN <weight> G"), QStringLiteral(" OR CAN <volume> ML;"), QStringLiteral(";"),
          QStringLiteral("Where;;"), QStringLiteral("<weight> = nett weight in grams;"),
          QStringLiteral("<volume> = volume in mls;"), QStringLiteral(";"), QStringLiteral("Examples;"),
          QStringLiteral(";"), QStringLiteral("CAN 300 g, CAN 270 ML;")}},
        {{QStringLiteral("BOTTLE")},
         false,
         {QStringLiteral("BOTTLE <weight> G"), QStringLiteral(" OR BOTTLE <volume> ML;"), QStringLiteral(";"),
          QStringLiteral("Where;;"), QStringLiteral("<weight> = nett weight in grams;"),
          QStringLiteral("<volume> = volume in mls;"), QStringLiteral(";"), QStringLiteral("Examples;"),
          QStringLiteral(";"), QStringLiteral("BOTTLE 300 g, BOTTLE 270 ML;")}},
        {{QStringLiteral("UNKNOWN")},
         false,
         {QStringLiteral("Ensure this measure is quantifiable. To continue, press Enter.")}},
    };
    return rows;
}

// Must stay equal to the key of the table's last row: InterviewStep looks this word up to get the
// notice's text.
const QString kUnknownShape = QStringLiteral("UNKNOWN");

} // namespace

QString ShapeHelpText(const QString &word)
{
    if (word.isEmpty())
        return QString();
    for (const ShapeHelpRow &row : ShapeHelpRows()) {
        // The whole word has to equal a key, so a plural is found only where it is listed: "cones"
        // is, "slices" is not.
        const bool matched = std::any_of(row.keys.begin(), row.keys.end(), [&](const QString &key) {
            return QString::compare(key, word, Qt::CaseInsensitive) == 0;
        });
        if (!matched)
            continue;
        // For these rows the pieces begin with spaces, so the word typed opens the first line:
        // "Scoops" gives "scoops  d h".
        QString text = row.startsWithWord ? word.toLower() : QString();
        for (const QString &piece : row.pieces)
            text += piece;
        // Done after joining, so a break may stand alone in a piece; ";;" ends the line and leaves
        // a blank one.
        return GlobalX::ReplaceAll(text, QStringLiteral(";"), QStringLiteral("\r\n"));
    }
    return QString();
}

// ---- The filter

namespace {

// The filter as a pattern that matches a name whose start, or the start of one
// of whose words, the filter matches.
QRegularExpression FilterPattern(const QString &filter)
{
    QString typed = filter.trimmed();
    // Replaced before the loop, so "[10]" is looked for as "_10_".
    typed.replace(QLatin1Char('['), QLatin1Char('_')).replace(QLatin1Char(']'), QLatin1Char('_'));
    QString body;
    body.reserve(typed.size() * 2);
    // Built one character at a time: only "?", "*" and "#" gain a meaning, and everything else is
    // escaped, so "(" or "." matches itself.
    for (const QChar c : typed) {
        if (c == QLatin1Char('?'))
            body += QLatin1Char('.');
        else if (c == QLatin1Char('*'))
            body += QStringLiteral(".*");
        else if (c == QLatin1Char('#'))
            body += QStringLiteral("[0-9]");
        else
            body += QRegularExpression::escape(QString(c));
    }
    // The optional group lets the filter start after any space as well as at the beginning, and
    // the end is left open. "large" matches "cup (4.86 large eggs)"; "4.86" does not, because "("
    // stands between it and the space.
    QRegularExpression pattern(QStringLiteral("\\A(?:.* )?") + body,
                               QRegularExpression::CaseInsensitiveOption |
                                   QRegularExpression::DotMatchesEverythingOption);
    pattern.optimize();
    return pattern;
}

// The pattern is looked at only when something is typed, which is why OfferedMeasures may pass an
// empty one for an empty filter.
bool Offered(const QString &name, const QString &typed, const QRegularExpression &pattern)
{
    if (name.startsWith(QLatin1Char('_')))
        return false;
    return typed.isEmpty() || pattern.match(name).hasMatch();
}

} // namespace

// Tests the filter alone: unlike Offered, it does not turn away names beginning with "_".
bool MeasureNameMatches(const QString &name, const QString &filter)
{
    const QString typed = filter.trimmed();
    return typed.isEmpty() || FilterPattern(typed).match(name).hasMatch();
}

QStringList OfferedMeasures(const QStringList &names, const QString &filter)
{
    const QString typed = filter.trimmed();
    // Compiled once for the whole list, not once for each name.
    const QRegularExpression pattern = typed.isEmpty() ? QRegularExpression() : FilterPattern(typed);
    QStringList offered;
    for (const QString &name : names)
        if (Offered(name, typed, pattern))
            offered << name;
    return offered;
}

QString TypedMeasureFilter(const QStringList &names, const QString &typed)
{
    return CalcFunctions::FitTypedMeasure(names, typed).word;
}

int32_t TypedMeasureRow(const QStringList &rows, const QString &typed)
{
    return CalcFunctions::NamedMeasureIndex(rows, typed);
}

namespace {

// Grams as the list shows them: to two places at most, in the user's locale.
QString gramsText(double grams)
{
    // Two places are written first and then trimmed: 12.50 becomes "12.5", and 50.00 becomes "50."
    // and then "50". The test for a decimal point keeps the zeros of a whole number such as "100".
    const QLocale locale;
    QString text = locale.toString(grams, 'f', 2);
    const QString point = locale.decimalPoint();
    if (text.contains(point)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

} // namespace

// A case that breaks out of the switch ends in the general hint at the bottom, so a fit with
// nothing particular to say still gets a line.
QString MeasureChoiceHint(const CalcFunctions::TypedMeasureFit &fit, bool rowsHoldTheWord)
{
    switch (fit.fit) {
    case CalcFunctions::MeasureFit::Several:
        return QStringLiteral("Choose one of the \"") + fit.shared + QStringLiteral("\" measures");
    case CalcFunctions::MeasureFit::None:
        if (fit.word.isEmpty())
            break;
        // Rows offered for a word inside their names ("eggs" of "cup (4.86 large eggs)").
        if (rowsHoldTheWord)
            return QStringLiteral("No measure begins with \"") + fit.word + QLatin1Char('"');
        return QStringLiteral("No measure of this food fits \"") + fit.word + QLatin1Char('"');
    case CalcFunctions::MeasureFit::Worked: {
        // Which measure the row will weigh by.
        if (fit.grams < 0)
            break;
        const QString weighs = QStringLiteral("1 ") + fit.measure + QStringLiteral(" = ") + gramsText(fit.grams) +
                               QStringLiteral(" g");
        // The basis decides the ending. With measure "cup" and 250 grams, "g" gives "1 cup = 250
        // g", "ml" adds the density, and any other basis is quoted as the measure the weight comes
        // from.
        if (fit.basis == QLatin1String("g"))
            return weighs;
        if (fit.basis == QLatin1String("ml"))
            return weighs + QStringLiteral(", by the food's density");
        return weighs + QStringLiteral(", from \"") + fit.basis + QLatin1Char('"');
    }
    case CalcFunctions::MeasureFit::One:
        break;
    }
    return QStringLiteral("Press Down arrow to select");
}

QStringList TypedMeasureRows(const QStringList &names, const CalcFunctions::TypedMeasureFit &fit)
{
    const QStringList rows = OfferedMeasures(names, fit.word);
    // With nothing typed, these are already all the names that do not begin with "_".
    if (fit.word.isEmpty())
        return rows;
    const auto among = [](const QStringList &list, const QString &name) {
        return std::any_of(list.begin(), list.end(),
                           [&name](const QString &n) { return QString::compare(n, name, Qt::CaseInsensitive) == 0; });
    };
    switch (fit.fit) {
    case CalcFunctions::MeasureFit::One:
    case CalcFunctions::MeasureFit::Several: {
        // The measures a cook's spelling or "each" names need not hold the word.
        const QStringList named = fit.candidates + QStringList{fit.measure};
        // Walks the food's names and not the two lists, so the merged rows keep the food's order.
        // The duplicate test is case-sensitive, unlike the lookups, so names that differ only in
        // case both stay.
        QStringList offered;
        for (const QString &name : names)
            if (!name.startsWith(QLatin1Char('_')) && (among(rows, name) || among(named, name)) &&
                !offered.contains(name))
                offered << name;
        return offered;
    }
    case CalcFunctions::MeasureFit::Worked:
        // typedRow takes row 0 for a worked unit, so it has to stay in front.
        return QStringList{fit.measure} + rows;
    case CalcFunctions::MeasureFit::None:
        break;
    }
    // Nothing fits and nothing holds the word: the food's measures, to choose from.
    return rows.isEmpty() ? OfferedMeasures(names, QString()) : rows;
}

// ---- The interview step

ShapeHelpView InterviewStep(const QString &filter, bool hasRows, const QString &howMuchPrompt)
{
    ShapeHelpView view;
    const QString typed = filter.trimmed();
    // Only the first word names a shape: "wedge 11 A 3" is looked up as "wedge".
    QString word = typed.section(QLatin1Char(' '), 0, 0);
    QString help = ShapeHelpText(word);
    // The notice replaces the list only when there is nothing to choose. While rows are offered, a
    // word that is no shape leaves the list on show.
    if (help.isEmpty() && !hasRows) {
        word = kUnknownShape;
        help = ShapeHelpText(word);
    }
    if (help.isEmpty()) {
        view.prompt = howMuchPrompt;
        return view;
    }
    // Judged by the word and not by how it got there, so a typed "unknown" is treated as the
    // notice even when rows exist.
    const bool notice = QString::compare(word, kUnknownShape, Qt::CaseInsensitive) == 0;
    QString sentence = word;
    view.shown = true;
    view.word = word;
    view.label = GlobalX::SentenceCase(sentence) + QLatin1Char(':');
    view.labelShown = !notice;
    view.help = help;
    // The measurements are left out of the question: "Wedge 11 A 3" asks "What was the size of the
    // wedge?".
    view.prompt = notice ? QString() : QStringLiteral("What was the size of the ") + word.toLower() + QLatin1Char('?');
    return view;
}

// ---- The picker

MeasurePickerList::MeasurePickerList() = default;
MeasurePickerList::~MeasurePickerList() = default;

void MeasurePickerList::SetDatabaseControl(DBCC *control)
{
    GridMeasuresList::SetDatabaseControl(control);
}

// The key is not compared with the old one, so setting the same food again also drops the filter
// and the choice. mFoodChanged keeps a measure chosen for one food from being carried over to the
// next.
void MeasurePickerList::setfoodid(const QString &key)
{
    GridMeasuresList::setfoodid(key);
    mFoodChanged = true;
    mTrimmedFilter.clear();
    schedule();
}

void MeasurePickerList::setFilter(const QString &filter)
{
    const QString typed = filter.trimmed();
    // Matching ignores case, so the rows would come out the same. The earlier spelling stays
    // stored: "Cup" after "cup" leaves "cup".
    if (QString::compare(typed, mTrimmedFilter, Qt::CaseInsensitive) == 0)
        return;
    mTrimmedFilter = typed;
    schedule();
}

void MeasurePickerList::setDataSource(const QString &name)
{
    mDataSource = name;
    schedule();
}

QString MeasurePickerList::HowMuchPrompt() const
{
    const QString stored = GridMeasuresList::HowMuchPrompt();
    return stored.isEmpty() ? QStringLiteral("How much did you have?") : stored;
}

QString MeasurePickerList::HowManyPrompt() const
{
    const QString stored = GridMeasuresList::HowManyPrompt();
    return stored.isEmpty() ? QStringLiteral("How many did you have?") : stored;
}

void MeasurePickerList::Refresh2()
{
    schedule();
}

void MeasurePickerList::schedule()
{
    // Several changes in a row share this one flag, so they end in a single rebuild.
    mPending = true;
    StartRebuildTimer();
}

void MeasurePickerList::RunPendingRebuild()
{
    if (!mPending)
        return;
    // Cleared before the rebuild, because the change hooks it calls may read Measures(), which
    // would otherwise start another rebuild inside this one.
    mPending = false;
    StopRebuildTimer();
    // The request is dropped here, not put off: the old rows stay until something schedules again.
    if (DebugMod::ReportingOrClosing)
        return;
    RebuildList();
}

void MeasurePickerList::RebuildList()
{
    mPending = false;
    CalcFunctions::FoodMeasures food;
    // True only when the names come from the database control; percentages win even if there is
    // one. ListedMeasures uses the control without a test, so the branches below must keep it
    // behind this check.
    const bool foodsOwn = !IsShowPercentOnly() && DatabaseControl();
    if (IsShowPercentOnly()) {
        food.names << QStringLiteral("%");
    } else if (!DatabaseControl()) {
        food.names << QStringLiteral("g");
    } else {
        food = ListedMeasures();
    }
    const QStringList &names = food.names;
    // The measure chosen for the same food stays chosen while it is still
    // offered: typing a new amount in front of "g" must not turn it into the
    // first row's measure.
    const QString chosen = !mFoodChanged && mListIndex >= 0 && mListIndex < mShown.size() ? mShown.at(mListIndex)
                                                                                          : QString();
    // Cleared only after the chosen name was read above, so that the first rebuild for a food
    // ignores the old choice and later ones keep it.
    mFoodChanged = false;
    // The interview keeps the respondent's words for its shape questions.
    if (IsInterviewMode()) {
        // The whole fit is replaced, so no measure or candidate of an earlier typing remains, and
        // the filter is used as typed, plural ending included.
        mFit = CalcFunctions::TypedMeasureFit{};
        mFit.word = mTrimmedFilter;
    } else {
        mFit = CalcFunctions::FitTypedMeasure(food, mTrimmedFilter);
        // Percentages, and grams without a food, take no cook's unit.
        if (!foodsOwn && mFit.fit == CalcFunctions::MeasureFit::Worked) {
            // The word is copied out first because the next line overwrites the fit that holds it.
            const QString word = mFit.word;
            mFit = CalcFunctions::TypedMeasureFit{};
            mFit.word = word;
            mFit.shared = word;
        }
    }
    const QString &filter = mFit.word;
    // The interview, percentages and grams without a food offer what the word begins.
    const bool byFit = foodsOwn && !IsInterviewMode();
    mShown = byFit ? TypedMeasureRows(names, mFit) : OfferedMeasures(names, filter);
    // Repeats the condition under which TypedMeasureRows falls back to every measure; the two have
    // to change together, or Hint and OffersMeasuresForTheTyping would take the fallback rows for
    // matches.
    mListsEveryMeasure = byFit && !filter.isEmpty() && mFit.fit == CalcFunctions::MeasureFit::None &&
                         OfferedMeasures(names, filter).isEmpty();
    // The old index must not point into the new rows when RowsChanged runs. It also means that a
    // rebuild which chooses a row raises OnListIndexChanged even if the same measure is chosen
    // again, unless the guard is set.
    mListIndex = -1;
    RowsChanged();
    if (IsInterviewMode()) {
        runInterviewStep();
    } else {
        // Clears any help left from interview mode; while it is shown, Text() answers with the
        // typed filter and not with the row.
        mShape = ShapeHelpView();
        if (!filter.isEmpty()) {
            // A typed measure chooses only the row it names, or the cook's unit
            // worked out for it. A word inside another row ("large" in "cup
            // (4.86 large eggs)") only offers that row.
            const int32_t typed = typedRow();
            if (typed >= 0)
                moveCurrentRow(typed);
        } else if (!mShown.isEmpty()) {
            // A measure that is no longer offered, or none chosen, gives -1 from indexOf and so
            // becomes row 0.
            moveCurrentRow(std::max(int32_t(0), int32_t(mShown.indexOf(chosen))));
        }
    }
    // moveCurrentRow has not run in this case, so the view still has to hear that no row is
    // current.
    if (mListIndex < 0)
        CurrentRowChanged(false);
    mHintFlagged = false;
    ShapeHelpChanged();
    HintChanged();
}

int32_t MeasurePickerList::typedRow() const
{
    switch (mFit.fit) {
    case CalcFunctions::MeasureFit::One:
        // Looked up by name, since the list can hold other rows before the fitted one.
        for (qsizetype i = 0; i < mShown.size(); ++i)
            if (QString::compare(mShown.at(i), mFit.measure, Qt::CaseInsensitive) == 0)
                return int32_t(i);
        return -1;
    case CalcFunctions::MeasureFit::Worked:
        return mShown.isEmpty() ? -1 : 0;
    case CalcFunctions::MeasureFit::None:
    case CalcFunctions::MeasureFit::Several:
        break;
    }
    return -1;
}

QString MeasurePickerList::Hint() const
{
    // The interview takes the respondent's words as they come: no measure is named.
    return MeasureChoiceHint(IsInterviewMode() ? CalcFunctions::TypedMeasureFit{} : mFit,
                             !mShown.isEmpty() && !mListsEveryMeasure);
}

bool MeasurePickerList::OffersMeasuresForTheTyping() const
{
    // The rows are built on demand, so this const reader can rebuild them and raise the change
    // hooks.
    const_cast<MeasurePickerList *>(this)->RunPendingRebuild();
    return !mShown.isEmpty() && !mListsEveryMeasure;
}

void MeasurePickerList::SayChoiceNeeded()
{
    // Must come before the flag is set: a rebuild clears the flag, so one still waiting would wipe
    // it out.
    RunPendingRebuild();
    mHintFlagged = true;
    HintChanged();
}

void MeasurePickerList::runInterviewStep()
{
    // Needs the rows of this rebuild: whether any are offered decides between the list and the
    // notice.
    mShape = InterviewStep(mTrimmedFilter, !mShown.isEmpty(), HowMuchPrompt());
    GridMeasuresList::setPrompt(mShape.prompt);
}

QStringList MeasurePickerList::Measures() const
{
    // Rows read while a rebuild waits would be the previous filter's.
    const_cast<MeasurePickerList *>(this)->RunPendingRebuild();
    return mShown;
}

void MeasurePickerList::Find(const QString &measure)
{
    if (mPending) {
        mPending = false;
        StopRebuildTimer();
        // Leaves without searching, whereas going on after RunPendingRebuild would choose among
        // rows of the previous filter.
        if (DebugMod::ReportingOrClosing)
            return;
        RebuildList();
    }
    // The row the measure names by the typed rule, as the rebuild chose it:
    // where several rows begin with it, none is taken for it.
    const int32_t named = QString::compare(measure.trimmed(), mTrimmedFilter, Qt::CaseInsensitive) == 0
                              ? typedRow()
                              : CalcFunctions::NamedMeasureIndex(mShown, measure);
    if (named >= 0)
        moveCurrentRow(named);
}

// Does no range check: callers pass an index they have just found in mShown. Unlike setListIndex
// it does not ask the view to scroll.
void MeasurePickerList::moveCurrentRow(int32_t row)
{
    const int32_t before = mListIndex;
    mListIndex = row;
    CurrentRowChanged(false);
    // The guard stops a handler that moves the row again from raising the notice inside itself;
    // the view is still told through CurrentRowChanged.
    if (row != before && !mGuard) {
        mGuard = true;
        OnListIndexChanged();
        mGuard = false;
    }
}

void MeasurePickerList::setListIndex(int32_t index)
{
    // Any index outside the rows means no selection.
    const int32_t row = index >= 0 && index < mShown.size() ? index : -1;
    const int32_t before = mListIndex;
    mListIndex = row;
    CurrentRowChanged(row >= 0);
    if (row != before && !mGuard) {
        mGuard = true;
        OnListIndexChanged();
        mGuard = false;
    }
}

void MeasurePickerList::MoveSelection(int32_t by)
{
    RunPendingRebuild();
    if (mShown.isEmpty())
        return;
    // Stops at both ends without wrapping: with five rows, row 3 moved by 10 gives 4, and no
    // selection moved by 1 gives 0. The empty list is turned away above because clamp needs an
    // upper bound not below the lower.
    setListIndex(std::clamp(mListIndex + by, int32_t(0), int32_t(mShown.size() - 1)));
}

QString MeasurePickerList::Text() const
{
    // "wedge 11 A 3" is returned whole, while a bare "wedge" gives "" because its size is still to
    // be typed.
    if (mShape.shown)
        return QString::compare(mTrimmedFilter, mShape.word, Qt::CaseInsensitive) == 0 ? QString() : mTrimmedFilter;
    return mListIndex >= 0 && mListIndex < mShown.size() ? mShown.at(mListIndex) : QString();
}

void MeasurePickerList::setText(const QString &amountText)
{
    const QString measure = CalcFunctions::ReadTypedQuantity(amountText).measure;
    int32_t row = -1;
    if (!measure.isEmpty()) {
        // A full pass for an equal name comes before the pass for a beginning, so "cup" finds
        // "cup" even when "cup, sliced" is listed earlier. If both fail, the row stays -1 and the
        // selection is cleared.
        for (qsizetype i = 0; i < mShown.size() && row < 0; ++i)
            if (QString::compare(mShown.at(i), measure, Qt::CaseInsensitive) == 0)
                row = int32_t(i);
        for (qsizetype i = 0; i < mShown.size() && row < 0; ++i)
            if (mShown.at(i).startsWith(measure, Qt::CaseInsensitive))
                row = int32_t(i);
    } else if (mListIndex < 0 && !mShown.isEmpty()) {
        // An amount without a measure, such as "2", takes the first row only if none is chosen;
        // otherwise the choice stays.
        row = 0;
    } else {
        return;
    }
    // Restored to its former value and not to false, so a call made from within a change notice
    // leaves the outer guard set.
    const bool guard = mGuard;
    mGuard = true;
    setListIndex(row);
    mGuard = guard;
}

QString MeasurePickerList::Measure() const
{
    // Text() alone would answer from rows that a waiting rebuild is about to replace.
    const_cast<MeasurePickerList *>(this)->RunPendingRebuild();
    return Text();
}

CalcFunctions::FoodMeasures MeasurePickerList::ListedMeasures() const
{
    return DatabaseControl()->TypedMeasures(foodid(), IsIncludeCommonMeasures(), IsAllowPercents(),
                                            IsShowCommonMeasuresFirst());
}

int32_t MeasurePickerList::MeasureTextTwips(const QString &text) const
{
    // An estimate of 120 twips for each character, so "cup" is 360.
    return int32_t(text.size()) * 120;
}

int32_t MeasurePickerList::TextWidth() const
{
    int32_t widest = 0;
    for (const QString &measure : mShown)
        widest = std::max(widest, MeasureTextTwips(measure));
    // With "g" and "cup" the widest is 360, which gives 760.
    return widest + 400;
}
