// The program's entry routine and loader, and the start-up services they call:
// the licence agreement, the automatic update check, the schema-upgrade mode and
// the activation of a running instance. Main brings the program up from its
// arguments and says whether the message loop is to run.
#pragma once

#include <QString>
#include <QStringList>

namespace MainModule {

// What the entry routine leaves behind: the main window is up and the message
// loop is to run, or the program is to end with the exit status.
struct StartOutcome {
    bool runMessageLoop = false;
    int exitStatus = 0;
};

// The entry routine. The arguments are the process's, argv[0] first. Needs the
// application object; installs nothing that outlives a failed start.
StartOutcome Main(const QStringList &arguments);

// The loader: true only when the main window opened. exitStatus is set for a
// start that ends: 0 when a start mode did its job, non-zero after a refusal, a
// cancel or a failed start mode.
bool LoadCibolux(const QString &rawCommandLine, int &exitStatus);

// Loads the licence agreement when none is recorded for this version and no
// default database is set; records an acceptance.
void EnsureLicenceAgreementAccepted();
// Runs the update check after start-up when the user asked for automatic checks
// and one is due.
void CheckForUpdatesAtStart();
// Whether that check is due on the given day (tests pass the day).
bool IsUpdateCheckDue();
// "-updateschema": upgrades the database at the path and returns; every failure
// is a message and the immediate end. True when the database was opened.
bool UpgradeSchemaAndExit(const QString &path);
// Brings an earlier running instance forward. No other process's window can be
// reached from here, so it returns at once; nothing calls it.
void ActivatePreviousInstance();

} // namespace MainModule
