// The per-user settings file under two writers and under kills: a lock file
// that a killed writer left beside "Cibolux.ini" costs the next write nothing,
// a lock a live writer holds is waited for, two processes writing at once keep
// each other's keys and never put an older value back, and a writer killed at
// any moment leaves the old or the new file, never a damaged or empty one.
#include "CommonTestSupport.h"
#include "PrintQString.h"

#include "common/SettingsStore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRandomGenerator>
#include <QSettings>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Win32API;

namespace {

// Longer than any write takes here, far shorter than the age at which a lock
// file counts as abandoned by its age alone.
constexpr qint64 kPromptMs = 500;

class SettingsUnderKills : public ::testing::Test {
protected:
    CommonTest::SettingsSandbox sandbox;

    static QString iniFile() { return SettingsFilePath(RegRoot::CurrentUser, "Ombrix Software", "Cibolux"); }
    static QString lockFile() { return iniFile() + QStringLiteral(".lock"); }
    static QString read(const QString &section, const QString &name)
    {
        return ReadSetting(section, name, Variant(QStringLiteral("<missing>")), SettingType::Text);
    }
    // How long one write and one read take, in milliseconds.
    static qint64 timedWriteAndRead(const QString &name, const QString &value)
    {
        QElapsedTimer timer;
        timer.start();
        WriteSetting(QStringLiteral("Parent"), name, Variant(value));
        EXPECT_EQ(read(QStringLiteral("Parent"), name), value);
        return timer.elapsed();
    }
    static void put(const QString &path, const QByteArray &bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(bytes);
    }
    // The file as a fresh reader sees it, keys and values.
    static QMap<QString, QString> contents()
    {
        QMap<QString, QString> keys;
        QFile file(iniFile());
        if (!file.open(QIODevice::ReadOnly))
            return keys;
        QString group;
        for (const QByteArray &raw : file.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).trimmed();
            if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']')))
                group = line.mid(1, line.size() - 2);
            else if (const qsizetype eq = line.indexOf(QLatin1Char('=')); eq > 0)
                keys.insert(group + QLatin1Char('/') + line.left(eq).replace(QLatin1Char('\\'), QLatin1Char('/')),
                            line.mid(eq + 1));
        }
        return keys;
    }
};

// The exit code a child process ended with; -1 when it did not end normally.
int waitFor(pid_t pid)
{
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

} // namespace

TEST_F(SettingsUnderKills, ALockFileAKilledWriterLeftCostsTheNextWriteNothing)
{
    WriteSetting("General", "DatabasePath", Variant("/data/clinic.CXB"));
    // A writer of another process that has ended, named in the lock file as Qt names it.
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ASSERT_EQ(waitFor(ended), 0);
    const struct {
        const char *left;
        QByteArray bytes;
    } cases[] = {
        {"an empty lock file (killed before it named its writer)", QByteArray()},
        {"a lock file naming its ended writer",
         QByteArray::number(ended) + "\ncibolux\n" + QSysInfo::machineHostName().toUtf8() + "\n"},
        {"a lock file of unreadable bytes", QByteArray("\x01\x02garbage", 9)},
    };
    int round = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.left);
        put(lockFile(), c.bytes);
        const QString value = QStringLiteral("value %1").arg(++round);
        EXPECT_LT(timedWriteAndRead(QStringLiteral("Width"), value), kPromptMs);
        EXPECT_FALSE(QFileInfo::exists(lockFile())) << "the leftover is gone";
        EXPECT_EQ(read("General", "DatabasePath"), "/data/clinic.CXB") << "nothing else changed";
    }
}

TEST_F(SettingsUnderKills, ALockALiveWriterHoldsIsWaitedFor)
{
    WriteSetting("General", "DatabasePath", Variant("/data/clinic.CXB"));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    if (holder == 0) {
        // Holds the settings file's lock for a while, as a live writer of
        // another program on the same file would.
        QLockFile lock(lockFile());
        const bool locked = lock.tryLock(0);
        const char byte = locked ? 'y' : 'n';
        (void)!::write(ready[1], &byte, 1);
        ::usleep(700 * 1000);
        lock.unlock();
        ::_exit(locked ? 0 : 1);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(byte, 'y');

    QElapsedTimer timer;
    timer.start();
    WriteSetting("General", "Width", Variant("1024"));
    EXPECT_GE(timer.elapsed(), 500) << "written only after the holder let go";
    EXPECT_EQ(waitFor(holder), 0);
    EXPECT_EQ(read("General", "Width"), "1024");
    EXPECT_EQ(read("General", "DatabasePath"), "/data/clinic.CXB");
}

TEST_F(SettingsUnderKills, TwoProcessesWritingAtOnceKeepEachOthersKeys)
{
    constexpr int kKeys = 120;
    WriteSetting("General", "DatabasePath", Variant("/data/clinic.CXB"));
    const pid_t child = ::fork();
    if (child == 0) {
        for (int i = 0; i < kKeys; ++i)
            WriteSetting("Child", QStringLiteral("Key%1").arg(i), Variant(QStringLiteral("child %1").arg(i)));
        ::_exit(0);
    }
    for (int i = 0; i < kKeys; ++i)
        WriteSetting("Parent", QStringLiteral("Key%1").arg(i), Variant(QStringLiteral("parent %1").arg(i)));
    ASSERT_EQ(waitFor(child), 0);

    const QMap<QString, QString> keys = contents();
    for (int i = 0; i < kKeys; ++i) {
        EXPECT_EQ(keys.value(QStringLiteral("6/Child/Key%1").arg(i)), QStringLiteral("child %1").arg(i));
        EXPECT_EQ(keys.value(QStringLiteral("6/Parent/Key%1").arg(i)), QStringLiteral("parent %1").arg(i));
    }
    EXPECT_EQ(read("General", "DatabasePath"), "/data/clinic.CXB");
}

// A copy that reads between its writes, as the program does, while another
// writes: what it read must never stand in for the file at its next write.
TEST_F(SettingsUnderKills, AProcessReadingWhileAnotherWritesNeverWritesBackWhatItRead)
{
    static constexpr int kKeys = 150;
    WriteSetting("General", "DatabasePath", Variant("/data/clinic.CXB"));
    const auto readAndWrite = [](const QString &who, const QString &other) {
        for (int i = 0; i < kKeys; ++i) {
            (void)read(other, QStringLiteral("Key%1").arg(i));
            WriteSetting(who, QStringLiteral("Key%1").arg(i), Variant(QStringLiteral("%1 %2").arg(who.toLower()).arg(i)));
        }
    };
    const pid_t child = ::fork();
    if (child == 0) {
        readAndWrite(QStringLiteral("Child"), QStringLiteral("Parent"));
        ::_exit(0);
    }
    readAndWrite(QStringLiteral("Parent"), QStringLiteral("Child"));
    ASSERT_EQ(waitFor(child), 0);

    const QMap<QString, QString> keys = contents();
    QStringList missing;
    for (int i = 0; i < kKeys; ++i)
        for (const QString &who : {QStringLiteral("Child"), QStringLiteral("Parent")})
            if (keys.value(QStringLiteral("6/%1/Key%2").arg(who).arg(i)) !=
                QStringLiteral("%1 %2").arg(who.toLower()).arg(i))
                missing << QStringLiteral("%1/Key%2").arg(who).arg(i);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QStringLiteral(", ")).toStdString();
}

// The two processes take turns: each write changes a value to another of the
// same length, so the file keeps its size and, within one tick of the file
// system's clock, its time. Neither may take what it read before for the
// file's contents and put the other's older value back.
TEST_F(SettingsUnderKills, TwoProcessesChangingValuesOfOneLengthNeverPutOlderValuesBack)
{
    constexpr int kRounds = 100;
    const auto counter = [](int i) { return QStringLiteral("count %1").arg(i, 4, 10, QLatin1Char('0')); };
    WriteSetting("Parent", "Count", Variant(counter(0)));
    WriteSetting("Child", "Count", Variant(counter(0)));
    int ask[2];
    int done[2];
    ASSERT_EQ(::pipe(ask), 0);
    ASSERT_EQ(::pipe(done), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        char byte = 0;
        for (int i = 1; ::read(ask[0], &byte, 1) == 1 && byte == 'w'; ++i) {
            WriteSetting("Child", "Count", Variant(counter(i)));
            (void)!::write(done[1], &byte, 1);
        }
        ::_exit(0);
    }
    QStringList lost;
    for (int i = 1; i <= kRounds; ++i) {
        char byte = 'w';
        ASSERT_EQ(::write(ask[1], &byte, 1), 1);
        ASSERT_EQ(::read(done[0], &byte, 1), 1);
        WriteSetting("Parent", "Count", Variant(counter(i)));
        const QMap<QString, QString> keys = contents();
        if (keys.value(QStringLiteral("6/Child/Count")) != counter(i) ||
            keys.value(QStringLiteral("6/Parent/Count")) != counter(i))
            lost << QStringLiteral("round %1: child %2, parent %3")
                        .arg(i)
                        .arg(keys.value(QStringLiteral("6/Child/Count")), keys.value(QStringLiteral("6/Parent/Count")));
    }
    const char quit = 'q';
    ASSERT_EQ(::write(ask[1], &quit, 1), 1);
    ASSERT_EQ(waitFor(child), 0);
    for (const int fd : {ask[0], ask[1], done[0], done[1]})
        ::close(fd);
    EXPECT_TRUE(lost.isEmpty()) << lost.size() << " rounds lost a value, the first: " << lost.value(0).toStdString();
}

TEST_F(SettingsUnderKills, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewFileAndNoDelay)
{
    constexpr int kKills = 30;
    WriteSetting("General", "DatabasePath", Variant("/data/clinic.CXB"));
    QRandomGenerator random(51);
    int written = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            // Each write adds the next key, so a whole file holds Key0 up to
            // some KeyN and nothing after a gap.
            const char byte = 'y';
            (void)!::write(ready[1], &byte, 1);
            for (int i = 0;; ++i)
                WriteSetting("Child", QStringLiteral("Key%1").arg(i), Variant(QStringLiteral("child %1").arg(i)));
        }
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ::usleep(random.bounded(1000, 25000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);

        ASSERT_GT(QFileInfo(iniFile()).size(), 0) << "the file is never left empty";
        const QMap<QString, QString> keys = contents();
        EXPECT_EQ(keys.value(QStringLiteral("6/General/DatabasePath")), "/data/clinic.CXB");
        for (int i = 0; i < written; ++i)
            EXPECT_EQ(keys.value(QStringLiteral("6/Parent/After%1").arg(i)), QString::number(i));
        int childKeys = 0;
        while (keys.contains(QStringLiteral("6/Child/Key%1").arg(childKeys)))
            ++childKeys;
        int childTotal = 0;
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            childTotal += it.key().startsWith(QLatin1String("6/Child/")) ? 1 : 0;
        EXPECT_EQ(childTotal, childKeys) << "the child's keys run without a gap";

        EXPECT_LT(timedWriteAndRead(QStringLiteral("After%1").arg(written), QString::number(written)), kPromptMs);
        ++written;
        EXPECT_FALSE(QFileInfo::exists(lockFile())) << "no lock outlives its writer";
        // The next child starts from an empty section again.
        QSettings(iniFile(), QSettings::IniFormat).remove(QStringLiteral("6/Child"));
    }
}
