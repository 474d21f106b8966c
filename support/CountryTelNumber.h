// The support telephone number for a country, in a borderless read-only field
// whose text can be selected and copied. Nothing is stored: the number comes
// from the support contacts each time a country is given.
#pragma once

#include "ui/controls/UserControl.h"

#include <cstdint>

class QLineEdit;

class CountryTelNumber : public UserControl {
    Q_OBJECT
    Q_PROPERTY(bool Bold READ Bold WRITE SetBold)

public:
    explicit CountryTelNumber(QWidget *parent = nullptr);

    // Shows the number for that telephone country code (-1: none).
    void SetCountry(int16_t country);
    // The weight of the number's font.
    bool Bold() const;
    void SetBold(bool bold);
    QLineEdit *TelNumber() const { return telNumber_; }

protected:
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;

private:
    QLineEdit *telNumber_;
};
