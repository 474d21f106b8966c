// The support organisation's contact details in labelled rows: the telephone
// row (country and number), the fax number, the postal address, and links to
// the web site and for e-mail. The texts can be selected and copied; the links
// open through the desktop.
#pragma once

#include "ui/controls/UserControl.h"

#include <cstdint>

class ContactUsTelephoneNumbers;
class HyperLink;
class QLineEdit;
class QPlainTextEdit;

class ContactDetails : public UserControl {
    Q_OBJECT
    Q_PROPERTY(int Appearance READ Appearance WRITE SetAppearance)

public:
    explicit ContactDetails(QWidget *parent = nullptr);

    // The panel's border as designed: 0, flat. A value given is accepted and
    // changes nothing.
    int16_t Appearance() const { return 0; }
    void SetAppearance(int16_t) {}

    ContactUsTelephoneNumbers *Telephone() const { return telephone_; }
    HyperLink *WebLink() const { return web_; }
    HyperLink *MailLink() const { return mail_; }

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;
    void AmbientChanged(const QString &propertyName) override;

private:
    ContactUsTelephoneNumbers *telephone_;
    QLineEdit *fax_;
    QPlainTextEdit *address_;
    HyperLink *web_;
    HyperLink *mail_;
};
