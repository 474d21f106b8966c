// The store in memory and the handles every store hands out.
#include "dbadmin/SecretStore.h"

#include <QUuid>

QString NewSecretHandle()
{
    return QStringLiteral("secret:") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

QString MemorySecretStore::Protect(const QString &text)
{
    const QString handle = NewSecretHandle();
    secrets_.insert(handle, text);
    return handle;
}

QString MemorySecretStore::Unprotect(const QString &handle)
{
    return secrets_.value(handle);
}

void MemorySecretStore::Forget(const QString &handle)
{
    secrets_.remove(handle);
}
