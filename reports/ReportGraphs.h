// The graphs side of a report. The graphs window installs its own; until then
// there is no graph to design, so the designer shows "Design Graphs" disabled.
#pragma once

#include <memory>

class QWidget;
class ReportEditor;

class ReportGraphs {
public:
    virtual ~ReportGraphs() = default;
    // Whether DesignGraphs can open the graphs window. Least: no.
    virtual bool CanDesignGraphs() const;
    // The graphs window for the editor's document, modal over owner, its graph
    // storing its design under "PRINT" for printed reports. Least: nothing.
    virtual void DesignGraphs(QWidget *owner, ReportEditor &editor);
};

ReportGraphs &InstalledReportGraphs();
void SetReportGraphs(std::shared_ptr<ReportGraphs> graphs);
