// The About window: the product's full name, its version, the legal notices,
// the licence agreement to read and the system-information tool to start. It
// sees every key before its controls do and keeps what is typed; OK (or Enter
// or Escape) reads the typed words that exercise the error reports or open the
// stress-test window, and otherwise hides the window, which ends its showing.
#pragma once

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class StressTestTarget;

class About : public QDialog {
    Q_OBJECT

public:
    // Named "About"; "STRESSTEST" opens the stress-test window over the target's window.
    explicit About(QWidget *owner = nullptr, StressTestTarget *stressTarget = nullptr);

    void DisableUI();

    // The typed-command buffer and the system-information path worked out at load.
    QString TypedCommand() const { return typed_; }
    QString SystemInfoPath() const { return systemInfoPath_; }

    // The handlers, run as the buttons run them.
    void OKCmd_Click();
    void LicenseAgreementCmd_Click();
    void sysinfo_Click();

    QLabel *ProductName() const { return productName_; }
    QLineEdit *Version() const { return version_; }
    QLineEdit *NoticeBox() const { return notice_; }
    QLineEdit *Text1() const { return text1_; }
    QLabel *ProtectionNotice() const { return protection_; }
    QPushButton *LicenseAgreementCmd() const { return licenseCmd_; }
    QPushButton *SysInfoCmd() const { return sysinfo_; }
    QPushButton *OKCmd() const { return ok_; }

    // The fixed texts of the notice box and the protection notice.
    static QString NoticePrefix();
    static QString ProtectionNoticeText();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void load();
    void watchKeysOf(QWidget *widget);
    void keyTyped(QKeyEvent *event);
    void runTypedCommand();

    StressTestTarget *stressTarget_;
    QString typed_;
    QString systemInfoPath_;
    // The key press being passed up from a control to its parents, counted once.
    const QEvent *keyInPassage_ = nullptr;

    QLabel *productName_;
    QLineEdit *version_;
    QLineEdit *notice_;
    QLineEdit *text1_;
    QLabel *protection_;
    QPushButton *licenseCmd_;
    QPushButton *sysinfo_;
    QPushButton *ok_;
};
