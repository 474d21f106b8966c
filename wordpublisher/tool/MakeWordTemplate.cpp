// Build step: writes the blank Word template the publisher's chooser offers
// on a fresh install, through the program's own .docx writer, into the path
// given (replacing an older one).
#include "docx/DocxPackage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <path of the template>\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(QFileInfo(path).absolutePath());
    Docx::DocxPackage blank;
    blank.CreateEmpty(true);
    QString failure;
    if (!blank.Save(path, &failure)) {
        std::fprintf(stderr, "%s: %s\n", argv[0], qPrintable(failure));
        return 1;
    }
    return 0;
}
