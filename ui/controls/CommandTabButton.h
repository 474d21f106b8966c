// A push button that looks like a tab: its lower edge lies below the control's,
// so the button seems open towards what lies beneath it.
#pragma once

#include "ui/controls/UserControl.h"

#include <QString>

class QPushButton;

class CommandTabButton : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit CommandTabButton(QWidget *parent = nullptr);

    QString Caption() const;
    void SetCaption(const QString &caption);

signals:
    void Click();

protected:
    void Layout() override;
    // Takes the container's back colour on every change, and its font on
    // "Font" in any letter case.
    void AmbientChanged(const QString &propertyName) override;

private:
    QPushButton *command_;
};
