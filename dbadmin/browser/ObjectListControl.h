// What the list-filling helpers need of a list: items with a text and a 32-bit
// number each, added at the end and removed by position, and a tick per item.
// List boxes, combo boxes and the checked folder list each answer it through a
// small adapter, so the helpers are tested without a window.
#pragma once

#include <QString>
#include <cstdint>

class ObjectListControl {
public:
    virtual ~ObjectListControl() = default;

    virtual int32_t ListCount() const = 0;
    // Positions count from 0.
    virtual QString List(int32_t index) const = 0;
    virtual int32_t ItemData(int32_t index) const = 0;
    virtual void SetItemData(int32_t index, int32_t data) = 0;
    // The position of the item added last; -1 before the first.
    virtual int32_t NewIndex() const = 0;
    virtual void AddItem(const QString &text) = 0;
    virtual void RemoveItem(int32_t index) = 0;
    virtual void Clear() = 0;

    // Whether items carry ticks at all (a list box does, a combo box does not);
    // a list without them never reads or sets one.
    virtual bool HasTicks() const = 0;
    virtual bool Selected(int32_t index) const = 0;
    virtual void SetSelected(int32_t index, bool ticked) = 0;
};
