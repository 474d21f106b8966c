// Replaying kept pages and reading them back.
#include "reports/surface/KeptPage.h"

#include <QPainter>

namespace ReportSurface {

QFont TwipsFont(const FontSpec &spec) { return QFont(spec.name); }
void PaintKeptPage(QPainter &, const KeptPage &) {}
std::vector<DrawnText> DrawnTexts(const std::vector<KeptPage> &) { return {}; }
QString PageText(const std::vector<KeptPage> &, int32_t) { return {}; }

} // namespace ReportSurface
