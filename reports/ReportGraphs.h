// The graphs side of a report: a graph for each printed graph, drawn on a print
// graphs form, and "Design Graphs", which opens the Graphs window modally with
// its graph's settings under "PRINT". Tests may install a side of their own.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>

class QWidget;
class ReportEditor;

// One graph of a printed report, made for one kind of reference value and
// dropped once its picture is on the page. The report sets it up, sizes it,
// plots the editor's document on it and takes its picture. The base keeps what
// it is given and has nothing to show.
class PrintGraph {
public:
    virtual ~PrintGraph() = default;

    // The name its stored design is kept under ("PRINT" for printed reports).
    virtual QString RegName() const { return regName_; }
    virtual void setRegName(const QString &name) { regName_ = name; }
    virtual bool ShowCaption() const { return showCaption_; }
    virtual void setShowCaption(bool show) { showCaption_ = show; }
    // The kind plotted: "EAR", "RDI", ... "PFCA", "PMS".
    virtual QString GraphMode() const { return graphMode_; }
    virtual void setGraphMode(const QString &key) { graphMode_ = key; }

    // The type the stored design gives the kind.
    virtual bool IsPie() const { return false; }
    virtual bool Is2D() const { return false; }
    virtual bool Is3D() const { return false; }
    virtual bool IsVerticalBar() const { return false; }
    virtual bool IsHorizontalBar() const { return false; }

    // Twips.
    virtual int32_t Height() const { return height_; }
    virtual void setHeight(int32_t twips) { height_ = twips; }
    virtual int32_t Width() const { return width_; }
    virtual void setWidth(int32_t twips) { width_ = twips; }

    // Plots the editor's document; NumPoints is then the number of points
    // plotted, and IsShowGraph whether there was anything valid to show.
    virtual void Plot(ReportEditor &) {}
    virtual int32_t NumPoints() const { return 0; }
    virtual bool IsShowGraph() const { return false; }
    // The graph as drawn at its size, for the report to scale into place.
    virtual QImage GraphPicture() const { return {}; }

private:
    QString regName_;
    bool showCaption_ = true;
    QString graphMode_;
    int32_t height_ = 0;
    int32_t width_ = 0;
};

class ReportGraphs {
public:
    virtual ~ReportGraphs() = default;
    // Whether DesignGraphs can open the graphs window.
    virtual bool CanDesignGraphs() const;
    // The graphs window for the editor's document, modal over owner, its graph
    // storing its design under "PRINT" for printed reports.
    virtual void DesignGraphs(QWidget *owner, ReportEditor &editor);
    // A graph for one printed graph, on a print graphs form never shown.
    virtual std::unique_ptr<PrintGraph> NewPrintGraph();
};

ReportGraphs &InstalledReportGraphs();
void SetReportGraphs(std::shared_ptr<ReportGraphs> graphs);
