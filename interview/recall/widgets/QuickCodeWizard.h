// The pass guide of the recall interview: a narrow window "QuickCode" with a tab
// for each of the five passes; choosing a tab shows that pass's page from the
// guidance folder in the web pane. A frame for each pass holds a line about it.
// Only under "-tiven" do the controls follow the window's size.
#pragma once

#include <QString>
#include <QWidget>

#include <array>

class QResizeEvent;
class QTabBar;
class Web;

class QuickCodeWizard : public QWidget {
    Q_OBJECT

public:
    explicit QuickCodeWizard(QWidget *owner = nullptr);

    Q_INVOKABLE void DisableUI();

    Web *WebPane() const { return web_; }
    QTabBar *Pass() const { return pass_; }
    // The frames 0 to 5; nullptr outside.
    QWidget *PassFrame(int index) const;
    // The folder the window shows its pages from, read when it loaded.
    QString GuidanceFolder() const { return folder_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Form_Load();
    void Form_Resize();
    void Pass_Click();
    // The tab strip over the window's inner area, the frames and the web pane on
    // its client area, the web pane in front.
    void placeControls();

    Web *web_ = nullptr;
    QTabBar *pass_ = nullptr;
    std::array<QWidget *, 6> passFrames_{};
    QString folder_;
};
