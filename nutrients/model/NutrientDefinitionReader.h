// Where the nutrient collection's definitions come from: the definitions database
// beside the program. The data layer provides the reader; the collection only asks
// it for the definitions in loading order and for the label list.
#pragma once

#include "nutrients/model/Nutrients.h"

class NutrientDefinitionReader {
public:
    virtual ~NutrientDefinitionReader() = default;

    // Reads every definition of the database at nutpath, in loading order
    // (categories by display order, then nutrients by display order, ties in row
    // order), completed by CompleteDefinition and added under NutrientKey(id); ids
    // 500 to 999 are left out. Fills labelNuts with the ids that can show in the
    // nutrition information panel, by label order. Returns false when the user
    // gave up opening the file (nothing read). Errors of the data layer propagate.
    virtual bool ReadDefinitions(const QString &nutpath, NutrientDictionary &definitions, NutList &labelNuts) = 0;
};
