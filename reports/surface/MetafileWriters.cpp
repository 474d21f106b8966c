// Enhanced and placeable Windows metafiles of one kept page.
#include "reports/surface/SurfaceWriters.h"

namespace ReportSurface {

QByteArray EMFBytes(const KeptPage &) { return {}; }
QByteArray WMFBytes(const KeptPage &) { return {}; }
bool WriteEMFFile(const QString &, const KeptPage &, QString *) { return false; }
bool WriteWMFFile(const QString &, const KeptPage &, QString *) { return false; }

} // namespace ReportSurface
