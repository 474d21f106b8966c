// Secrets in the desktop's keychain through QtKeychain: one entry a handle, under
// the program's title as the service. The keychain answers asynchronously; each
// call waits for its job in a local event loop, as the login runs modally anyway.
// Failures are left as "" without their text, which could hold what was asked.
#include "dbadmin/SecretStore.h"

#include "common/ProductIdentity.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace {

QString serviceName()
{
    return GlobalX::ProductTitle() + QStringLiteral(" web databases");
}

void runJob(QKeychain::Job &job)
{
    job.setAutoDelete(false);
    // Never a plain-text file in place of the keychain.
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.start();
    if (!finished)
        loop.exec();
}

class KeychainSecretStore : public SecretStore {
public:
    QString Protect(const QString &text) override
    {
        const QString handle = NewSecretHandle();
        QKeychain::WritePasswordJob job(serviceName());
        job.setKey(handle);
        job.setTextData(text);
        runJob(job);
        return job.error() == QKeychain::NoError ? handle : QString();
    }
    QString Unprotect(const QString &handle) override
    {
        if (handle.isEmpty())
            return {};
        QKeychain::ReadPasswordJob job(serviceName());
        job.setKey(handle);
        runJob(job);
        return job.error() == QKeychain::NoError ? job.textData() : QString();
    }
    void Forget(const QString &handle) override
    {
        if (handle.isEmpty())
            return;
        QKeychain::DeletePasswordJob job(serviceName());
        job.setKey(handle);
        runJob(job);
    }
};

} // namespace

std::shared_ptr<SecretStore> NewKeychainSecretStore()
{
    return std::make_shared<KeychainSecretStore>();
}
