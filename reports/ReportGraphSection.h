// The graphs of a diet record's report: for each kind of reference value the
// person has, and for the goals and the two ratios, a heading, the graph as a
// picture across the usable width and the matching analysis table. Also the
// results disclaimer and the plain paragraph of the report control.
#pragma once

#include <QString>
#include <cstdint>

class PrintSurface;
class ReportCore;

// Every flagged kind in its fixed order, one below the other; the reference
// kinds only when the person has a value of the kind.
void PrintGraphsSection(ReportCore &core, PrintSurface &surface);

// One kind: its heading, its graph between left and right (twips on the page)
// from top down, or a line saying the values are invalid, then its table. The
// graph is sized for points before plotting and for the points plotted after;
// a graph that does not fit with two lines to spare starts a new page first.
void PrintReferenceGraph(ReportCore &core, PrintSurface &surface, const QString &key, int32_t points,
                         const QString &caption, int32_t left, int32_t right, int32_t top);

// The disclaimer in bold in one pale pink cell, width twips wide (5000 when the
// width is under an inch).
void PrintResultsDisclaimer(PrintSurface &surface, int32_t width);

void PrintParagraph(PrintSurface &surface, const QString &text);
