// Installing a cabinet extracts every file byte for byte with its date and read-only
// flag, lists the cabinet's folders, reports a missing or foreign file with its own
// code and text, and never writes outside the target folder, whatever the names in
// the cabinet or the links found in the target.
#include "CabinetMaker.h"
#include "calclib/cxcalc20.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <ctime>
#include <functional>

namespace {

using CabinetMaker::Entry;

// Runs CABExtract and CABGetFolders on cabinets made for the occasion and compares what they
// report and leave on disk. The wrappers Extract and GetFolders preload the code and text with
// markers and hand back what the library made of them; Local turns Qt paths into the bytes it
// takes. Tests that need a cabinet build it with CabinetMaker in a QTemporaryDir of their own, so
// they may damage, delete or swap files freely. Tree then shows everything present below a folder,
// which is how stray or missing files are noticed.
struct Outcome {
    int16_t code;
    std::string text;
};

// Put into the text buffer before a call, so that a text left alone can be told from one written
// empty.
constexpr char kUntouched[] = "untouched";

// Uses the encoding QFile itself uses for names on disk, so the library and the checks made
// through Qt mean the same file.
std::string Local(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

// 12345 is no code expected in these tests, so a call that sets none is noticed. The buffer has
// the 256 bytes that TextsNeverRunPastTheirBuffers holds the library to.
Outcome Extract(const QString &cabinet, const QString &target)
{
    Outcome out{12345, {}};
    char text[256];
    std::strcpy(text, kUntouched);
    CABExtract(Local(cabinet).c_str(), Local(target).c_str(), &out.code, text);
    out.text = text;
    return out;
}

struct Listing {
    int16_t code;
    // Goes in as the size of the list buffer and comes back as the number of folder parts.
    int16_t count;
    std::string list;
    std::string text;
};

// With the default size of 0 the tests here get the whole list; the limit set by a positive size
// is tested in AFolderListLongerThanItsBufferIsRefused, which calls the library directly.
Listing GetFolders(const QString &cabinet, int16_t listSize = 0)
{
    Listing out{12345, listSize, {}, {}};
    char list[512];
    char text[256];
    // Makes the list read as empty when a failing call writes nothing to it.
    std::memset(list, 0, sizeof list);
    std::strcpy(text, kUntouched);
    CABGetFolders(Local(cabinet).c_str(), &out.count, list, &out.code, text);
    out.list = list;
    out.text = text;
    return out;
}

QByteArray Read(const QString &path)
{
    QFile f(path);
    // The marker keeps a file that cannot be opened apart from an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Every path below a folder, relative to it, sorted.
QStringList Tree(const QString &folder)
{
    QStringList out;
    // Hidden and System bring in dot files, broken links and special files, so leftovers of those
    // kinds show too. Links to folders are listed but not entered. A folder that does not exist
    // gives an empty list, just like an empty one.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, and the tests compare whole lists.
    out.sort();
    return out;
}

// struct tm counts years from 1900 and months from 0, so March 2021 becomes 121 and 2. The -1 lets
// mktime find out whether daylight saving time applied on that date.
std::time_t LocalTimeOf(const CabinetMaker::LocalTime &t)
{
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

// The explicit length of 14, 11 letters and 3 raw bytes, keeps the zero byte that would otherwise
// end the string. The second file's 70004 bytes exceed the 32768 a data block holds, so it spans
// several blocks. Data and data differ only in case, and x.txt lies outside any folder and carries
// the read-only and executable flags.
const std::vector<Entry> kInstallEntries = {
    {"Data\\a.cxs", std::string("food source\x00\x01\xFF", 14), 0},
    {"data\\b.cxs", std::string(70000, 'b') + "tail", 0x20},
    {"Databases\\c.cxb", "SQLite format 3", 0},
    {"x.txt", "licence text\r\n", 0x01 | 0x40},
};

// The parameter chooses MSZIP compression when true and stored data when false, so each test below
// runs on both kinds.
class CabinetInstall : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp keeps the test body from running, so the tests can rely on the
        // folder and the cabinet being there.
        ASSERT_TRUE(dir.isValid());
        cabinet = dir.filePath(QStringLiteral("install.cxc"));
        ASSERT_EQ(CabinetMaker::Write(Local(cabinet), kInstallEntries, GetParam()), "");
    }
    QTemporaryDir dir;
    QString cabinet;
};

TEST_P(CabinetInstall, ExtractsEveryFileByteForByte)
{
    // Neither T nor X exists yet, so the extraction has to create both levels.
    const QString target = dir.filePath(QStringLiteral("T/X")) + '/';
    const Outcome out = Extract(cabinet, target);
    ASSERT_EQ(out.code, 0) << out.text;
    // Data\ and data\ are one folder, as on Windows where the cabinet was made.
    EXPECT_EQ(Tree(dir.filePath(QStringLiteral("T/X"))),
              (QStringList{"Data", "Data/a.cxs", "Data/b.cxs", "Databases", "Databases/c.cxb", "x.txt"}));
    for (const Entry &e : kInstallEntries) {
        // Builds the expected path with the first spelling of the folder: "data\b.cxs" becomes
        // "data/b.cxs" and then "Data/b.cxs". "Databases/" does not match the replacement and
        // stays as it is.
        const QString path = target + QString::fromStdString(e.name).replace('\\', '/').replace("data/", "Data/");
        EXPECT_EQ(Read(path), QByteArray::fromStdString(e.bytes)) << e.name;
    }
}

TEST_P(CabinetInstall, KeepsEachFilesDateAndReadOnlyFlag)
{
    const QString target = dir.filePath(QStringLiteral("out")) + '/';
    ASSERT_EQ(Extract(cabinet, target).code, 0);
    // The empty braces give the default LocalTime, the same one Write used in SetUp. Its 54
    // seconds are even, so the two-second steps of a cabinet's times lose nothing.
    const std::time_t expected = LocalTimeOf({});
    for (const char *name : {"Data/a.cxs", "Data/b.cxs", "Databases/c.cxb", "x.txt"}) {
        struct stat st;
        ASSERT_EQ(::stat(Local(target + name).c_str(), &st), 0) << name;
        EXPECT_EQ(st.st_mtime, expected) << name;
    }
    struct stat readOnly;
    ASSERT_EQ(::stat(Local(target + "x.txt").c_str(), &readOnly), 0);
    // No write bit may be left for owner, group or others.
    EXPECT_EQ(readOnly.st_mode & 0222, 0u);
    // The executable bit of the cabinet is not one the extraction keeps.
    EXPECT_EQ(readOnly.st_mode & 0111, 0u);
    struct stat writable;
    ASSERT_EQ(::stat(Local(target + "Data/b.cxs").c_str(), &writable), 0);
    // Attribute 0x20 must not make a file read-only. Only the owner's bit is checked, as the
    // others depend on the umask.
    EXPECT_NE(writable.st_mode & 0200, 0u);
}

TEST_P(CabinetInstall, ListsTheFolderPartsOnceEach)
{
    const Listing l = GetFolders(cabinet);
    ASSERT_EQ(l.code, 0) << l.text;
    EXPECT_EQ(l.count, 3);
    EXPECT_EQ(l.list, "Data\\;Databases\\;;");
    EXPECT_EQ(l.text, kUntouched);
}

INSTANTIATE_TEST_SUITE_P(StoredAndMszip, CabinetInstall, ::testing::Bool(),
                         [](const auto &info) { return info.param ? "Mszip" : "Stored"; });

class CabinetErrors : public ::testing::Test {
protected:
    QTemporaryDir dir;
};

TEST_F(CabinetErrors, AMissingCabinetGivesCodeMinus9999WithItsPath)
{
    const QString missing = dir.filePath(QStringLiteral("none.cxc"));
    const Outcome out = Extract(missing, dir.path() + '/');
    EXPECT_EQ(out.code, -9999);
    EXPECT_EQ(out.text, "Unable to open '" + Local(missing) + "' for input\n");
    const Listing l = GetFolders(missing);
    EXPECT_EQ(l.code, -9999);
    EXPECT_EQ(l.text, out.text);
}

TEST_F(CabinetErrors, APlainTextFileGivesCodeMinus9998WithItsPath)
{
    const QString plain = dir.filePath(QStringLiteral("readme.txt"));
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The text is longer than a cabinet's 36-byte header, so the refusal comes from its content
    // and not from its length.
    f.write("This is not a cabinet, just a line of text that is long enough.\n");
    f.close();
    const Outcome out = Extract(plain, dir.filePath(QStringLiteral("out")) + '/');
    EXPECT_EQ(out.code, -9998);
    EXPECT_EQ(out.text, "FDIIsCabinet() failed: '" + Local(plain) + "' is not a cabinet\n");
    EXPECT_EQ(GetFolders(plain).code, -9998);
    // The refusal has to come before the target folder is created.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("out"))));
}

TEST_F(CabinetErrors, AFolderIsNoCabinetFile)
{
    EXPECT_EQ(Extract(dir.path(), dir.filePath(QStringLiteral("out")) + '/').code, -9999);
}

// Each damage gives the decoder's code and a text that says what in the cabinet
// made it fail, and nothing is left in the target.
TEST_F(CabinetErrors, ADamagedCabinetReportsTheDecodersCodeAndSaysWhy)
{
    using CabinetMaker::Damage;
    const std::string entry = "big.bin";
    const std::string big = CabinetMaker::DamageableBytes();
    struct Case {
        const char *what;
        std::function<std::string(const QString &)> damage;
        int16_t code;
        // Left empty, the text stands for the cut-short message, which the loop builds from the
        // lengths after and before the damage.
        std::string text; // "<size>" stands for the cabinet's length before the damage
    };
    // The three makers return functions of one shape for the table. They capture their argument by
    // value, because the function runs long after the maker has returned.
    auto damaged = [](Damage d) {
        return [d](const QString &path) { return CabinetMaker::DamageCabinet(Local(path), d); };
    };
    auto cutAt = [](qint64 length) {
        return [length](const QString &path) { return QFile::resize(path, length) ? std::string() : "cannot cut"; };
    };
    auto cutBy = [](qint64 bytes) {
        return [bytes](const QString &path) {
            return QFile::resize(path, QFileInfo(path).size() - bytes) ? std::string() : "cannot cut";
        };
    };
    // The cut at 60 falls inside the only file entry: it starts at 44, after the 36-byte header
    // and one 8-byte folder entry, and its 16 fixed bytes and "big.bin" with its terminator reach
    // to 68.
    const Case cases[] = {
        {"cut in the middle of its data", damaged(Damage::CutShort), 4, ""},
        {"cut inside its file list", cutAt(60), 4,
         "Corrupt cabinet: 'damaged.cxc' is cut short: it holds 60 of its <size> bytes\n"},
        {"the last 40 bytes cut", cutBy(40), 4, ""},
        {"a checksum changed", damaged(Damage::ChecksumChanged), 4,
         "Corrupt cabinet: a checksum does not match in the data of '" + entry + "'\n"},
        {"compressed data changed", damaged(Damage::CompressedDataChanged), 7,
         "Failure decompressing data: the compressed data of '" + entry + "' is damaged\n"},
        {"an unknown compression", damaged(Damage::UnknownCompression), 6,
         "Unknown compression type: '" + entry + "' is compressed by a method the decoder does not know (type 15)\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The same name is used in every round, so Write replaces the cabinet damaged in the round
        // before.
        const QString cabinet = dir.filePath(QStringLiteral("damaged.cxc"));
        ASSERT_EQ(CabinetMaker::Write(Local(cabinet), {{entry, big, 0}}, true), "");
        // Has to be read before the damage; a cabinet of 1000 bytes that loses its last 40 must be
        // reported as holding 960 of its 1000 bytes.
        const qint64 size = QFileInfo(cabinet).size();
        ASSERT_EQ(c.damage(cabinet), "");
        const qint64 left = QFileInfo(cabinet).size();
        const QString target = dir.filePath(QStringLiteral("out")) + '/';
        const Outcome out = Extract(cabinet, target);
        EXPECT_EQ(out.code, c.code) << out.text;
        std::string expected = c.text;
        if (expected.empty())
            expected = "Corrupt cabinet: 'damaged.cxc' is cut short: it holds " + std::to_string(left) + " of its " +
                       std::to_string(size) + " bytes\n";
        // The compressed length is known only once the cabinet is written, hence the placeholder;
        // 6 is the length of "<size>".
        const std::size_t sizeAt = expected.find("<size>");
        if (sizeAt != std::string::npos)
            expected.replace(sizeAt, 6, std::to_string(size));
        EXPECT_EQ(out.text, expected);
        EXPECT_EQ(Tree(dir.filePath(QStringLiteral("out"))), QStringList());
        // Clears the target so that one case's leftovers cannot fail the next.
        QDir(dir.filePath(QStringLiteral("out"))).removeRecursively();
    }
}

TEST_F(CabinetErrors, TextsNeverRunPastTheirBuffers)
{
    // The message quotes the path, and 600 characters of file name alone make it longer than the
    // text buffer.
    const QString longPath = dir.path() + '/' + QString(600, 'p') + QStringLiteral(".cxc");
    char text[256 + 16];
    std::memset(text, 'G', sizeof text);
    int16_t code = 0;
    CABExtract(Local(longPath).c_str(), Local(dir.path()).c_str(), &code, text);
    EXPECT_EQ(code, -9999);
    // 255 characters and the terminator fill the 256 bytes exactly; the 16 guard bytes behind them
    // must keep their 'G'.
    EXPECT_EQ(std::strlen(text), 255u);
    for (std::size_t i = 256; i < sizeof text; ++i)
        ASSERT_EQ(text[i], 'G');
}

TEST_F(CabinetErrors, ATargetOver255BytesIsRefused)
{
    const QString cabinet = dir.filePath(QStringLiteral("c.cxc"));
    ASSERT_EQ(CabinetMaker::Write(Local(cabinet), {{"a.txt", "a", 0}}, false), "");
    // 260 characters exceed the limit by themselves, however short the path of the temporary
    // folder is.
    const QString target = dir.path() + '/' + QString(260, 't') + '/';
    const Outcome out = Extract(cabinet, target);
    EXPECT_EQ(out.code, -9996);
    EXPECT_EQ(out.text.rfind("Path too long: '", 0), 0u);
    EXPECT_EQ(Tree(dir.path()), QStringList{"c.cxc"});
}

TEST_F(CabinetErrors, AFolderListLongerThanItsBufferIsRefused)
{
    const QString cabinet = dir.filePath(QStringLiteral("c.cxc"));
    ASSERT_EQ(CabinetMaker::Write(Local(cabinet), kInstallEntries, false), "");
    char list[32];
    std::memset(list, 'G', sizeof list);
    int16_t count = 10; // the buffer's size: "Data\;Databases\;;" needs 19
    int16_t code = 0;
    char text[256] = "";
    CABGetFolders(Local(cabinet).c_str(), &count, list, &code, text);
    EXPECT_EQ(code, -9995);
    EXPECT_EQ(std::string(text), "Folder list of '" + Local(cabinet) + "' is too long\n");
    // A refused call must leave the list alone altogether, not write the part that would fit.
    for (char c : list)
        ASSERT_EQ(c, 'G');

    // The smallest size that works: 18 characters and the terminator. The same variable then
    // returns the number of parts, 3.
    count = 19;
    CABGetFolders(Local(cabinet).c_str(), &count, list, &code, text);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(std::string(list), "Data\\;Databases\\;;");
}

// A cabinet whose names leave the target is refused before anything is written.
class HostileNames : public ::testing::TestWithParam<const char *> {};

TEST_P(HostileNames, WriteNothingAnywhere)
{
    QTemporaryDir dir;
    const QString cabinet = dir.filePath(QStringLiteral("hostile.cxc"));
    // The harmless entry comes first, so an extraction that checked names one at a time would
    // already have written ok.txt when it met the bad one.
    ASSERT_EQ(CabinetMaker::Write(Local(cabinet), {{"ok.txt", "fine", 0}, {GetParam(), "owned", 0}}, true), "");
    // The target lies three levels down, so a name climbing three levels would land in dir, where
    // the Tree check sees it.
    const QString target = dir.filePath(QStringLiteral("a/b/target")) + '/';
    const Outcome out = Extract(cabinet, target);
    // rfind with position 0 can match only at the start, which makes it a test for the prefix; the
    // name quoted after it differs from case to case.
    EXPECT_EQ(out.code, -9997);
    EXPECT_EQ(out.text.rfind("Unsafe file name '", 0), 0u) << out.text;
    EXPECT_NE(out.text.find("' in cabinet\n"), std::string::npos) << out.text;
    EXPECT_EQ(Tree(dir.path()), QStringList{"hostile.cxc"});
    // Catches the names with a leading separator, which taken literally would land at the root,
    // out of Tree's sight.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/evil.txt")));
}

INSTANTIATE_TEST_SUITE_P(Names, HostileNames,
                         ::testing::Values("..\\evil.txt", "..\\..\\..\\evil.txt", "Data\\..\\..\\evil.txt",
                                           "Data\\..\\..\\..\\..\\evil.txt", "\\evil.txt", "/evil.txt",
                                           "\\\\server\\share\\evil.txt", "C:\\evil.txt", "Data\\",
                                           "Data\\..", "..", "."));

TEST(CabinetTarget, ALinkPlantedInTheTargetIsNotFollowed)
{
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    const QString target = dir.filePath(QStringLiteral("target"));
    ASSERT_TRUE(QDir().mkpath(target));
    // Data in the target leads to a folder outside it, so writing Data\a.cxs through the link
    // would put a.cxs there. The extraction has to fail instead.
    ASSERT_EQ(::symlink(Local(outside).c_str(), Local(target + "/Data").c_str()), 0);
    const QString cabinet = dir.filePath(QStringLiteral("c.cxc"));
    ASSERT_EQ(CabinetMaker::Write(Local(cabinet), {{"Data\\a.cxs", "a", 0}}, false), "");
    const Outcome out = Extract(cabinet, target + '/');
    EXPECT_EQ(out.code, 8);
    EXPECT_EQ(Tree(outside), QStringList());
}

TEST(CabinetTarget, AnExistingFileOrLinkOfTheSameNameIsReplaced)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target"));
    ASSERT_TRUE(QDir().mkpath(target));
    QFile old(target + "/x.txt");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Longer than the new content, so a file overwritten without being cut to length would keep a
    // visible tail.
    old.write("old and longer than the new text");
    old.close();
    // Without write permission on the old file, an ordinary user gets the new one in place only by
    // removing or replacing the old.
    ASSERT_EQ(::chmod(Local(target + "/x.txt").c_str(), 0444), 0);
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.txt"));
    QFile keep(elsewhere);
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("keep");
    keep.close();
    // Writing through this link would change elsewhere.txt; its unchanged "keep" and the check
    // that y.txt is no link any more show that the link itself was replaced.
    ASSERT_EQ(::symlink(Local(elsewhere).c_str(), Local(target + "/y.txt").c_str()), 0);

    const QString cabinet = dir.filePath(QStringLiteral("c.cxc"));
    ASSERT_EQ(CabinetMaker::Write(Local(cabinet), {{"x.txt", "new", 0}, {"y.txt", "why", 0}}, true), "");
    ASSERT_EQ(Extract(cabinet, target).code, 0); // no trailing "/": one is added
    EXPECT_EQ(Read(target + "/x.txt"), "new");
    EXPECT_EQ(Read(target + "/y.txt"), "why");
    EXPECT_FALSE(QFileInfo(target + "/y.txt").isSymLink());
    EXPECT_EQ(Read(elsewhere), "keep");
    EXPECT_EQ(Tree(target), (QStringList{"x.txt", "y.txt"}));
}

// Replaces the first occurrence of `from` in a file by `to`, of the same length.
void Patch(const QString &path, const QByteArray &from, const QByteArray &to)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    // The first match is the stored name, because the file table comes before the data in a
    // cabinet.
    const qsizetype at = bytes.indexOf(from);
    ASSERT_GE(at, 0);
    bytes.replace(at, from.size(), to);
    // With equal lengths the rewrite covers the file exactly, and the offsets and sizes recorded
    // in the cabinet stay true.
    f.seek(0);
    f.write(bytes);
}

TEST(CabinetTarget, NamesBecomeUtf8FileNames)
{
    QTemporaryDir dir;
    const QString cabinet = dir.filePath(QStringLiteral("c.cxc"));
    // The three names take different ways: the first is patched below, the second is valid UTF-8,
    // and the third has a lone 0xE9 that is not, so it has to be read as Windows-1252 and become
    // "Café".
    ASSERT_EQ(CabinetMaker::Write(Local(cabinet),
                                  {{"Data\\CrXme brXlXX.cxs", "1252", 0},
                                   {"Data\\Pâté.cxs", "utf8", 0},
                                   {"Data\\Caf\xE9.cxs", "flagged but not UTF-8", 0}},
                                  false),
              "");
    // An ASCII name carries no UTF-8 flag; these bytes make it a Windows-1252 name.
    Patch(cabinet, "CrXme brXlXX", "Cr\xE8me br\xFBl\xE9\x80");
    ASSERT_EQ(Extract(cabinet, dir.filePath(QStringLiteral("t")) + '/').code, 0);
    // 0x80 is the euro sign in Windows-1252 but a control character in Latin-1, so this name tells
    // the two apart.
    EXPECT_EQ(Tree(dir.filePath(QStringLiteral("t/Data"))),
              (QStringList{"Café.cxs", "Crème brûlé€.cxs", "Pâté.cxs"}));
    EXPECT_EQ(Read(dir.filePath(QStringLiteral("t/Data/Crème brûlé€.cxs"))), "1252");
}

class CabinetSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Written anew for each test, since some of them delete or replace the second cabinet.
        CabinetMaker::WriteSet(Local(dir.path()), whole, split, last, "SET1.CAB", "set2.cab");
    }
    QTemporaryDir dir;
    const Entry whole{"Data\\whole.cxs", std::string(300, 'w'), 0};
    // WriteSet cuts at half the length, 400, just where 's' turns to 'S', so halves that are
    // swapped, doubled or missing show in the comparison.
    const Entry split{"Data\\split.cxs", std::string(400, 's') + std::string(400, 'S'), 0};
    const Entry last{"Databases\\last.cxb", std::string(250, 'l'), 0};
};

TEST_F(CabinetSet, ExtractingTheFirstCabinetExtractsTheWholeSet)
{
    // The first cabinet names its successor "set2.cab"; the set is found beside it.
    const QString target = dir.filePath(QStringLiteral("out")) + '/';
    const Outcome out = Extract(dir.filePath(QStringLiteral("SET1.CAB")), target);
    ASSERT_EQ(out.code, 0) << out.text;
    EXPECT_EQ(Read(target + "Data/whole.cxs"), QByteArray::fromStdString(whole.bytes));
    EXPECT_EQ(Read(target + "Data/split.cxs"), QByteArray::fromStdString(split.bytes));
    EXPECT_EQ(Read(target + "Databases/last.cxb"), QByteArray::fromStdString(last.bytes));
    const Listing l = GetFolders(dir.filePath(QStringLiteral("SET1.CAB")));
    EXPECT_EQ(l.list, "Data\\;Databases\\;");
}

TEST_F(CabinetSet, AFileContinuedFromAnEarlierCabinetIsSkipped)
{
    const QString target = dir.filePath(QStringLiteral("out")) + '/';
    const Outcome out = Extract(dir.filePath(QStringLiteral("set2.cab")), target);
    ASSERT_EQ(out.code, 0) << out.text;
    // The second half of split.cxs is in this cabinet but its beginning is not, so neither the
    // file nor its Data folder may appear.
    EXPECT_EQ(Tree(dir.filePath(QStringLiteral("out"))), (QStringList{"Databases", "Databases/last.cxb"}));
    EXPECT_EQ(GetFolders(dir.filePath(QStringLiteral("set2.cab"))).list, "Databases\\;");
}

TEST_F(CabinetSet, AMissingNextCabinetGivesCabinetNotFound)
{
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("set2.cab"))));
    const Outcome out = Extract(dir.filePath(QStringLiteral("SET1.CAB")), dir.filePath(QStringLiteral("out")) + '/');
    EXPECT_EQ(out.code, 1);
    EXPECT_EQ(out.text, "Cabinet not found: the next cabinet of the set, 'set2.cab', is not beside 'SET1.CAB'\n");
    // The listing gives the same code as the extraction but only the short text, without the names
    // of the cabinets.
    const Listing l = GetFolders(dir.filePath(QStringLiteral("SET1.CAB")));
    EXPECT_EQ(l.code, 1);
    EXPECT_EQ(l.text, "Cabinet not found");
}

TEST_F(CabinetSet, ANextCabinetThatDoesNotFollowTheFirstIsTheWrongOne)
{
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("set2.cab"))));
    // The copy is a readable cabinet with the right file name, but it carries index 0 and names no
    // predecessor, so only its place in the set gives it away.
    ASSERT_TRUE(QFile::copy(dir.filePath(QStringLiteral("SET1.CAB")), dir.filePath(QStringLiteral("set2.cab"))));
    const Outcome out = Extract(dir.filePath(QStringLiteral("SET1.CAB")), dir.filePath(QStringLiteral("out")) + '/');
    EXPECT_EQ(out.code, 10);
    EXPECT_EQ(out.text, "Cabinet returned on fdintNEXT_CABINET is incorrect: 'set2.cab' is not the cabinet that follows "
                        "'SET1.CAB' in its set\n");
    // whole.cxs lies complete in the first cabinet, yet it must not be left behind either when the
    // set fails.
    EXPECT_EQ(Tree(dir.filePath(QStringLiteral("out"))), QStringList());
}

} // namespace
