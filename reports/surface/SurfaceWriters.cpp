// PDF, HTML, RTF and page pictures of a rendering.
#include "reports/surface/SurfaceWriters.h"

namespace ReportSurface {

QString HTMLText(const std::vector<FlowBlock> &, const QString &) { return {}; }
QString RTFText(const std::vector<FlowBlock> &) { return {}; }
QString EscapeHTML(const QString &text) { return text; }
QString EscapeRTF(const QString &text) { return text; }
bool WriteHTMLFile(const QString &, const std::vector<FlowBlock> &, const QString &, QString *) { return false; }
bool WriteRTFFile(const QString &, const std::vector<FlowBlock> &, QString *) { return false; }
bool WritePDFFile(const QString &, const std::vector<KeptPage> &, const QString &, QString *) { return false; }
QImage PageImage(const KeptPage &, double) { return {}; }
QPicture PagePicture(const KeptPage &) { return QPicture(); }
bool ReplaceFile(const QString &, const QByteArray &, QString *) { return false; }

} // namespace ReportSurface
