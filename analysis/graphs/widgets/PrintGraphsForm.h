// The form the report engine draws printed graphs on: never worked with, mostly
// never shown, it holds one graph named "CXGraph" that the engine finds by name,
// sizes, plots with the report's editor and takes the picture of. The graph's
// look comes from the settings chosen under "PRINT" in the Graphs window.
#pragma once

#include <QWidget>
#include <functional>

class CXGraph;

class PrintGraphsForm : public QWidget {
    Q_OBJECT
public:
    explicit PrintGraphsForm(QWidget *parent = nullptr);
    ~PrintGraphsForm() override;

    CXGraph *Graph() const { return graph_; }
    Q_INVOKABLE void DisableUI();

protected:
    // The caller places and sizes the graph itself: nothing is laid out here.
    void resizeEvent(QResizeEvent *event) override;

private:
    void run(const QString &procedure, const std::function<void()> &body);

    CXGraph *graph_ = nullptr;
};
