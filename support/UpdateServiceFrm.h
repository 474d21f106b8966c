// The update window. Loading it shows nothing; CheckForUpdate asks the update
// service for the newest release and shows the outcome in the window. No update
// service is reachable from this build: the check fails, finds no newer release
// and records nothing, unless a test installs a service of its own.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QLabel;

class UpdateServiceFrm : public QDialog {
    Q_OBJECT

public:
    explicit UpdateServiceFrm(QWidget *parent = nullptr);

    // After an answer: the window says "A new release of Cibolux is available."
    // or "This version of <title> is up to date.", IsUpdateAvailable follows it and
    // today's date is stored as UpdateService\LastCheckedDate. After a failure:
    // "Unable to determine if an update is available." with the error, and
    // IsUpdateAvailable keeps its value.
    void CheckForUpdate(int timeoutSeconds);
    bool IsUpdateAvailable() const { return updateAvailable_; }
    // The outcome as shown.
    QString OutcomeText() const;

    // The service: (time-out) -> newer release available, or no value with the
    // error text when the service cannot be reached.
    using Service = std::function<std::optional<bool>(int timeoutSeconds, QString &error)>;
    // Installs a service (empty restores the built-in one, which cannot reach any
    // update server) and returns the previous one.
    static Service SetService(Service service);
    // How many checks ran since the process started (tests).
    static int ChecksMade();

private:
    QLabel *outcome_;
    bool updateAvailable_ = false;
};
