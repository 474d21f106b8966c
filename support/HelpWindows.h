// The small tool windows around the web help panes: the dynamic-help window
// "Help", which the main window opens from "&Dynamic Help", and the
// quick-facts window, which no command of the program opens. Each keeps its
// place and size in its own settings section, lets the pane fill it, and says
// when it unloads, whoever closes it.
#pragma once

#include "ui/support/widgets/ToolWindow.h"

#include <QString>

#include <functional>

class WebHelpPane;
class DynamicHelpUC;
class QuickHelpCtl;
class QCloseEvent;
class QResizeEvent;

class WebHelpWindow : public ToolWindow {
    Q_OBJECT

public:
    Q_INVOKABLE void DisableUI();

    WebHelpPane *Pane() const { return pane_; }
    QString PlacementSection() const { return design_.placementSection; }

protected:
    // What tells the two windows apart.
    struct Design {
        QString name;
        QString caption;
        // The client area on first use, in twips.
        int widthTwips;
        int heightTwips;
        QString placementSection;
        QString moduleTag;
        QString resizeProcedure;
    };
    using PaneMaker = WebHelpPane *(*)(QWidget *window);

    WebHelpWindow(const Design &design, PaneMaker makePane, QWidget *owner);

    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void run(const QString &procedure, const std::function<void()> &body);
    void Form_Load();
    void Form_Resize();
    void Form_Unload();

    Design design_;
    WebHelpPane *pane_ = nullptr;
};

class DynamicHelpFrm : public WebHelpWindow {
    Q_OBJECT

public:
    explicit DynamicHelpFrm(QWidget *owner = nullptr);
    DynamicHelpUC *DynamicHelp() const;
};

class QuickHelp : public WebHelpWindow {
    Q_OBJECT

public:
    explicit QuickHelp(QWidget *owner = nullptr);
    QuickHelpCtl *QuickFacts() const;
};
