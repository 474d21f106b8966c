// The "*" mask of password boxes: a style over the application's that answers
// only the mask character and leaves all else to the application's style.
#include "dbadmin/MaskedEntry.h"

#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>

namespace {

class StarMaskStyle : public QProxyStyle {
public:
    StarMaskStyle() : QProxyStyle(QApplication::style()->name()) {}
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return '*';
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

namespace DbAdmin {

void MaskWithStars(QLineEdit *box)
{
    // One style for every box of the run; a widget never owns the style it is given.
    static StarMaskStyle *style = new StarMaskStyle;
    box->setStyle(style);
    box->setEchoMode(QLineEdit::Password);
}

} // namespace DbAdmin
