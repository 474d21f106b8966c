// The built-in label nutrient list: the ids of the 93 catalogue rows that may appear
// in a nutrition information panel, in the order the label side walks them. A child
// may stand before its label parent, so a position here is not a panel position.
#pragma once

#include "nutrients/model/NutList.h"

#include <cstdint>

// Points NL at a new list of the 93 ids in panel order. The list NL referred to
// before is neither emptied nor reused.
void LoadLabelNutList(NutListRef &NL);
