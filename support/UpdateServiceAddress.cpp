// The update service's address.
#include "support/UpdateServiceAddress.h"

#include "common/SettingsStore.h"
#include "common/StartupFlags.h"
#include "common/WebAddresses.h"
#include "common/diagnostics/DebugMod.h"

namespace UpdateServiceAddress {

bool isTestUpdate()
{
    return Win32API::ReadSettingBool(QStringLiteral("Debug"), QStringLiteral("TestUpdate"), false);
}

bool isLocalUpdate()
{
    return Win32API::ReadSettingBool(QStringLiteral("Debug"), QStringLiteral("LocalUpdate"), false);
}

QString GetServiceURL()
{
    // The order of these tests is the precedence: with both developer settings on, the test folder
    // wins, and either one overrides the machine-wide address.
    if (isTestUpdate() || MainModule::UpdateServiceModeValue == 4)
        return GlobalX::DownloadsUrl() + QStringLiteral("/Test");
    if (isLocalUpdate() || DebugMod::StressTestRunning)
        return GlobalX::DeveloperPublishUrl();
    const QString configured =
        Win32API::ReadMachineSetting(QString(), QStringLiteral("UpdateServiceURL"), QString());
    // The separator added here lets FormatURL append the file name directly: "D:\Updates" becomes
    // "D:\Updates\".
    if (!configured.isEmpty())
        return configured + (configured.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/'));
    return GlobalX::DownloadsUrl() + QStringLiteral("/Release");
}

QString FormatURL(const QString &base, const QString &fileName)
{
    // The other folders come without a final separator, so a base ending in "/Release" takes the
    // last line and gives "/Release/CurrentVersion.TXT". An empty base gives the bare file name.
    if (base.isEmpty() || base.endsWith(QLatin1Char('/')) || base.endsWith(QLatin1Char('\\')))
        return base + fileName;
    return base + (base.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/')) + fileName;
}

} // namespace UpdateServiceAddress
