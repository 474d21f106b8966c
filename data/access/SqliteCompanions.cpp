// A companion is judged by what it holds against what the file holds
// (SqliteCompanionJudgement), and a file in rollback mode has no log at all.
// A journal is left alone while anyone holds the file's write lock (it is that
// write's, and not hot), and no write can begin while it is judged and set
// aside. The copies of files as found live in a private temporary folder for
// as long as the open that took them needs them.
#include "data/access/SqliteCompanions.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "data/access/DaoErrors.h"
#include "data/access/SqliteCompanionJudgement.h"
#include "data/access/SqliteFileHeader.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <fcntl.h>
#include <unistd.h>
#include <memory>

namespace SqliteEngine::Companions {

namespace {

const QString kJournal = QStringLiteral("-journal");
const QString kLog = QStringLiteral("-wal");
constexpr int kReadVersionAt = 19; // 1: rollback journal, 2: write-ahead log
// The byte SQLite's write lock (RESERVED) holds on a database file.
constexpr off_t kReservedByte = 0x40000001;

struct Kept {
    std::shared_ptr<QTemporaryDir> folder;
    FileAsFound files;
};

QHash<QString, Kept> &kept()
{
    static QHash<QString, Kept> copies;
    return copies;
}

QByteArray firstBytes(const QString &path, int count)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? f.read(count) : QByteArray();
}

// Holds off every write of the file while its journal is judged and, where it
// is another file's, set aside: a read lock of this open file's own on the
// byte SQLite's write lock (RESERVED) takes. It cannot be had while anyone is
// writing, this process's own connections included, and while it is held no
// write can begin, so the journal judged is never one a write is still making.
// Being the open file's own (not the process's), letting it go leaves every
// lock SQLite holds on the file as it was.
class WritesHeldOff {
public:
    explicit WritesHeldOff(int fd) : fd_(fd) { held_ = lockReservedByte(F_RDLCK); }
    ~WritesHeldOff()
    {
        if (held_)
            lockReservedByte(F_UNLCK);
    }
    WritesHeldOff(const WritesHeldOff &) = delete;
    WritesHeldOff &operator=(const WritesHeldOff &) = delete;
    // False while a write is under way.
    bool Held() const { return held_; }

private:
    bool lockReservedByte(short type) const
    {
        struct flock lock {};
        lock.l_type = type;
        lock.l_whence = SEEK_SET;
        lock.l_start = kReservedByte;
        lock.l_len = 1;
        return ::fcntl(fd_, F_OFD_SETLK, &lock) == 0;
    }

    int fd_;
    bool held_ = false;
};

// A journal SQLite would play (one that holds anything, its first byte set)
// is judged; anything else is nothing of SQLite's concern. The caller holds
// writes off.
Verdict judgeJournalBeside(const QString &journal, const StandingFile &file)
{
    const QFileInfo info(journal);
    if (!info.exists() || info.size() == 0)
        return Verdict::Nothing;
    const QByteArray head = firstBytes(journal, 1);
    if (head.isEmpty() || head[0] == 0)
        return Verdict::Nothing;
    if (JudgingTestHook)
        JudgingTestHook(journal);
    return JudgeJournal(journal, file);
}

// A log beside a file in rollback mode is another file's, whatever it holds.
Verdict judgeLogBeside(const QString &log, const QByteArray &header, const StandingFile &file)
{
    const QFileInfo info(log);
    if (!info.exists() && !info.isSymLink())
        return Verdict::Nothing;
    if (uint8_t(header[kReadVersionAt]) != 2)
        return Verdict::Foreign;
    if (info.size() == 0)
        return Verdict::Nothing;
    return JudgeLog(log, file);
}

// Moves the companion to a name of its own that says whose it is not, never
// over an earlier one; the new path, or nothing when it cannot be moved.
QString setAside(const QString &companion)
{
    const QString base = companion + QStringLiteral(".not-this-database");
    for (int n = 1; n < 10000; ++n) {
        const QString name = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        const QFileInfo target(name);
        if (target.exists() || target.isSymLink())
            continue;
        if (QFile::rename(companion, name))
            return name;
        if (!QFileInfo::exists(name))
            return {};
    }
    return {};
}

void keepAsFound(const QString &path, const QString &companion, const QString &suffix)
{
    const QString temporary = GlobalX::TemporaryFolderPath();
    if (temporary.isEmpty())
        return;
    auto folder = std::make_shared<QTemporaryDir>(temporary + QStringLiteral("/as-found-XXXXXX"));
    if (!folder->isValid())
        return;
    const QString name = QFileInfo(path).fileName();
    FileAsFound files{folder->filePath(name), folder->filePath(name + suffix), suffix};
    // Without a whole copy the open goes on: playing the file's own companion
    // is the engine's sound recovery, and the repair then backs up the file
    // as the recovery left it.
    if (!QFile::copy(companion, files.companion) || !QFile::copy(path, files.database))
        return;
    kept().insert(path, Kept{std::move(folder), files});
}

} // namespace

void (*JudgingTestHook)(const QString &journal) = nullptr;

Beside Settle(const QString &path, const QByteArray &header, int fd, bool readOnly)
{
    const int pageSize = FileHeader::StatedPageSize(header);
    if (header.size() < FileHeader::Size || pageSize == 0)
        return Beside::Nothing;
    // Page 1 is read only where something stands beside the file, and once no
    // write can change it.
    std::optional<StandingFile> standing;
    Beside beside = Beside::Nothing;
    for (const QString &suffix : {kJournal, kLog}) {
        const QString companion = path + suffix;
        if (const QFileInfo info(companion); !info.exists() && !info.isSymLink())
            continue;
        const WritesHeldOff writes(fd);
        if (suffix == kJournal && !writes.Held())
            continue;
        if (!standing || suffix == kJournal)
            standing = Standing(fd, pageSize);
        const Verdict verdict = suffix == kJournal ? judgeJournalBeside(companion, *standing)
                                                   : judgeLogBeside(companion, header, *standing);
        if (verdict == Verdict::Own) {
            // A journal this open cannot play stays as it is, the file too:
            // SQLite would refuse to read past it.
            if (suffix == kJournal && (readOnly || !RecoveryCanFinishHere(path)))
                return Beside::OwnJournalNotPlayableHere;
            if (!readOnly)
                keepAsFound(path, companion, suffix);
            if (beside == Beside::Nothing)
                beside = suffix == kJournal ? Beside::OwnJournal : Beside::OwnLog;
        }
        if (verdict != Verdict::Foreign)
            continue;
        const QString moved = setAside(companion);
        if (moved.isEmpty())
            throw CxError(DaoErr::DiskError,
                          QStringLiteral("A journal file that does not belong to this database was found beside it "
                                         "and could not be set aside: ") +
                              companion,
                          DaoErrors::Source());
        GlobalX::InformationBox(
            QStringLiteral("A journal file that does not belong to this database was found beside it and set aside: ") +
            moved);
    }
    return beside;
}

bool RecoveryCanFinishHere(const QString &path)
{
    const QByteArray file = QFile::encodeName(path);
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const QByteArray journal = QFile::encodeName(path + kJournal);
    return ::faccessat(AT_FDCWD, file.constData(), R_OK | W_OK, AT_EACCESS) == 0 &&
           ::faccessat(AT_FDCWD, journal.constData(), R_OK | W_OK, AT_EACCESS) == 0 &&
           ::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

namespace {

const QString kLeftMidChange = QStringLiteral("The database was left in the middle of a change: its journal ");

} // namespace

CxError LeftMidChange(const QString &path)
{
    return CxError(DaoErr::ReadOnly,
                   kLeftMidChange + path + kJournal +
                       QStringLiteral(" stands beside it. Opening the database once where it can be written "
                                      "finishes the recovery. The database and its journal have been left as they "
                                      "are."),
                   DaoErrors::Source());
}

bool IsLeftMidChange(const CxError &error)
{
    return error.Number() == DaoErr::ReadOnly && error.Description().startsWith(kLeftMidChange);
}

std::optional<FileAsFound> KeptAsFound(const QString &path)
{
    const auto it = kept().constFind(path);
    if (it == kept().constEnd())
        return std::nullopt;
    return it->files;
}

void ForgetAsFound(const QString &path)
{
    kept().remove(path);
}

} // namespace SqliteEngine::Companions
