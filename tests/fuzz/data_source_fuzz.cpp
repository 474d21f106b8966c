// libFuzzer target for the data-source file reader. An input is opened as a
// data-source file, with its indexes only and with every record; whatever opens
// is walked food by food: names and ids by position, every record, both lookups
// and a calculation of 100 g. Only the reader's own error may refuse a file;
// the check before installing refuses every file a load refuses.
#include "datasources/DataSources.h"
#include "datasources/cxsdrv.h"
#include "common/MessageBoxes.h"
#include "common/diagnostics/WER.h"
#include "nutrients/catalogue/CatalogueTables.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrients.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

// The calculation of a food walks its record and its measures; a few foods
// show that without making every input slow.
constexpr int16_t kCalculatedFoods = 8;

// What a session gives the calculation once a database is open: the nutrient
// definitions (here the built-in catalogue, every stored id enabled), boxes that
// answer themselves, and error reports that end the run as findings.
void SetUpOnce()
{
    GlobalX::SetMessagePresenter([](const GlobalX::ComposedMessage &box) { return box.DefaultResult(); });
    WER::SetReportHook([](const WER::SubmittedReport &) { std::abort(); });
    NutrientDictionary definitions = NewNutrientDictionary();
    LoadNutrients(definitions);
    auto nutrients = std::make_shared<Nutrients>();
    nutrients->LoadFrom(definitions, {});
    for (int16_t i = 0; i < nutrients->count(); ++i)
        nutrients->items(i)->IsEnabledForDB = nutrients->items(i)->id < NutrientIds::StoredCount;
    nutrients->BuildEnabledTable();
    nutrients->SetDefaultEnergyAndCHOForDB();
    MakeCurrentNutrients(nutrients);
}

void Walk(cxsdrv &ds, DataSources &registry)
{
    ds.PreLoad();
    for (int16_t p = 0; p < ds.count(); ++p) {
        const QString name = ds.FoodNames(p);
        const int32_t id = ds.FoodIDs(p);
        ds.IsHidden1(p);
        int16_t position = 0;
        // Lookups must answer a position of a food, found or not.
        if (ds.LookupName(name, position) && (position < 0 || position >= ds.count()))
            std::abort();
        if (ds.LookupID(id, position) && (position < 0 || position >= ds.count()))
            std::abort();
        if (ds.IsOldRecordLayout())
            ds.OldRecord(p);
        else
            ds.Record(p);
    }
    for (int16_t p = 0; p < std::min(ds.count(), kCalculatedFoods); ++p) {
        Composition c;
        QString newfoodname, newiid, newmeasureg;
        int16_t mapstatus = 0, errorcode = 0;
        ds.CalcAmount(registry, c, ds.FoodNames(p), QString::number(ds.FoodIDs(p)), QStringLiteral("100"),
                      QStringLiteral("g"), QString(), QString(), newfoodname, newiid, newmeasureg, mapstatus,
                      errorcode, false);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool ready = (SetUpOnce(), true);
    (void)ready;
    static DataSources registry;

    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    int16_t loadedCount = -1;
    for (bool preload : {false, true}) {
        cxsdrv ds;
        try {
            ds.InitFromBytes(bytes, QStringLiteral("fuzz.cxs"), preload);
        } catch (const CxError &e) {
            if (e.Number() != cxsdrv::ReadErrorNumber || e.Source() != cxsdrv::ReadErrorSource())
                std::abort();
            if (ds.IsLoaded() || ds.count() != 0)
                std::abort();
            continue;
        }
        if (preload)
            loadedCount = ds.count();
        try {
            Walk(ds, registry);
        } catch (const CxError &e) {
            // A food operation may refuse a value it cannot convert; the file was read.
            (void)e;
        }
    }

    // The check before installing, over the same bytes as a file: it refuses
    // every file a load of every record refuses, and opens the others with
    // the load's foods or refuses them with the reader's own error.
    static const QString file = QDir::temp().filePath(QStringLiteral("data_source_fuzz-%1.cxs").arg(getpid()));
    static const int removedAtExit = std::atexit([] { QFile::remove(file); });
    (void)removedAtExit;
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        std::abort();
    out.close();
    cxsdrv checked;
    try {
        checked.InitChecked(file);
        if (loadedCount < 0 || checked.count() != loadedCount)
            std::abort();
    } catch (const CxError &e) {
        if (e.Number() != cxsdrv::ReadErrorNumber || e.Source() != cxsdrv::ReadErrorSource())
            std::abort();
        if (checked.IsLoaded() || checked.count() != 0)
            std::abort();
    }
    return 0;
}
