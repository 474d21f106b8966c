// A block of text in a borderless, editable box on the window's background,
// with a margin around it as wide as the box's design offsets. A text given at
// design time is read but never stored.
#pragma once

#include "ui/controls/UserControl.h"

class QPlainTextEdit;

class InfoBox : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QString Text READ Text WRITE SetText NOTIFY TextChanged)

public:
    explicit InfoBox(QWidget *parent = nullptr);

    QString Text() const;
    // Sets the text and tells the host that "Text" changed.
    void SetText(const QString &text);

signals:
    void TextChanged();

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void Layout() override;

private:
    QPlainTextEdit *info_;
};
