// Time and peak memory of the repair of a damaged database of 40 tables (4 MB):
// sound, with a header claiming 2^28, 2^30 or 2^32-1 pages, and with page 1
// lost (its first 512 bytes or the whole page zeroed), so that the list of
// tables is read from its leaves on the other pages. What the repair takes
// should follow the pages the file holds, never what its header claims.
#include "ResidentPeak.h"
#include "common/CxError.h"
#include "data/access/DAODBEngine.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

using ResidentPeak::PeakResident;

// The damaged file's kinds: the argument of each run.
enum Damage : int64_t { Sound, Claims2To28, Claims2To30, ClaimsAllOnes, FirstSectorZeroed, PageOneZeroed };

struct Sample {
    QTemporaryDir dir;
    QString sound;

    Sample() : sound(dir.filePath(QStringLiteral("Sound.CXB")))
    {
        QByteArray sql = "PRAGMA page_size=4096; BEGIN;";
        for (int t = 1; t <= 40; ++t) {
            const QByteArray table = "T" + QByteArray::number(t);
            sql += "CREATE TABLE " + table + " (ID INTEGER PRIMARY KEY, Name TEXT, Amount REAL);";
            sql += "CREATE INDEX " + table + "_Name ON " + table + " (Name);";
            sql += "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) INSERT INTO " +
                   table + " (Name, Amount) SELECT printf('Row %d of " + table + " %s', i, hex(randomblob(20))), i * 1.5 FROM n;";
        }
        sqlite3 *db = nullptr;
        if (sqlite3_open(QFile::encodeName(sound).constData(), &db) != SQLITE_OK ||
            sqlite3_exec(db, (sql + "COMMIT;").constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
            std::abort();
        sqlite3_close(db);
    }

    QString Damaged(int64_t damage) const
    {
        const QString path = dir.filePath(QStringLiteral("Damaged-%1.CXB").arg(damage));
        if (QFile::exists(path))
            return path;
        QFile::copy(sound, path);
        QFile f(path);
        if (!f.open(QIODevice::ReadWrite))
            std::abort();
        const uint32_t claims[] = {0, uint32_t(1) << 28, uint32_t(1) << 30, 0xFFFFFFFFu};
        if (damage >= Claims2To28 && damage <= ClaimsAllOnes) {
            QByteArray count(4, '\0');
            for (int i = 0; i < 4; ++i)
                count[i] = char(claims[damage] >> (8 * (3 - i)) & 0xff);
            f.seek(28);
            f.write(count);
        } else if (damage == FirstSectorZeroed || damage == PageOneZeroed) {
            f.write(QByteArray(damage == FirstSectorZeroed ? 512 : 4096, '\0'));
        }
        return path;
    }
};

const Sample &TheSample()
{
    static Sample s;
    return s;
}

void BM_Repair(benchmark::State &state)
{
    const QString source = TheSample().Damaged(state.range(0));
    const QString destination = TheSample().dir.filePath(QStringLiteral("Repaired.CXB"));
    int64_t peak = 0;
    bool failed = false;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(destination);
        const int64_t before = PeakResident(true);
        state.ResumeTiming();
        try {
            benchmark::DoNotOptimize(DAODBEngine::RepairDatabase(source, destination));
        } catch (const CxError &) {
            failed = true;
        }
        state.PauseTiming();
        peak = std::max(peak, PeakResident(false) - before);
        state.ResumeTiming();
    }
    static const char *const kinds[] = {"sound",           "claims 2^28 pages",   "claims 2^30 pages",
                                        "claims 2^32-1 pages", "first 512 bytes zeroed", "page 1 zeroed"};
    state.counters["peak_MB"] = double(peak) / (1024.0 * 1024.0);
    state.SetLabel(std::string(kinds[state.range(0)]) + (failed ? ", nothing repaired" : ""));
}
BENCHMARK(BM_Repair)->DenseRange(Sound, PageOneZeroed)->Unit(benchmark::kMillisecond);

} // namespace
