// The volumes File > Send Database To offers: the mounted file systems with
// their kind as the kernel reports it. Tests install a scripted list.
#pragma once

#include "mainwin/rules/CommandStateRules.h"

#include <QList>

class MountedVolumes {
public:
    virtual ~MountedVolumes() = default;
    // The mounted volumes in the system's order.
    virtual QList<CommandStateRules::Volume> List() const;
};

// The installed list; the system's own until a test installs another.
MountedVolumes &InstalledMountedVolumes();
// Installs a list (nullptr puts the system's back); the caller keeps it alive.
void SetMountedVolumes(MountedVolumes *volumes);
