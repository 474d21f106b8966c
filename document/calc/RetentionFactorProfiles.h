// Retention-factor profiles: how much of each nutrient a kind of food keeps
// through a cooking process, in per cent. All profiles are loaded once a run
// from the shipped nutrient definitions database and shared by every session
// through the data-source server.
#pragma once

#include "nutrients/composition/RetentionFactors.h"

#include "common/KeyedCollection.h"
#include "common/Variant.h"

#include <QString>
#include <cstdint>
#include <memory>

class RetentionFactorProfile : public CxObject, public RetentionFactorSource {
public:
    QString name;
    QString NamePart;
    QString ProcessPart;

    int32_t id() const { return mId; }
    void Setid(int32_t value) { mId = value; }
    // The per cent kept of a nutrient; -32 for a nutrient the profile does not list.
    float RetentionFactor(int32_t nutrientId) const;
    void AddRetentionFactor(int32_t nutrientId, float factor);
    void ClearRetentionFactors();
    const RetentionFactorDictionary *RetentionFactors() const override { return &mFactors; }

private:
    int32_t mId = 0;
    RetentionFactorDictionary mFactors;
};

using RetentionFactorProfileRef = std::shared_ptr<RetentionFactorProfile>;

class RetentionFactorProfiles : public CxObject {
public:
    // Loads every profile from "Nutrients.MDB" of the program folder; an open
    // the user cancels leaves the collection empty.
    void Init();
    bool Exists(int32_t profileId) const;
    // The caller asks Exists first.
    RetentionFactorProfileRef Item(int32_t profileId) const;
    // The profile at a position from 0, in the order of the descriptions.
    RetentionFactorProfileRef items(int16_t position) const;
    int16_t count() const;
    // Adds a profile under its id (the load, and profiles a test makes by hand).
    void AddProfile(const RetentionFactorProfileRef &profile);

private:
    KeyedCollection<RetentionFactorProfileRef> mProfiles;
};

// Makes the shared server's profiles from the shipped database; start-up installs it.
void InstallRetentionFactorProfiles();
