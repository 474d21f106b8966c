// The cabinet installer. This build does not install cabinets, so it says so under
// the installer's title and changes nothing; the caller gets no database path.
#include "support/CXCFileInstaller.h"

#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"

namespace CXCFileInstaller {

QString InstallCabinetFile(const QString &cabinetPath, bool offerToOpen)
{
    Q_UNUSED(cabinetPath);
    Q_UNUSED(offerToOpen);
    GlobalX::ErrorBox(QStringLiteral("Components not installed"),
                      GlobalX::SubstituteProductName(QString::fromLatin1(InstallerTitle)));
    return QString();
}

} // namespace CXCFileInstaller
