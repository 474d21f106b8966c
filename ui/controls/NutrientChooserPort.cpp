// The installed maker of nutrient choosers, the program's dialog by default.
#include "ui/controls/NutrientChooserPort.h"

#include "ui/controls/SelectNutrientDlg.h"

#include <utility>

namespace {

NutrientChooserMaker &installedMaker()
{
    static NutrientChooserMaker maker;
    return maker;
}

} // namespace

NutrientChooserMaker SetNutrientChooserMaker(NutrientChooserMaker maker)
{
    return std::exchange(installedMaker(), std::move(maker));
}

std::unique_ptr<NutrientChooserPort> MakeNutrientChooser(QWidget *owner)
{
    if (installedMaker())
        return installedMaker()(owner);
    return std::make_unique<SelectNutrientDlg>(owner);
}
