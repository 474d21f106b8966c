// The heading that opens every standard report: the report's title in bold at
// twice the body's size over a black rule, after which the body prints with the
// report's alignment, no paragraph spacing and the caller's font.
#pragma once

class PrintSurface;
class ReportCore;

void PrintReportHeading(ReportCore &core, PrintSurface &surface);
