// Damaged copies of the shipped template and of a database with saved
// documents, each damage aimed by what its page holds, opened as a user's run
// opens them (the main window's start-up, the message boxes answered). Each
// ends in one of five ways: opened whole, refused with the repair offered,
// repaired with what was lost said, refused as damaged, or a repair that says
// why it could not make a database and leaves the file as it was found; never
// an error report, a loop, or a change to a file whose repair the user
// declined. A repaired file holds every table of the program's schema and a
// template to start from (the standard ones made again where the damage took
// them all), opens again without a word, and its report counts, table by
// table, what the damaged file held against what the repaired one keeps.
#include "../common/CommonTestSupport.h"
#include "../dbdialogs/DamagedFiles.h"
#include "DatabaseAtStart.h"
#include "RejectModalWindows.h"
#include "RepairReportCounts.h"

#include "common/MessageBoxes.h"
#include "common/ProgramEnd.h"
#include "data/access/MyDatabase.h"
#include "dbcontrol/DBCC.h"
#include "mainwin/MainWin.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "session/ProgramSchema.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTimer>
#include <sqlite3.h>
#include <sys/stat.h>

namespace a_damaged_database_at_start_test {
namespace {

using MainWinTest::DatabaseAtStart::Digest;
using MainWinTest::DatabaseAtStart::Fixture;
using MainWinTest::DatabaseAtStart::FixturePath;
using MainWinTest::DatabaseAtStart::Flat;
using MainWinTest::DatabaseAtStart::kLost;
using MainWinTest::DatabaseAtStart::kOffer;
using MainWinTest::DatabaseAtStart::kRepaired;
using MainWinTest::DatabaseAtStart::TableRows;


int caseless(void *, int an, const void *a, int bn, const void *b)
{
    return QString::fromUtf8(static_cast<const char *>(a), an)
        .compare(QString::fromUtf8(static_cast<const char *>(b), bn), Qt::CaseInsensitive);
}

// The file's pages as SQLite's page statistics see them, and its own check.
class Pages {
public:
    explicit Pages(const QString &path)
    {
        sqlite3_open_v2(QFile::encodeName(path).constData(), &db_, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_create_collation(db_, "CXNOCASE", SQLITE_UTF8, nullptr, caseless);
    }
    ~Pages() { sqlite3_close(db_); }
    Pages(const Pages &) = delete;
    Pages &operator=(const Pages &) = delete;

    // The pages of a table or index in the order of its tree, of one kind
    // ("leaf", "internal") or of every kind.
    QList<int> Of(const char *name, const char *kind = nullptr) const
    {
        QList<int> pages;
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db_, "SELECT pageno FROM dbstat WHERE name=?1 AND (?2 IS NULL OR pagetype=?2) ORDER BY path",
                           -1, &s, nullptr);
        sqlite3_bind_text(s, 1, name, -1, SQLITE_STATIC);
        if (kind)
            sqlite3_bind_text(s, 2, kind, -1, SQLITE_STATIC);
        while (sqlite3_step(s) == SQLITE_ROW)
            pages << sqlite3_column_int(s, 0);
        sqlite3_finalize(s);
        return pages;
    }
    int Size() const
    {
        sqlite3_stmt *s = nullptr;
        sqlite3_prepare_v2(db_, "PRAGMA page_size", -1, &s, nullptr);
        const int size = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int(s, 0) : 0;
        sqlite3_finalize(s);
        return size;
    }
    QString Check(const char *pragma) const
    {
        QStringList out;
        sqlite3_stmt *s = nullptr;
        if (sqlite3_prepare_v2(db_, pragma, -1, &s, nullptr) != SQLITE_OK)
            return QString::fromUtf8(sqlite3_errmsg(db_));
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(s)) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(s, 0)));
        if (rc != SQLITE_DONE)
            out << QString::fromUtf8(sqlite3_errmsg(db_));
        sqlite3_finalize(s);
        return out.join(QLatin1Char(' '));
    }

private:
    sqlite3 *db_ = nullptr;
};

QByteArray readPage(const QString &path, int size, int page)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.seek(qint64(page - 1) * size) ? f.read(size) : QByteArray();
}

void writePage(const QString &path, int size, int page, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(qint64(page - 1) * size));
    ASSERT_EQ(f.write(bytes), size);
}

enum class Damage {
    None,
    IndexOverIndex,       // Documents$FolderId's page over Documents$PrimaryKey's
    UniqueLeafOverNext,   // a leaf of MSysCxFields' unique index over the next one
    SchemaOverTableRoot,  // a page of the schema over the root of Documents
    IndexPageZeroed,      // the leaf of Documents$FolderId all zeros
    IndexPageRandom,      // a leaf of DocFoods' index random bytes
    TableLeafRandom,      // a leaf in the middle of DocFoods random bytes
    LengthAllOnes,        // a row's length field in a DocFoods leaf all ones
    FoldersOverSchema,    // the leaf of Folders over the page of the schema before it
    RootOverSchema,       // the root of Documents over the page of the schema after it
    SchemaOverFolders,    // the first leaf of the schema over the leaf of Folders
    SchemaLengthAllOnes,  // the length field of the schema's row of Folders all ones
    SchemaPagesCut,       // the two pages from the last but one leaf of the schema cut out
    DocumentsPagesCut,    // the pages of Documents' first two leaves cut out
    StrangerOverLeaf,     // the leaf of DocNutrients over the middle leaf of Documents
    PagesSwapped,         // a leaf of Documents and a leaf of DocFoods swapped
    SettingsLost,         // the leaf of Properties, the settings record, all zeros
    IndexesUndeclared,    // the leaf of the layer's declarations of indexes all zeros
    FieldsUndeclared,     // the first leaf of the layer's declarations of fields all zeros
    CutAt100,             // the file cut inside its first page, at 100 bytes
    CutAt101,
    CutAt512,
    CutAt4095,
};

// The leaf of the schema that holds the row of a table, by its row id.
int schemaLeafOf(const QString &path, const char *table)
{
    const DamagedFiles::Raw raw(path);
    const qint64 row = raw.Page("SELECT rowid FROM sqlite_schema WHERE name='" + QByteArray(table) + "'");
    for (int leaf : raw.Pages(QStringLiteral("sqlite_schema"), "leaf"))
        if (DamagedFiles::leafRowIds(DamagedFiles::readPage(path, leaf), leaf == 1 ? 100 : 0).contains(row))
            return leaf;
    return 0;
}

// Copies one page of the file over another, or overwrites one, as the damage says.
void apply(Damage damage, const QString &path)
{
    QList<int> from, to;
    QByteArray bytes;
    int size = 0;
    int cellOf = 0; // the schema row whose length field is overwritten
    {
        const Pages pages(path);
        size = pages.Size();
        auto middle = [](const QList<int> &list) { return list.isEmpty() ? 0 : list[list.size() / 2]; };
        auto before = [](const QList<int> &list, int page) {
            int last = 0;
            for (int p : list)
                if (p < page)
                    last = p;
            return last;
        };
        auto after = [](const QList<int> &list, int page) {
            for (int p : list)
                if (p > page)
                    return p;
            return 0;
        };
        const QList<int> schema = pages.Of("sqlite_schema", "leaf");
        switch (damage) {
        case Damage::None:
            return;
        case Damage::FoldersOverSchema:
            from = {pages.Of("Folders", "leaf").value(0)};
            to = {before(schema, from[0])};
            break;
        case Damage::RootOverSchema:
            from = {pages.Of("Documents").value(0)};
            to = {after(schema, from[0])};
            break;
        case Damage::SchemaOverFolders:
            from = {schema.value(0) == 1 ? schema.value(1) : schema.value(0)};
            to = {pages.Of("Folders", "leaf").value(0)};
            break;
        case Damage::SchemaLengthAllOnes:
            to = {schemaLeafOf(path, "Folders")};
            cellOf = int(DamagedFiles::Raw(path).Page("SELECT rowid FROM sqlite_schema WHERE name='Folders'"));
            break;
        case Damage::SchemaPagesCut: {
            QList<int> sorted = schema;
            std::sort(sorted.begin(), sorted.end());
            ASSERT_GE(sorted.size(), 3);
            DamagedFiles::cutOut(path, sorted[sorted.size() - 2], 2);
            return;
        }
        case Damage::DocumentsPagesCut: {
            QList<int> leaves = pages.Of("Documents", "leaf");
            ASSERT_GE(leaves.size(), 3);
            std::sort(leaves.begin(), leaves.begin() + 2);
            DamagedFiles::cutOut(path, leaves[1], 1);
            DamagedFiles::cutOut(path, leaves[0], 1);
            return;
        }
        case Damage::StrangerOverLeaf:
            from = {pages.Of("DocNutrients", "leaf").value(0)};
            to = {middle(pages.Of("Documents", "leaf"))};
            break;
        case Damage::PagesSwapped: {
            const int one = middle(pages.Of("Documents", "leaf"));
            const int other = middle(pages.Of("DocFoods", "leaf"));
            ASSERT_GT(one, 0);
            ASSERT_GT(other, 0);
            const QByteArray a = readPage(path, size, one);
            writePage(path, size, one, readPage(path, size, other));
            writePage(path, size, other, a);
            return;
        }
        case Damage::SettingsLost:
            to = {pages.Of("Properties", "leaf").value(0)};
            bytes = QByteArray(size, '\0');
            break;
        case Damage::IndexesUndeclared:
        case Damage::FieldsUndeclared:
            to = {pages.Of(damage == Damage::IndexesUndeclared ? "MSysCxIndexes" : "MSysCxFields", "leaf").value(0)};
            bytes = QByteArray(size, '\0');
            break;
        case Damage::CutAt100:
        case Damage::CutAt101:
        case Damage::CutAt512:
        case Damage::CutAt4095: {
            const int at = damage == Damage::CutAt100 ? 100 : damage == Damage::CutAt101 ? 101
                         : damage == Damage::CutAt512 ? 512 : 4095;
            ASSERT_TRUE(QFile::resize(path, at));
            return;
        }
        case Damage::IndexOverIndex:
            from = {pages.Of("Documents$FolderId", "leaf").value(0)};
            to = {pages.Of("Documents$PrimaryKey", "leaf").value(0)};
            break;
        case Damage::UniqueLeafOverNext: {
            const QList<int> leaves = pages.Of("sqlite_autoindex_MSysCxFields_1", "leaf");
            ASSERT_GE(leaves.size(), 2);
            from = {leaves[0]};
            to = {leaves[1]};
            break;
        }
        case Damage::SchemaOverTableRoot:
            from = {pages.Of("sqlite_schema", "leaf").last()};
            to = {pages.Of("Documents").first()};
            break;
        case Damage::IndexPageZeroed:
            to = {pages.Of("Documents$FolderId", "leaf").value(0)};
            bytes = QByteArray(size, '\0');
            break;
        case Damage::IndexPageRandom:
            to = {middle(pages.Of("DocFoods$Id", "leaf"))};
            break;
        case Damage::TableLeafRandom:
            to = {middle(pages.Of("DocFoods", "leaf"))};
            break;
        case Damage::LengthAllOnes:
            to = {middle(pages.Of("DocFoods", "leaf"))};
            break;
        }
    }
    ASSERT_GT(to.value(0), 0);
    if (!from.isEmpty()) {
        ASSERT_GT(from[0], 0);
        bytes = readPage(path, size, from[0]);
    } else if (damage == Damage::LengthAllOnes) {
        bytes = readPage(path, size, to[0]);
        // The first cell of the leaf: its payload length, a varint of up to nine bytes.
        const int cell = (uint8_t(bytes[8]) << 8) | uint8_t(bytes[9]);
        for (int i = 0; i < 9; ++i)
            bytes[cell + i] = char(0xff);
    } else if (damage == Damage::SchemaLengthAllOnes) {
        bytes = readPage(path, size, to[0]);
        const int header = to[0] == 1 ? 100 : 0;
        const QList<qint64> rows = DamagedFiles::leafRowIds(bytes, header);
        const int at = int(rows.indexOf(cellOf));
        ASSERT_GE(at, 0);
        const int cell = (uint8_t(bytes[header + 8 + 2 * at]) << 8) | uint8_t(bytes[header + 9 + 2 * at]);
        for (int i = 0; i < 9; ++i)
            bytes[cell + i] = char(0xff);
    } else if (bytes.isEmpty()) {
        QRandomGenerator random{quint32(to[0])};
        bytes.resize(size);
        for (char &c : bytes)
            c = char(random.bounded(256));
    }
    writePage(path, size, to[0], bytes);
}


enum class Answer { No, Yes };
enum class Outcome {
    OpenedWhole,
    RefusedWithTheOffer,
    Repaired,
    RepairedWithLosses,
    RefusedAsDamaged,
    RepairRefused, // the repair says why it made no database, and the file stays as found
};

struct Case {
    const char *name;
    Fixture fixture;
    Damage damage;
    Answer answer;
    Outcome outcome;
    bool readOnly = false;
    const char *because = ""; // the words of a refused repair
    // The repair could keep no document template, neither the one the
    // database starts new documents from nor another the user could choose:
    // it makes the standard templates again and says so, so that the program
    // starts on the file rather than ending at every start.
    bool templateLost = false;
};

const QString kTemplateMissing = QStringLiteral("The default template is missing or has not been set properly.");
const QString kTemplatesMadeAgain = QStringLiteral("The document templates were missing: the standard templates "
                                                   "Food Record, Recipe, Food and Ingredient have been made again");

// Whether every index of the table reads in the damaged file as it did before
// the damage: the file then still says how many rows the table held.
bool indexesSayWhatItHeld(const QString &damaged, const QString &original, const QString &table)
{
    const DamagedFiles::Raw before(original);
    const DamagedFiles::Raw after(damaged);
    const QStringList indexes =
        before.Rows("SELECT name FROM sqlite_schema WHERE type='index' AND tbl_name='" + table.toUtf8() + "'");
    for (const QString &index : indexes) {
        const QByteArray count = "SELECT count(*) FROM \"" + table.toUtf8() + "\" INDEXED BY \"" + index.toUtf8() + '"';
        if (after.Rows(count) != before.Rows(count))
            return false;
    }
    return !indexes.isEmpty();
}

// A repaired file as the program needs it: every table of its schema, each row
// one the damaged file held under that row id, and a report whose counts are
// what the file held against what the repaired one keeps: counted wherever
// the damaged file's indexes still say it. The folders the report says were
// made again, where the folders documents are in were lost, are not counted
// among those it kept.
void expectWholeAndTruthfullyCounted(const QString &repaired, const QString &damaged, const QString &original,
                                     const QString &report)
{
    const QHash<QString, MainWinTest::RepairReportCounts::Told> told =
        MainWinTest::RepairReportCounts::ToldOf(report);
    const QSet<QString> foldersMade = MainWinTest::RepairReportCounts::FoldersMadeAgain(report);
    const DamagedFiles::Raw before(original);
    const DamagedFiles::Raw after(repaired);
    // The layer's declarations of the tables, rules and indexes as they were.
    for (const char *declarations : {"MSysCxTables", "MSysCxFields", "MSysCxIndexes"}) {
        const QByteArray all = QByteArray("SELECT * FROM ") + declarations + " ORDER BY 1, 2";
        EXPECT_EQ(after.Rows(all), before.Rows(all)) << declarations;
    }
    for (const QString &table : ProgramSchema::TableNamesAt(ProgramSchema::CurrentVersion)) {
        const QByteArray q = '"' + table.toUtf8() + '"';
        const qint64 held = before.Page("SELECT count(*) FROM " + q + " NOT INDEXED");
        qint64 kept = after.Page("SELECT count(*) FROM " + q + " NOT INDEXED");
        const QStringList heldRows = TableRows(original, table);
        for (const QString &row : TableRows(repaired, table)) {
            if (table == QStringLiteral("Folders") && foldersMade.contains(row.section(QLatin1Char('|'), 2, 2))) {
                --kept;
                continue;
            }
            EXPECT_TRUE(heldRows.contains(row)) << table.toStdString() << " keeps a row not its own: " << row.toStdString();
        }
        const auto t = told.constFind(table);
        if (t == told.constEnd()) {
            EXPECT_EQ(kept, held) << table.toStdString() << " lost rows the report does not name: "
                                  << Flat(report).toStdString();
            continue;
        }
        if (t->madeEmpty) {
            EXPECT_EQ(kept, 0) << table.toStdString();
            continue;
        }
        const std::string said = table.toStdString() + ": " + Flat(report).toStdString();
        if (t->kept >= 0) {
            EXPECT_EQ(t->kept, kept) << said;
        }
        if (indexesSayWhatItHeld(damaged, original, table)) {
            EXPECT_GE(t->unkept, 0) << "not counted: " << said;
        }
        if (t->unkept >= 0) {
            EXPECT_EQ(t->kept + t->unkept + t->unwritten, held) << said;
        } else if (t->kept < 0) {
            EXPECT_EQ(kept + t->unwritten, held) << said;
        }
    }
}

// A copy of a repaired file without what its repair made again from the
// program's standard templates, which the damaged file did not hold: what is
// left is what the repair kept. The repair makes them only where the templates
// folder was left with no template, so they are the documents it holds.
QString withoutTheTemplatesMadeAgain(const QString &repaired, const QString &original, const QString &copy)
{
    EXPECT_TRUE(QFile::copy(repaired, copy));
    const DamagedFiles::Raw after(repaired);
    const QByteArray folder = after.Rows("SELECT TemplatesFolder FROM Properties").value(0).toUtf8();
    const QByteArray templates = "FROM Documents WHERE FolderId=" + folder + " AND substr(Name, 1, 1) <> '_'";
    EXPECT_EQ(after.Rows("SELECT Name " + templates + " ORDER BY TemplateRanking"),
              (QStringList{QStringLiteral("Food Record"), QStringLiteral("Recipe"), QStringLiteral("Food"),
                           QStringLiteral("Ingredient")}));
    EXPECT_EQ(after.Rows("SELECT Name FROM Documents WHERE ID=(SELECT StartUpTemplateID FROM Properties)"),
              QStringList{QStringLiteral("Food Record")});
    const QByteArray ids = "(SELECT ID " + templates + ')';
    QByteArray sql = "DELETE FROM DocTabs WHERE ID IN " + ids + "; DELETE FROM DocFoodItemsGridCols WHERE Id IN " +
                     ids + "; DELETE FROM Documents WHERE ID IN " + ids + "; UPDATE Properties SET StartUpTemplateID=" +
                     DamagedFiles::Raw(original).Rows("SELECT StartUpTemplateID FROM Properties").value(0).toUtf8() +
                     ';';
    const QStringList heldFolders = TableRows(original, QStringLiteral("Folders"));
    for (const QString &row : TableRows(repaired, QStringLiteral("Folders")))
        if (!heldFolders.contains(row))
            sql += " DELETE FROM Folders WHERE _rowid_=" + row.section(QLatin1Char('|'), 0, 0).toUtf8() +
                   " AND Name IN ('Templates', 'Food Records', 'Recipes', 'Foods', 'Ingredients');";
    sqlite3 *db = nullptr;
    EXPECT_EQ(sqlite3_open(QFile::encodeName(copy).constData(), &db), SQLITE_OK);
    sqlite3_create_collation(db, "CXNOCASE", SQLITE_UTF8, nullptr, caseless);
    EXPECT_EQ(sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
    return copy;
}

std::ostream &operator<<(std::ostream &os, const Case &c)
{
    return os << c.name;
}

using MainWinTest::RejectModalWindows;

class DamagedAtStart : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { CurrentNutrients.reset(); }
    void TearDown() override
    {
        delete window_;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CurrentNutrients.reset();
        MainModule::SetProgramEndHook(previousEnd_);
    }

    QTemporaryDir folder_;
    MainWin *window_ = nullptr;
    MainModule::ProgramEndHook previousEnd_;
};

TEST_P(DamagedAtStart, EndsInOneOfTheFiveWays)
{
    const Case &c = GetParam();
    const QString path = folder_.filePath(QStringLiteral("Damaged.CXB"));
    ASSERT_TRUE(QFile::copy(FixturePath(c.fixture), path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    apply(c.damage, path);
    if (c.readOnly) {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    }
    const QByteArray found = Digest(path);
    // The same damage repaired by itself, to hold the repair's rows and words
    // against the file before any program's open has written to it.
    const QString twin = folder_.filePath(QStringLiteral("Twin.CXB"));
    ASSERT_TRUE(QFile::copy(path, twin));
    const QString damaged = folder_.filePath(QStringLiteral("Found.CXB"));
    ASSERT_TRUE(QFile::copy(path, damaged));

    int ends = 0;
    previousEnd_ = MainModule::SetProgramEndHook([&ends](int) { ++ends; });
    std::vector<GlobalX::ComposedMessage> boxes;
    auto count = [&boxes](const QString &words) {
        return int(std::count_if(boxes.begin(), boxes.end(),
                                 [&](const GlobalX::ComposedMessage &b) { return Flat(b.text).contains(words); }));
    };
    auto all = [&boxes] {
        QStringList texts;
        for (const auto &b : boxes)
            texts << Flat(b.text);
        return texts.join(QStringLiteral("\n---\n")).toStdString();
    };
    const GlobalX::MessagePresenter previous =
        GlobalX::SetMessagePresenter([&boxes, &c](const GlobalX::ComposedMessage &box) {
            boxes.push_back(box);
            if (Flat(box.text).contains(kOffer))
                return c.answer == Answer::Yes ? int(GlobalX::Msg::ResultYes) : int(GlobalX::Msg::ResultNo);
            // A loop of boxes ends the test rather than the run.
            return boxes.size() > 20 ? int(GlobalX::Msg::ResultCancel) : box.DefaultResult();
        });

    GlobalX::SetDatabasePath(path);
    bool success = false;
    RejectModalWindows modal;
    {
        TestSupport::ExpectReports reports;
        window_ = new MainWin;
        window_->Init(success, false);
        EXPECT_EQ(reports.Count(), 0) << reports.Signatures().join(QLatin1Char(' ')).toStdString() << "\n" << all();
    }
    GlobalX::SetMessagePresenter(previous);
    EXPECT_EQ(ends, 0) << "the program was ended: " << all();
    EXPECT_TRUE(modal.shown.isEmpty()) << modal.shown.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(count(kTemplateMissing), 0) << all();
    EXPECT_EQ(count(kTemplatesMadeAgain), c.templateLost ? 1 : 0) << all();
    EXPECT_LE(boxes.size(), 4u) << all();

    const QStringList backups = QDir(folder_.path()).entryList({QStringLiteral("Damaged_backup*")}, QDir::Files);
    switch (c.outcome) {
    case Outcome::OpenedWhole:
        EXPECT_TRUE(success) << all();
        EXPECT_TRUE(boxes.empty()) << all();
        break;
    case Outcome::RefusedWithTheOffer:
    case Outcome::RefusedAsDamaged:
        EXPECT_FALSE(success) << all();
        EXPECT_EQ(count(kOffer), c.outcome == Outcome::RefusedWithTheOffer ? 1 : 0) << all();
        EXPECT_EQ(count(QStringLiteral("Unable to open ") + path + QLatin1Char('.')), 1) << all();
        EXPECT_EQ(Digest(path), found) << "the file is byte for byte as it was found";
        EXPECT_TRUE(backups.isEmpty());
        break;
    case Outcome::Repaired:
    case Outcome::RepairedWithLosses: {
        EXPECT_TRUE(success) << all();
        EXPECT_EQ(count(kOffer), 1) << all();
        EXPECT_EQ(count(kRepaired), 1) << all();
        EXPECT_EQ(count(kLost), c.outcome == Outcome::RepairedWithLosses ? 1 : 0) << all();
        ASSERT_EQ(backups.size(), 1);
        EXPECT_EQ(Digest(folder_.filePath(backups.first())), found) << "the backup is the file as it was found";
        EXPECT_EQ(Pages(path).Check("PRAGMA integrity_check"), QStringLiteral("ok"));
        const auto report = std::find_if(boxes.begin(), boxes.end(), [](const GlobalX::ComposedMessage &b) {
            return Flat(b.text).contains(kRepaired);
        });
        ASSERT_NE(report, boxes.end());
        for (const QString &table : ProgramSchema::TableNamesAt(ProgramSchema::CurrentVersion))
            EXPECT_EQ(DamagedFiles::Raw(path).Page("SELECT count(*) FROM sqlite_schema WHERE type='table' AND name='" +
                                                   table.toUtf8() + "'"),
                      1)
                << "table " << table.toStdString() << " is missing";
        {
            std::vector<GlobalX::ComposedMessage> own;
            const GlobalX::MessagePresenter before = GlobalX::SetMessagePresenter(
                [&own](const GlobalX::ComposedMessage &box) { return own.push_back(box), box.DefaultResult(); });
            EXPECT_TRUE(MyDatabase::RepairDatabase(twin));
            GlobalX::SetMessagePresenter(before);
            ASSERT_EQ(own.size(), 1u);
            const auto losses = [](const QString &text) { return text.section(kLost, 1); };
            EXPECT_EQ(losses(own.front().text), losses(report->text));
            const QString copy = folder_.filePath(QStringLiteral("Kept.CXB"));
            const QString kept = c.templateLost ? withoutTheTemplatesMadeAgain(twin, FixturePath(c.fixture), copy) : twin;
            expectWholeAndTruthfullyCounted(kept, damaged, FixturePath(c.fixture), own.front().text);
        }
        // Every later open of the repaired file opens it without a word.
        delete window_;
        window_ = nullptr;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::vector<GlobalX::ComposedMessage> later;
        const GlobalX::MessagePresenter before = GlobalX::SetMessagePresenter(
            [&later](const GlobalX::ComposedMessage &box) { return later.push_back(box), box.DefaultResult(); });
        {
            TestSupport::ExpectReports reports;
            DBClass session;
            session.OpenDB2(path);
            EXPECT_FALSE(session.iserror());
            session.CloseDB();
            EXPECT_EQ(reports.Count(), 0) << reports.Signatures().join(QLatin1Char(' ')).toStdString();
        }
        GlobalX::SetMessagePresenter(before);
        EXPECT_TRUE(later.empty()) << Flat(later.empty() ? QString() : later.front().text).toStdString();
        break;
    }
    case Outcome::RepairRefused:
        EXPECT_FALSE(success) << all();
        EXPECT_EQ(count(kOffer), 1) << all();
        EXPECT_EQ(count(QStringLiteral("Unable to repair database ")), 1) << all();
        EXPECT_EQ(count(QString::fromUtf8(c.because)), 1) << all();
        EXPECT_EQ(count(kRepaired), 0) << all();
        EXPECT_EQ(count(QStringLiteral("Unable to open ") + path + QLatin1Char('.')), 1) << all();
        EXPECT_EQ(Digest(path), found) << "the file is byte for byte as it was found";
        EXPECT_TRUE(backups.isEmpty());
        break;
    }
}

constexpr Fixture T = Fixture::Template;
constexpr Fixture D = Fixture::Documents;

INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedAtStart,
    ::testing::Values(
        Case{"template_sound", T, Damage::None, Answer::No, Outcome::OpenedWhole},
        Case{"documents_sound", D, Damage::None, Answer::No, Outcome::OpenedWhole},
        Case{"template_index_over_index_declined", T, Damage::IndexOverIndex, Answer::No, Outcome::RefusedWithTheOffer},
        Case{"template_index_over_index_repaired", T, Damage::IndexOverIndex, Answer::Yes, Outcome::Repaired},
        Case{"documents_index_over_index_declined", D, Damage::IndexOverIndex, Answer::No, Outcome::RefusedWithTheOffer},
        Case{"documents_index_over_index_repaired", D, Damage::IndexOverIndex, Answer::Yes, Outcome::Repaired},
        Case{"template_unique_leaf_over_next_declined", T, Damage::UniqueLeafOverNext, Answer::No,
             Outcome::RefusedWithTheOffer},
        Case{"template_unique_leaf_over_next_repaired", T, Damage::UniqueLeafOverNext, Answer::Yes, Outcome::Repaired},
        Case{"documents_unique_leaf_over_next_declined", D, Damage::UniqueLeafOverNext, Answer::No,
             Outcome::RefusedWithTheOffer},
        Case{"template_schema_over_documents_root_declined", T, Damage::SchemaOverTableRoot, Answer::No,
             Outcome::RefusedWithTheOffer},
        Case{"documents_schema_over_documents_root_declined", D, Damage::SchemaOverTableRoot, Answer::No,
             Outcome::RefusedWithTheOffer},
        Case{"template_index_page_zeroed_declined", T, Damage::IndexPageZeroed, Answer::No,
             Outcome::RefusedWithTheOffer},
        Case{"template_index_page_zeroed_repaired", T, Damage::IndexPageZeroed, Answer::Yes, Outcome::Repaired},
        Case{"documents_index_page_random_repaired", D, Damage::IndexPageRandom, Answer::Yes, Outcome::Repaired},
        Case{"documents_table_leaf_random_declined", D, Damage::TableLeafRandom, Answer::No,
             Outcome::RefusedWithTheOffer},
        Case{"documents_table_leaf_random_repaired", D, Damage::TableLeafRandom, Answer::Yes,
             Outcome::RepairedWithLosses},
        Case{"documents_length_all_ones_declined", D, Damage::LengthAllOnes, Answer::No,
             Outcome::RefusedWithTheOffer},
        Case{"documents_index_over_index_read_only", D, Damage::IndexOverIndex, Answer::Yes,
             Outcome::RefusedAsDamaged, true},
        Case{"template_schema_over_documents_root_repaired", T, Damage::SchemaOverTableRoot, Answer::Yes,
             Outcome::RepairedWithLosses, false, "", true},
        Case{"documents_schema_over_documents_root_repaired", D, Damage::SchemaOverTableRoot, Answer::Yes,
             Outcome::RepairedWithLosses, false, "", true},
        Case{"template_folders_over_schema_repaired", T, Damage::FoldersOverSchema, Answer::Yes,
             Outcome::RepairedWithLosses},
        Case{"documents_folders_over_schema_repaired", D, Damage::FoldersOverSchema, Answer::Yes,
             Outcome::RepairedWithLosses},
        Case{"template_documents_root_over_schema_repaired", T, Damage::RootOverSchema, Answer::Yes,
             Outcome::RepairedWithLosses, false, "", true},
        Case{"documents_documents_root_over_schema_repaired", D, Damage::RootOverSchema, Answer::Yes,
             Outcome::RepairedWithLosses, false, "", true},
        Case{"template_schema_over_folders_repaired", T, Damage::SchemaOverFolders, Answer::Yes,
             Outcome::RepairedWithLosses},
        Case{"documents_schema_length_all_ones_repaired", D, Damage::SchemaLengthAllOnes, Answer::Yes,
             Outcome::RepairedWithLosses},
        Case{"template_schema_pages_cut_repaired", T, Damage::SchemaPagesCut, Answer::Yes,
             Outcome::RepairedWithLosses},
        Case{"documents_schema_pages_cut_repaired", D, Damage::SchemaPagesCut, Answer::Yes,
             Outcome::RepairedWithLosses, false, "", true},
        Case{"documents_documents_pages_cut_repaired", D, Damage::DocumentsPagesCut, Answer::Yes,
             Outcome::RepairedWithLosses, false, "", true},
        Case{"documents_stranger_over_documents_leaf_repaired", D, Damage::StrangerOverLeaf, Answer::Yes,
             Outcome::RepairedWithLosses},
        Case{"documents_pages_swapped_repaired", D, Damage::PagesSwapped, Answer::Yes, Outcome::RepairedWithLosses},
        Case{"template_indexes_undeclared_repaired", T, Damage::IndexesUndeclared, Answer::Yes,
             Outcome::RepairedWithLosses},
        Case{"documents_fields_undeclared_repaired", D, Damage::FieldsUndeclared, Answer::Yes,
             Outcome::RepairedWithLosses},
        Case{"documents_settings_lost_repair_refused", D, Damage::SettingsLost, Answer::Yes, Outcome::RepairRefused,
             false, "holds no settings record"},
        Case{"template_cut_at_100_repair_refused", T, Damage::CutAt100, Answer::Yes, Outcome::RepairRefused, false,
             "the file ends inside its first page"},
        Case{"template_cut_at_101_repair_refused", T, Damage::CutAt101, Answer::Yes, Outcome::RepairRefused, false,
             "the file ends inside its first page"},
        Case{"documents_cut_at_512_repair_refused", D, Damage::CutAt512, Answer::Yes, Outcome::RepairRefused, false,
             "the file ends inside its first page"},
        Case{"documents_cut_at_4095_repair_refused", D, Damage::CutAt4095, Answer::Yes, Outcome::RepairRefused,
             false, "the file ends inside its first page"}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace a_damaged_database_at_start_test
