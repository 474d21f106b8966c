// The common-dialog control the main window carries: it opens the cabinet-file
// setup wizard over a given window and follows its container's font. Its Error
// signal is declared for the host; the control never raises it.
#pragma once

#include <QPointer>
#include <QWidget>
#include <cstdint>

class CommonDialogs : public QWidget {
    Q_OBJECT
public:
    explicit CommonDialogs(QWidget *parent = nullptr);

    // Shows the cabinet-file setup wizard modally, owned by ownerfrm.
    void xShowCabinetFileSetupWizard(QWidget *ownerfrm);
    Q_INVOKABLE void DisableUI();

signals:
    void Error(int32_t ErrNum, const QString &ErrDescription, bool IsCritical, bool showdialog);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void watchContainer();
    void takeContainerFont();

    QPointer<QWidget> watched_;
};
