// The measure picker's rules without its window: the rows offered for a food
// (the database control's measure list narrowed by the typed measure), the
// deferred rebuild, the chosen measure read and set from an amount text, and
// the interview step that shows a shape's help in place of the list. The
// widget under the Quantity column (MeasuresListBox) shows what this decides.
#pragma once

#include "document/grid/FoodItemsEditPorts.h"
#include "values/TypedMeasure.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// The help shown for a shape word in interview mode; "" for any other word.
// Lines are separated by CR LF.
QString ShapeHelpText(const QString &word);

// Whether a measure name is offered for the typed filter (trimmed): empty, the
// name begins with it, or a word of the name does; letter case is ignored. In
// the filter "?" stands for one character, "*" for any run and "#" for a digit;
// every other character, "[" and "]" included, stands for itself ("[" and "]"
// as "_"), so no typed text is a bad pattern.
bool MeasureNameMatches(const QString &name, const QString &filter);

// The names offered, in order: names beginning with "_" are never shown.
QStringList OfferedMeasures(const QStringList &names, const QString &filter);

// The measure a typed text asks for among the names: the text as typed, or, when
// it begins none of them, its first word without a plural's ending where that
// begins one ("cups", "slices", "halves", "cups, sections"). A text that
// begins a name as typed keeps it ("pieces" of "pieces (10)", "tbs" of
// "tbsp"). The rule is the one every reader of a typed measure applies
// (CalcFunctions::FitTypedMeasure).
QString TypedMeasureFilter(const QStringList &names, const QString &typed);

// The row a typed measure chooses among the offered ones: the row it equals
// (ignoring case), failing that the one row that begins with it; -1 when none
// does or more than one begins with it.
int32_t TypedMeasureRow(const QStringList &rows, const QString &typed);

// The hint under the list for a typed measure: while several measures fit it,
// that one of them must be chosen and the word they share; for a cook's unit
// the food does not list, what one of it weighs and what that is worked from;
// while the rows offered only hold it inside their names, that none begins with
// it; while nothing holds it, that none of the food's measures fits; else how
// to choose one.
QString MeasureChoiceHint(const CalcFunctions::TypedMeasureFit &fit, bool rowsHoldTheWord);

// The rows the list offers for a typed measure's fit, in the names' order:
// those a word of which begins with it, with the measures its cook's spelling
// or "each" names; a cook's unit worked out comes first; where nothing fits
// and nothing holds it, every measure of the food, to choose from.
QStringList TypedMeasureRows(const QStringList &names, const CalcFunctions::TypedMeasureFit &fit);

// What the interview step shows for a filter.
struct ShapeHelpView {
    bool shown = false;        // the help panel in place of the list
    QString word;              // the shape word on show; "UNKNOWN" for the notice
    QString label;             // the word in sentence case and ":"
    bool labelShown = false;   // not for the notice
    QString help;              // the help text
    QString prompt;            // the question above the list
};
ShapeHelpView InterviewStep(const QString &filter, bool hasRows, const QString &howMuchPrompt);

class MeasurePickerList : public GridMeasuresList {
public:
    MeasurePickerList();
    ~MeasurePickerList() override;

    // ---- Properties
    void SetDatabaseControl(DBCC *control) override;
    // Stores the key, clears the filter and schedules a rebuild.
    void setfoodid(const QString &key) override;
    // Stored trimmed; a text equal to the stored one apart from case schedules nothing.
    void setFilter(const QString &filter) override;
    QString Filter() const override { return mTrimmedFilter; }
    QString Filter2() const { return mTrimmedFilter; }
    void setDataSource(const QString &name);
    QString DataSource() const { return mDataSource; }
    QString HowMuchPrompt() const override;
    QString HowManyPrompt() const override;

    // ---- Rows
    // Schedules a rebuild: the rows are stale (and the list hidden) until it runs.
    void Refresh2();
    bool IsRebuildPending() const { return mPending; }
    // Runs a pending rebuild now (the timer's work).
    void RunPendingRebuild();
    // Builds the rows from the database control now.
    void RebuildList();
    QStringList Measures() const override;
    int16_t ListCount() const { return int16_t(mShown.size()); }
    // The row the text names by the typed rule becomes current, as the rebuild
    // chose it; where it names none or several, the current row stays. A
    // pending rebuild runs first.
    void Find(const QString &measure) override;
    void setListIndex(int32_t index) override;
    void MoveSelection(int32_t by) override;
    // The chosen measure: in interview mode with a shape's help shown, the typed
    // description (or "" for the bare word); else the current row's name.
    QString Text() const;
    QString Text2() const { return Text(); }
    // Selects the row matching the measure part of an amount text, silently.
    void setText(const QString &amountText);
    // What the grid's editor commits: the chosen measure of rows that are current.
    QString Measure() const override;
    // The widest row in twips plus 400; 400 without rows.
    int32_t TextWidth() const override;

    // ---- The interview's help panel
    const ShapeHelpView &ShapeHelp() const { return mShape; }

    // ---- The hint under the list
    // How the typed measure fits the food's measures, as of the last rebuild.
    const CalcFunctions::TypedMeasureFit &TypedFit() const { return mFit; }
    QString Hint() const;
    // Flagged after Enter found no measure to take, until the next rebuild.
    bool IsHintFlagged() const { return mHintFlagged; }
    void SayChoiceNeeded() override;
    // Not while the rows are every measure of a food none of which fits.
    bool OffersMeasuresForTheTyping() const override;

protected:
    // The widget restarts its timer and hides its list; the form here only marks it.
    virtual void StartRebuildTimer() {}
    virtual void StopRebuildTimer() {}
    // The rows, current row, help panel or prompt changed: the widget shows them.
    virtual void RowsChanged() {}
    virtual void CurrentRowChanged(bool scrollIntoView) { (void)scrollIntoView; }
    virtual void ShapeHelpChanged() {}
    virtual void HintChanged() {}
    // Raised when the current row changes, unless the change guard is set.
    virtual void OnListIndexChanged() {}
    // The measures the database control lists for the food, in display order,
    // with what a typed measure is resolved against.
    virtual CalcFunctions::FoodMeasures ListedMeasures() const;
    // The width of a row's text in the widget's font, in twips.
    virtual int32_t MeasureTextTwips(const QString &text) const;
    // Makes the row current as the rebuild and Find do, raising ListIndexChanged.
    void moveCurrentRow(int32_t row);

private:
    void schedule();
    void runInterviewStep();
    // The row the typed measure's fit chooses; -1 for none.
    int32_t typedRow() const;

    QString mTrimmedFilter;
    QString mDataSource;
    ShapeHelpView mShape;
    CalcFunctions::TypedMeasureFit mFit;
    bool mHintFlagged = false;
    // The rows are every measure of the food: none fits the typed word.
    bool mListsEveryMeasure = false;
    bool mPending = false;
    bool mGuard = false;
    bool mFoodChanged = true;
};
