// A retention-factor profile as a composition reads it: the cooking retention of
// nutrients in per cent (100 = no change) under the nutrient id written as text.
// The document calculation's profiles implement it.
#pragma once

#include "common/KeyedCollection.h"

using RetentionFactorDictionary = KeyedCollection<float>;

class RetentionFactorSource {
public:
    virtual ~RetentionFactorSource() = default;
    // The factors, or null when the profile has none.
    virtual const RetentionFactorDictionary *RetentionFactors() const = 0;
};
