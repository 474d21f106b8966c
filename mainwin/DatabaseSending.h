// What sending the database asks of the desktop: a mail message with the
// cabinet attached, handed to the user's mail program to complete and send,
// and whether a drive can take a copy. The least form starts xdg-email with an
// argument vector (there is no send result: the user sends or discards the
// message there) and asks the mounted volume itself. Tests install their own.
#pragma once

#include "mainwin/rules/DatabaseFileNames.h"

#include <QString>
#include <memory>

class DatabaseSending {
public:
    virtual ~DatabaseSending() = default;
    // Opens the message in the mail program; false when no mail program could
    // be started (error then says why).
    virtual bool ComposeMail(const DatabaseFileNames::MailMessage &message, QString &error);
    // True when the volume at the root is mounted, ready and writable.
    virtual bool IsDriveReady(const QString &driveRoot);
};

DatabaseSending &InstalledDatabaseSending();
// Null goes back to the least form.
void SetDatabaseSending(std::shared_ptr<DatabaseSending> sending);
