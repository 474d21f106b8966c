// What the session asks of help, updates, support and installation: the cabinet
// setup that packs a database or a data source into a ".CXC" cabinet, and the
// cabinet-file setup wizard. The program installs both at start-up; before that
// (a session without the program's start-up) asking for either raises an error
// that says it is not installed, so no cabinet is ever claimed.
#pragma once

#include <QString>
#include <memory>

class QWidget;

class CabinetSetup {
public:
    virtual ~CabinetSetup() = default;
    // Adds the database file to the list of files packed, and selects it.
    virtual void AddDatabaseFile(const QString &path) = 0;
    virtual QString cabfilepath() const = 0;
    virtual void setcabfilepath(const QString &path) = 0;
    // Builds the cabinet at cabfilepath; raises CxError when it cannot.
    virtual void BuildCabinet() = 0;
    // Builds a cabinet at the path holding the one data-source component of
    // that name (a published file's base name), without showing a wizard.
    virtual void BuildComponentCabinet(const QString &componentName, const QString &path) = 0;
};

class HelpAndInstallation {
public:
    virtual ~HelpAndInstallation() = default;
    virtual std::unique_ptr<CabinetSetup> NewCabinetSetup();
    // Shows the cabinet-file setup wizard modally, owned by the owner window, and
    // returns when it closes.
    virtual void ShowCabinetSetupWizard(QWidget *owner);
};

// Help and installation once installed, else the default that raises.
HelpAndInstallation &InstalledHelpAndInstallation();
// Null goes back to the default.
void SetHelpAndInstallation(std::shared_ptr<HelpAndInstallation> services);
