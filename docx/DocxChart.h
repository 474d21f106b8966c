// Bar charts in a Word package: a DrawingML chart part (word/charts/chartN.xml,
// its relationship from the main part and its content type) drawn inline at a
// place in the body, the chart's kind kept in the drawing's description, and
// the charts of a body found again (inline or floating) so that their parts
// can be rewritten. Works on DocxPackage through its public reader and writer.
#pragma once

#include "docx/DocxPackage.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace Docx {

// One series without a name over labelled categories: a three-dimensional
// stacked bar chart with a title, no legend and text of one size. A missing
// value leaves its category's bar out.
struct BarChart {
    QString title;
    QStringList categories;
    std::vector<std::optional<double>> values; // one per category
    QString numberFormat = QStringLiteral("0\"%\"");
    double fontPoints = 8;
};

// The chart part's XML.
QByteArray BarChartXml(const BarChart &chart);
// A chart part read back: its title, categories, values and number format;
// nothing when the bytes are not a chart part with a bar chart in it.
std::optional<BarChart> ReadBarChart(const QByteArray &xml);

// A DrawingML drawing of the body (a picture, a shape, a chart), in document order.
struct Drawing {
    QString description; // the drawing's descr ("" when it has none)
    bool isChart = false;
    QString chartPart;   // the chart part it shows ("" for no chart or a missing relationship)
    bool floating = false;
};
std::vector<Drawing> Drawings(const DocxPackage &package);

// The drawing's size: 16 x 10 cm.
inline constexpr long long ChartWidthEmu = 16LL * 360000;
inline constexpr long long ChartHeightEmu = 10LL * 360000;

// Draws a new chart part inline at the position (after any content control
// that holds it, since a control's text cannot hold a drawing), with its
// relationship and content type; the drawing's description is description.
// Returns the new part's name, "" (failure saying why, the package as it was)
// when the position is not in the body or the package cannot be rewritten.
// Text positions taken before stay valid: a drawing adds no text.
QString InsertChart(DocxPackage &package, const TextPosition &at, const QString &description, const BarChart &chart,
                    QString *failure = nullptr);

// Replaces parts' bytes at once (the package is rewritten and read again);
// false (failure saying why, the package as it was) when one is not in the
// package or the result cannot be read.
bool ReplaceParts(DocxPackage &package, const std::vector<std::pair<QString, QByteArray>> &parts,
                  QString *failure = nullptr);

} // namespace Docx
