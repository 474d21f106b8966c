// A companion is judged by its own header against the database's: a journal
// states the page size it was written with, a log likewise, and a file in
// rollback mode has no log at all. A journal is left alone while another
// process holds the file's write lock (it is that write's, and not hot). The
// copies of files as found live in a private temporary folder for as long as
// the open that took them needs them.
#include "data/access/SqliteCompanions.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/ProgramFolders.h"
#include "data/access/DaoErrors.h"
#include "data/access/SqliteFileHeader.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <fcntl.h>
#include <memory>

namespace SqliteEngine::Companions {

namespace {

const QString kJournal = QStringLiteral("-journal");
const QString kLog = QStringLiteral("-wal");
const QByteArray kJournalMagic = QByteArrayLiteral("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7");
constexpr int kJournalPageSizeAt = 24;
constexpr int kLogPageSizeAt = 8;
constexpr int kLogHeaderSize = 32;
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

uint32_t word(const QByteArray &b, int at)
{
    return uint32_t(uint8_t(b[at])) << 24 | uint32_t(uint8_t(b[at + 1])) << 16 | uint32_t(uint8_t(b[at + 2])) << 8 |
           uint8_t(b[at + 3]);
}

QByteArray firstBytes(const QString &path, int count)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ? f.read(count) : QByteArray();
}

// Another process is writing the file (its journal is that write's own).
bool writtenElsewhere(int fd)
{
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = kReservedByte;
    lock.l_len = 1;
    return ::fcntl(fd, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

enum class Verdict { Nothing, Own, Foreign };

// A journal SQLite would play (one that holds anything, its first byte set, no
// write under way) is the file's only when it was written with its page size.
Verdict judgeJournal(const QString &journal, int pageSize, int fd)
{
    const QFileInfo info(journal);
    if (!info.exists() || info.size() == 0)
        return Verdict::Nothing;
    const QByteArray head = firstBytes(journal, kJournalPageSizeAt + 4);
    if (head.isEmpty() || head[0] == 0 || writtenElsewhere(fd))
        return Verdict::Nothing;
    return head.size() == kJournalPageSizeAt + 4 && head.startsWith(kJournalMagic) &&
                   word(head, kJournalPageSizeAt) == uint32_t(pageSize)
               ? Verdict::Own
               : Verdict::Foreign;
}

// A log beside a file in rollback mode is another file's, whatever it holds;
// beside a file in log mode, one of another page size is.
Verdict judgeLog(const QString &log, const QByteArray &header, int pageSize)
{
    const QFileInfo info(log);
    if (!info.exists() && !info.isSymLink())
        return Verdict::Nothing;
    if (uint8_t(header[kReadVersionAt]) != 2)
        return Verdict::Foreign;
    if (info.size() < kLogHeaderSize)
        return Verdict::Nothing;
    const QByteArray head = firstBytes(log, kLogHeaderSize);
    const uint32_t magic = head.size() == kLogHeaderSize ? word(head, 0) : 0;
    return (magic == 0x377f0682 || magic == 0x377f0683) && word(head, kLogPageSizeAt) == uint32_t(pageSize)
               ? Verdict::Own
               : Verdict::Foreign;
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

void Settle(const QString &path, const QByteArray &header, int fd, bool keepCopy)
{
    const int pageSize = FileHeader::StatedPageSize(header);
    if (header.size() < FileHeader::Size || pageSize == 0)
        return;
    for (const QString &suffix : {kJournal, kLog}) {
        const QString companion = path + suffix;
        const Verdict verdict =
            suffix == kJournal ? judgeJournal(companion, pageSize, fd) : judgeLog(companion, header, pageSize);
        if (verdict == Verdict::Own && keepCopy)
            keepAsFound(path, companion, suffix);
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
