// The display settings of one graph: its type (1 2D pie, 2 3D pie, 3 2D bars,
// 4 3D bars), bar direction (0 vertical, 1 horizontal, 4 with a pie), grid style
// and value-axis maximum in percent. They live in the per-user store under
// "Graphs\" + settings name + "\" + mode, one section per host family and mode.
#pragma once

#include <QString>
#include <cstdint>

struct GraphSettings {
    int16_t GraphType = 3;
    int16_t GraphStyle = 1;
    int16_t GridStyle = 2;
    // Percent of the reference; 300 is the value 3.0 on the axis.
    int16_t YAxisMax = 300;

    friend bool operator==(const GraphSettings &, const GraphSettings &) = default;
};

namespace GraphSettingsStore {

// "Graphs\" + mode, or "Graphs\" + regName + "\" + mode when regName is set; the
// mode is used exactly as the host passed it.
QString Section(const QString &regName, const QString &mode);
// The settings a mode starts with when nothing is stored: a 2D pie for "PMS",
// horizontal 2D bars otherwise, grid style 2, 300 %.
GraphSettings Defaults(const QString &mode);
// Reads the four values of the section; a missing or non-numeric value gives its
// default and stored values are kept as they are, except that "PFCA" and "PMS"
// always get 100 %.
GraphSettings Load(const QString &regName, const QString &mode);
// Writes "GraphType", "GraphStyle", "GridStyle" and "YAxisMax", in this order,
// as decimal text.
void Save(const QString &regName, const QString &mode, const GraphSettings &settings);

// What a graph draws for the stored values: a type outside 1 to 4 draws as the
// mode's default type, an axis maximum of 0 or less as 300 % (100 % for "PFCA"
// and "PMS"). Nothing stored changes.
int16_t DrawnType(const GraphSettings &settings, const QString &mode);
int16_t DrawnAxisMaxPercent(const GraphSettings &settings, const QString &mode);

} // namespace GraphSettingsStore
