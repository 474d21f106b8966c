// The body of a standard report: its sections in their fixed order, each under
// its "Sections" flag and the document's kind and panes, each opened by a
// heading that starts a new page when the heading (and the room the section
// asks for below it) does not fit.
#pragma once

#include <QString>
#include <cstdint>

class PrintSurface;
class ReportCore;

// The lines under a recipe's ingredients, from encoded values with whole
// numbers ("?" unknown): the yield (none when either is unknown or the yield is
// exactly 100 %) and the serves (none when either is unknown).
QString YieldLine(float yieldPercent, float yieldWeight);
QString ServesLine(float serves, float serveWeight);

// Every section of the bound editor's document that is flagged and has
// something to show; the contributions sections on landscape pages when
// "ForceLandscape" is on, the orientation given back on return.
void PrintReportSections(ReportCore &core, PrintSurface &surface);

// A blank line, the caption in capitals a fifth larger and bold (pink on colour
// devices), and a blank line; a new page first when requiredHeight twips and
// the caption do not fit above the bottom margin.
void PrintSectionHeading(PrintSurface &surface, const QString &caption, int32_t requiredHeight);
