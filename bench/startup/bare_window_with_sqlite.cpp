// The floor the program's memory is measured against: a bare QApplication with
// one QMainWindow shown and an SQLite database opened and read, nothing of the
// program linked. Given the database's path, it prints its peak resident set
// ("VmHWM <kB>") once the window shows and again after a second of its loop.
#include "PeakResidentMemory.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>
#include <sqlite3.h>

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <database>\n", argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    // The same reads a session begins with: the documents and the settings row.
    long long documents = 0;
    sqlite3_stmt *count = nullptr;
    for (const char *sql : {"SELECT count(*) FROM Documents", "SELECT * FROM Properties"}) {
        if (sqlite3_prepare_v2(db, sql, -1, &count, nullptr) != SQLITE_OK)
            return 1;
        while (sqlite3_step(count) == SQLITE_ROW)
            if (documents == 0)
                documents = sqlite3_column_int64(count, 0);
        sqlite3_finalize(count);
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setCentralWidget(new QLabel(QStringLiteral("%1 documents").arg(documents)));
    window.resize(1024, 768);
    window.show();
    while (!window.isVisible())
        QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    PeakResidentMemory::Print("visible");
    QTimer::singleShot(1000, &app, &QCoreApplication::quit);
    app.exec();
    PeakResidentMemory::Print("settled");
    sqlite3_close(db);
    return 0;
}
