// The "Select Nutrient" chooser as the nutrient tab button asks it: choose one
// nutrient of a collection, then read whether the user cancelled and which id
// was chosen. A maker gives a fresh chooser for every use; the program's own
// dialog is the default, and tests install one that answers as scripted.
#pragma once

#include "nutrients/model/Nutrients.h"

#include <cstdint>
#include <functional>
#include <memory>

class QWidget;

class NutrientChooserPort {
public:
    virtual ~NutrientChooserPort() = default;
    // Lets the user choose from the collection's nutrients, ratios left out when
    // asked; returns when the chooser closes.
    virtual void SelectNutrient(const NutrientsRef &nutrients, bool excludeRatios) = 0;
    // True when the user closed it without choosing.
    virtual bool Cancelled() const = 0;
    // The chosen id; 0 when none was chosen.
    virtual int32_t NutId() const = 0;
};

using NutrientChooserMaker = std::function<std::unique_ptr<NutrientChooserPort>(QWidget *owner)>;

// Installs the maker (an empty one restores the program's dialog) and returns
// the one installed before.
NutrientChooserMaker SetNutrientChooserMaker(NutrientChooserMaker maker);
// A fresh chooser over the owner's window.
std::unique_ptr<NutrientChooserPort> MakeNutrientChooser(QWidget *owner);
