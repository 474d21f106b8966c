// The installed help and installation services, the least cabinet setup, which
// keeps what it is told and builds nothing, and the least setup wizard, which
// says it is not there.
#include "session/CabinetSetup.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "session/ServiceSlot.h"

namespace {

CxError noCabinetBuilder()
{
    return CxError(CxErr::CannotCreateObject, QStringLiteral("The cabinet builder is not installed."));
}

class NoCabinetSetup : public CabinetSetup {
public:
    void AddDatabaseFile(const QString &path) override { (void)path; }
    QString cabfilepath() const override { return path_; }
    void setcabfilepath(const QString &path) override { path_ = path; }
    void BuildCabinet() override { throw noCabinetBuilder(); }

private:
    QString path_;
};

} // namespace

void CabinetSetup::BuildComponentCabinet(const QString &componentName, const QString &path)
{
    (void)componentName;
    (void)path;
    throw noCabinetBuilder();
}

std::unique_ptr<CabinetSetup> HelpAndInstallation::NewCabinetSetup()
{
    return std::make_unique<NoCabinetSetup>();
}

void HelpAndInstallation::ShowCabinetSetupWizard(QWidget *owner)
{
    (void)owner;
    GlobalX::InformationBox(
        QStringLiteral("The cabinet file setup wizard is not available in this version of the program."), QString());
}

HelpAndInstallation &InstalledHelpAndInstallation()
{
    return ServiceSlot<HelpAndInstallation>::InUse();
}

void SetHelpAndInstallation(std::shared_ptr<HelpAndInstallation> services)
{
    ServiceSlot<HelpAndInstallation>::Install(std::move(services));
}
