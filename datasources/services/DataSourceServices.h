// The data sources as the session reaches them: the shared server behind the
// session's data-source interface, data-source files for the nutrient data
// cache, and the standard measures. The loader installs them at start-up, before
// any database opens.
#pragma once

#include "session/DataSourceFiles.h"

#include <memory>

class cxsdrv;

// One data-source file as the nutrient data cache holds it.
class CxsFile : public DataSourceFile {
public:
    explicit CxsFile(std::shared_ptr<cxsdrv> reader) : reader_(std::move(reader)) {}
    void NutVal3(int32_t foodId, int32_t nutId, float &n100, float &nmj, float &n100dw, const QString &NUnits,
                 float &nwtperunit, float &nkjperunit, QString &Qty) override;
    cxsdrv &Reader() const { return *reader_; }

private:
    std::shared_ptr<cxsdrv> reader_;
};

// Installs the server, the data-source files, the standard measures and the
// upgrade report's comparison of analyses in the session's interfaces.
void InstallDataSourceServices();
