// Program-wide switches of the data that calculations generate besides the values.
// The database session sets the first two each time a database opens (the
// per-database settings "GenISData" and "GenAnalyserData" of "Calculations",
// default on) and the options dialog when its settings are saved; the main window
// sets the third while the Food/Ingredient Tree window is shown.
#pragma once

// Ingredient lists are filled (ingredient statements and food lists).
inline bool GenISDataOn = true;
// Contribution lists are always filled.
inline bool GenAnalyserDataOn = true;
// The Food/Ingredient Tree window is shown, so contribution lists are filled.
inline bool IngredientTreeOpen = false;
