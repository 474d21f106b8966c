// The telephone row of the contact panel: the country list above the support
// number for the chosen country, kept in step as the user chooses. The number
// shows in regular weight on the panel's background.
#pragma once

#include "ui/controls/UserControl.h"

class CountryCombo;
class CountryTelNumber;

class ContactUsTelephoneNumbers : public UserControl {
    Q_OBJECT

public:
    explicit ContactUsTelephoneNumbers(QWidget *parent = nullptr);

    // The panel's background; the number field follows it.
    void SetBackColor(const QColor &colour);
    CountryCombo *Countries() const { return combo_; }
    CountryTelNumber *Number() const { return number_; }

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;

private:
    void takeContainerBackColor();

    CountryCombo *combo_;
    CountryTelNumber *number_;
};
