// The "Graphs" window: one nutrient graph under a tab per graph mode that suits
// the open document (two for a recipe, ten for a diet record). The main window
// keeps one open beside it and refreshes it when the analysis changes; the
// report designer opens one modally, its graph named "PRINT", to choose how
// printed graphs look. It plots the document editor its host hands it.
#pragma once

#include "analysis/graphs/GraphLayouts.h"
#include "ui/support/widgets/ToolWindow.h"

#include <QPointer>
#include <functional>

class CXGraph;
class QTabBar;

class GraphForm : public ToolWindow {
    Q_OBJECT
public:
    // editor: the document editor plotted, read by member name ("DocC" gives the
    // open document, whose type chooses the tabs).
    GraphForm(QObject *documentEditor, QWidget *owner);
    ~GraphForm() override;

    // Fills the tabs for the open document, keeps the chosen tab and plots it.
    void Refresh2();
    Q_INVOKABLE void DisableUI();
    // Shows the window modally over its owner and returns once it has closed
    // (the window is gone by then).
    static void ShowModal(GraphForm *form);

    CXGraph *Graph() const { return graph_; }
    QTabBar *TabStrip() const { return tabStrip_; }
    // The key of the selected tab; empty for none.
    QString SelectedKey() const;
    // The place that the window member without a caller gives, kept on the screen.
    void PlaceWindow();

    // The open document's type: 1 recipe or food product, 2 food record, and 2
    // when no document is open.
    static int DocumentType(QObject *documentEditor);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void childEvent(QChildEvent *event) override;

private:
    void Form_Load();
    void FillTabs(int docType);
    void TabStrip_Click();
    void Layout();
    void watch(QObject *object);
    void run(const QString &procedure, const std::function<void()> &body);

    QPointer<QObject> editor_;
    QTabBar *tabStrip_ = nullptr;
    CXGraph *graph_ = nullptr;
    // Set while the window itself changes the tabs or the selection.
    bool refilling_ = false;
};
