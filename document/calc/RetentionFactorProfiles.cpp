// The profiles as the calculation and the retention-factor window read them.
// Loading from the nutrient definitions database is in
// RetentionFactorProfilesLoad.cpp.
#include "document/calc/RetentionFactorProfiles.h"

#include "common/diagnostics/WER.h"
#include "values/NutVal.h"

float RetentionFactorProfile::RetentionFactor(int32_t nutrientId) const
{
    // Factors are stored under the nutrient id written as decimal text, so id 7 is looked up as
    // "7". NV::Unknown is a status and not a percentage, so a caller has to test for it before
    // scaling with the result.
    return mFactors.Value(QString::number(nutrientId), NV::Unknown);
}

void RetentionFactorProfile::AddRetentionFactor(int32_t nutrientId, float factor)
{
    mFactors.Add(QString::number(nutrientId), factor);
}

void RetentionFactorProfile::ClearRetentionFactors()
{
    mFactors.Clear();
}

bool RetentionFactorProfiles::Exists(int32_t profileId) const
{
    return mProfiles.Contains(QString::number(profileId));
}

RetentionFactorProfileRef RetentionFactorProfiles::Item(int32_t profileId) const
{
    return mProfiles.Value(QString::number(profileId));
}

RetentionFactorProfileRef RetentionFactorProfiles::items(int16_t position) const
{
    // Checked before At is called, so a position outside 0 to count - 1 is reported and answered
    // with null.
    const bool inRange = position >= 0 && position < mProfiles.Count();
    WER::ReportAssert(inRange, QStringLiteral("RetentionFactorProfiles.items"));
    return inRange ? mProfiles.At(position) : nullptr;
}

int16_t RetentionFactorProfiles::count() const
{
    return int16_t(mProfiles.Count());
}

void RetentionFactorProfiles::AddProfile(const RetentionFactorProfileRef &profile)
{
    // The key is taken from the id at this moment. Set the id before adding: a later Setid leaves
    // the profile filed under its old number.
    mProfiles.Add(QString::number(profile->id()), profile);
}
