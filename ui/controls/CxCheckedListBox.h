// The grid list box with a check box on every item: a click on an item or Space
// on the current one toggles its check and raises Click; moving the current row
// raises nothing. It is the list box with the checked list's own fitting (rows
// added fifty at a time, never removed) and no frame.
#pragma once

#include "ui/controls/ListBoxEx.h"

class CxCheckedListBox : public ListBoxEx {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)

public:
    explicit CxCheckedListBox(QWidget *parent = nullptr);

    // Writes the current item's text (clearing its check); nothing without one.
    void SetText(const QString &text);
    // An item's check; an index that is not a row raises the grid's error.
    bool Selected(int32_t index) const;
    void SetSelected(int32_t index, bool checked);
    // The grid's enabled state: the control's own surface stays enabled.
    bool Enabled() const;
    void SetEnabled(bool enabled);
    // The number of checked items.
    int32_t SelCount() const;

protected:
    void WriteRow(int32_t index, const QString &text) override;
    void ReadProperties(const PropertyBag &bag) override;
    void SetOwnEnabled(bool enabled) override { SetEnabled(enabled); }
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static Flavour checkedFlavour();
    void toggle(int32_t index);
    void gridClick();
    void gridKeyPress(int keyAscii);

    QColor focusedSelBack_;
    QColor focusedSelFore_;
};
