// Server database addresses, "cxserver::<server>.<catalog>": telling one from a
// file path and taking it apart. The address splits at its last ".", so a dotted
// host name keeps its catalog.
#pragma once

#include <QString>

namespace GlobalX {

// "cxserver::<server>.<catalog>", prefix in any case.
bool IsServerPath(const QString &path);
QString ServerPathServer(const QString &path);
QString ServerPathCatalog(const QString &path);

} // namespace GlobalX
