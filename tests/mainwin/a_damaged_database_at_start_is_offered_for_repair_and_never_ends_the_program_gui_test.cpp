// Damaged copies of the shipped template and of a database with saved
// documents, each damage aimed by what its page holds, opened as a user's run
// opens them (the main window's start-up, the message boxes answered). Each
// ends in one of four ways: opened whole, refused with the repair offered,
// repaired with what was lost said, or refused as damaged; never an error
// report, a loop, or a change to a file whose repair the user declined.
#include "../common/CommonTestSupport.h"
#include "../dbcontrol/DBControlTestSupport.h"
#include "RejectModalWindows.h"

#include "common/MessageBoxes.h"
#include "common/ProgramEnd.h"
#include "data/access/DAODBEngine.h"
#include "data/access/MyDatabase.h"
#include "dbcontrol/DBCC.h"
#include "mainwin/MainWin.h"
#include "nutrients/model/Nutrients.h"
#include "session/DBClass.h"
#include "session/ProgramDatabaseBuilder.h"
#include "session/ProgramSchema.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTimer>
#include <sqlite3.h>
#include <sys/stat.h>

namespace a_damaged_database_at_start_test {
namespace {

const QString kOffer = QStringLiteral("Attempt to recover database?");
const QString kRepaired = QStringLiteral("A backup copy of your database file has been created.");
const QString kLost = QStringLiteral("The repaired database holds everything that could be read, except:");

QString flat(QString text)
{
    text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text.simplified();
}

QByteArray digest(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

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

enum class Fixture { Template, Documents };

enum class Damage {
    None,
    IndexOverIndex,       // Documents$FolderId's page over Documents$PrimaryKey's
    UniqueLeafOverNext,   // a leaf of MSysCxFields' unique index over the next one
    SchemaOverTableRoot,  // a page of the schema over the root of Documents
    IndexPageZeroed,      // the leaf of Documents$FolderId all zeros
    IndexPageRandom,      // a leaf of DocFoods' index random bytes
    TableLeafRandom,      // a leaf in the middle of DocFoods random bytes
    LengthAllOnes,        // a row's length field in a DocFoods leaf all ones
};

// Copies one page of the file over another, or overwrites one, as the damage says.
void apply(Damage damage, const QString &path)
{
    QList<int> from, to;
    QByteArray bytes;
    int size = 0;
    {
        const Pages pages(path);
        size = pages.Size();
        auto middle = [](const QList<int> &list) { return list.isEmpty() ? 0 : list[list.size() / 2]; };
        switch (damage) {
        case Damage::None:
            return;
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
    } else if (bytes.isEmpty()) {
        QRandomGenerator random{quint32(to[0])};
        bytes.resize(size);
        for (char &c : bytes)
            c = char(random.bounded(256));
    }
    writePage(path, size, to[0], bytes);
}

// The fixtures, made once by code: the shipped template as it ships, and a copy
// of it with 36 saved documents that a session has opened and closed.
QString fixture(Fixture kind)
{
    static DBControlTest::DatabaseFolder folder;
    const QString shipped = TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
    const QString path = folder.Path(kind == Fixture::Template ? QStringLiteral("Template.CXB")
                                                               : QStringLiteral("Documents.CXB"));
    if (QFile::exists(path))
        return path;
    QFile::copy(shipped, path);
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    if (kind == Fixture::Documents) {
        {
            auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
            ProgramDatabase::SampleContent content;
            content.folders = 4;
            content.documents = 36;
            content.foodsPerDocument = 12;
            ProgramDatabase::AddSampleContent(*db, ProgramSchema::CurrentVersion, content);
            db->CloseDB();
        }
        DBClass session;
        session.OpenDB2(path);
        session.CloseDB();
    }
    return path;
}

enum class Answer { No, Yes };
enum class Outcome { OpenedWhole, RefusedWithTheOffer, Repaired, RepairedWithLosses, RefusedAsDamaged };

struct Case {
    const char *name;
    Fixture fixture;
    Damage damage;
    Answer answer;
    Outcome outcome;
    bool readOnly = false;
};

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

TEST_P(DamagedAtStart, EndsInOneOfTheFourWays)
{
    const Case &c = GetParam();
    const QString path = folder_.filePath(QStringLiteral("Damaged.CXB"));
    ASSERT_TRUE(QFile::copy(fixture(c.fixture), path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    apply(c.damage, path);
    if (c.readOnly) {
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    }
    const QByteArray found = digest(path);

    int ends = 0;
    previousEnd_ = MainModule::SetProgramEndHook([&ends](int) { ++ends; });
    std::vector<GlobalX::ComposedMessage> boxes;
    auto count = [&boxes](const QString &words) {
        return int(std::count_if(boxes.begin(), boxes.end(),
                                 [&](const GlobalX::ComposedMessage &b) { return flat(b.text).contains(words); }));
    };
    auto all = [&boxes] {
        QStringList texts;
        for (const auto &b : boxes)
            texts << flat(b.text);
        return texts.join(QStringLiteral("\n---\n")).toStdString();
    };
    const GlobalX::MessagePresenter previous =
        GlobalX::SetMessagePresenter([&boxes, &c](const GlobalX::ComposedMessage &box) {
            boxes.push_back(box);
            if (flat(box.text).contains(kOffer))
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
        EXPECT_EQ(digest(path), found) << "the file is byte for byte as it was found";
        EXPECT_TRUE(backups.isEmpty());
        break;
    case Outcome::Repaired:
    case Outcome::RepairedWithLosses:
        EXPECT_TRUE(success) << all();
        EXPECT_EQ(count(kOffer), 1) << all();
        EXPECT_EQ(count(kRepaired), 1) << all();
        EXPECT_EQ(count(kLost), c.outcome == Outcome::RepairedWithLosses ? 1 : 0) << all();
        ASSERT_EQ(backups.size(), 1);
        EXPECT_EQ(digest(folder_.filePath(backups.first())), found) << "the backup is the file as it was found";
        EXPECT_EQ(Pages(path).Check("PRAGMA integrity_check"), QStringLiteral("ok"));
        break;
    }
}

constexpr Fixture T = Fixture::Template;
constexpr Fixture D = Fixture::Documents;

// A schema page over a table root that the repair would keep, and cut files,
// are the rebuild's to settle: only their refusal is asked here.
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
             Outcome::RefusedAsDamaged, true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace a_damaged_database_at_start_test
