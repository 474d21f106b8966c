// The Food/Ingredient Tree window's design and arrangement in twips: its
// caption, size and settings section, where the tree lies in it (two pixels in
// from the sides and the bottom), and the first column's share of the grid.
#pragma once

#include <cstdint>

namespace IngredientTree {

inline constexpr const char *kWindowCaption = "Food/Ingredient Tree";
inline constexpr const char *kWindowSettingsSection = "RelationshipsWindow";
inline constexpr int32_t kWindowDesignWidth = 5205;
inline constexpr int32_t kWindowDesignHeight = 5850;
// What the first column leaves free beside the value column, in twips.
inline constexpr int32_t kColumnSlack = 400;

struct TreeBox {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// The tree in a window's inner area (twips), with twips a pixel each way.
TreeBox TreePlace(int32_t innerLeft, int32_t innerTop, int32_t innerWidth, int32_t innerHeight,
                  int32_t twipsPerPixelX, int32_t twipsPerPixelY);

// The first column's width beside a value column, never below 0.
int32_t FirstColumnWidth(int32_t gridWidth, int32_t valueColumnWidth);

} // namespace IngredientTree
