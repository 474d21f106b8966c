// Which credentials a web database's login request may receive without asking.
// Remembered and stored credentials belong to one project on the configured
// project server: they go unasked only to that server's https address for that
// project, never to an address that merely ends in the project's name.
#pragma once

#include <QString>
#include <cstdint>

namespace WebLogin {

// The settings section of the login and its values.
inline constexpr char AuthenticationSection[] = "General\\Authenication";
inline constexpr char ProjectServerHostValue[] = "ProjectServerHost";

// The project server's host from its setting, lower case; "" when none is set or
// the value is not a bare host (with an optional port).
QString ConfiguredHost(const QString &settingValue);

// The last piece of an address at "/", after one closing "/" is dropped; "" for
// an empty text.
QString ProjectNameOf(const QString &address);

// "https://<host>/Projects/<project>/".
QString ProjectAddress(const QString &host, const QString &project);

// The address names exactly that project on that host over https (the closing
// "/" may be left off; host and scheme in any case).
bool IsProjectAddress(const QString &address, const QString &host, const QString &project);

// The section that keeps a project's stored user name and password: the login
// section, the host and the project, each a piece of its own.
QString StoredCredentialsSection(const QString &host, const QString &project);

// The last login is given again without a dialog: one was remembered, this is a
// first request, and it names no address or exactly the remembered one.
bool IsAnsweredFromMemory(const QString &lastServerUrl, const QString &requestAddress, int32_t failedAttempts);

// A project's stored credentials are given without a dialog: both are stored,
// this is a first request, and its address is the project's own on the host.
bool IsAnsweredFromStore(const QString &requestAddress, const QString &host, const QString &project,
                         const QString &storedUserName, const QString &storedPassword, int32_t failedAttempts);

// Where the project name of a dialog starts from: the request's address, else
// after a failed attempt the remembered address, else the last address shown.
QString ProjectNameSource(const QString &requestAddress, const QString &lastServerUrl, const QString &lastUrlSetting);

} // namespace WebLogin
