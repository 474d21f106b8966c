// A database whose header has one field changed (its page size, the bytes it
// reserves at the end of each page, its text encoding, its magic string, or
// the whole header zeroed), every page whole. The open refuses it as damage
// (3049, naming the file), never with SQLite's words about encodings or an
// unrecognised format; the pages show the page size the header should state;
// and the repair, reading the pages by what they show, gives every row back in
// a file that passes the whole check. A file in which nothing of a database
// can be recovered is not offered for repair, and the user is told why.
#include "SmallDatabases.h"

#include "common/MessageBoxes.h"
#include "data/access/DAODBEngine.h"
#include "data/access/DaoErrors.h"
#include "data/access/MyDatabase.h"
#include "data/access/SqliteFileHeader.h"

#include <QDir>
#include <QTemporaryDir>

namespace changed_header_test {
namespace {

using namespace SmallDatabases;

struct Case {
    const char *name;
    int pageSize;     // the file's true page size
    int tables;       // many tables put the list of them past page 1
    int at;           // the changed field
    QByteArray bytes; // what it is changed to
};

std::ostream &operator<<(std::ostream &os, const Case &c)
{
    return os << c.name;
}

// A field of `width` bytes holding `value`, as the header stores numbers.
QByteArray field(int width, uint32_t value)
{
    return DamagedFiles::bigEndianBytes(width, value);
}

class AChangedHeaderField : public ::testing::TestWithParam<Case> {
protected:
    QTemporaryDir dir_;
};

TEST_P(AChangedHeaderField, IsRefusedAsDamageAndRepairedWhole)
{
    const Case &c = GetParam();
    const QString path = dir_.filePath(QStringLiteral("Kitchen.CXB"));
    makeDatabase(path, c.pageSize, c.tables);
    const QStringList rows = rowsOf(path);
    ASSERT_EQ(rows.size(), 300 * c.tables);
    ASSERT_NO_FATAL_FAILURE(DamagedFiles::writeAt(path, c.at, c.bytes));
    const QByteArray found = digest(path);

    // The open that checks the whole file; the repair is taken below.
    expectRefusedAsDamage(path, found);

    const QByteArray start = bytesOf(path).left(65536);
    EXPECT_EQ(SqliteEngine::FileHeader::PageSizeShownByPages(start, QFileInfo(path).size()), c.pageSize);

    const QString repaired = dir_.filePath(QStringLiteral("Repaired.CXB"));
    EXPECT_EQ(DAODBEngine::RepairDatabase(path, repaired), QStringList());
    EXPECT_EQ(DamagedFiles::integrity(repaired), QStringLiteral("ok"));
    EXPECT_EQ(rowsOf(repaired), rows);
    const QByteArray head = bytesOf(repaired).left(18);
    ASSERT_EQ(head.size(), 18);
    const int stated = uint8_t(head[16]) << 8 | uint8_t(head[17]);
    EXPECT_EQ(stated == 1 ? 65536 : stated, c.pageSize);
    auto db = DAODBEngine::OpenDatabase(repaired, false, false, true);
    db->CloseDB();
}

constexpr int kMagic = 0;
constexpr int kPageSize = 16;
constexpr int kReserved = 20;
constexpr int kEncoding = 56;

INSTANTIATE_TEST_SUITE_P(
    Fields, AChangedHeaderField,
    ::testing::Values(Case{"page_size_4096_stated_as_1024", 4096, 3, kPageSize, field(2, 1024)},
                      Case{"page_size_4096_stated_as_8192", 4096, 40, kPageSize, field(2, 8192)},
                      Case{"page_size_4096_stated_as_no_power_of_two", 4096, 40, kPageSize, field(2, 4660)},
                      Case{"page_size_1024_stated_as_65536", 1024, 3, kPageSize, field(2, 1)},
                      Case{"page_size_65536_stated_as_512", 65536, 3, kPageSize, field(2, 512)},
                      Case{"reserved_bytes_16_on_4096", 4096, 40, kReserved, field(1, 16)},
                      Case{"reserved_bytes_255_on_1024", 1024, 3, kReserved, field(1, 255)},
                      Case{"text_encoding_utf16le", 4096, 40, kEncoding, field(4, 2)},
                      Case{"text_encoding_utf16be", 1024, 3, kEncoding, field(4, 3)},
                      Case{"text_encoding_unknown", 4096, 3, kEncoding, field(4, 7)},
                      Case{"magic_last_byte_changed", 4096, 40, 15, QByteArray("x")},
                      Case{"magic_first_byte_changed", 1024, 3, kMagic, QByteArray("s")},
                      Case{"magic_zeroed", 4096, 3, kMagic, QByteArray(16, '\0')},
                      Case{"magic_zeroed_on_65536", 65536, 3, kMagic, QByteArray(16, '\0')},
                      Case{"whole_header_zeroed", 4096, 40, kMagic, QByteArray(100, '\0')},
                      Case{"whole_header_zeroed_on_512", 512, 3, kMagic, QByteArray(100, '\0')}),
    [](const auto &info) { return std::string(info.param.name); });

// A sound header is what the pages show, whatever size the pages are, with
// page 1 a leaf or the root of a deeper list of tables.
TEST(ASoundHeader, IsWhatThePagesShow)
{
    QTemporaryDir dir;
    for (const int tables : {3, 60}) {
        for (int size = 512; size <= 65536; size *= 2) {
            const QString path = dir.filePath(QStringLiteral("Sound-%1-%2.CXB").arg(size).arg(tables));
            makeDatabase(path, size, tables);
            const QByteArray bytes = bytesOf(path);
            EXPECT_EQ(SqliteEngine::FileHeader::PageSizeShownByPages(bytes.left(65536), bytes.size()), size)
                << size << " " << tables;
            EXPECT_FALSE(SqliteEngine::FileHeader::IsDamaged(bytes.left(100)));
            // Only the stated number of pages is left for the file's length to give.
            QByteArray shown = bytes.left(100);
            shown.replace(28, 4, QByteArray(4, '\0'));
            EXPECT_EQ(SqliteEngine::FileHeader::AsPagesShowIt(bytes.left(65536), bytes.size()), shown);
        }
    }
}

// Files in which nothing of a database can be recovered: neither the magic
// string nor a page 1 that is a whole page, and no row of a list of tables on
// any other page. The open says what the pages show and offers no repair,
// which could read nothing; the file is left as it was.
TEST(AFileWithNoPageOfADatabase, IsNotOfferedForARepairThatCouldReadNothing)
{
    QTemporaryDir dir;
    const QString sound = dir.filePath(QStringLiteral("Sound.CXB"));
    makeDatabase(sound, 4096, 3);
    QByteArray firstPageLost = bytesOf(sound);
    firstPageLost.replace(0, 4096, QByteArray(4096, '\0'));
    const struct {
        const char *name;
        QByteArray bytes;
        const char *shown;
    } files[] = {{"letters", QByteArray(4096, 'y'), "No page of the file can be read as a page of a database"},
                 {"a_text", QByteArray("Apples, raw, with skin\n").repeated(300),
                  "No page of the file can be read as a page of a database"},
                 {"first_page_zeroed", firstPageLost, "but none of them holds a row of the file's list of tables"}};
    for (const auto &file : files) {
        SCOPED_TRACE(file.name);
        const QString path = dir.filePath(QString::fromLatin1(file.name) + QStringLiteral(".CXB"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(file.bytes);
        }
        QStringList asked;
        const auto previous = GlobalX::SetMessagePresenter([&asked](const GlobalX::ComposedMessage &box) {
            asked << box.text;
            return GlobalX::Msg::ResultYes;
        });
        try {
            auto db = DAODBEngine::OpenDatabase(path, false, false, true);
            db->CloseDB();
            ADD_FAILURE() << "opened";
        } catch (const CxError &e) {
            EXPECT_EQ(e.Number(), DaoErr::UnrecognisedFormat);
            EXPECT_TRUE(e.Description().startsWith(DaoErrors::Text(DaoErr::UnrecognisedFormat, {path})))
                << e.Description().toStdString();
            EXPECT_TRUE(e.Description().contains(QStringLiteral("nothing a repair could recover")))
                << e.Description().toStdString();
            EXPECT_TRUE(e.Description().contains(QString::fromLatin1(file.shown))) << e.Description().toStdString();
        }
        GlobalX::SetMessagePresenter(previous);
        EXPECT_TRUE(asked.isEmpty()) << asked.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(bytesOf(path), file.bytes) << "the file is as it was";
        EXPECT_EQ(QDir(dir.path()).entryList({QString::fromLatin1(file.name) + QStringLiteral("_backup*")}).size(), 0);
    }
}

} // namespace
} // namespace changed_header_test
