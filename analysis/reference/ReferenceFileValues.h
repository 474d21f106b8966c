// The session's reference values as the program installs them at start-up: a
// database's reference-values file opened as a ReferenceSource, loaded at once.
#pragma once

#include "session/ReferenceValues.h"

class ReferenceFileValues : public ReferenceValues {
public:
    // A load that stops on a damaged table passes its error to the caller.
    std::shared_ptr<CxObject> OpenReferenceSource(const QString &path) override;
};

// Makes the session open reference-values files as ReferenceSources.
void InstallReferenceFileValues();
