// The parts of a server database address.
#include "common/ServerAddress.h"

#include "common/diagnostics/WER.h"

namespace GlobalX {

namespace {

const QString kServerPrefix = QStringLiteral("cxserver::");

// "<server>.<catalog>" split at its last ".", so a dotted host name keeps its
// catalog; without a "." the whole text is the server and the catalog is empty.
void splitServerPath(const QString &path, QString &server, QString &catalog)
{
    WER::ReportAssert(IsServerPath(path), QStringLiteral("GX328378"));
    const QString rest = IsServerPath(path) ? path.mid(kServerPrefix.size()) : QString();
    const qsizetype dot = rest.lastIndexOf(QLatin1Char('.'));
    server = dot >= 0 ? rest.left(dot) : rest;
    catalog = dot >= 0 ? rest.mid(dot + 1) : QString();
}

} // namespace

bool IsServerPath(const QString &path)
{
    return path.startsWith(kServerPrefix, Qt::CaseInsensitive);
}

QString ServerPathServer(const QString &path)
{
    QString server, catalog;
    splitServerPath(path, server, catalog);
    return server;
}

QString ServerPathCatalog(const QString &path)
{
    QString server, catalog;
    splitServerPath(path, server, catalog);
    return catalog;
}

} // namespace GlobalX
