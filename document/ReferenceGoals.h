// The reference values and the minimum and maximum goals a document holds. Their
// owner (reference values, person details and goals) installs the makers of the
// real objects at start-up; until then a document gets empty ones, which know
// no reference value and no goal.
#pragma once

#include "common/Variant.h"

#include <cstdint>
#include <memory>

class RDIS : public CxObject {};

class mingoals : public CxObject {
public:
    // The nutrient's minimum goal; -32 (unknown) when it has none.
    virtual float MinGoal(int32_t nutId)
    {
        (void)nutId;
        return -32.0f;
    }
};

class maxgoals : public CxObject {
public:
    // The nutrient's maximum goal; -32 (unknown) when it has none.
    virtual float MaxGoal(int32_t nutId)
    {
        (void)nutId;
        return -32.0f;
    }
};

class ReferenceGoals {
public:
    virtual ~ReferenceGoals() = default;
    virtual std::shared_ptr<RDIS> NewRDIS() { return std::make_shared<RDIS>(); }
    virtual std::shared_ptr<mingoals> NewMinGoals() { return std::make_shared<mingoals>(); }
    virtual std::shared_ptr<maxgoals> NewMaxGoals() { return std::make_shared<maxgoals>(); }
};

// The makers once installed, else the least default.
ReferenceGoals &InstalledReferenceGoals();
// Null goes back to the least default.
void SetReferenceGoals(std::shared_ptr<ReferenceGoals> goals);
