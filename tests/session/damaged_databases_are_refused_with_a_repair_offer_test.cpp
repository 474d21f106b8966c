// A program database damaged anywhere in its file (cut inside a page, a page
// overwritten) is refused at the open: the user is offered the repair and told
// "Unable to open"; no error report, the file stays as it was when the repair
// is declined, and the program goes on to open another database.
#include "SessionTestSupport.h"

#include "session/ProgramSchema.h"

#include <QRandomGenerator>

using namespace SessionTest;

namespace {

const QString kRepairQuestion = QStringLiteral("Attempt to recover database?");

// A version-19 database with some documents that the session has opened and
// closed once, made once and copied for each case.
QString openedDatabase()
{
    static Folder folder;
    static const QString path = [] {
        const QString p = folder.Path(QStringLiteral("Opened.CXB"));
        ProgramDatabase::SampleContent content;
        content.documents = 10;
        MakeDatabase(p, ProgramSchema::CurrentVersion, content);
        Boxes boxes;
        DBClass session;
        session.OpenDB2(p);
        EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
        session.CloseDB();
        return p;
    }();
    return path;
}

int pageSizeOf(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray head = f.read(18);
    if (head.size() < 18)
        return 0;
    const int size = (uint8_t(head[16]) << 8) | uint8_t(head[17]);
    return size == 1 ? 65536 : size;
}

struct Damage {
    const char *name;
    int cutBytes = 0;   // cut from the end of the file
    int scrambled = 0;  // page (from 1) overwritten with random bytes
};

std::ostream &operator<<(std::ostream &os, const Damage &d)
{
    return os << d.name;
}

void apply(const Damage &d, const QString &path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    if (d.cutBytes > 0) {
        ASSERT_TRUE(f.resize(f.size() - d.cutBytes));
    }
    if (d.scrambled > 0) {
        const int page = pageSizeOf(path);
        ASSERT_GT(page, 0);
        ASSERT_GE(f.size(), qint64(d.scrambled) * page);
        QRandomGenerator random(quint32(d.scrambled));
        QByteArray bytes(page, '\0');
        for (char &c : bytes)
            c = char(random.bounded(256));
        ASSERT_TRUE(f.seek(qint64(d.scrambled - 1) * page));
        ASSERT_EQ(f.write(bytes), page);
    }
}

class DamagedDatabase : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedDatabase, IsRefusedWithTheRepairOfferAndTheProgramGoesOn)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Damaged.CXB"));
    ASSERT_TRUE(QFile::copy(openedDatabase(), path));
    apply(GetParam(), path);
    const QByteArray damaged = Digest(path);

    Boxes boxes(AnswerNoTo(kRepairQuestion));
    DBClass session;
    session.OpenDB2(path);
    EXPECT_TRUE(session.iserror());
    EXPECT_FALSE(session.DB());
    EXPECT_EQ(session.LastOpenErrorNumber(), 3049) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(kRepairQuestion), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("Unable to open ") + path + QLatin1Char('.')), 1) << boxes.All().toStdString();
    EXPECT_EQ(Digest(path), damaged) << "a declined repair leaves the file as it was";
    EXPECT_EQ(folder.Files(), QStringList{QStringLiteral("Damaged.CXB")});

    // The program goes on: the same session opens a sound database.
    const QString sound = folder.Path(QStringLiteral("Sound.CXB"));
    ASSERT_TRUE(QFile::copy(openedDatabase(), sound));
    boxes.shown.clear();
    session.OpenDB2(sound);
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    EXPECT_TRUE(boxes.shown.empty()) << boxes.All().toStdString();
    session.CloseDB();
}

INSTANTIATE_TEST_SUITE_P(CutOrOverwritten, DamagedDatabase,
                         ::testing::Values(Damage{"cut_by_1_byte", 1}, Damage{"cut_by_10_bytes", 10},
                                           Damage{"cut_by_100_bytes", 100}, Damage{"cut_by_3000_bytes", 3000},
                                           Damage{"cut_by_4095_bytes", 4095}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(DamagedDatabase, AnAcceptedRepairKeepsTheDamagedFileAsABackup)
{
    Folder folder;
    const QString path = folder.Path(QStringLiteral("Cut.CXB"));
    ASSERT_TRUE(QFile::copy(openedDatabase(), path));
    apply(Damage{"cut", 100}, path);
    const QByteArray damaged = Digest(path);

    Boxes boxes;
    DBClass session;
    session.OpenDB2(path);
    EXPECT_EQ(boxes.Count(kRepairQuestion), 1) << boxes.All().toStdString();
    EXPECT_EQ(boxes.Count(QStringLiteral("A backup copy of your database file has been created.")), 1)
        << boxes.All().toStdString();
    // The repaired file is whole pages and opens.
    EXPECT_FALSE(session.iserror()) << boxes.All().toStdString();
    EXPECT_EQ(QFileInfo(path).size() % pageSizeOf(path), 0);
    session.CloseDB();
    QStringList backups = folder.Files().filter(QStringLiteral("Cut_backup"));
    ASSERT_EQ(backups.size(), 1) << folder.Files().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(Digest(folder.Path(backups.first())), damaged);
}

} // namespace
