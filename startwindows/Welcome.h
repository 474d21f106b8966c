// The splash window: product title, version and copyright while the program
// starts. The loader shows it modeless after the database has been chosen and
// unloads it before the main window shows; code that asks a question meanwhile
// hides it first (MainModule::HideWelcome) and shows it again afterwards.
#pragma once

#include <QDialog>

class QLabel;

class Welcome : public QDialog {
    Q_OBJECT

public:
    // Named "Welcome", so the start-up module finds it among the loaded windows.
    explicit Welcome(QWidget *parent = nullptr);
    void DisableUI();

    QLabel *Title() const { return title_; }
    QLabel *VersionLabel() const { return versionLabel_; }
    QLabel *BLabel() const { return bLabel_; }
    QLabel *Build() const { return build_; }
    QLabel *Copyright() const { return copyright_; }
    QLabel *CopyrightMessage() const { return copyrightMessage_; }
    QLabel *OmbrixLogo() const { return logo_; }

    // The logo's left edge: right-aligned with the copyright message, never negative.
    static int LogoLeft(int messageLeft, int messageWidth, int logoWidth);

private:
    QLabel *title_;
    QLabel *versionLabel_;
    QLabel *bLabel_;
    QLabel *build_;
    QLabel *copyrightMessage_;
    QLabel *copyright_;
    QLabel *logo_;
};

// The legal-copyright text of this build.
inline constexpr char LegalCopyright[] = "© 2026 Ombrix Software";
