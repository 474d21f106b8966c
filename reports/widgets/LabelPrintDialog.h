// The label's "Print" dialog: a printer of the installed catalogue and a number
// of copies. It prints nothing itself; its caller reads the choice once it has
// closed, and only OK clears the cancelled flag.
#pragma once

#include <QDialog>
#include <cstdint>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class LabelPrintDialog : public QDialog {
    Q_OBJECT

public:
    // Loads the form: "1" copy, all of it selected, and the catalogue's printers
    // with the first one chosen.
    explicit LabelPrintDialog(QWidget *parent = nullptr);

    // Chooses the first listed printer of exactly that name; without one the
    // choice stays.
    void SetPrinter(const QString &name);
    bool IsCancelled() const { return cancelled_; }
    // The copies box as a number; 1 when it holds none.
    int32_t NumCopies() const;
    Q_INVOKABLE void DisableUI();

    QComboBox *PrinterName() const { return printerName_; }
    QPushButton *PrinterPropertiesCmd() const { return propertiesCmd_; }
    QLineEdit *Copies() const { return copies_; }
    QPushButton *OKCmd() const { return okCmd_; }
    QPushButton *CancelCmd() const { return cancelCmd_; }

protected:
    // Escape and the close box cancel, as the Cancel button does.
    void reject() override;

private:
    void Form_Load();
    void Copies_Change();
    void PrinterPropertiesCmd_Click();
    void OKCmd_Click();
    void CancelCmd_Click();
    void run(const QString &procedureName, void (LabelPrintDialog::*handler)());

    QLabel *label1_;
    QComboBox *printerName_;
    QPushButton *propertiesCmd_;
    QLabel *label2_;
    QLineEdit *copies_;
    QPushButton *okCmd_;
    QPushButton *cancelCmd_;
    bool cancelled_ = true;
};
