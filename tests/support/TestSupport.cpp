#include "TestSupport.h"

#include <QDir>

namespace TestSupport {

void InstallDefaultHooks() {}

QString SourceDir()
{
    const QString s = qEnvironmentVariable("CX_SOURCE_DIR");
    return s.isEmpty() ? QDir::currentPath() : s;
}

QString BinaryDir()
{
    const QString s = qEnvironmentVariable("CX_BINARY_DIR");
    return s.isEmpty() ? QDir::currentPath() : s;
}

QString FixturesDir()
{
    return QDir(SourceDir()).absoluteFilePath(QStringLiteral("../shared/fixtures"));
}

} // namespace TestSupport
