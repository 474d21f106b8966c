// The working database of the transforms' benchmarks: the standard template
// with 10,000 food-description names, 1,000 base keywords of ten names each,
// some of them the beginnings of others. Made once; each run takes a copy.
#pragma once

#include "BenchSandbox.h"

#include "data/access/TransactionScope.h"

#include <QFile>

namespace FDDBench {

constexpr int kBaseKeywords = 1000;

inline QString WorkingDatabase()
{
    const QString path = BenchSandbox::Root().filePath(QStringLiteral("fdd10000.mdb"));
    if (QFile::exists(path))
        return path;
    const QString shipped = QStringLiteral(CX_DATA_DIR "/Templates/Australia - Standard.CXT");
    if (!QFile::copy(shipped, path))
        return {};
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
    db->Execute(QStringLiteral("INSERT INTO Folders (ID, Name, FolderType) VALUES (15, 'Deleted FDD Items', 0)"));
    {
        TransactionScope<MyDatabase> transaction(*db);
        // Per keyword: the bare keyword, three kinds, each kind with two styles
        // of which one has a size: 1 + 3 + 3 * 2 = 10 names.
        int32_t id = 1000;
        auto add = [&](const QString &name) {
            db->Execute(QStringLiteral("INSERT INTO Documents (ID, Name, FolderID, DocType, BasedOnTemplateID) "
                                       "VALUES (?, ?, 6, 1, 12)"),
                        Variant(int32_t(128)), {Variant(id++), Variant(name)});
        };
        for (int k = 0; k < kBaseKeywords; ++k) {
            const QString base = QStringLiteral("Food%1").arg(k, 4, 10, QLatin1Char('0'));
            add(base);
            for (int kind = 0; kind < 3; ++kind) {
                const QString kindName = base + QStringLiteral(",kind %1").arg(kind);
                add(kindName);
                add(kindName + QStringLiteral(",plain"));
                add(kindName + (kind == 0 ? QStringLiteral(",Shepherd's [style]") : QStringLiteral(",dk brand")));
            }
        }
        transaction.Commit();
    }
    db->CloseDB();
    return path;
}

// A fresh copy for one run.
inline QString FreshCopy()
{
    const QString copy = BenchSandbox::Root().filePath(QStringLiteral("run.mdb"));
    QFile::remove(copy);
    QFile::copy(WorkingDatabase(), copy);
    QFile(copy).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    return copy;
}

} // namespace FDDBench
