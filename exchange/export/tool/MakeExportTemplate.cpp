// Build step: writes the export template, an empty database holding the export
// tables with their fixed columns, into the path given (replacing an older one).
#include "common/CxError.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "exchange/export/ExportSchema.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <path of the template>\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QFile::remove(path);
    try {
        // The export is read by other programs: its text takes a collation they have.
        DAODBEngine::CreateDatabaseForOtherPrograms(path);
        auto db = DAODBEngine::OpenDatabase(path, true, false, false, false);
        ExportSchema::CreateTables(*db);
        db->CloseDB();
    } catch (const CxError &e) {
        QFile::remove(path);
        std::fprintf(stderr, "%s: error %d: %s\n", argv[0], e.Number(), qPrintable(e.Description()));
        return 1;
    }
    return 0;
}
