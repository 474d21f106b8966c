// The licence-acceptance record: "True" under the running version's major and
// minor number in the section "LicenseAgreements", so that a new minor version
// asks again and a new revision does not.
#include "support/LicenceRecord.h"

#include "common/ProductIdentity.h"
#include "common/SettingsStore.h"

namespace MainModule {

namespace {
const QString kSection = QStringLiteral("LicenseAgreements");
} // namespace

QString LicenceVersionKey()
{
    return QString::number(GlobalX::VersionMajor) + QLatin1Char('.') + QString::number(GlobalX::VersionMinor);
}

bool HasAgreedToLicence()
{
    return Win32API::ReadSettingBool(kSection, LicenceVersionKey(), false);
}

void SetLicenceAgreementAccepted(bool accepted)
{
    Win32API::WriteSettingBool(kSection, LicenceVersionKey(), accepted);
}

} // namespace MainModule
