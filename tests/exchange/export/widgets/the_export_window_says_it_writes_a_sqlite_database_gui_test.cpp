// The Export window says what it writes: a SQLite database, proposed and
// offered under SQLite's own extension, with no Access version to choose and no
// promise of an Access file; the file written is one that any SQLite reader
// opens and finds the export's tables in.
#include "ExportWizardFixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <sqlite3.h>

namespace the_export_window_says_it_writes_a_sqlite_database_gui_test {
namespace {

using namespace ExportWizardTest;

// Every text the window shows as it opens: its labels, buttons and frames.
QStringList ShownTexts(QWidget &w)
{
    // Only visible widgets count, so a hidden button may keep an old text. Call this while the
    // window is showing, since otherwise every child is invisible and the list comes back empty.
    QStringList texts;
    for (QLabel *label : w.findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
            texts << label->text();
    for (QAbstractButton *button : w.findChildren<QAbstractButton *>())
        if (button->isVisible() && !button->text().isEmpty())
            texts << button->text();
    for (QGroupBox *frame : w.findChildren<QGroupBox *>())
        if (frame->isVisible() && !frame->title().isEmpty())
            texts << frame->title();
    return texts;
}

// The tables of the file as a plain SQLite reader lists them.
QStringList TablesAsSqliteListsThem(const QString &path)
{
    // A file that can't be opened or queried gives an empty list, which makes the caller's check
    // fail for each table it expects.
    QStringList tables;
    sqlite3 *db = nullptr;
    // Opening read-only without the create flag makes a missing file an error; SQLite would
    // otherwise be free to make an empty database there.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", -1, &s,
                               nullptr) == SQLITE_OK)
            while (sqlite3_step(s) == SQLITE_ROW)
                tables << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
        // The statement must be finalized before the close, which refuses while one is open;
        // finalizing null after a failed prepare does nothing.
        sqlite3_finalize(s);
    }
    sqlite3_close(db);
    return tables;
}

TEST_F(ExportWizard, ItsTextsFilterAndExtensionSayASqliteDatabaseIsWritten)
{
    QStringList shown;
    QString heading, explanation, filter;
    // Starts true, so the test fails if the callback never runs.
    bool versionChoiceShown = true;
    Run([&](ExportCXDataAsMDBWiz &w) {
        shown = ShownTexts(w);
        heading = w.findChild<QLabel *>(QStringLiteral("Label11"))->text();
        explanation = w.findChild<QLabel *>(QStringLiteral("Label13"))->text();
        versionChoiceShown = w.findChild<QWidget *>(QStringLiteral("Access2000Btn"))->isVisible() ||
                             w.findChild<QWidget *>(QStringLiteral("Access97Btn"))->isVisible();
        w.SetSaveDialog([&](QWidget *, const QString &, const QString &f, const QString &) {
            filter = f;
            return QString();
        });
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("BrowseCmd")), Qt::LeftButton);
        QTest::mouseClick(w.CloseCmd(), Qt::LeftButton);
    });
    EXPECT_EQ(heading, QStringLiteral("Export to a SQLite database"));
    EXPECT_TRUE(explanation.contains(QStringLiteral("a new SQLite database"))) << explanation.toStdString();
    EXPECT_FALSE(versionChoiceShown) << "both Access versions would write the same SQLite file";
    // The match is case-sensitive: it looks for the product's name, not for the ordinary word
    // "access".
    for (const QString &text : shown)
        EXPECT_FALSE(text.contains(QStringLiteral("Access"))) << text.toStdString();
    EXPECT_EQ(pathShown_, folder_.Path(QStringLiteral("Study.sqlite")));
    // Filters are separated by ";;", so section 0 is the first one, which a file dialog preselects
    // by default.
    EXPECT_EQ(filter.section(QStringLiteral(";;"), 0, 0), QStringLiteral("SQLite database (*.sqlite *.SQLITE)"));
    EXPECT_FALSE(filter.contains(QStringLiteral("*.mdb"), Qt::CaseInsensitive)) << filter.toStdString();
    EXPECT_TRUE(filter.contains(QStringLiteral("*.*"))) << filter.toStdString();
}

TEST_F(ExportWizard, TheFileWrittenIsASqliteDatabaseWithTheExportsTables)
{
    Boxes boxes;
    const QString out = Out(QStringLiteral("Study.sqlite"));
    Run([&](ExportCXDataAsMDBWiz &w) { TypePathAndExport(w, out); });
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join(QLatin1Char('|')).toStdString();
    // The header is 16 bytes with its closing zero. The length is passed explicitly because
    // QByteArray would otherwise stop at that zero and hold 15 bytes.
    EXPECT_EQ(Bytes(out).left(16), QByteArray("SQLite format 3\0", 16));
    const QStringList tables = TablesAsSqliteListsThem(out);
    // Checks one way only: each table of the schema must be in the file, while further tables
    // there don't fail the test.
    for (const ExportSchema::Table &table : ExportSchema::Tables())
        EXPECT_TRUE(tables.contains(QLatin1String(table.name))) << table.name;
}

} // namespace
} // namespace the_export_window_says_it_writes_a_sqlite_database_gui_test
