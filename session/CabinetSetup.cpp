// The installed help and installation services and the least cabinet setup,
// which keeps what it is told and builds nothing.
#include "session/CabinetSetup.h"

#include "common/CxError.h"
#include "session/ServiceSlot.h"

namespace {

class NoCabinetSetup : public CabinetSetup {
public:
    void AddDatabaseFile(const QString &path) override { (void)path; }
    QString cabfilepath() const override { return path_; }
    void setcabfilepath(const QString &path) override { path_ = path; }
    void BuildCabinet() override
    {
        throw CxError(CxErr::CannotCreateObject, QStringLiteral("The cabinet builder is not installed."));
    }

private:
    QString path_;
};

} // namespace

std::unique_ptr<CabinetSetup> HelpAndInstallation::NewCabinetSetup()
{
    return std::make_unique<NoCabinetSetup>();
}

HelpAndInstallation &InstalledHelpAndInstallation()
{
    return ServiceSlot<HelpAndInstallation>::InUse();
}

void SetHelpAndInstallation(std::shared_ptr<HelpAndInstallation> services)
{
    ServiceSlot<HelpAndInstallation>::Install(std::move(services));
}
