// A journal is read as SQLite reads it to roll a write back: its header, then
// each segment's page records, up to the first whose checksum fails; the
// records past the last sync are read too, for what they show of page 1 and
// since the file must still hold each of those pages as recorded. A log
// is read as SQLite recovers it: frames whose salts and running checksum hold,
// up to its last commit. Every page 1 written to a file or log carries the
// change counter it was read with, plus one.
#include "data/access/SqliteCompanionJudgement.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace SqliteEngine::Companions {

namespace {

const QByteArray kJournalMagic = QByteArrayLiteral("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7");
constexpr int kJournalHeaderFields = 28;
constexpr uint32_t kRecordsToTheEnd = 0xffffffff;
constexpr uint32_t kLogMagicLittle = 0x377f0682;
constexpr uint32_t kLogMagicBig = 0x377f0683;
constexpr uint32_t kLogVersion = 3007000;
constexpr int kLogHeaderSize = 32;
constexpr int kFrameHeaderSize = 24;
constexpr int kBtreeHeaderOfPage1 = 100;

uint32_t bigWord(const char *p)
{
    return uint32_t(uint8_t(p[0])) << 24 | uint32_t(uint8_t(p[1])) << 16 | uint32_t(uint8_t(p[2])) << 8 |
           uint8_t(p[3]);
}

uint32_t bigWordAt(const QByteArray &b, int at)
{
    return at + 4 <= b.size() ? bigWord(b.constData() + at) : 0;
}

// The header fields of a page 1 the judgement reads.
uint32_t changeCounter(const QByteArray &page1) { return bigWordAt(page1, 24); }
uint32_t statedPages(const QByteArray &page1) { return bigWordAt(page1, 28); }
uint32_t schemaCookie(const QByteArray &page1) { return bigWordAt(page1, 40); }
uint32_t validFor(const QByteArray &page1) { return bigWordAt(page1, 92); }

// SQLite trusts the page count of the header only when the writer that set it
// also set the change counter beside it.
bool statesItsPages(const QByteArray &page1)
{
    return statedPages(page1) != 0 && validFor(page1) == changeCounter(page1);
}

// Page 1 as a write left it, against page 1 as the write found it (`was`): its
// counter one more, its schema the same or changed by the write, its b-tree
// untouched where the schema was, the file no shorter.
bool writtenFrom(const QByteArray &now, const QByteArray &was)
{
    if (changeCounter(now) != changeCounter(was) + 1 || validFor(now) != changeCounter(now))
        return false;
    const auto schemaStep = int32_t(schemaCookie(now) - schemaCookie(was));
    if (schemaStep < 0 || (schemaStep == 0 && now.mid(kBtreeHeaderOfPage1) != was.mid(kBtreeHeaderOfPage1)))
        return false;
    return !statesItsPages(was) || statedPages(now) >= statedPages(was);
}

// What a b-tree page is in its tree: its kind and, for an interior page, the
// pages below it. A write that allocates and frees no page changes no page's
// place, only the cells of its leaves and the keys between them.
QByteArray placeInTree(const QByteArray &page)
{
    if (page.isEmpty())
        return {};
    const auto kind = uint8_t(page[0]);
    if (kind == 10 || kind == 13)
        return page.left(1);
    if (kind != 2 && kind != 5)
        return QByteArray(1, '\0');
    const int cells = page.size() >= 5 ? uint8_t(page[3]) << 8 | uint8_t(page[4]) : 0;
    QByteArray place = page.left(1) + page.mid(8, 4);
    for (int i = 0; i < cells; ++i) {
        const int pointerAt = 12 + 2 * i;
        if (pointerAt + 2 > page.size())
            return place + '?';
        const int cellAt = uint8_t(page[pointerAt]) << 8 | uint8_t(page[pointerAt + 1]);
        if (cellAt + 4 > page.size())
            return place + '?';
        place += page.mid(cellAt, 4);
    }
    return place;
}

QByteArray pageOfFile(const StandingFile &file, uint32_t number)
{
    QByteArray page(file.pageSize, '\0');
    const ssize_t got = ::pread(file.fd, page.data(), size_t(file.pageSize), off_t(number - 1) * file.pageSize);
    page.truncate(got > 0 ? int(got) : 0);
    return page;
}

// What a journal shows of the write it was kept for.
struct JournalWitness {
    bool wellFormed = false;
    uint32_t pagesBefore = 0; // the file's pages when the write began
    std::optional<QByteArray> page1;
    QHash<uint32_t, QByteArray> places; // of each other page it holds, as it was
    // Pages recorded since the journal's last sync, each of which the file
    // must hold still: SQLite writes a page only once its old contents are
    // synced.
    int unsynced = 0;
    bool unsyncedAsTheFileHoldsThem = true;
};

uint32_t recordChecksum(uint32_t nonce, const QByteArray &page)
{
    uint32_t sum = nonce;
    for (int i = page.size() - 200; i > 0; i -= 200)
        sum += uint8_t(page[i]);
    return sum;
}

JournalWitness readJournal(const QString &path, const StandingFile &file)
{
    const int pageSize = file.pageSize;
    JournalWitness w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return w;
    const qint64 size = f.size();
    const QByteArray first = f.read(kJournalHeaderFields);
    const uint32_t sector = bigWordAt(first, 20);
    if (first.size() < kJournalHeaderFields || !first.startsWith(kJournalMagic) ||
        bigWordAt(first, 24) != uint32_t(pageSize) || sector < 32 || sector > 65536 || (sector & (sector - 1)) != 0)
        return w;
    w.wellFormed = true;
    w.pagesBefore = bigWordAt(first, 16);
    const qint64 recordSize = qint64(pageSize) + 8;
    qint64 at = 0;
    for (;;) {
        if (!f.seek(at))
            break;
        const QByteArray head = f.read(kJournalHeaderFields);
        if (head.size() < kJournalHeaderFields)
            break;
        // A segment not yet synced has its magic and count still zero; its
        // records were written all the same, and their checksums say so.
        const bool synced = head.startsWith(kJournalMagic);
        if (!synced && (at == 0 || head.left(12) != QByteArray(12, '\0')))
            break;
        const uint32_t count = bigWordAt(head, 8);
        const uint32_t nonce = bigWordAt(head, 12);
        const qint64 start = at + sector;
        const qint64 toTheEnd = size > start ? (size - start) / recordSize : 0;
        const bool countless = !synced || count == 0 || count == kRecordsToTheEnd;
        const qint64 records = countless ? toTheEnd : qMin<qint64>(count, toTheEnd);
        if (!f.seek(start))
            break;
        for (qint64 i = 0; i < records; ++i) {
            const QByteArray record = f.read(recordSize);
            if (record.size() != recordSize)
                return w;
            const uint32_t number = bigWord(record.constData());
            const QByteArray page = record.mid(4, pageSize);
            // SQLite plays nothing from the first record that fails.
            if (number == 0 || recordChecksum(nonce, page) != bigWord(record.constData() + 4 + pageSize))
                return w;
            if (!synced) {
                ++w.unsynced;
                if (page != pageOfFile(file, number))
                    w.unsyncedAsTheFileHoldsThem = false;
            }
            if (number == 1) {
                if (!w.page1)
                    w.page1 = page;
            } else if (!w.places.contains(number)) {
                w.places.insert(number, placeInTree(page));
            }
        }
        if (countless)
            break;
        const qint64 end = start + records * recordSize;
        at = (end + sector - 1) / sector * sector;
    }
    return w;
}

// What a log would lay over the file, as of its last commit.
struct LogWitness {
    enum class Form { Foreign, Empty, Frames } form = Form::Foreign;
    std::optional<QByteArray> firstPage1; // the first page 1 it writes
    QByteArray lastPage1;                 // the last
    bool page1AsTheFileHoldsIt = false;   // one of its pages 1 is the file's (a checkpoint copied it)
    QList<uint32_t> pagesAtCommits;       // the file's pages after each commit
};

// The log's running checksum over `bytes` (a multiple of 8 long), in the
// byte order its magic names.
void logChecksum(bool bigEndian, const char *bytes, qint64 length, uint32_t &s1, uint32_t &s2)
{
    for (qint64 i = 0; i + 8 <= length; i += 8) {
        uint32_t a = 0;
        uint32_t b = 0;
        if (bigEndian) {
            a = bigWord(bytes + i);
            b = bigWord(bytes + i + 4);
        } else {
            a = uint32_t(uint8_t(bytes[i + 3])) << 24 | uint32_t(uint8_t(bytes[i + 2])) << 16 |
                uint32_t(uint8_t(bytes[i + 1])) << 8 | uint8_t(bytes[i]);
            b = uint32_t(uint8_t(bytes[i + 7])) << 24 | uint32_t(uint8_t(bytes[i + 6])) << 16 |
                uint32_t(uint8_t(bytes[i + 5])) << 8 | uint8_t(bytes[i + 4]);
        }
        s1 += a + s2;
        s2 += b + s1;
    }
}

LogWitness readLog(const QString &path, const StandingFile &file)
{
    LogWitness w;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return w;
    const QByteArray head = f.read(kLogHeaderSize);
    const uint32_t magic = bigWordAt(head, 0);
    if (head.size() < kLogHeaderSize || (magic != kLogMagicLittle && magic != kLogMagicBig) ||
        bigWordAt(head, 4) != kLogVersion || bigWordAt(head, 8) != uint32_t(file.pageSize))
        return w;
    const bool bigEndian = magic == kLogMagicBig;
    uint32_t s1 = 0;
    uint32_t s2 = 0;
    logChecksum(bigEndian, head.constData(), 24, s1, s2);
    if (s1 != bigWordAt(head, 24) || s2 != bigWordAt(head, 28))
        return w;
    w.form = LogWitness::Form::Empty;
    const QByteArray salts = head.mid(16, 8);
    // What the frames since the last commit would add, kept until the next.
    LogWitness pending = w;
    const qint64 frameSize = kFrameHeaderSize + qint64(file.pageSize);
    for (;;) {
        const QByteArray frame = f.read(frameSize);
        if (frame.size() != frameSize || bigWordAt(frame, 0) == 0 || frame.mid(8, 8) != salts)
            break;
        logChecksum(bigEndian, frame.constData(), 8, s1, s2);
        logChecksum(bigEndian, frame.constData() + kFrameHeaderSize, file.pageSize, s1, s2);
        if (s1 != bigWordAt(frame, 16) || s2 != bigWordAt(frame, 20))
            break;
        if (bigWordAt(frame, 0) == 1) {
            const QByteArray page = frame.mid(kFrameHeaderSize);
            if (!pending.firstPage1)
                pending.firstPage1 = page;
            pending.lastPage1 = page;
            pending.page1AsTheFileHoldsIt = pending.page1AsTheFileHoldsIt || page == file.page1;
        }
        if (const uint32_t pages = bigWordAt(frame, 4); pages != 0) {
            pending.form = LogWitness::Form::Frames;
            pending.pagesAtCommits << pages;
            w = pending;
        }
    }
    return w;
}

} // namespace

StandingFile Standing(int fd, int pageSize)
{
    StandingFile file;
    file.fd = fd;
    file.pageSize = pageSize;
    struct stat st {};
    file.size = ::fstat(fd, &st) == 0 ? st.st_size : 0;
    file.page1 = pageOfFile(file, 1);
    return file;
}

Verdict JudgeJournal(const QString &journal, const StandingFile &file)
{
    const JournalWitness w = readJournal(journal, file);
    if (!w.wellFormed || !w.unsyncedAsTheFileHoldsThem)
        return Verdict::Foreign;
    if (w.page1) {
        // Page 1 as the write found it: the file's still, or as the write left it.
        const QByteArray &was = *w.page1;
        if (statesItsPages(was) && statedPages(was) != w.pagesBefore)
            return Verdict::Foreign;
        if (changeCounter(file.page1) == changeCounter(was))
            return file.page1 == was ? Verdict::Own : Verdict::Foreign;
        // A write holds page 1 in memory until it commits, and then writes it
        // first, its journal synced whole.
        return w.unsynced == 0 && writtenFrom(file.page1, was) ? Verdict::Own : Verdict::Foreign;
    }
    // A write that never touched page 1 allocated and freed nothing: the file
    // has the pages it had, each in its place in its tree.
    if (file.size != qint64(w.pagesBefore) * file.pageSize ||
        (statesItsPages(file.page1) && statedPages(file.page1) != w.pagesBefore))
        return Verdict::Foreign;
    for (auto it = w.places.constBegin(); it != w.places.constEnd(); ++it) {
        if (it.key() > w.pagesBefore || placeInTree(pageOfFile(file, it.key())) != it.value())
            return Verdict::Foreign;
    }
    return Verdict::Own;
}

Verdict JudgeLog(const QString &log, const StandingFile &file)
{
    const LogWitness w = readLog(log, file);
    switch (w.form) {
    case LogWitness::Form::Foreign:
        return Verdict::Foreign;
    case LogWitness::Form::Empty:
        return Verdict::Nothing;
    case LogWitness::Form::Frames:
        break;
    }
    const uint32_t lastPages = w.pagesAtCommits.last();
    if (!w.firstPage1) {
        // Writes that never touched page 1 left the file its size.
        const uint32_t pages =
            statesItsPages(file.page1) ? statedPages(file.page1) : uint32_t(file.size / file.pageSize);
        const auto keptItsSize = [pages](uint32_t p) { return p == pages; };
        return std::all_of(w.pagesAtCommits.begin(), w.pagesAtCommits.end(), keptItsSize) ? Verdict::Own
                                                                                            : Verdict::Foreign;
    }
    if (statedPages(w.lastPage1) != lastPages)
        return Verdict::Foreign;
    return w.page1AsTheFileHoldsIt || writtenFrom(*w.firstPage1, file.page1) ? Verdict::Own : Verdict::Foreign;
}

} // namespace SqliteEngine::Companions
