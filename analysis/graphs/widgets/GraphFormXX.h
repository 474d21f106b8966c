// The alternative graphs window: one graph per reference kind in a column beside
// the list of kinds, the chosen kind's graph first and the following ones under
// it while they fit. Plotting waits 200 ms after a resize or a refresh, so a
// burst of them plots once. No command of the program opens it.
#pragma once

#include <QPointer>
#include <QVector>
#include <QWidget>
#include <cstdint>
#include <functional>

class CXGraph;
class ListBoxEx;
class QTabBar;
class QTimer;

class GraphFormXX : public QWidget {
    Q_OBJECT
public:
    GraphFormXX(QObject *documentEditor, QWidget *owner = nullptr);
    ~GraphFormXX() override;

    // Asks for a fresh plot of every graph after the pause.
    void Refresh2();
    // Plots every graph at once, then lays the window out.
    void PlotAndResize();
    Q_INVOKABLE void DisableUI();

    const QVector<CXGraph *> &Graphs() const { return graphs_; }
    ListBoxEx *GraphTypeListBox() const { return list_; }
    QTimer *Timer() const { return timer_; }
    // How many times every graph was plotted.
    int PlotCount() const { return plotCount_; }

signals:
    void HotHit(int32_t nutrientId);
    void Unloaded();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Form_Load();
    void Resize();
    void RestartTimer();
    void run(const QString &procedure, const std::function<void()> &body);

    QPointer<QObject> editor_;
    ListBoxEx *list_ = nullptr;
    QTabBar *tabs_ = nullptr;
    QTimer *timer_ = nullptr;
    QVector<CXGraph *> graphs_;
    int plotCount_ = 0;
};
