// The caption strip across the top of a pane: a blue-grey gradient with a bold
// caption at its left. It is also a drop target: one document of the open
// database dropped on it is handed to the host to open, at once for a left drop,
// after the drop menu's "Open" for a right one.
#pragma once

#include "ui/controls/UserControl.h"

#include <QPoint>
#include <cstdint>
#include <functional>

class OLEDragDropObject;
class QAction;
class QDragMoveEvent;
class QDropEvent;
class QLabel;
class QMenu;
class QMimeData;

class CxTitle : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    // Read-only, so a container's DisableUI leaves the strip on: it keeps taking drops.
    Q_PROPERTY(bool Enabled READ isEnabled)

public:
    explicit CxTitle(QWidget *parent = nullptr);

    // The caption as shown: leading and trailing blanks removed, "&" as itself.
    QString Caption() const;
    void SetCaption(const QString &text);

    // Shows the drop menu at a point on the screen and returns when it closes;
    // the menu's actions report the choice. Tests choose instead of a user.
    using MenuRunner = std::function<void(QMenu &menu, const QPoint &globalPos)>;
    static void SetMenuRunnerForTests(MenuRunner runner);

signals:
    void RequestOpenDocument(int32_t &documentId);

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;

    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The payload of a drag, read afresh; false when the data does not offer it.
    static bool readPayload(const QMimeData *data, OLEDragDropObject &payload);
    void dragOver(QDragMoveEvent *event);
    void drop(QDropEvent *event, const QWidget *receiver);
    void layoutCaption();

    QLabel *label_;
    QMenu *dragDropMenu_;
    QAction *openCmd_;
    QAction *cancelCmd_;
    bool rightDrag_ = false;
    bool openChoice_ = false;
};
