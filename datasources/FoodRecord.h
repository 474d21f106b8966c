// The per-food records of a data-source file as they are held in memory: the
// flags record, the food record of the current layout (version 6 and later) and
// of the older layout (versions 4 and 5), and a food's nutrient values in their
// two forms. Each record reads and writes itself through the binary codec.
#pragma once

#include "common/BinaryCodec.h"
#include "common/Variant.h"

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// A food's nutrient values (per 100 g, encoded): none at all, a packed list of
// the known ids with their values (ids ascending, as the writer makes them), or a
// full array by id that may be shorter or longer than ids 0 to 300.
struct FoodNutrients {
    enum class Form : uint8_t { Empty, Packed, Full };
    Form form = Form::Empty;
    std::vector<int16_t> ids;   // Packed
    std::vector<float> values;  // Packed, parallel to ids
    std::vector<float> full;    // Full: element n is id n

    // The tagged value of the file: Empty, or an array (8204) of an integer
    // array (8194) of ids and a single array (8196) of values, both 0 to k - 1; a
    // full array is written packed. Reading accepts those and a bare single
    // array; any other shape is refused with the codec's read error.
    void Write(BinaryCodec::BinaryWriter &out) const;
    static FoodNutrients Read(BinaryCodec::BinaryReader &in);
    friend bool operator==(const FoodNutrients &, const FoodNutrients &) = default;
};

// The 22 bytes of a food's flags: 4 reserved, the hidden flag (-1 hidden, 0
// shown), 16 reserved. Reserved bytes are written as zeros.
struct FoodFlags {
    int16_t hidden = 0;
    static constexpr qsizetype Bytes = 22;
    void Write(BinaryCodec::BinaryWriter &out) const;
    static FoodFlags Read(BinaryCodec::BinaryReader &in);
    friend bool operator==(const FoodFlags &, const FoodFlags &) = default;
};

// A food record of the current layout. The fields the file keeps as tagged
// values stay Variants, so that what a file holds (Empty or a value) goes back
// unchanged; the accessors of cxsdrv read them defensively.
struct FoodRecord {
    QString DefMeas;
    int32_t IsLiquid = 0;
    float VolumeML = 0;
    float VolumeG = 0;
    float ServeWt = 0;
    FoodNutrients Nutrients;
    Variant MeasNames;       // text array 0..m, element 0 unused
    Variant MeasFactors;     // single array parallel to MeasNames
    Variant IListStr;        // text
    Variant DeclarationName; // text
    Variant IsAdditive;      // Boolean; Empty counts as false
    Variant Info;            // text array 0..10: source id, two reference ids, questions, recipe, food group
    int16_t CalcMethod = 0;
    QString maptoid;

    void Write(BinaryCodec::BinaryWriter &out) const;
    static FoodRecord Read(BinaryCodec::BinaryReader &in);
    friend bool operator==(const FoodRecord &, const FoodRecord &) = default;
};

// A food record of the older layout: 151 values for ids 0 to 150, no ingredient
// texts, information, calculation mode or mapping.
struct OldFoodRecord {
    static constexpr int ValueCount = 151;
    QString DefMeas;
    int32_t IsLiquid = 0;
    float VolumeML = 0;
    float VolumeG = 0;
    float ServeWt = 0;
    std::array<float, ValueCount> Nutrients{};
    Variant MeasNames;
    Variant MeasFactors;

    void Write(BinaryCodec::BinaryWriter &out) const;
    static OldFoodRecord Read(BinaryCodec::BinaryReader &in);
    friend bool operator==(const OldFoodRecord &, const OldFoodRecord &) = default;
};
