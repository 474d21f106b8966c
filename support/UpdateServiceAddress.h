// Where the update check asks: the service folder chosen from the developer
// settings, the running mode and the machine-wide "UpdateServiceURL", and the
// joining of that folder with the update file's name.
#pragma once

#include <QString>

namespace UpdateServiceAddress {

// The file every check fetches from the service folder.
inline const QString kUpdateFileName = QStringLiteral("CurrentVersion.TXT");

// "Debug", "TestUpdate": the service's test folder (a developer setting).
bool isTestUpdate();
// "Debug", "LocalUpdate": the maker's internal publishing address.
bool isLocalUpdate();

// The first that applies: the test folder ("TestUpdate", or update-service mode
// 4), the internal publishing address ("LocalUpdate", or a stress test running),
// the machine-wide "UpdateServiceURL" with a separator after it ("\" when it
// holds one, else "/"), the version's release folder.
QString GetServiceURL();

// The file's address in the base folder: appended directly when the base ends
// in "/" or "\" (or is empty), else after "\" when the base holds one, else "/".
QString FormatURL(const QString &base, const QString &fileName);

} // namespace UpdateServiceAddress
