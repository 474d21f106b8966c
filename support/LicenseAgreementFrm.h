// The licence-agreement window, in one of two layouts: for acceptance, with the
// instructions above the text, the notice below it and the buttons "I accept"
// (records the acceptance and hides the window) and "I decline"; or for reading,
// with the text alone and a single "Close" button.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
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
    // Shows the window modally in the layout it has: true after "I accept",
    // false after "I decline" or the close box.
    bool IsAcceptance();
    // Switches to the reading layout (a single "Close" button) and shows the
    // window modally.
    void ShowAgreement();
    Q_INVOKABLE void DisableUI();

    QPushButton *AcceptButton() const { return accept_; }
    QPushButton *DeclineButton() const { return decline_; }
    QString AgreementText() const;
    bool IsAcceptanceLayout() const { return acceptanceLayout_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void arrange();

    QWidget *topPane_;
    QPlainTextEdit *info_;
    QWidget *noticePane_;
    QWidget *bottomPane_;
    QWidget *bPane_;
    QPushButton *accept_;
    QPushButton *decline_;
    bool acceptanceLayout_ = true;
    bool accepted_ = false;
};

// The program folder's "license.txt" (found by its exact name, else in any
// letter case); the exact name when there is none.
QString LicenseAgreementPath();
// Loads that file into the window. A missing or unreadable file is the error box
// "Unable to open " + path, a blank line and the reason, and gives false.
bool LoadLicenseAgreement(LicenseAgreementFrm &window);
// Shows the program folder's "license.txt" for reading, modal over the owner,
// or the error box when it cannot be read.
void ShowLicenseAgreement(QWidget *owner);
