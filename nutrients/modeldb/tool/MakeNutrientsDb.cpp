// Build step: writes the shipped nutrient definitions database "Nutrients.MDB"
// from the built-in catalogue into the path given.
#include "common/CxError.h"
#include "nutrients/modeldb/DefinitionsSeed.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <path of Nutrients.MDB>\n", argv[0]);
        return 2;
    }
    try {
        NutrientsDB::WriteCatalogueDatabase(QString::fromLocal8Bit(argv[1]));
    } catch (const CxError &e) {
        std::fprintf(stderr, "%s: error %d: %s\n", argv[0], e.Number(), qPrintable(e.Description()));
        return 1;
    }
    return 0;
}
