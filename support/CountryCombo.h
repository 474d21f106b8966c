// The country list of the contact panel: "Select your Country" and the
// countries the support organisation names, each carrying its telephone country
// code, starting at the country of the user's regional settings. A list only:
// nothing can be typed into it, and nothing is stored.
#pragma once

#include "ui/controls/UserControl.h"

#include <cstdint>

class QComboBox;

class CountryCombo : public UserControl {
    Q_OBJECT
    Q_PROPERTY(int Country READ Country)

public:
    explicit CountryCombo(QWidget *parent = nullptr);

    // The code of the chosen entry: -1 for "Select your Country" and when none is
    // chosen, 0 for the countries that share the international number.
    int16_t Country() const;
    QComboBox *List() const { return list_; }

signals:
    // The choice changed, by the user or by code (the first choice at load too).
    void Change();

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void Layout() override;

private:
    QComboBox *list_;
};
