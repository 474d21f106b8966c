// The HTML text box. Its view overhangs the pane by its own 2-pixel border on
// every side, so that only the page shows.
#include "ui/controls/HTMLTextBox.h"

#include "ui/controls/Web.h"

#include "common/widgets/ControlHelpers.h"

namespace {
constexpr int kBorderPixels = 2;
}

HTMLTextBox::HTMLTextBox(QWidget *parent) : UserControl(QStringLiteral("HTMLTextBox"), parent)
{
    webBrowser_ = new WebBrowserView(this);
    webBrowser_->setObjectName(QStringLiteral("WebBrowser"));
    webBrowser_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    webBrowser_->setLineWidth(kBorderPixels);
    resize(GlobalX::TwipsRectInPixels(this, QRect(0, 0, 4800, 3600)).size());
}

// A host that was not placed from a saved design is placed before its first
// call, so that the blank page never comes after what the host put in.
void HTMLTextBox::placed()
{
    if (!PropertiesRead())
        LoadProperties(PropertyBag());
}

void HTMLTextBox::InitProperties()
{
    navigateBlank();
}

void HTMLTextBox::ReadProperties(const PropertyBag &)
{
    navigateBlank();
}

void HTMLTextBox::navigateBlank()
{
    webBrowser_->clear();
}

void HTMLTextBox::Layout()
{
    webBrowser_->setGeometry(-kBorderPixels, -kBorderPixels, width() + 2 * kBorderPixels,
                             height() + 2 * kBorderPixels);
    webBrowser_->show();
}

void HTMLTextBox::SetInnerHTML(const QString &html)
{
    placed();
    webBrowser_->setHtml(html);
}

// No default text colour is set for the body: the page's own colours hold.
void HTMLTextBox::SetText(const QString &text)
{
    SetInnerHTML(text);
}

QString HTMLTextBox::ShownText() const
{
    return webBrowser_->toPlainText();
}
