// The record that the licence agreement of this version was accepted, in the
// per-user settings section "LicenseAgreements" under the version's major and
// minor number.
#pragma once

#include <QString>

namespace MainModule {

// The value name of the running version ("6.0").
QString LicenceVersionKey();
bool HasAgreedToLicence();
void SetLicenceAgreementAccepted(bool accepted);

} // namespace MainModule
