// The nutrient chooser the find-quantity dialog opens ("Select Nutrient"): a
// modal list of the collection's enabled nutrients. The food pickers build it;
// until then the least form answers as if the user cancelled.
#pragma once

#include <cstdint>
#include <memory>

class Nutrients;
class QWidget;

class NutrientChooser {
public:
    virtual ~NutrientChooser() = default;
    // True and the chosen id, or false when the user closed it without choosing.
    // With excludeEnergyAndRatios the energy and ratio nutrients are not listed.
    virtual bool SelectNutrient(QWidget *owner, const std::shared_ptr<Nutrients> &nutrients,
                                bool excludeEnergyAndRatios, int32_t &NutId)
    {
        (void)owner;
        (void)nutrients;
        (void)excludeEnergyAndRatios;
        (void)NutId;
        return false;
    }
};
