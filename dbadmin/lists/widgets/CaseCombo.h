// The letter-case chooser of the label properties: a drop-down list of the five
// case choices in a fixed order, read and set as the label engine's case code
// (0 lower, 1 upper, 2 first word capitalised, 3 every word, 4 default).
#pragma once

#include "ui/controls/UserControl.h"

#include <cstdint>

class QComboBox;

class CaseCombo : public UserControl {
    Q_OBJECT
    Q_PROPERTY(int Caps READ Caps WRITE SetCaps)

public:
    explicit CaseCombo(QWidget *parent = nullptr);

    // 2 with no items; the first item's code when none is chosen.
    int32_t Caps() const;
    // Chooses the item of that code; an unknown code changes nothing.
    void SetCaps(int32_t code);

    Q_INVOKABLE void DisableUI() override;

signals:
    // An item was chosen, by the user or through Caps.
    void Changed();

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;

private:
    // The five items in their order, the first one chosen.
    void loadItems();

    QComboBox *combo_;
};
