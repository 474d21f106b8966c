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
#include <algorithm>
#include <vector>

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

// The names of the folders the report says were made again, where the
// folders documents are in were lost.
inline QSet<QString> FoldersMadeAgain(const QString &report)
{
    static const QRegularExpression line(QStringLiteral("Folders that documents are in were missing: (.*?)\\.(?: |$)"));
    static const QRegularExpression lists(
        QStringLiteral("the standard folders? (.+?) ha(?:s|ve) been made again|without (?:its|their) names, as (.+)$"));
    QSet<QString> names;
    const auto found = line.match(Flat(report));
    if (!found.hasMatch())
        return names;
    for (auto m = lists.globalMatch(found.captured(1)); m.hasNext();) {
        const auto one = m.next();
        const QString list = one.captured(1).isEmpty() ? one.captured(2) : one.captured(1);
        for (const QString &part : list.split(QStringLiteral(", ")))
            for (const QString &name : part.split(QStringLiteral(" and ")))
                names.insert(name);
    }
    return names;
}

// The ids, in the repaired file, of the standard templates whose tabs or grid
// columns (`what`) the report says were made again.
inline QSet<QString> LayoutsMadeAgain(const QString &report, const QString &repaired, const QString &what)
{
    const QRegularExpression line(QStringLiteral("The %1 of the templates? (.+?) were missing: the standard %1 have "
                                                 "been made again\\.")
                                      .arg(QRegularExpression::escape(what)));
    QSet<QString> ids;
    const auto found = line.match(Flat(report));
    if (!found.hasMatch())
        return ids;
    QStringList names;
    for (const QString &part : found.captured(1).split(QStringLiteral(", ")))
        names << part.split(QStringLiteral(" and "));
    const DamagedFiles::Raw after(repaired);
    for (const QString &name : names)
        for (const QString &id : after.Rows("SELECT ID FROM Documents WHERE FolderId=(SELECT TemplatesFolder FROM "
                                            "Properties) AND Name='" + name.toUtf8() + "'"))
            ids.insert(id);
    return ids;
}

// A repaired file against the file before the damage: every table of the
// program's schema with every field of it, each row one the file held under
// that row id, and a report that names every table that lost rows, with what
// it held against what was kept wherever the file still says it.
// Where the repair could keep no document template and made the standard
// ones again (the templates, their tabs and grid columns, their folders, the
// settings record naming them), or made again the folders documents are in
// or a kept standard template's tabs or grid columns, the rows it wrote for
// them are not counted among those it kept.
inline void ExpectWholeAndTruthfullyCounted(const QString &repaired, const QString &original, const QString &report)
{
    const QHash<QString, Told> told = ToldOf(report);
    const QSet<QString> foldersMade = FoldersMadeAgain(report);
    const QHash<QString, QSet<QString>> layoutsMade = {
        {QStringLiteral("DocTabs"), LayoutsMadeAgain(report, repaired, QStringLiteral("tabs"))},
        {QStringLiteral("DocFoodItemsGridCols"), LayoutsMadeAgain(report, repaired, QStringLiteral("grid columns"))}};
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
            if ((table == QStringLiteral("Folders") && foldersMade.contains(row.section(QLatin1Char('|'), 2, 2))) ||
                layoutsMade.value(table).contains(row.section(QLatin1Char('|'), 1, 1))) {
                --kept;
                continue;
            }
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

// The same damage repaired by the command, on a twin of the damaged file,
// reports what the start-up's repair reported, and that report holds against
// the file before the damage; every later open of the repaired file then
// opens it without a word.
inline void ExpectRepairedAlikeAndLaterOpenedQuietly(const StartUp &run, const QString &repaired, const QString &twin,
                                                     const QString &original)
{
    {
        std::vector<GlobalX::ComposedMessage> own;
        const GlobalX::MessagePresenter before = GlobalX::SetMessagePresenter(
            [&own](const GlobalX::ComposedMessage &box) { return own.push_back(box), box.DefaultResult(); });
        EXPECT_TRUE(MyDatabase::RepairDatabase(twin));
        GlobalX::SetMessagePresenter(before);
        ASSERT_EQ(own.size(), 1u);
        const QString report = Flat(own.front().text);
        const auto repairReport = std::find_if(run.boxes.begin(), run.boxes.end(),
                                               [](const QString &b) { return b.contains(kRepaired); });
        ASSERT_NE(repairReport, run.boxes.end());
        EXPECT_EQ(report.section(kLost, 1), repairReport->section(kLost, 1));
        ExpectWholeAndTruthfullyCounted(twin, original, report);
    }

    StartUp again = Start(repaired, {});
    again.Close();
    EXPECT_TRUE(again.success);
    EXPECT_TRUE(again.boxes.isEmpty()) << again.Said();
    EXPECT_TRUE(again.reports.isEmpty()) << again.reports.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(again.ends, 0);
}

} // namespace MainWinTest::RepairReportCounts
