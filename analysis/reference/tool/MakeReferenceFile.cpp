// Build step: writes a reference-values file (".CXX") from its text source,
// replacing an older one. A faulty source line stops the build with the line
// named, and no file is written.
#include "analysis/reference/ReferenceValuesText.h"
#include "common/CxError.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <text source> <reference-values file>\n", argv[0]);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);
    try {
        ReferenceValuesText::Write(target, ReferenceValuesText::Read(source));
    } catch (const CxError &e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(e.Description()));
        return 1;
    }
    return 0;
}
