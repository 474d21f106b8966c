// Data-source files as the nutrient data cache uses them: a data source held in
// memory or read from a file, the reader that opens a file and the writer that
// writes one. The data sources install their own at start-up; the least default
// refuses every file (so a cache file is never taken as valid) and writes none
// (the writer answers that it wrote nothing).
#pragma once

#include "common/Variant.h"

#include <QString>
#include <cstdint>
#include <memory>

// One data source, read from a file or built in memory.
class DataSourceFile : public CxObject {
public:
    // A food's value of a nutrient per 100 g, per megajoule and per 100 g of dry
    // weight. A food the data source does not hold gives -32 in every value
    // output and an empty quantity text; otherwise the last three outputs keep
    // what the caller passed.
    virtual void NutVal3(int32_t foodId, int32_t nutId, float &n100, float &nmj, float &n100dw,
                         const QString &NUnits, float &nwtperunit, float &nkjperunit, QString &Qty) = 0;
};

class DataSourceFiles {
public:
    virtual ~DataSourceFiles() = default;
    // The file opened with all its foods loaded; null when the reader refuses it
    // (missing, damaged, of another kind).
    virtual std::shared_ptr<DataSourceFile> Open(const QString &path)
    {
        (void)path;
        return nullptr;
    }
    // Writes the data source as a new file at the path; true only when the whole
    // file was written.
    virtual bool SaveAs(DataSourceFile &source, const QString &path)
    {
        (void)source, (void)path;
        return false;
    }
};

// The data-source files once installed, else the least default.
DataSourceFiles &InstalledDataSourceFiles();
// Null goes back to the least default.
void SetDataSourceFiles(std::shared_ptr<DataSourceFiles> files);
