// What a repair's report says it kept of each table, held against the file
// before the damage and the file the repair wrote: every table of the
// program's schema with every field of it, no row that was not the table's
// own, and every table that lost rows named with what it held against what it
// kept, wherever the file still says it.
#pragma once

#include "DatabaseAtStart.h"

#include "session/ProgramSchema.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

namespace MainWinTest::RepairReportCounts {

using namespace MainWinTest::DatabaseAtStart;

// What a repair's report says of each table it names: the rows kept, and the
// rows it could not read or keep (-1: it could not count them).
struct Told {
    qint64 kept = -1;
    qint64 unkept = -1;
    qint64 unwritten = 0;
    bool madeEmpty = false;
};

inline QHash<QString, Told> ToldOf(const QString &report)
{
    static const QRegularExpression counted(QStringLiteral(
        "Table (\\S+): (\\d+) rows kept, (\\d+) could not be (?:read|kept without a value of [^.]+)\\."));
    static const QRegularExpression uncounted(
        QStringLiteral("Table (\\S+): (\\d+) rows kept; (?:the rows on its damaged pages could not be read|pages "
                       "were cut out of the file before or among its own, so it may have held rows that could not be "
                       "read)\\."));
    static const QRegularExpression unwritten(QStringLiteral("Table (\\S+): (\\d+) rows could not be written again"));
    static const QRegularExpression made(QStringLiteral("Table (\\S+) was missing: it has been made again, empty\\."));
    const QString text = Flat(report);
    QHash<QString, Told> told;
    for (auto m = counted.globalMatch(text); m.hasNext();) {
        const auto one = m.next();
        told[one.captured(1)].kept = one.captured(2).toLongLong();
        told[one.captured(1)].unkept = one.captured(3).toLongLong();
    }
    for (auto m = uncounted.globalMatch(text); m.hasNext();) {
        const auto one = m.next();
        told[one.captured(1)].kept = one.captured(2).toLongLong();
    }
    for (auto m = unwritten.globalMatch(text); m.hasNext();) {
        const auto one = m.next();
        told[one.captured(1)].unwritten = one.captured(2).toLongLong();
    }
    for (auto m = made.globalMatch(text); m.hasNext();)
        told[m.next().captured(1)].madeEmpty = true;
    return told;
}

// A repaired file against the file before the damage: every table of the
// program's schema with every field of it, each row one the file held under
// that row id, and a report that names every table that lost rows, with what
// it held against what was kept wherever the file still says it.
// Where the repair could keep no document template and made the standard
// ones again (the templates, their tabs and grid columns, their folders, the
// settings record naming them), the rows it wrote for them are not counted
// among those it kept.
inline void ExpectWholeAndTruthfullyCounted(const QString &repaired, const QString &original, const QString &report)
{
    const QHash<QString, Told> told = ToldOf(report);
    const bool templatesMadeAgain = Flat(report).contains(QStringLiteral("The document templates were missing"));
    const QStringList templateTables = {QStringLiteral("Properties"), QStringLiteral("Folders"),
                                        QStringLiteral("Documents"), QStringLiteral("DocTabs"),
                                        QStringLiteral("DocFoodItemsGridCols")};
    const DamagedFiles::Raw before(original);
    const DamagedFiles::Raw after(repaired);
    for (const QString &table : ProgramSchema::TableNamesAt(ProgramSchema::CurrentVersion)) {
        const QByteArray q = '"' + table.toUtf8() + '"';
        const QStringList columns = after.Rows("SELECT name FROM pragma_table_info('" + table.toUtf8() + "')");
        for (const FieldSchema &f : ProgramSchema::Table(table)->At(ProgramSchema::CurrentVersion).fields)
            EXPECT_TRUE(columns.contains(f.name, Qt::CaseInsensitive))
                << table.toStdString() << " lacks " << f.name.toStdString();
        const bool madeAgain = templatesMadeAgain && templateTables.contains(table);
        if (madeAgain && table == QStringLiteral("Properties"))
            continue;
        const qint64 held = before.Page("SELECT count(*) FROM " + q + " NOT INDEXED");
        qint64 kept = after.Page("SELECT count(*) FROM " + q + " NOT INDEXED");
        const QStringList heldRows = TableRows(original, table);
        for (const QString &row : TableRows(repaired, table)) {
            if (heldRows.contains(row))
                continue;
            if (madeAgain)
                --kept;
            else
                ADD_FAILURE() << table.toStdString() << " keeps a row not its own: " << row.toStdString();
        }
        const auto t = told.constFind(table);
        if (t == told.constEnd()) {
            EXPECT_EQ(kept, held) << table.toStdString() << " lost rows the report does not name: "
                                  << Flat(report).toStdString();
            continue;
        }
        const std::string said = table.toStdString() + ": " + Flat(report).toStdString();
        if (t->madeEmpty) {
            EXPECT_EQ(kept, 0) << said;
            continue;
        }
        EXPECT_EQ(t->kept, kept) << said;
        if (t->unkept >= 0) {
            EXPECT_EQ(t->kept + t->unkept + t->unwritten, held) << said;
        }
    }
}

} // namespace MainWinTest::RepairReportCounts
