// What the session asks of help, updates, support and installation: the cabinet
// setup that packs a database (and the data-source files it uses) into a ".CXC"
// cabinet, and the cabinet-file setup wizard, installed at start-up. The least
// default makes a setup that builds nothing (its BuildCabinet raises an error
// saying so, so no cabinet is claimed) and has no wizard to show.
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
    // The least form raises as the least BuildCabinet does.
    virtual void BuildComponentCabinet(const QString &componentName, const QString &path);
};

class HelpAndInstallation {
public:
    virtual ~HelpAndInstallation() = default;
    virtual std::unique_ptr<CabinetSetup> NewCabinetSetup();
    // Shows the cabinet-file setup wizard modally, owned by the owner window, and
    // returns when it closes. The default tells the user it is not available.
    virtual void ShowCabinetSetupWizard(QWidget *owner);
};

// Help and installation once installed, else the least default.
HelpAndInstallation &InstalledHelpAndInstallation();
// Null goes back to the least default.
void SetHelpAndInstallation(std::shared_ptr<HelpAndInstallation> services);
