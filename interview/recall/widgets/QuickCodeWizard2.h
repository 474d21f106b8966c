// The interviewer's guidance: a tool window "Help" that opens on the guidance
// folder's start page and follows the "goto" links of its pages to other pages
// of that folder. It opens where it was last placed, by default low on the right
// of the screen.
#pragma once

#include "ui/support/widgets/ToolWindow.h"

#include <QString>

class QResizeEvent;
class Web;

class QuickCodeWizard2 : public ToolWindow {
    Q_OBJECT

public:
    explicit QuickCodeWizard2(QWidget *owner = nullptr);

    Q_INVOKABLE void DisableUI();

    Web *WebPane() const { return web_; }
    // The folder the window shows its pages from, read when it loaded.
    QString GuidanceFolder() const { return folder_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Load();
    void Form_Resize();
    void Web_WebCommand(const QString &command, const QString &parameters);

    Web *web_ = nullptr;
    QString folder_;
};
