// libFuzzer target for the Access file reader. Each input is written to a file of
// its own and opened as a database: its tables are listed, their fields read, and
// every row of every table read through a snapshot. A damaged file must give the
// engine's error, never a crash, a hang or a write.
#include "common/CxError.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/MyTableDef.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

QTemporaryDir &Folder()
{
    static QTemporaryDir folder;
    return folder;
}

void ReadWhole(const QString &path)
{
    std::shared_ptr<MyDatabase> db = DAODBEngine::OpenDatabase(path, false, true);
    auto defs = db->TableDefs();
    const int16_t tables = defs->count();
    for (int16_t i = 0; i < tables; ++i) {
        const QString name = defs->Item(Variant(int32_t(i)))->name();
        defs->Item(Variant(name))->Fields();
        auto rs = db->OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(name), RecordsetType::Snapshot);
        const int columns = rs->FieldCount();
        for (; !rs->EOF_(); rs->MoveNext())
            for (int c = 0; c < columns; ++c)
                (void)rs->FieldValue(c).ToString();
        rs->CloseRS();
    }
    db->CloseDB();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    if (!Folder().isValid())
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = Folder().filePath(QStringLiteral("input.mdb"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    try {
        ReadWhole(path);
    } catch (const CxError &) {
        // A damaged or foreign file is refused with the engine's error.
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.readAll() != before)
        std::abort(); // the reader wrote to the file it was reading
    return 0;
}
