// The editor's food list over the food search list control: settings passed on,
// entries and selection read from the control's grid, placement in pixels.
#include "document/grid/widgets/FoodSearchListPort.h"

#include "common/widgets/ControlHelpers.h"
#include "foods/widgets/FoodList2.h"
#include "ui/grid/GridModel.h"
#include "ui/grid/widgets/GridView.h"

#include <algorithm>

namespace {

// The columns of a hit row the editor reads: the name and the food key.
constexpr int32_t NameCol = 1;
constexpr int32_t KeyCol = 3;

} // namespace

// The list is held through a QPointer and not owned here: once the widget is destroyed mList reads
// as null, so setters pass nothing on and getters answer a fallback value. An empty toPixels is
// allowed; Place then converts by itself.
FoodSearchListPort::FoodSearchListPort(FoodList2 *list, std::function<QRect(const QRect &)> toPixels)
    : mList(list), mToPixels(std::move(toPixels))
{
}

// Const readers can call this because only the widget behind the pointer changes, not the port.
// Running the held search can replace the rows and the selection, so callers settle before they
// read a count, an index or a food.
void FoodSearchListPort::settle() const
{
    if (mList)
        mList->FlushPendingSearch();
}

// ---- Settings

void FoodSearchListPort::SetDatabaseControl(DBCC *control)
{
    GridFoodList::SetDatabaseControl(control);
    if (mList)
        mList->SetDatabaseControl(control);
}

void FoodSearchListPort::setIsShowWizards(bool on)
{
    if (mList)
        mList->setisShowWizards(on);
}

bool FoodSearchListPort::isShowWizards() const { return mList && mList->isShowWizards(); }

void FoodSearchListPort::setIsSetAsAbove(bool on)
{
    if (mList)
        mList->setisSetAsAbove(on);
}

bool FoodSearchListPort::isSetAsAbove() const { return mList && mList->isSetAsAbove(); }

void FoodSearchListPort::setIsSetAsBelow(bool on)
{
    if (mList)
        mList->setisSetAsBelow(on);
}

bool FoodSearchListPort::isSetAsBelow() const { return mList && mList->isSetAsBelow(); }

void FoodSearchListPort::setHeaderPrompt(const QString &prompt)
{
    if (mList)
        mList->setHeaderPrompt(prompt);
}

QString FoodSearchListPort::HeaderPrompt() const { return mList ? mList->HeaderPrompt() : QString(); }

void FoodSearchListPort::setSearchExcludeStatusSettings(int32_t bits)
{
    if (mList)
        mList->setSearchExcludeStatusSettings(bits);
}

int32_t FoodSearchListPort::SearchExcludeStatusSettings() const
{
    return mList ? mList->SearchExcludeStatusSettings() : 0;
}

void FoodSearchListPort::setSearchIncludeStatusSettings(int32_t bits)
{
    if (mList)
        mList->setSearchIncludeStatusSettings(bits);
}

int32_t FoodSearchListPort::SearchIncludeStatusSettings() const
{
    return mList ? mList->SearchIncludeStatusSettings() : 0;
}

void FoodSearchListPort::setIsInterviewMode(bool on)
{
    if (mList)
        mList->setIsInterviewMode(on);
}

bool FoodSearchListPort::IsInterviewMode() const { return mList && mList->IsInterviewMode(); }

void FoodSearchListPort::setExcludeDocID(int32_t docId)
{
    if (mList)
        mList->setExcludeDocID(docId);
}

// With the list gone the answer is -1, while the status settings fall back to 0.
int32_t FoodSearchListPort::ExcludeDocID() const { return mList ? mList->ExcludeDocID() : -1; }

QString FoodSearchListPort::BaseQName() const { return mList ? mList->BaseQName() : QString(); }

// ---- The search and its entries

void FoodSearchListPort::setFilter(const QString &filter)
{
    // Ends the state Clear left, so that Filter() answers with the control's text again, even
    // while the control is still taking the new filter.
    mCleared = false;
    if (mList)
        mList->setFilter(filter);
}

// After setFilter("app") and Clear() this is empty although the control still holds "app";
// setFilter("app") makes it "app" again. It doesn't settle, as the text doesn't depend on the
// search having run.
QString FoodSearchListPort::Filter() const { return mCleared || !mList ? QString() : mList->Filter(); }

void FoodSearchListPort::Clear()
{
    // The control keeps its filter text through Clear; the editor expects the
    // next filter it sets to search again even when it is the same text.
    mCleared = true;
    if (mList)
        mList->Clear();
}

QVector<FoodListEntry> FoodSearchListPort::Entries() const
{
    QVector<FoodListEntry> entries;
    settle();
    if (!mList)
        return entries;
    const GridModel &grid = *mList->Foods()->Model();
    const int32_t rows = mList->ListCount();
    const int32_t current = mList->ListIndex();
    entries.reserve(rows);
    const QString prompt = mList->HeaderPrompt();
    // Entry 0 stands for the header row: the prompt, or the trimmed filter text when there is no
    // prompt. It is added even when the control has no rows, so the result then has one entry
    // while EntryCount() is 0.
    entries.push_back({prompt.isEmpty() ? Filter().trimmed() : prompt, QString(), false});
    // Starting at 1 skips the grid's own header row and keeps entry numbers equal to grid rows: 4
    // rows give the heading plus rows 1 to 3, so ListIndex() fits both.
    for (int32_t row = 1; row < rows; ++row) {
        // The control tells only whether its selected row is a wizard, so the flag can be true for
        // the current row alone; that entry gets an empty key.
        const bool wizard = row == current && mList->IsWizardSelected();
        entries.push_back({grid.TextMatrix(row, NameCol), wizard ? QString() : grid.TextMatrix(row, KeyCol), wizard,
                           grid.RowData(row).ToInt32()});
    }
    return entries;
}

int32_t FoodSearchListPort::EntryCount() const
{
    settle();
    return mList ? mList->ListCount() : 0;
}

int32_t FoodSearchListPort::ListIndex() const
{
    settle();
    return mList ? mList->ListIndex() : -1;
}

void FoodSearchListPort::setListIndex(int32_t index)
{
    settle();
    // An index set while the list has no rows is dropped, not remembered.
    if (mList && mList->ListCount() > 0)
        mList->setListIndex(index);
}

QString FoodSearchListPort::value() const
{
    settle();
    return mList ? mList->FoodName() : QString();
}

QString FoodSearchListPort::foodid() const
{
    settle();
    return mList ? mList->foodid() : QString();
}

int32_t FoodSearchListPort::TType() const
{
    settle();
    return mList ? mList->TType() : 0;
}

bool FoodSearchListPort::IsWizardSelected() const
{
    settle();
    return mList && mList->IsWizardSelected();
}

QString FoodSearchListPort::OpenWizard()
{
    settle();
    // The held search runs first, so the wizard opened belongs to the text last typed.
    return mList ? mList->OpenWizard() : QString();
}

void FoodSearchListPort::MoveSelection(int32_t by)
{
    settle();
    // An empty list must leave here: the upper bound below would be -1, and std::clamp is
    // undefined when its upper bound is less than its lower one.
    if (!mList || mList->ListCount() == 0)
        return;
    // The move stops at the ends: with 5 rows, 4 down from row 3 gives 7, held to 4. Row 0, the
    // header, can be reached too.
    mList->setListIndex(std::clamp(mList->ListIndex() + by, int32_t(0), mList->ListCount() - 1));
}

QStringList FoodSearchListPort::words()
{
    return mList ? mList->words() : QStringList();
}

// ---- Placement

void FoodSearchListPort::Place(const QRect &twips)
{
    GridFoodList::Place(twips);
    if (mList)
        mList->setGeometry(mToPixels ? mToPixels(twips) : GlobalX::TwipsRectInPixels(mList, twips));
}

void FoodSearchListPort::setVisible(bool on)
{
    GridFoodList::setVisible(on);
    if (!mList)
        return;
    mList->setVisible(on);
    // Shown over the grid and the edit box's neighbours.
    if (on)
        mList->raise();
}

// isHidden() is the list's own flag; isVisible() would also be false whenever a parent is not
// shown.
bool FoodSearchListPort::Visible() const { return mList && !mList->isHidden(); }
