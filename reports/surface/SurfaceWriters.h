// The files a rendering is taken out as: PDF from the kept pages (QPdfWriter),
// HTML (UTF-8, one table element per table) and RTF from the flow with every
// text escaped for its format, and one page as an image, a QPicture, an EMF or
// a WMF of our own writing. Each file is written beside its target and renamed
// over it, so a failed write keeps the old file; failure says why, for the
// caller's message.
#pragma once

#include "reports/surface/KeptPage.h"

#include <QByteArray>
#include <QImage>
#include <QPicture>
#include <QString>
#include <cstdint>
#include <vector>

namespace ReportSurface {

// The flow as text. title names the HTML document ("" for none).
QString HTMLText(const std::vector<FlowBlock> &flow, const QString &title = QString());
QString RTFText(const std::vector<FlowBlock> &flow);
// A text escaped for each format (RTF: "\", "{", "}" and every character past
// ASCII as a Unicode escape with a "?" for older readers).
QString EscapeHTML(const QString &text);
QString EscapeRTF(const QString &text);

bool WriteHTMLFile(const QString &path, const std::vector<FlowBlock> &flow, const QString &title,
                   QString *failure = nullptr);
bool WriteRTFFile(const QString &path, const std::vector<FlowBlock> &flow, QString *failure = nullptr);
// Every kept page at its own size; title becomes the PDF's title.
bool WritePDFFile(const QString &path, const std::vector<KeptPage> &pages, const QString &title,
                  QString *failure = nullptr);

// One page as a picture: an image at dpi (white ground), and a QPicture in twips.
QImage PageImage(const KeptPage &page, double dpi = 96);
QPicture PagePicture(const KeptPage &page);

// One page as an enhanced metafile or a placeable Windows metafile, in twips:
// the format's header records, then the page's fills, rules and texts (each
// text with its font), then the end record.
QByteArray EMFBytes(const KeptPage &page);
QByteArray WMFBytes(const KeptPage &page);
bool WriteEMFFile(const QString &path, const KeptPage &page, QString *failure = nullptr);
bool WriteWMFFile(const QString &path, const KeptPage &page, QString *failure = nullptr);

// Writes bytes beside path and renames them over it (QSaveFile).
bool ReplaceFile(const QString &path, const QByteArray &bytes, QString *failure = nullptr);

} // namespace ReportSurface
