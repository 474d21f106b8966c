// Filling a nutrient graph: the document's intake as percentages of one kind of
// reference value or goal, the minimum and maximum goals side by side, the
// shares of energy (PFCA) and of the fats (PMS), into a list of points with
// their values (fractions, 1.0 is 100 %), labels and palette colours, and the
// value axis that fits them. The control draws what this gives.
#pragma once

#include "analysis/graphs/GraphSettings.h"

#include <QString>
#include <cstdint>
#include <vector>

class GraphPlotSource;

struct GraphPoint {
    float value = 0;         // fraction of the reference; negative for a status
    QString label;           // under or beside the bar, or the pie slice's text
    QString dataLabel;       // at the bar's end: "35%", "?%", "104% EERM", " "
    int16_t colour = 0;      // palette index 0 to 15
    int32_t nutrientId = -1; // the plotted nutrient, -1 for none

    friend bool operator==(const GraphPoint &, const GraphPoint &) = default;
};

struct GraphAxis {
    double maximum = 3.0; // the value axis ends here (fraction)
    int32_t divisions = 10;
    friend bool operator==(const GraphAxis &, const GraphAxis &) = default;
};

struct GraphPlotResult {
    // The points written; their count is NumPoints.
    std::vector<GraphPoint> points;
    // True when the graph is drawn; false shows the no-data label.
    bool shown = false;
    // Set when a plotted value was unknown.
    bool unknownValue = false;
    GraphAxis axis;
    // The ids of the plotted nutrients in plotting order (energy first), for a
    // click on a bar.
    std::vector<int32_t> nutrientIds;

    int16_t NumPoints() const { return int16_t(points.size()); }
};

namespace GraphPlot {

inline constexpr const char *NoDataText = "Cannot display graph - no data is available";

// Fills the points for the mode (case ignored) from the source with the graph's
// settings. The previous result gives the point count a fill that writes no
// point keeps. A mode without a fill ("EER" among them) is a fatal report
// "CXG8738377" and gives a graph not shown. A null source shows the no-data label.
GraphPlotResult Plot(GraphPlotSource *source, const QString &mode, const GraphSettings &settings,
                     const GraphPlotResult &previous = {});

// The point value of an encoded percentage: 0 when unknown, else its magnitude
// / 100: the known part of a partial sum, a negative value for a status.
float PointValue(float percent);
// The colour for a point value against a threshold in percent.
int16_t ThresholdColour(float value, float thresholdPercent, int16_t negative, int16_t below, int16_t reached);
// The whole-percent text of an encoded value: "?" when unknown, the status word,
// ">" and the number for a partial sum.
QString WholePercentText(float value);

// The value axis for the points: the stored maximum for every type but 3D bars,
// which rise to take the highest point; current is the axis maximum in force.
GraphAxis FitYAxis(int16_t graphType, int16_t storedAxisMaxPercent, double current,
                   const std::vector<GraphPoint> &points);
// The number of divisions of an axis maximum: 1 gives 10, 2 and 5 give 5, 3 gives 3.
int32_t AxisDivisions(double axisMaximum);
} // namespace GraphPlot
