// A one-line text link: its caption (or else its address, or "<HyperLink>") in
// link blue, lighter and underlined while the pointer is over the text; a press
// of any button on the text asks the host twice and then opens the address,
// which may be one of the program's address macros ("=home", "=mailto" ...).
#pragma once

#include "ui/controls/UserControl.h"

#include <QString>
#include <cstdint>

class QLabel;
class QTimer;

class HyperLink : public UserControl {
    Q_OBJECT
    Q_PROPERTY(int Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(QString url READ url WRITE SetUrl)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit HyperLink(QWidget *parent = nullptr);
    ~HyperLink() override;

    // 4 puts the link at the right edge, anything else at the left edge.
    int32_t Alignment() const { return alignment_; }
    void SetAlignment(int32_t value);
    // The address or address macro, kept as given; "" for none.
    QString url() const { return url_; }
    void SetUrl(const QString &value);
    // The text on display, also when the link derived it.
    QString Caption() const { return caption_; }
    void SetCaption(const QString &value);

signals:
    // Asked in turn before the address opens; setting cancel stops the rest.
    void Selected(bool &cancel);
    void BeforeNavigate(bool &cancel);
    // After the attempt to open url (unexpanded); opened tells whether it did.
    void AfterNavigate(const QString &url, bool opened);

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyTextRule();
    void showLook(bool lit);
    bool pointerOverText() const;
    void pointerMoved();
    void pressed();
    void checkPointer();

    QLabel *g_;
    QTimer *timer_;
    QString url_;
    QString caption_;
    int32_t alignment_ = 3;
    // What a host gave by code before the control was first shown stands for
    // its saved form.
    bool givenByCode_ = false;
};
