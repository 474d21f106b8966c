// Web addresses of the variant and the expansion of web-address macros.
#include "common/WebAddresses.h"

#include "common/diagnostics/WER.h"
#include "common/ProductIdentity.h"
#include "common/ProductVariant.h"
#include "common/TextConversions.h"

namespace GlobalX {

namespace {

// Built on first use, so code that runs during static initialisation can call it too. The
// reference is writable for SetDeployment.
DeploymentAddresses &deployment()
{
    // Defaults that make well-formed addresses until a deployment sets its own.
    static DeploymentAddresses d{
        QStringLiteral("https://www.menuvo.example"),
        QStringLiteral("https://www.ombrix.example"),
        QStringLiteral("https://builds.ombrix.example"),
        QStringLiteral("https://www.ombrix.example/downloads"),
        QStringLiteral("support@ombrix.example"),
    };
    return d;
}

bool isMenuvo()
{
    return MainModule::ProductId() == MainModule::MenuvoProductId;
}

} // namespace

const DeploymentAddresses &Deployment()
{
    return deployment();
}

// Replaces the whole set: a field left empty in the argument also clears its default.
void SetDeployment(const DeploymentAddresses &addresses)
{
    deployment() = addresses;
}

QString ProductUrl()
{
    return isMenuvo() ? deployment().menuvoSite : deployment().makerSite + QStringLiteral("/cibolux");
}

// The placeholder is still in the result; ExpandUrlMacros must turn it into an address before use.
QString ContactUrl()
{
    return isMenuvo() ? QStringLiteral("<producturl>/contactus.html") : QStringLiteral("<producturl>/contact_ombrix.html");
}

QString HomeUrl()
{
    return isMenuvo() ? deployment().menuvoSite : deployment().makerSite;
}

QString DownloadsUrl(int major, int minor)
{
    // Version 5.12 adds "512" to the program name, while 6.0 adds just "6" because a zero minor
    // number is left out.
    QString folder = ExeName() + QString::number(major);
    if (minor != 0)
        folder += QString::number(minor);
    return deployment().makerSite + QStringLiteral("/downloads") + QLatin1Char('/') + folder;
}

QString DownloadsUrl()
{
    return DownloadsUrl(VersionMajor, VersionMinor);
}

QString DeveloperPublishUrl()
{
    return deployment().buildServer + QStringLiteral("/CiboluxTrunk/Latest/") + RemoveBlanks(ProductFullName());
}

} // namespace GlobalX

namespace Win32API {

namespace {

// Must name the same placeholders that ExpandUrlMacros replaces; a new one has to be added in both
// places.
const char *const kUrlPlaceholders[] = {"<basedownloadurl>", "<producturl>", "<homeurl>"};

} // namespace

bool HoldsUnknownUrlPlaceholder(const QString &address)
{
    QString rest = address;
    // Takes the known placeholders out of a copy, so a "<" that remains belongs to something else:
    // "<homeurl>/a<b" leaves "/a<b" and answers true.
    for (const char *placeholder : kUrlPlaceholders)
        rest = GlobalX::ReplaceAll(rest, QLatin1String(placeholder), QString());
    return rest.contains(QLatin1Char('<'));
}

QString ExpandUrlMacros(const QString &address, bool keepScheme)
{
    QString url = address;
    // A macro must be the whole address; "=HOME/x" matches none and goes on as ordinary text.
    if (address.compare(QLatin1String("=PRIVACYNOTICE"), Qt::CaseInsensitive) == 0)
        url = QStringLiteral("<producturl>/privacy.html");
    else if (address.compare(QLatin1String("=HOME"), Qt::CaseInsensitive) == 0)
        url = GlobalX::HomeUrl();
    else if (address.compare(QLatin1String("=MAILTO"), Qt::CaseInsensitive) == 0)
        url = QStringLiteral("mailto:") + GlobalX::Deployment().contactEmail;
    else if (address.compare(QLatin1String("=DOWNLOAD"), Qt::CaseInsensitive) == 0)
        url = QStringLiteral("<producturl>/download.html");

    if (!keepScheme && url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive))
        url = url.mid(7);

    // Later replacements also search the text put in by earlier ones, so a base download address
    // may itself contain "<producturl>" or "<homeurl>".
    url = GlobalX::ReplaceAll(url, QStringLiteral("<basedownloadurl>"), GlobalX::Deployment().baseDownloadUrl);
    url = GlobalX::ReplaceAll(url, QStringLiteral("<producturl>"), GlobalX::ProductUrl());
    url = GlobalX::ReplaceAll(url, QStringLiteral("<homeurl>"), GlobalX::HomeUrl());
    WER::ReportAssert(!url.contains(QLatin1Char('<')), QStringLiteral("HL8374837"));
    return url;
}

} // namespace Win32API
