// Commands whose work belongs to parts of the program that are not built yet:
// they show as the rules say but stay disabled until their part answers that
// it is available. The least form answers false for every one of them; each
// part, once built, installs an answer that says true for its commands.
#pragma once

#include <QString>
#include <QStringList>

class CommandAvailability {
public:
    virtual ~CommandAvailability() = default;
    // Whether the named command (a menu item's name, any case) may run.
    virtual bool IsAvailable(const QString &commandName) const;

    // The commands this answer governs; every other command is left alone.
    static const QStringList &GovernedCommands();
    static bool IsGoverned(const QString &commandName);
    // The menu command a toolbar button stands for ("Print" is PrintCmd), empty for none.
    static QString CommandOfToolbarKey(const QString &key);
};

// The installed answer; the least one until a part installs its own.
CommandAvailability &InstalledCommandAvailability();
// Installs an answer (nullptr puts the least one back); the caller keeps it alive.
void SetCommandAvailability(CommandAvailability *availability);
