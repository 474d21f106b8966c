// The licence-agreement window: the agreement text read whole from a file, and
// the buttons "I accept" (records the acceptance and hides the window) and
// "I decline".
#pragma once

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

class LicenseAgreementFrm : public QDialog {
    Q_OBJECT

public:
    explicit LicenseAgreementFrm(QWidget *parent = nullptr);

    // Reads the file whole into the text box; a missing or unreadable file throws
    // the runtime's file error (CxError 53 or 75 with the system's description).
    void SetLicenseAgreementFile(const QString &path);
    // Shows the window modally: true after "I accept", false after "I decline" or
    // the close box.
    bool IsAcceptance();

    QPushButton *AcceptButton() const { return accept_; }
    QPushButton *DeclineButton() const { return decline_; }
    QString AgreementText() const;

private:
    QPlainTextEdit *text_;
    QPushButton *accept_;
    QPushButton *decline_;
    bool accepted_ = false;
};
