// Where the web database logins keep user names and passwords. Protect keeps the
// text and answers an opaque handle, which is all the settings and the program's
// memory ever hold; Unprotect gives the text back. The program keeps secrets in
// the desktop's keychain; tests and CI use the store in memory, never a keyring.
#pragma once

#include <QHash>
#include <QString>
#include <memory>

class SecretStore {
public:
    virtual ~SecretStore() = default;
    // A new handle for the text; "" when it could not be kept.
    virtual QString Protect(const QString &text) = 0;
    // The text of a handle; "" for one the store does not hold.
    virtual QString Unprotect(const QString &handle) = 0;
    // Drops what the handle keeps; an unknown or empty handle is ignored.
    virtual void Forget(const QString &handle) = 0;
};

// A new handle: random, so it tells nothing of the text it names.
QString NewSecretHandle();

// Secrets kept for the run only.
class MemorySecretStore : public SecretStore {
public:
    QString Protect(const QString &text) override;
    QString Unprotect(const QString &handle) override;
    void Forget(const QString &handle) override;
    // How many secrets it holds.
    int Count() const { return static_cast<int>(secrets_.size()); }

private:
    QHash<QString, QString> secrets_;
};

// Secrets in the desktop's keychain under the program's name.
std::shared_ptr<SecretStore> NewKeychainSecretStore();
