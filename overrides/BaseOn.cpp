// The "Base analysis on:" choices of a document and of its nutrient groups. The
// mapped item's entry is rebuilt from the stored key every time it is shown, so
// a renamed food or data source shows its current name.
#include "overrides/BaseOn.h"

#include "common/IdPairs.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"

#include <algorithm>
#include <cmath>

namespace BaseOn {

std::vector<MethodEntry> DocumentEntries()
{
    // The order here is the order on screen. Value 1 only starts the picker. A stored method 1
    // means a mapped item, whose own entry carries 99 and is appended by ShowCalcMethod.
    return {{QStringLiteral("Ingredients"), 0},
            {QStringLiteral("0 for all nutrients"), 2},
            {QStringLiteral("Unknown for all nutrients"), 3},
            {QStringLiteral("Other item..."), OtherItemValue}};
}

std::vector<MethodEntry> GroupEntries()
{
    return {{QStringLiteral("Default"), 0},
            {QStringLiteral("Unknown"), 3},
            {QStringLiteral("0"), 2},
            {QStringLiteral("Other item..."), OtherItemValue}};
}

QString MappedEntryText(const QString &key, const FoodNameOf &foodName, const SourceNameOf &sourceName,
                        bool invalidPrefix)
{
    QString text = foodName ? foodName(key) : QString();
    // Only a pair key names a data source, in its first half, so other keys get the food name
    // alone.
    if (GlobalX::IsPair(key)) {
        const QString source = sourceName ? sourceName(GlobalX::PairFirst(key)) : QString();
        if (!source.isEmpty())
            text += QStringLiteral(" -- ") + source;
    }
    if (invalidPrefix && text.isEmpty())
        text = QStringLiteral("Invalid-") + key;
    return text;
}

QString MappedEntryText(const QString &key, ::DBClass *session, bool invalidPrefix)
{
    FoodNameOf foodName;
    SourceNameOf sourceName;
    // Without a session both functions stay empty, which the overload above tests before calling
    // them. The names then come out empty, and with invalidPrefix the result is "Invalid-" and the
    // key. The lambdas hold the bare session pointer but are used only within this call.
    if (session) {
        foodName = [session](const QString &k) { return session->FoodDisplayName(k, false); };
        sourceName = [session](int32_t id) { return session->DSName(id); };
    }
    return MappedEntryText(key, foodName, sourceName, invalidPrefix);
}

int32_t ShowCalcMethod(std::vector<MethodEntry> &entries, int32_t method, const QString &key,
                       const QString &mappedText)
{
    // Method 1 must be handled before the search below, because "Other item..." also has the value
    // 1 and would be selected in place of the mapped item. Removing the old mapped entries first
    // keeps the list at one such entry however often the choice is shown.
    if (method == 1) {
        std::erase_if(entries, [](const MethodEntry &e) { return e.value == MappedEntryValue; });
        if (key.isEmpty())
            return -1;
        // The new entry goes last, so its index is the new size less one: four fixed entries give
        // index 4.
        entries.push_back({mappedText, MappedEntryValue});
        return int32_t(entries.size()) - 1;
    }
    // A mapped entry from an earlier call stays in the list here, so the user can still go back to
    // it.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].value == method)
            return int32_t(i);
    return -1;
}

// The inverse of ShowCalcMethod's selection: 99 becomes 1, while 0, 2 and 3 pass unchanged. A
// caller's -1 for no entry also falls through as -1, so a negative answer means there is nothing
// to store.
int32_t MethodOfEntry(int32_t entryValue)
{
    if (entryValue == MappedEntryValue)
        return 1;
    if (entryValue == OtherItemValue)
        return -1;
    return entryValue;
}

QString PickerFilter(const QString &selectedText, int32_t selectedValue)
{
    if (selectedValue != MappedEntryValue)
        return QString();
    // "Milk -- Source" gives "Milk": the cut drops the separator and the source, and trimming
    // removes the space left before it. MappedEntryText writes that separator, so the two must
    // change together.
    const auto cut = selectedText.indexOf(QStringLiteral("--"));
    return cut >= 0 ? selectedText.left(cut).trimmed() : selectedText;
}

int32_t ExcludedDocument(bool isnew, int32_t docid) { return isnew ? -1 : docid; }

int32_t DragEffect(bool hasFormat, bool payloadValid, int32_t idCount, int32_t offeredEffect)
{
    // Masking with 1 keeps the copy bit alone: an offer of 3 gives 1, and an offer of 2 gives 0,
    // which refuses the drag.
    return hasFormat && payloadValid && idCount == 1 ? (offeredEffect & 1) : 0;
}

const std::vector<Group> &Groups()
{
    // Built once on first use and never changed, so the pointers GroupOf hands out stay valid. The
    // vector's order is the row order, while lookups go by code and do not depend on it.
    static const std::vector<Group> groups = {
        {32, QStringLiteral("Fatty Acids"), {QStringLiteral("Fatty Acids")}, QStringLiteral("FACalcMethod"),
         QStringLiteral("MapFAToId")},
        {4, QStringLiteral("Amino Acids"), {QStringLiteral("Amino Acids")}, QStringLiteral("AACalcMethod"),
         QStringLiteral("MapAAToId")},
        // The carotenoid row follows nutrients without a category name, as the
        // catalogue has always filed them.
        {8, QStringLiteral("Carotenoids"), {QString()}, QStringLiteral("CarCalcMethod"), QStringLiteral("MapCarToId")},
        {2, QStringLiteral("Glycemic Index"), {QStringLiteral("Glycemic Index")}, QStringLiteral("GICalcMethod"),
         QStringLiteral("MapGIToId")},
        {16,
         QStringLiteral("Flavonoids"),
         {QStringLiteral("Flavanones"), QStringLiteral("Flavonols"), QStringLiteral("Flavones"),
          QStringLiteral("Flavan-3-ols")},
         QStringLiteral("FlavCalcMethod"),
         QStringLiteral("MapFlavToId")},
    };
    return groups;
}

const Group *GroupOf(int32_t code)
{
    for (const Group &g : Groups())
        if (g.code == code)
            return &g;
    return nullptr;
}

QString GroupLabel(int32_t code)
{
    const Group *g = GroupOf(code);
    return QStringLiteral("Base ") + (g ? g->name : QStringLiteral("?")) + QStringLiteral(" on:");
}

QString GroupPickerKey(int32_t code) { return QStringLiteral("OVERRIDE") + QString::number(code); }

bool IsDefinedForDoc(int32_t code, const Nutrients *catalogue)
{
    const Group *g = GroupOf(code);
    if (!g || !catalogue)
        return false;
    // One category with an enabled nutrient is enough, so flavonoids show when just one of their
    // four categories has any.
    return std::any_of(g->categories.begin(), g->categories.end(),
                       [catalogue](const QString &category) { return catalogue->IsEnabledForGroup(category); });
}

Stack ArrangeRows(const std::vector<bool> &shown, int32_t row0Height, int32_t twipsPerPixelY)
{
    Stack stack;
    int32_t top = 200;
    for (const bool visible : shown) {
        // A hidden row still gets a top, so the indexes in tops match those in shown. It takes no
        // room and shares its top with the next row. With a height of 315, 15 twips per pixel and
        // the middle of three rows hidden, the tops are 200, 500 and 500, and the height is 815.
        stack.tops.push_back(top);
        if (visible)
            top += std::max(0, row0Height - twipsPerPixelY);
    }
    stack.height = top + twipsPerPixelY;
    return stack;
}

RowControls ArrangeControls(int32_t innerWidth, int32_t textWidth, int32_t buttonWidth, int32_t listHeight,
                            int32_t labelHeight)
{
    RowControls row;
    row.listLeft = 2200;
    // With an inner width of 8000, a text of 3000 and a button of 300, the list gets 5000 and the
    // button starts at 7200. At an inner width of 6000 only 3500 is left, so the list shrinks
    // below its minimum and the button still ends at the inner edge.
    const int32_t wanted = std::max(textWidth + 700, 5000);
    const int32_t available = std::max(0, innerWidth - 2200 - buttonWidth);
    row.listWidth = std::min(wanted, available);
    row.buttonLeft = row.listLeft + row.listWidth;
    // Dividing by 2.0 keeps the half for rounding: heights of 315 and 210 give 52.5, hence 53.
    row.labelTop = int32_t(std::lround((listHeight - labelHeight) / 2.0));
    row.rowHeight = listHeight;
    return row;
}

} // namespace BaseOn
