// Rules the database-object lists and combos share that need no widget: where a
// new item goes in a list sorted by text with letter case ignored, and which
// item a combo selects again after a refill (by id first, then by exact text).
#pragma once

#include "dbadmin/browser/ObjectListControl.h"

#include <QString>
#include <cstdint>

namespace ObjectListRules {

// The position after every item whose text sorts before or equal to text,
// letter case ignored, so equal texts keep the order they were added in.
int32_t SortedPosition(const ObjectListControl &list, const QString &text);

// The item a folder combo selects after a refill: the first, in list order,
// whose data as decimal text equals keptData, or else whose text equals
// keptText exactly; -1 when none does. An empty keptData or keptText never
// matches.
int32_t ItemToKeep(const ObjectListControl &list, const QString &keptData, const QString &keptText);

// The first item whose text equals text exactly; -1 for none.
int32_t FindText(const ObjectListControl &list, const QString &text);
// The last item whose text equals text, letter case ignored; -1 for none.
int32_t FindTextLastIgnoringCase(const ObjectListControl &list, const QString &text);
// The first item whose data equals data; -1 for none.
int32_t FindData(const ObjectListControl &list, int32_t data);

} // namespace ObjectListRules
