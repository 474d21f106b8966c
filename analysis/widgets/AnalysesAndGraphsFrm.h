// The analyses and graphs window: an analysis pane on the left bound to the open
// database and the main window's document, and on the right a tab per reference
// kind above a graph of that document against the chosen reference. It places,
// binds and plots itself when it loads. What the window needs of the main window
// comes through a small interface that the main window fills.
#pragma once

#include "analysis/graphs/widgets/CXGraph.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class DBClass;
class QTabBar;
class Summaries2;

// What the window reads of the main window. The main window installs its own at
// start-up; until then there is no database and no document.
class AnalysesWindowMain {
public:
    virtual ~AnalysesWindowMain() = default;
    // The session of the main window's database control; null when none is open.
    virtual ::DBClass *DB() const { return nullptr; }
    // The main window's document editor as the graph reads it (by member name).
    virtual QObject *Doc() const { return nullptr; }
    // What the pane analyses: the document editor's food-items grid, which
    // answers the whole analysis-source contract (the editor itself does not).
    virtual QObject *DocAnalysisSource() const { return nullptr; }
};

AnalysesWindowMain &InstalledAnalysesWindowMain();
// Null goes back to the form without database or document.
void SetAnalysesWindowMain(std::shared_ptr<AnalysesWindowMain> main);

class AnalysesAndGraphsFrm : public QWidget {
    Q_OBJECT
public:
    // Loads the window: placement, the stored tab (plotted once) and the binding.
    explicit AnalysesAndGraphsFrm(QWidget *parent = nullptr);
    ~AnalysesAndGraphsFrm() override;

    // Keeps the session and binds the pane: to the session and the main window's
    // document without reference values or goals, or to nothing at all.
    void Init(::DBClass *db);
    // Plots the main window's document.
    void Refresh2();
    Q_INVOKABLE void DisableUI();
    // Moves the window to its stored place, kept on the screen; nothing is written.
    void PlaceWindow();

    Summaries2 *Summaries() const { return summaries_; }
    QTabBar *TabStrip() const { return tabStrip_; }
    CXGraph *Graph() const { return graph_; }
    ::DBClass *Session() const { return db_; }

signals:
    // The window has unloaded.
    void Unloaded();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void TabStrip_Click();
    // The tab numbered from 1 as "CurrentTab" stores it.
    int32_t selectedTabNumber() const;
    void run(const QString &procedure, const std::function<void()> &body);

    Summaries2 *summaries_ = nullptr;
    QTabBar *tabStrip_ = nullptr;
    CXGraph *graph_ = nullptr;
    ::DBClass *db_ = nullptr;
    // Set while the window loads: the tab it selects then is not the user's choice.
    bool loading_ = false;
};
