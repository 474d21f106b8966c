// The update-check window. Loading it starts its timer, which runs a check with
// a 10-second time-out half a second later; a caller that checks by itself
// (CheckForUpdate) stops the timer first, so a window checks once per load.
// The check fetches "CurrentVersion.TXT" from the update service through the
// window's own transfer control and compares its "CurrentBuild" with the
// running revision: the outcome is shown with a link to the download page, and
// a successful check stores its date and time as UpdateService\LastCheckedDate.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <memory>

class HyperLink;
class InternetTransfer;
class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

class UpdateServiceFrm : public QDialog {
    Q_OBJECT

public:
    explicit UpdateServiceFrm(QWidget *parent = nullptr);
    ~UpdateServiceFrm() override;

    // One check, synchronous, its outcome shown whether the window is or not.
    void CheckForUpdate(int16_t timeoutSeconds);
    // True after a successful check found a newer build; a failed check keeps it.
    bool IsUpdateAvailable() const { return updateAvailable_; }
    // The reply's "LatestVersion" of the last successful check, else 0.
    int16_t LatestVersion() const { return latestVersion_; }
    // The check itself, without touching the window's texts.
    void GetUpdateInfo(int16_t timeoutSeconds, bool &success, QString &message);

    static QString FormatURL(const QString &base, const QString &fileName);
    static bool isLocalUpdate();
    static bool isTestUpdate();

    // Hides the window after the delay and then lets it delete itself: only for
    // a window that no one else owns.
    void CloseWithDelay(float delayMilliseconds);
    Q_INVOKABLE void DisableUI();

private:
    void timerTick();
    void closeTimerTick();
    void autoCheckToggleClicked();
    void closeCmdClicked();
    void checkForUpdate(int16_t timeoutSeconds);

    QLabel *infoTitle_;
    QLabel *infoMsg_;
    HyperLink *moreInfo_;
    QCheckBox *autoCheckToggle_;
    QPushButton *closeCmd_;
    QTimer *timer_;
    QTimer *closeTimer_;
    std::unique_ptr<InternetTransfer> inet_;
    bool updateAvailable_ = false;
    int16_t latestVersion_ = 0;
};
