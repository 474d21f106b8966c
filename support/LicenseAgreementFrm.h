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
    // Puts the given text into the text box and shows it.
    void LicenseAgreementText(const QString &text);
    // Shows the window modally: true after "I accept", false after "I decline" or
    // the close box.
    bool IsAcceptance();
    // Switches to the reading layout (a single "Close" button) and shows the
    // window modally.
    void ShowAgreement();

    QPushButton *AcceptButton() const { return accept_; }
    QPushButton *DeclineButton() const { return decline_; }
    QString AgreementText() const;

private:
    QPlainTextEdit *text_;
    QPushButton *accept_;
    QPushButton *decline_;
    bool accepted_ = false;
};

// Shows the program folder's "license.txt" for reading, modal over the owner. A
// missing or unreadable file is an error box naming the path and the reason.
void ShowLicenseAgreement(QWidget *owner);
