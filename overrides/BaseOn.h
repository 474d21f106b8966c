// What the analysis, or one nutrient group of it, is based on: the entries of
// the pane's "Base analysis on:" list and of each group's row, the mapped item's
// entry text, the choice to show for a stored method and what choosing an entry
// writes, the picker's filter and settings keys, and the stacking of the group
// rows and the arrangement of each row in twips.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

class DBClass;
class Nutrients;

namespace BaseOn {

// Entry value of the mapped item's entry.
constexpr int32_t MappedEntryValue = 99;
// Entry value of "Other item...": runs the picker.
constexpr int32_t OtherItemValue = 1;

struct MethodEntry {
    QString text;
    int32_t value = 0;
    friend bool operator==(const MethodEntry &, const MethodEntry &) = default;
};

// "Ingredients" 0, "0 for all nutrients" 2, "Unknown for all nutrients" 3, "Other item..." 1.
std::vector<MethodEntry> DocumentEntries();
// "Default" 0, "Unknown" 3, "0" 2, "Other item..." 1.
std::vector<MethodEntry> GroupEntries();

// The mapped item's display text: the food's name, then " -- " and the data
// source's name for a data-source food whose source has one. With invalidPrefix
// an empty text becomes "Invalid-" and the key.
using FoodNameOf = std::function<QString(const QString &key)>;
using SourceNameOf = std::function<QString(int32_t dataSourceId)>;
QString MappedEntryText(const QString &key, const FoodNameOf &foodName, const SourceNameOf &sourceName,
                        bool invalidPrefix);
// The same through the open database's session (empty names without one).
QString MappedEntryText(const QString &key, ::DBClass *session, bool invalidPrefix);

// Shows a stored method: for 1 every mapped entry goes and, with a key, a new
// one is appended with the text given and selected; for any other method the
// first entry of that value is selected. Answers the selected index, -1 for none.
int32_t ShowCalcMethod(std::vector<MethodEntry> &entries, int32_t method, const QString &key,
                       const QString &mappedText);

// What a selected entry writes as the method: 1 for the mapped entry, the
// entry's value otherwise; -1 for "Other item..." (the picker runs) and for no entry.
int32_t MethodOfEntry(int32_t entryValue);

// The picker's first filter: the mapped entry's text before the first "--",
// trimmed, or its whole text without one; empty for any other entry.
QString PickerFilter(const QString &selectedText, int32_t selectedValue);
// The document the picker leaves out: -1 for a new one, else its own id.
int32_t ExcludedDocument(bool isnew, int32_t docid);

// A drag is taken when its payload is valid and holds exactly one id; the
// effect offered is limited to copy.
int32_t DragEffect(bool hasFormat, bool payloadValid, int32_t idCount, int32_t offeredEffect);

// ---- The per-group rows
struct Group {
    int32_t code;
    QString name;         // in the label
    QStringList categories; // the row shows when one of them has an enabled nutrient
    QString methodKey;
    QString mapKey;
};
// Row order: fatty acids 32, amino acids 4, carotenoids 8, glycaemic index 2, flavonoids 16.
const std::vector<Group> &Groups();
// The group of a code; null for any other.
const Group *GroupOf(int32_t code);
// "Base " name " on:", "?" for an unknown code.
QString GroupLabel(int32_t code);
// "OVERRIDE" and the code.
QString GroupPickerKey(int32_t code);
// The group has a nutrient enabled for the database and for editing.
bool IsDefinedForDoc(int32_t code, const Nutrients *catalogue);

// Stacking of the rows from 200 twips down, each visible one the height of row 0
// less one pixel (never negative) lower; the set is one pixel taller than the last top.
struct Stack {
    std::vector<int32_t> tops;
    int32_t height = 0;
};
Stack ArrangeRows(const std::vector<bool> &shown, int32_t row0Height, int32_t twipsPerPixelY);

// One row's arrangement: the list at 2200, its text plus 700 (at least 5000)
// wide within the room left of the button, the label centred on the list.
struct RowControls {
    int32_t labelTop = 0;
    int32_t listLeft = 2200;
    int32_t listWidth = 0;
    int32_t buttonLeft = 0;
    int32_t rowHeight = 0;
};
RowControls ArrangeControls(int32_t innerWidth, int32_t textWidth, int32_t buttonWidth, int32_t listHeight,
                            int32_t labelHeight);

} // namespace BaseOn
