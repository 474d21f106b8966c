// The web addresses of the running product variant, the web-address macros and
// placeholders that other windows use, and the deployment's base addresses.
#pragma once

#include <QString>

namespace GlobalX {

// Base addresses and the contact address are deployment settings, kept here in
// one place; a deployment sets them once at start-up.
struct DeploymentAddresses {
    QString menuvoSite;      // the Menuvo product site (scheme and host)
    QString makerSite;       // the maker's web site
    QString buildServer;     // the maker's internal build-publishing server
    QString baseDownloadUrl; // "<basedownloadurl>"
    QString contactEmail;    // the address behind "=MAILTO"
};
const DeploymentAddresses &Deployment();
void SetDeployment(const DeploymentAddresses &addresses);

QString ProductUrl();
// A template: "<producturl>/contactus.html" or "<producturl>/contact_ombrix.html".
QString ContactUrl();
QString HomeUrl();
// The maker's site, "/downloads/" and the version folder ("cx6", "cx512").
QString DownloadsUrl();
QString DownloadsUrl(int major, int minor);
// The build server, "/CiboluxTrunk/Latest/" and the full name without blanks.
QString DeveloperPublishUrl();

} // namespace GlobalX

namespace Win32API {
// A macro ("=HOME", "=DOWNLOAD", "=PRIVACYNOTICE", "=MAILTO", any case) or a
// template with "<basedownloadurl>", "<producturl>" and "<homeurl>" made into an
// address; without keepScheme a leading "http://" of the macro's address is dropped.
QString ExpandUrlMacros(const QString &address, bool keepScheme);
// Whether the address holds a "<" that is none of those placeholders, which
// ExpandUrlMacros asserts against: an address from outside is checked first.
bool HoldsUnknownUrlPlaceholder(const QString &address);
} // namespace Win32API
