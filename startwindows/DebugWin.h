// The debug window: a small tool window that shows the trace texts as they are
// recorded, one line each, at the right edge of the screen. Its caption grows by
// one dot per line and starts again after 26 dots; the list keeps at most 1001
// lines.
#pragma once

#include <QDialog>
#include <QString>

class QListWidget;

class DebugWin : public QDialog {
    Q_OBJECT

public:
    explicit DebugWin(QWidget *parent = nullptr);

    void AddItem(const QString &text);
    void Clear();
    QString LastMsg() const;
    void SetLastMsg(const QString &text);
    QListWidget *List() const { return list_; }

    // Placement in twips for a screen of that size: height, left and top, each
    // 0 when negative.
    struct Placement {
        int height = 0;
        int left = 0;
        int top = 0;
    };
    static Placement PlaceOnScreen(int screenWidthTwips, int screenHeightTwips, int windowWidthTwips,
                                   bool developerMode);

signals:
    // The window was closed (by the user or by code) and is going away.
    void Closed();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QListWidget *list_;
};

// Makes DebugMod create this window when a trace text or "-debug" asks for one.
void InstallDebugWindowFactory();
