// A toolbar's own three image lists (normal, disabled, hot), filled from an image
// holder form by the keys of its buttons and attached to the toolbar, which then
// shows the k-th default or check button with the k-th images of the lists.
// Buttons are the toolbar's actions: "Style" (0 default, 1 check, 3 separator;
// without it a separator reads 3 and a checkable action 1), "Key", and the
// action's text as caption.
#pragma once

#include "ui/support/OmImageList.h"

#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class QAction;
class QToolBar;
class QWidget;

class ToolBarImageLists {
public:
    // The toolbar's properties that hold the handles of its attached lists.
    static constexpr const char *NormalListProperty = "ImageList";
    static constexpr const char *HotListProperty = "HotImageList";
    static constexpr const char *DisabledListProperty = "DisabledImageList";

    ToolBarImageLists();
    ~ToolBarImageLists();
    ToolBarImageLists(const ToolBarImageLists &) = delete;
    ToolBarImageLists &operator=(const ToolBarImageLists &) = delete;

    // Builds the lists of size x size images for the toolbar's buttons and
    // attaches them; captions are shown (an empty one takes the key) or hidden.
    // Made for one call: a second on an attached object is an assertion report.
    void Init(QToolBar *toolbar, int16_t size, bool showCaptions);
    // Detaches the lists (the buttons lose their pictures) and destroys them.
    void term();
    // The handle of list 0 (normal), 1 (disabled) or 2 (hot); 0 before Init.
    OmImageList::Handle ImageListHandle(int index) const;
    // The index of the first n(i) of the holder whose Tag is the key (any case); -1 for none.
    static int16_t FindHolderImage(const QWidget *holder, const QString &key);

    // A button's style: its "Style" property, else 3 for a separator, 1 for a
    // checkable action and 0 for the rest.
    static int ButtonStyle(const QAction *button);

private:
    QPointer<QToolBar> toolbar_;
    bool attached_ = false;
    std::array<std::unique_ptr<OmImageList>, 3> lists_;
};
