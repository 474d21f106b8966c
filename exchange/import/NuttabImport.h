// The older NUTTAB import: the steps of the NUTTAB import, except that the
// source's folder list is never read. Its first step makes sure the open
// database has a folder "Foods", into which every food goes.
#pragma once

#include "exchange/import/PellagoImport.h"

class NuttabImport : public PellagoImport {
public:
    using PellagoImport::PellagoImport;

    QVector<SteppedRun::Step> Steps() override;

    // A folder "Foods" (any case) kept, else one added, with the folder-changed notice.
    void CreateFoodsFolder();
};
