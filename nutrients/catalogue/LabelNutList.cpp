// The built-in label nutrient list: the catalogue rows that may show in a nutrition
// information panel, by label order and then row order, written out as constants.
#include "nutrients/catalogue/LabelNutList.h"

namespace {
// clang-format off
constexpr int32_t kLabelNutIds[] = {
    112, 3, 4, 8, 107, 10, 9, 29, 110, 27, 32, 33,
    34, 35, 36, 28, 115, 118, 116, 117, 119, 120, 152, 135,
    6, 26, 18, 19, 21, 22, 23, 24, 25, 44, 45, 46,
    47, 48, 52, 195, 196, 197, 13, 14, 15, 16, 41, 40,
    20, 37, 38, 189, 84, 248, 42, 185, 121, 128, 125, 129,
    127, 126, 123, 124, 250, 122, 264, 97, 101, 104, 105, 265,
    266, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175,
    176, 177, 178, 179, 180, 181, 182, 193, 58,
};
// clang-format on
} // namespace

void LoadLabelNutList(NutListRef &NL)
{
    // A new list every time: whoever still holds the old one keeps it unchanged.
    NL = std::make_shared<NutList>();
    for (int32_t id : kLabelNutIds)
        NL->Add(id);
}
