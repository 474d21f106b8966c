// A one-line text box that shows its prompt ("Search") in grey italics while it
// is empty and unfocused. The prompt is real text in the box, so Text reads
// empty whenever the box holds exactly the prompt, typed or not.
#pragma once

#include "ui/controls/UserControl.h"

#include <QFont>
#include <QString>

class QLineEdit;

class TextBox2 : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE setText)
    // Read-only: a container's disabling leaves the control itself on.
    Q_PROPERTY(bool Enabled READ Enabled)
    Q_PROPERTY(QString DefaultText READ DefaultText WRITE setDefaultText)

public:
    explicit TextBox2(QWidget *parent = nullptr);

    // Empty while the prompt shows, else the box's text.
    QString Text() const;
    // Puts the value into the box as it is; the change is announced.
    void setText(const QString &value);
    // Whether the box inside is enabled.
    bool Enabled() const;
    // The prompt; a new one leaves what the box shows alone.
    QString DefaultText() const { return defaultText_; }
    void setDefaultText(const QString &value) { defaultText_ = value; }
    // The box's own font. A new one reaches the box as the themed look hands
    // fonts to controls (face and size, themed only), then the prompt's style
    // is applied again.
    QFont Font() const;
    void SetFont(const QFont &font);

    QLineEdit *Box() const { return box_; }

signals:
    void Change();

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;
    // The container's font is not followed.
    void AmbientChanged(const QString &propertyName) override { (void)propertyName; }
    void Layout() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool promptShows() const;
    void applyStyle();
    // Replaces the box's text without announcing it.
    void replaceQuietly(const QString &text);

    QLineEdit *box_ = nullptr;
    QString defaultText_;
    bool suppress_ = false;
};
