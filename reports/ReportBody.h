// What a standard report prints between its page furniture: the heading and
// the sections. The least body prints the standard heading and sections; a
// body installed in its place (tests that need pages of their own) replaces them.
#pragma once

#include <memory>

class PrintSurface;
class ReportCore;

class ReportBody {
public:
    virtual ~ReportBody() = default;
    // The heading at the top of the first page. Least: the ruled title.
    virtual void PrintReportHeading(ReportCore &core, PrintSurface &surface);
    // The sections the print settings select. Least: the standard sections.
    virtual void PrintReportSections(ReportCore &core, PrintSurface &surface);
};

ReportBody &InstalledReportBody();
void SetReportBody(std::shared_ptr<ReportBody> body);
