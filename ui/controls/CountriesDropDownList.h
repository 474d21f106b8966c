// The country filter of the data-source lists: a drop-down of "All" and each
// country of the installed data sources once, read and set by country code (-1
// for "All"). The control is always exactly one drop-down high.
#pragma once

#include "ui/controls/UserControl.h"

#include <cstdint>

class QComboBox;

class CountriesDropDownList : public UserControl {
    Q_OBJECT
    Q_PROPERTY(int Country READ Country WRITE SetCountry)

public:
    explicit CountriesDropDownList(QWidget *parent = nullptr);

    // The code of the chosen country; -1 for "All" and when nothing is chosen.
    int32_t Country() const;
    // Chooses the first entry of that code; an unlisted code leaves none chosen.
    void SetCountry(int32_t value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The user picked an entry, or Country chose one.
    void Changed();

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;

private:
    void FillCountries();
    int CountryIndex(int32_t code) const;

    QComboBox *countries_;
};
