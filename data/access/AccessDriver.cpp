// Placeholder until the Access reader lands.
#include "data/access/AccessDriver.h"

#include "data/access/DaoErrors.h"

namespace AccessEngine {

bool HasAccessHeader(const QByteArray &head)
{
    const QByteArray id = head.mid(4, 15);
    return id == QByteArrayLiteral("Standard Jet DB") || id == QByteArrayLiteral("Standard ACE DB");
}

std::unique_ptr<EngineDriver> Open(const QString &path)
{
    DaoErrors::Raise(DaoErr::UnrecognisedFormat, {path});
}

std::shared_ptr<SqliteEngine::SharedTableHost> OpenHost(const QString &path)
{
    DaoErrors::Raise(DaoErr::UnrecognisedFormat, {path});
}

void ConvertToDatabaseFile(const QString &source, const QString &destination)
{
    (void)destination;
    DaoErrors::Raise(DaoErr::UnrecognisedFormat, {source});
}

} // namespace AccessEngine
