// Opening and closing a database that holds nothing new leaves its file byte
// for byte and to the nanosecond of its modification time as it was, so that
// another user's reads and writes never meet this open; a database whose
// nutrient definitions differ from the program's still gets them copied.
#include "SessionTestSupport.h"

#include "common/StartupFlags.h"
#include "session/ProgramSchema.h"

#include <QScopedValueRollback>
#include <QThread>
#include <sys/stat.h>

namespace UnchangedDatabaseTest {

using namespace SessionTest;

namespace {

struct Stamp {
    QByteArray digest;
    struct timespec modified {};
    bool operator==(const Stamp &o) const
    {
        return digest == o.digest && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec;
    }
};

Stamp stampOf(const QString &path)
{
    Stamp s;
    s.digest = Digest(path);
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        s.modified = st.st_mtim;
    return s;
}

std::string describe(const Stamp &s)
{
    return QStringLiteral("%1 at %2.%3")
        .arg(QString::fromLatin1(s.digest.toHex().left(12)))
        .arg(s.modified.tv_sec)
        .arg(s.modified.tv_nsec, 9, 10, QLatin1Char('0'))
        .toStdString();
}

void openAndClose(const QString &path)
{
    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    ASSERT_FALSE(session.iserror()) << boxes.All().toStdString();
    ASSERT_TRUE(session.Nutrients());
    session.CloseDB();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
}

// A write would be seen in the time even where the clock is coarse.
void letTheClockMove()
{
    QThread::msleep(30);
}

struct Source {
    const char *name;
    std::function<void(const QString &)> make;
};

void PrintTo(const Source &s, std::ostream *os)
{
    *os << s.name;
}

class AnUnchangedDatabase : public ::testing::TestWithParam<Source> {};

} // namespace

TEST_P(AnUnchangedDatabase, OpensAndClosesWithoutAWrite)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Shared.CXB"));
    GetParam().make(path);
    // The first open brings a new database in line with the program: its
    // nutrient definitions, its edition code.
    openAndClose(path);
    for (int round = 0; round < 2; ++round) {
        const Stamp before = stampOf(path);
        letTheClockMove();
        openAndClose(path);
        const Stamp after = stampOf(path);
        EXPECT_TRUE(after == before) << "open " << round + 2 << ": " << describe(before) << " became "
                                     << describe(after);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Databases, AnUnchangedDatabase,
    ::testing::Values(Source{"MadeByTheBuilder",
                             [](const QString &path) { MakeDatabase(path, ProgramSchema::CurrentVersion); }},
                      Source{"CopiedFromTheShippedTemplate", [](const QString &path) {
                                 const QString shipped =
                                     TestSupport::BinaryDir() + QStringLiteral("/Templates/Australia - Standard.CXT");
                                 ASSERT_TRUE(QFile::copy(shipped, path)) << shipped.toStdString();
                                 QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
                             }}),
    [](const ::testing::TestParamInfo<Source> &info) { return std::string(info.param.name); });

// A study database gets its mark once; later opens find it and write nothing.
TEST(AnUnchangedStudyDatabase, OpensWithoutAWriteOnceItIsMarked)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Skarn Study.CXB"));
    MakeDatabase(path, ProgramSchema::CurrentVersion);
    const QScopedValueRollback<bool> extended(MainModule::ExtendedFeaturesOn, true);
    openAndClose(path);
    EXPECT_EQ(Column(path, QStringLiteral("SELECT IsPIPDatabase FROM Properties"), QStringLiteral("IsPIPDatabase")),
              QStringList{QStringLiteral("True")});
    const Stamp before = stampOf(path);
    letTheClockMove();
    openAndClose(path);
    const Stamp after = stampOf(path);
    EXPECT_TRUE(after == before) << describe(before) << " became " << describe(after);
}

// What differs from the definitions is still copied at the open: a changed
// name, a definition whose row was deleted; the rest stays as it is.
TEST(ADatabaseWithOtherDefinitions, GetsTheDefinitionsCopiedAtItsOpen)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Older.CXB"));
    MakeDatabase(path, ProgramSchema::CurrentVersion);
    openAndClose(path);
    const QStringList names = Column(path, QStringLiteral("SELECT Name FROM Nutrients ORDER BY id"), QStringLiteral("Name"));
    const QString protein =
        Column(path, QStringLiteral("SELECT Name FROM Nutrients WHERE id=3"), QStringLiteral("Name")).value(0);
    ASSERT_FALSE(protein.isEmpty());
    {
        auto db = DAODBEngine::OpenDatabase(path, false, false, false, false);
        // Capitals count: a name that differs only in them is copied too.
        db->Execute(QStringLiteral("UPDATE Nutrients SET Name='") + protein.toUpper() + QStringLiteral("' WHERE id=3;"),
                    Variant(int32_t(128)));
        db->Execute(QStringLiteral("UPDATE Nutrients SET Name='Old name' WHERE id=4;"), Variant(int32_t(128)));
        db->Execute(QStringLiteral("DELETE FROM Nutrients WHERE id=18;"), Variant(int32_t(128)));
        db->CloseDB();
    }
    openAndClose(path);
    EXPECT_EQ(Column(path, QStringLiteral("SELECT Name FROM Nutrients ORDER BY id"), QStringLiteral("Name")), names);
    // Once in line again, the next open writes nothing.
    const Stamp before = stampOf(path);
    letTheClockMove();
    openAndClose(path);
    EXPECT_TRUE(stampOf(path) == before);
}

} // namespace UnchangedDatabaseTest
