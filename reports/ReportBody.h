// What a standard report prints between its page furniture: the heading and
// the sections. The standard report installs its own; until then a report is
// its title as one paragraph.
#pragma once

#include <memory>

class PrintSurface;
class ReportCore;

class ReportBody {
public:
    virtual ~ReportBody() = default;
    // The heading at the top of the first page. Least: the core's Title as one
    // paragraph in the surface's font.
    virtual void PrintReportHeading(ReportCore &core, PrintSurface &surface);
    // The sections the print settings select. Least: none.
    virtual void PrintReportSections(ReportCore &core, PrintSurface &surface);
};

ReportBody &InstalledReportBody();
void SetReportBody(std::shared_ptr<ReportBody> body);
