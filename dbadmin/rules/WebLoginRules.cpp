// The login rules of web databases: the project name of an address, the project
// server's address and the tests of whether a request is answered unasked.
#include "dbadmin/rules/WebLoginRules.h"

#include <QUrl>

namespace WebLogin {

QString ConfiguredHost(const QString &settingValue)
{
    const QString host = settingValue.trimmed().toLower();
    if (host.isEmpty() || host.contains(QLatin1Char('/')) || host.contains(QLatin1Char('@')) ||
        host.contains(QLatin1Char('\\')))
        return {};
    const QUrl url(QStringLiteral("https://") + host + QLatin1Char('/'), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return {};
    return host;
}

QString ProjectNameOf(const QString &address)
{
    QString text = address;
    if (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    const qsizetype slash = text.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? text : text.mid(slash + 1);
}

QString ProjectAddress(const QString &host, const QString &project)
{
    return QStringLiteral("https://") + host + QStringLiteral("/Projects/") + project + QLatin1Char('/');
}

bool IsProjectAddress(const QString &address, const QString &host, const QString &project)
{
    if (host.isEmpty() || project.isEmpty())
        return false;
    QString text = address.trimmed();
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    const QString expected = ProjectAddress(host, project);
    // Scheme and host in any case; the path as written, since the server's is.
    const qsizetype pathStart = expected.indexOf(QLatin1Char('/'), QStringLiteral("https://").size());
    return text.size() == expected.size() &&
           text.left(pathStart).compare(expected.left(pathStart), Qt::CaseInsensitive) == 0 &&
           text.mid(pathStart) == expected.mid(pathStart);
}

QString StoredCredentialsSection(const QString &host, const QString &project)
{
    // Encoded so that a "\" or "/" in a typed project name makes no section of its own.
    const auto piece = [](const QString &text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); };
    return QString::fromLatin1(AuthenticationSection) + QLatin1Char('\\') + piece(host) + QLatin1Char('\\') +
           piece(project);
}

bool IsAnsweredFromMemory(const QString &lastServerUrl, const QString &requestAddress, int32_t failedAttempts)
{
    return !lastServerUrl.isEmpty() && (requestAddress.isEmpty() || requestAddress == lastServerUrl) &&
           failedAttempts == 0;
}

bool IsAnsweredFromStore(const QString &requestAddress, const QString &host, const QString &project,
                         const QString &storedUserName, const QString &storedPassword, int32_t failedAttempts)
{
    return failedAttempts == 0 && !storedUserName.isEmpty() && !storedPassword.isEmpty() &&
           IsProjectAddress(requestAddress, host, project);
}

QString ProjectNameSource(const QString &requestAddress, const QString &lastServerUrl, const QString &lastUrlSetting)
{
    if (!requestAddress.isEmpty())
        return requestAddress;
    if (!lastServerUrl.isEmpty())
        return lastServerUrl;
    return lastUrlSetting;
}

} // namespace WebLogin
