// Program-wide switches of calculations. The database session sets the first three
// each time a database opens (the per-database settings "IsFlagNaBrands",
// "GenISData" and "GenAnalyserData" of "Calculations") and the options dialog when
// its settings are saved; the main window sets the last while the
// Food/Ingredient Tree window is shown.
#pragma once

// Sodium of data source 8 is flagged unreliable (a partial value) in every
// calculation; only the professional edition turns it on.
inline bool FlagNaBrandsOn = false;
// Ingredient lists are filled (ingredient statements and food lists).
inline bool GenISDataOn = true;
// Contribution lists are always filled.
inline bool GenAnalyserDataOn = true;
// The Food/Ingredient Tree window is shown, so contribution lists are filled.
inline bool IngredientTreeOpen = false;
