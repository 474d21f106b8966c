// A pane that shows a piece of HTML in a borderless view, written into a blank
// page when the pane is placed. It follows no link and loads nothing from
// outside.
#pragma once

#include "ui/controls/UserControl.h"

class WebBrowserView;

class HTMLTextBox : public UserControl {
    Q_OBJECT

public:
    explicit HTMLTextBox(QWidget *parent = nullptr);

    // Replaces the body of the page shown.
    void SetInnerHTML(const QString &html);
    // Shows the value as the body, as SetInnerHTML does; reading it always
    // gives an empty text.
    void SetText(const QString &text);
    QString Text() const { return QString(); }
    // What the pane shows, as plain text.
    QString ShownText() const;

protected:
    // The container's font and colours are not followed.
    void AmbientChanged(const QString &) override {}
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void Layout() override;

private:
    void placed();
    void navigateBlank();

    WebBrowserView *webBrowser_;
};
