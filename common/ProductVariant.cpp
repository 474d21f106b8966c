// Program name, override and the product id derived from them.
#include "common/ProductVariant.h"

#include "common/ProductIdentity.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace MainModule {

namespace {
// Holds the process-wide naming state and turns it into a product id. ProductId reads the winning
// name through GlobalX::ExeName, which prefers a non-empty override to ProgramName, and compares
// it whole.
QString gProgramName;
// Kept apart from the text, so that an empty name that was set still counts and stops the
// fall-back to the arguments.
bool gProgramNameSet = false;
QString gExeNameOverride;
int gBetaNumber = 0;
} // namespace

QString ProgramName()
{
    if (gProgramNameSet)
        return gProgramName;
    const QStringList args = QCoreApplication::arguments();
    const QString path = args.isEmpty() ? QCoreApplication::applicationFilePath() : args.first();
    // Only the last suffix is cut: "/opt/cx.1.exe" gives "cx.1", for which ProductId returns 0.
    return QFileInfo(path).completeBaseName();
}

void SetProgramName(const QString &name)
{
    gProgramName = name;
    gProgramNameSet = true;
}

QString ExeNameOverride()
{
    return gExeNameOverride;
}

void SetExeNameOverride(const QString &name)
{
    gExeNameOverride = name;
}

int ProductId()
{
    const QString name = GlobalX::ExeName();
    if (name.compare(QLatin1String("cx"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("cibolux"), Qt::CaseInsensitive) == 0)
        return CiboluxProductId;
    if (name.compare(QLatin1String("mv"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("menuvo"), Qt::CaseInsensitive) == 0)
        return MenuvoProductId;
    return 0;
}

bool IsCibolux()
{
    return ProductId() == CiboluxProductId;
}

bool IsMenuvo()
{
    return ProductId() == MenuvoProductId;
}

int BetaNumber()
{
    return gBetaNumber;
}

void SetBetaNumber(int number)
{
    gBetaNumber = number;
}

} // namespace MainModule
