// libFuzzer target for the reading of a journal or log beside a database file,
// by which an open decides whose it is. An input is a database file and its
// companion: the first byte says which kind (even a journal, odd a log), the
// next two the length of the file's bytes, which follow, then the companion's.
// Whatever the bytes, the reading ends with one of its three answers, and a
// file with no companion bytes is never given one of its own.
#include "data/access/SqliteCompanionJudgement.h"
#include "data/access/SqliteFileHeader.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

using namespace SqliteEngine;

namespace {

bool write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    static QTemporaryDir dir;
    const bool journal = (data[0] & 1) == 0;
    const size_t fileLength = std::min<size_t>(size_t(data[1]) << 8 | data[2], size - 3);
    const QByteArray file(reinterpret_cast<const char *>(data + 3), qsizetype(fileLength));
    const QByteArray companion(reinterpret_cast<const char *>(data + 3 + fileLength), qsizetype(size - 3 - fileLength));
    const int pageSize = FileHeader::StatedPageSize(file);
    if (pageSize == 0)
        return 0;
    const QString database = dir.filePath(QStringLiteral("Fuzzed.db"));
    const QString beside = database + (journal ? QStringLiteral("-journal") : QStringLiteral("-wal"));
    if (!write(database, file) || !write(beside, companion))
        std::abort();
    const int fd = ::open(QFile::encodeName(database).constData(), O_RDONLY);
    if (fd < 0)
        std::abort();
    const Companions::StandingFile standing = Companions::Standing(fd, pageSize);
    const Companions::Verdict verdict =
        journal ? Companions::JudgeJournal(beside, standing) : Companions::JudgeLog(beside, standing);
    ::close(fd);
    switch (verdict) {
    case Companions::Verdict::Nothing:
    case Companions::Verdict::Own:
    case Companions::Verdict::Foreign:
        break;
    default:
        std::abort();
    }
    if (companion.isEmpty() && verdict == Companions::Verdict::Own)
        std::abort();
    return 0;
}
