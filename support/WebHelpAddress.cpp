// The web help panes' addresses.
#include "support/WebHelpAddress.h"

#include "common/TextConversions.h"
#include "common/WebAddresses.h"

namespace WebHelpAddress {

namespace {

// Joins a folder or base, the topic and the suffix as plain text, escaping nothing.
const QString kWebHelpPageSuffix = QStringLiteral(".htm");

} // namespace

QString ContextHelpFolder()
{
    return GlobalX::ProductUrl() + QStringLiteral("/cs/");
}

QString TopicPage(const QString &topic)
{
    return (ContextHelpFolder() + topic + kWebHelpPageSuffix).toLower();
}

QString BasePage(const QString &base, const QString &topic)
{
    const QString local = GlobalX::ReplaceAll(topic, QStringLiteral(":"), QStringLiteral("\\"));
    // The test sees the converted topic: ":a" has become "\a", so it still gets a slash, and "a:b"
    // under "X" gives "X/a\b.htm".
    const QString separator = local.startsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/");
    return base + separator + local + kWebHelpPageSuffix;
}

} // namespace WebHelpAddress
