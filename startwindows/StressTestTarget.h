// What the stress test drives: the main window and its navigation pane. The main
// window implements it; the stress test knows nothing else of it.
#pragma once

#include <QString>

class QWidget;

class StressTestTarget {
public:
    virtual ~StressTestTarget() = default;
    virtual QWidget *TargetWindow() = 0;
    virtual bool IsTargetVisible() const = 0;
    virtual void FocusTarget() = 0;
    // One scripted action by name (names compared without regard to case).
    virtual void TestAction(const QString &actionName, const QString &text) = 0;
    // The navigation pane: the next document opened, a random one selected, the first selected.
    virtual void GotoNextItem() = 0;
    virtual void GotoRandomItem() = 0;
    virtual void GotoFirstItem() = 0;
};
