// The main window's own modeless tool window, the Food/Ingredient Tree; the
// graphs window, the label window, the dynamic-help window, the keyword editor
// and the query view it makes itself. The tree is made through an installed
// maker; the least form says that the window is not available yet and answers
// false to TreeAvailable(), so the command that opens it stays disabled.
#pragma once

#include "ui/support/widgets/ToolWindow.h"

#include <QWidget>

#include <memory>

class CiboluxCC1;

// The Food/Ingredient Tree: it follows the editor it is given; its unload may
// be cancelled through the flag, which arrives false.
class XListFrm : public QWidget {
    Q_OBJECT
public:
    explicit XListFrm(QWidget *owner);
    virtual void SetDoc(CiboluxCC1 *editor) { editor_ = editor; }
    CiboluxCC1 *Doc() const { return editor_; }

signals:
    void WindowUnloaded(bool &cancel);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    CiboluxCC1 *editor_ = nullptr;
};

class ToolWindowMaker {
public:
    virtual ~ToolWindowMaker() = default;
    virtual bool TreeAvailable() const { return false; }
    virtual XListFrm *NewXListFrm(QWidget *owner) { return new XListFrm(owner); }
};

// The maker in use; nullptr puts the least forms back.
ToolWindowMaker &InstalledToolWindows();
void SetToolWindows(ToolWindowMaker *maker);
