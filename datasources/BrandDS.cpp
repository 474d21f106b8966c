// The brands file: reading and writing "brands.cxp" and the search by words over
// its names. The reader believes nothing the file says about its own size: every
// count and text length is held against the bytes left before anything is
// allocated, and a refused file leaves the object empty and unloaded.
#include "datasources/BrandDS.h"

#include "common/BinaryCodec.h"
#include "common/CxError.h"
#include "common/FilesAndPaths.h"
#include "common/IdPairs.h"
#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "common/WordForms.h"
#include "datasources/cxsdrv.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

using BinaryCodec::BinaryReader;
using BinaryCodec::BinaryWriter;

namespace {

// Given to a new set by Init. A set read from a file keeps the number found there, and ToBytes
// writes that number back.
constexpr int16_t CurrentVersion = 6;
constexpr qsizetype SignatureWidth = 12;
constexpr int ReservedTextCount = 5;
constexpr qsizetype ReservedBlockSize = 24;
// The smallest name (an empty counted text) and an id.
constexpr int64_t NameBytesAtLeast = 2;
constexpr int64_t IdBytes = 4;

QString DisplayNameOf(const QString &path)
{
    QString base = GlobalX::FileBaseName(path);
    return GlobalX::SentenceCase(base);
}

// A text of fewer than two characters comes back whole, so a one-letter word is compared by that
// one letter.
QString LeftTwo(const QString &text)
{
    return text.left(2);
}

} // namespace

QString BrandDS::Signature()
{
    return QStringLiteral("Ombrix_DS_P");
}

int32_t BrandDS::NewId()
{
    return static_cast<int32_t>(std::nearbyint(GlobalX::Rnd() * 2147483647.0));
}

int16_t BrandDS::Country() const
{
    // The file stores 32 bits, but callers get 16. Testing here and not while reading lets a file
    // with a value such as 40000 load; the error comes when the value is asked for.
    if (country_ < std::numeric_limits<int16_t>::min() || country_ > std::numeric_limits<int16_t>::max())
        throw CxError(CxErr::Overflow);
    return static_cast<int16_t>(country_);
}

int32_t BrandDS::copyright() const
{
    // The text came from the file: anything but a whole number in range is the
    // runtime's conversion error, never a silent 0.
    bool ok = false;
    // The C locale keeps the reading independent of the user's regional settings.
    const double value = QLocale::c().toDouble(GlobalX::TrimBlanks(copyright_), &ok);
    if (!ok)
        throw CxError(CxErr::TypeMismatch);
    // A fraction is rounded, not refused; under the default rounding mode a half goes to the even
    // neighbour, so 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(value);
    // Written as a negated "in range" test because every comparison with NaN is false: NaN fails
    // it too and never reaches the cast.
    if (!(rounded >= std::numeric_limits<int32_t>::min() && rounded <= std::numeric_limits<int32_t>::max()))
        throw CxError(CxErr::Overflow);
    return static_cast<int32_t>(rounded);
}

void BrandDS::refuse(const QString &what) const
{
    throw CxError(cxsdrv::ReadErrorNumber, QStringLiteral("Cannot read ") + displayName_ + QStringLiteral(": ") + what,
                  cxsdrv::ReadErrorSource());
}

// Keeps the path so that PreLoad and Refresh can still find the file, and the file time so that
// Refresh2 does not read a refused file again until it has changed.
void BrandDS::unload()
{
    BrandDS empty;
    empty.displayName_ = displayName_;
    empty.path_ = path_;
    empty.lastModified_ = lastModified_;
    *this = std::move(empty);
}

void BrandDS::ReadFromFile(BinaryReader &file)
{
    // Done before the size tests, so that a file refused by them also leaves nothing of the
    // earlier content.
    unload();
    if (file.Remaining() <= 0)
        refuse(QStringLiteral("file is empty."));
    if (file.Remaining() < MinimumFileSize)
        refuse(QStringLiteral("file has an invalid size."));
    // Read into a fresh object and take it over whole, so that a refusal halfway
    // leaves nothing of the bad file behind.
    BrandDS read;
    // readSections may refuse, and its message is built from the name held by this fresh object.
    read.displayName_ = displayName_;
    try {
        read.readSections(file);
    } catch (const CxError &e) {
        // Errors the codec does not count as its own read errors go on to the caller unchanged.
        if (!BinaryCodec::IsReadError(e))
            throw;
        // A count or text longer than the bytes left, or a file that ends
        // inside a section.
        refuse(QStringLiteral("file has an invalid size."));
    }
    read.path_ = path_;
    read.lastModified_ = lastModified_;
    // Set after all sections have been read, so a refused file never counts as loaded and PreLoad
    // tries it again.
    read.loaded_ = true;
    *this = std::move(read);
}

void BrandDS::readSections(BinaryReader &file)
{
    signature_ = GlobalX::TrimBlanks(file.ReadFixedText(SignatureWidth));
    if (signature_.compare(Signature(), Qt::CaseInsensitive) != 0)
        refuse(QStringLiteral("file has an invalid header."));
    version_ = file.ReadInt16();

    // The fields carry no tags: their order and widths are the format. A change here needs the
    // same change in ToBytes, or files already written are misread from that point on.
    count_ = file.ReadInt32();
    reserved16_ = file.ReadInt16();
    id_ = file.ReadInt32();
    reserved32_ = file.ReadInt32();
    name_ = file.ReadCountedText();
    copyright_ = file.ReadCountedText();
    versionMajor_ = file.ReadInt16();
    revision_ = file.ReadInt16();
    country_ = file.ReadInt32();
    releaseDate_ = file.ReadDate();
    description_ = file.ReadCountedText();
    for (QString &text : reservedTexts_)
        text = file.ReadCountedText();
    reservedBlock_ = file.ReadBytes(ReservedBlockSize);

    // Positions 0 to count: every one needs a name and an id still to come.
    file.RequireItems(count_, 0);
    // Widened before adding, as a count of 2147483647 would overflow 32 bits. A count of 3 means
    // four entries, at positions 0 to 3.
    const int64_t entries = static_cast<int64_t>(count_) + 1;
    // Each entry takes at least 2 + 4 = 6 bytes, so four entries need 24 bytes left. This bounds
    // the reservation below by the real size of the file.
    file.RequireItems(entries, NameBytesAtLeast + IdBytes);
    const qsizetype n = static_cast<qsizetype>(entries);
    names_.clear();
    names_.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        names_.append(file.ReadCountedText());
    // Tested again because names longer than the minimum may have used up bytes the first test
    // counted for the ids.
    file.RequireItems(entries, IdBytes);
    ids_.assign(static_cast<size_t>(n), 0);
    for (int32_t &id : ids_)
        id = file.ReadInt32();
    // The file holds neither brands nor keywords. They are empty after every load, but need the
    // same length as the names, because one position test serves all the lists.
    brands_ = QStringList(n, QString());
    keywords_ = QStringList(n, QString());
}

void BrandDS::Load(const QString &path)
{
    QFile file(path);
    // Thrown before any member changes, so a failed open by itself leaves the present content as
    // it was.
    if (!file.open(QIODevice::ReadOnly))
        throw CxError(QFileInfo::exists(path) ? CxErr::PermissionDenied : CxErr::FileNotFound);
    path_ = path;
    displayName_ = DisplayNameOf(path);
    // Taken before the bytes are read, so that a write landing after this point gives the file a
    // newer time, which Refresh2 can notice.
    lastModified_ = QFileInfo(file).lastModified();
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError)
        throw CxError(CxErr::DeviceIOError);
    BinaryReader reader(bytes);
    ReadFromFile(reader);
}

void BrandDS::LoadFromBytes(const QByteArray &bytes, const QString &path)
{
    path_ = path;
    displayName_ = DisplayNameOf(path);
    // Bytes in memory have no file time. Qt orders an invalid time before every valid one, so
    // Refresh2 will read the file at path if there is one.
    lastModified_ = QDateTime();
    BinaryReader reader(bytes);
    ReadFromFile(reader);
}

// Mirrors readSections field by field. The count written is count_, so the names and ids must each
// number count_ + 1, as Alloc and readSections leave them.
QByteArray BrandDS::ToBytes()
{
    QByteArray bytes;
    BinaryWriter out(bytes);
    out.WriteFixedText(GlobalX::TrimBlanks(signature_), SignatureWidth);
    out.WriteInt16(version_);
    out.WriteInt32(count_);
    out.WriteInt16(reserved16_);
    out.WriteInt32(id_);
    out.WriteInt32(reserved32_);
    out.WriteCountedText(name_);
    out.WriteCountedText(copyright_);
    out.WriteInt16(versionMajor_);
    out.WriteInt16(revision_);
    out.WriteInt32(country_);
    out.WriteDate(releaseDate_);
    out.WriteCountedText(description_);
    // The reader expects exactly this many texts, so a shorter list is filled up with empty ones.
    for (int i = 0; i < ReservedTextCount; ++i)
        out.WriteCountedText(i < reservedTexts_.size() ? reservedTexts_.at(i) : QString());
    // The block has a fixed width in the file: a longer one is cut to 24 bytes, and one of 10
    // bytes is followed by 14 zeros.
    out.WriteBytes(reservedBlock_.left(ReservedBlockSize));
    out.WriteZeros(ReservedBlockSize - std::min(reservedBlock_.size(), ReservedBlockSize));
    for (const QString &name : std::as_const(names_))
        out.WriteCountedText(name);
    for (int32_t id : ids_)
        out.WriteInt32(id);
    return bytes;
}

bool BrandDS::SaveAs(const QString &path)
{
    // Also brings the search up to date with names set by Add. The path and file time held by the
    // object do not change in a save, even one to another path.
    BuildWordIndex();
    // Everything is encoded before the file is opened, and the old file is
    // replaced only by a complete new one, so no failure touches it.
    QString reason;
    try {
        const QByteArray bytes = ToBytes();
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            reason = file.errorString();
        else if (file.write(bytes) != bytes.size() || !file.commit())
            reason = file.errorString();
    } catch (const CxError &e) {
        reason = e.Description();
    }
    if (reason.isNull())
        return true;
    GlobalX::ErrorBox(QStringLiteral("Unable to create file ") + path + QLatin1Char('\r') + reason);
    return false;
}

void BrandDS::Init(const QString &path, bool isnew, bool isPreLoadIndexes)
{
    BrandDS fresh;
    // Refresh passes path_ itself as the argument, so the assignment below replaces the very text
    // path refers to. Because the fresh object already carries the same path, path still reads
    // correctly afterwards.
    fresh.path_ = path;
    fresh.displayName_ = DisplayNameOf(path);
    *this = std::move(fresh);
    // A new set exists in memory alone: nothing is written until SaveAs, and its entries come from
    // Alloc followed by Add.
    if (isnew) {
        signature_ = Signature();
        version_ = CurrentVersion;
        reserved16_ = 0;
        id_ = 1;
        count_ = 0;
        loaded_ = true;
        return;
    }
    // A missing file is reported and not raised. The object stays empty and not loaded, so a later
    // PreLoad tries the path again.
    if (!GlobalX::FileExists(path)) {
        GlobalX::InformationBox(QStringLiteral("Cannot find brands database"));
        return;
    }
    Load(path);
    // Without this the index is built by the first search.
    if (isPreLoadIndexes)
        BuildWordIndex();
}

void BrandDS::Refresh2(bool &Changed)
{
    Changed = false;
    const QFileInfo info(path_);
    // A file that has gone, or whose time is not later than the one held, leaves the loaded
    // content in place.
    if (!info.isFile() || !(info.lastModified() > lastModified_))
        return;
    Refresh();
    Changed = true;
}

void BrandDS::Refresh()
{
    Init(path_, false, true);
}

// Sets the number of entries and blanks them all; nothing of the old entries is kept. Alloc(3)
// gives positions 0 to 3.
void BrandDS::Alloc(int32_t sz)
{
    // The largest 32-bit value is refused because one more entry than sz is needed.
    if (sz < 0 || sz == std::numeric_limits<int32_t>::max())
        throw CxError(CxErr::SubscriptOutOfRange);
    const qsizetype n = static_cast<qsizetype>(sz) + 1;
    count_ = sz;
    names_ = QStringList(n, QString());
    brands_ = QStringList(n, QString());
    keywords_ = QStringList(n, QString());
    ids_.assign(static_cast<size_t>(n), 0);
    // An index of the old entries could name positions that no longer exist.
    words_.clear();
    wordEntries_.clear();
}

void BrandDS::requirePosition(int32_t position) const
{
    // count_ itself is a valid position, since the lists hold count_ + 1 entries.
    if (position < 0 || position > count_)
        throw CxError(CxErr::SubscriptOutOfRange);
}

// Overwrites an entry that Alloc has already made and does not extend the lists. An index built
// earlier does not learn the new name until BuildWordIndex runs again.
void BrandDS::Add(int32_t position, const QString &name, const QString &brand, const QString &keyword, int32_t id)
{
    requirePosition(position);
    names_[position] = name;
    brands_[position] = brand;
    keywords_[position] = keyword;
    ids_[static_cast<size_t>(position)] = id;
}

void BrandDS::PreLoad()
{
    if (!loaded_)
        Load(path_);
}

QString BrandDS::BrandNames(int32_t position) const
{
    requirePosition(position);
    return names_.at(position);
}

QString BrandDS::xBrands(int32_t position) const
{
    requirePosition(position);
    return brands_.at(position);
}

QString BrandDS::xKeyWords(int32_t position) const
{
    requirePosition(position);
    return keywords_.at(position);
}

int32_t BrandDS::BrandIDs(int32_t position) const
{
    requirePosition(position);
    return ids_.at(static_cast<size_t>(position));
}

// A word's number is its place in both words_ and wordEntries_. With names "", "Red Ink" and "Red
// Pen" at positions 0 to 2, the words are "", Red, Ink and Pen, with the positions {0}, {1, 2},
// {1} and {2}.
void BrandDS::BuildWordIndex()
{
    words_.clear();
    wordEntries_.clear();
    QHash<QString, int32_t> numbers;
    for (qsizetype i = 0; i < names_.size(); ++i) {
        const int32_t position = static_cast<int32_t>(i);
        // Split at every single blank: an empty piece between two blanks is a word too.
        for (const QString &word : names_.at(i).split(QLatin1Char(' '))) {
            auto found = numbers.constFind(word);
            if (found == numbers.constEnd()) {
                // The number is taken before the word is appended, so it equals the index the word
                // is about to get.
                found = numbers.insert(word, static_cast<int32_t>(words_.size()));
                words_.append(word);
                wordEntries_.emplace_back();
            }
            std::vector<int32_t> &entries = wordEntries_[static_cast<size_t>(found.value())];
            // Positions are visited in rising order, so a word repeated within one name can only
            // have its position at the end of the list; the last element is all that needs
            // checking.
            if (entries.empty() || entries.back() != position)
                entries.push_back(position);
        }
    }
}

void BrandDS::AddWordEntries(QVector<int32_t> &set, int32_t wordNumber)
{
    // Built from the caller's set, so that positions already in it are not added twice.
    QSet<int32_t> members(set.cbegin(), set.cend());
    addEntries(set, members, wordNumber);
}

void BrandDS::addEntries(QVector<int32_t> &set, QSet<int32_t> &members, int32_t wordNumber) const
{
    // Word numbers hold for the current index alone; Alloc empties it, and a rebuild may number
    // the words differently.
    if (wordNumber < 0 || static_cast<size_t>(wordNumber) >= wordEntries_.size())
        throw CxError(CxErr::SubscriptOutOfRange);
    for (int32_t position : wordEntries_[static_cast<size_t>(wordNumber)]) {
        if (!members.contains(position)) {
            members.insert(position);
            set.append(position);
        }
    }
}

void BrandDS::FindMatchesForWord(const QString &word, QVector<int32_t> &set)
{
    QSet<int32_t> members(set.cbegin(), set.cend());
    matchWord(word, set, members);
}

void BrandDS::matchWord(const QString &word, QVector<int32_t> &set, QSet<int32_t> &members)
{
    // Every name yields at least one word, even an empty name, so an empty word list means that no
    // index has been built.
    if (words_.isEmpty())
        BuildWordIndex();
    const qsizetype length = word.size();
    // The edits allowed grow with the word: none up to 4 characters, 1 for 5 to 9, 2 for 10 to 14.
    const int tolerance = length < 4 ? 0 : static_cast<int>(length / 5);
    const QString start = LeftTwo(word);
    for (qsizetype w = 0; w < words_.size(); ++w) {
        const QString &indexed = words_.at(w);
        // The first two characters must agree apart from case, so a misspelling there is not
        // forgiven. This also spares most of the costly distance calculations.
        if (LeftTwo(indexed).compare(start, Qt::CaseInsensitive) != 0)
            continue;
        // The distance is at least the difference in length: skip the table then.
        if (std::abs(indexed.size() - length) > tolerance)
            continue;
        if (GlobalX::EditDistance(indexed, word) <= tolerance)
            addEntries(set, members, static_cast<int32_t>(w));
    }
}

void BrandDS::FindMatches(const QString &text, QVector<int32_t> &positions, bool &found, int16_t LimitTo)
{
    const QString cleaned =
        GlobalX::TrimBlanks(GlobalX::ReplaceUntilStable(text, QStringLiteral("  "), QStringLiteral(" ")));
    // Blank text leaves positions and found as the caller passed them.
    if (cleaned.isEmpty())
        return;
    if (LimitTo < 0)
        throw CxError(CxErr::SubscriptOutOfRange);
    // Runs of blanks are already reduced to one, so no search word is empty.
    const QStringList searchWords = cleaned.split(QLatin1Char(' '));

    std::vector<QVector<int32_t>> sets(static_cast<size_t>(searchWords.size()));
    std::vector<QSet<int32_t>> members(sets.size());
    // Each search word gets its own set of positions; a name must be in all of them to count.
    for (size_t k = 0; k < sets.size(); ++k)
        matchWord(searchWords.at(static_cast<qsizetype>(k)), sets[k], members[k]);

    positions = QVector<int32_t>(static_cast<qsizetype>(LimitTo) + 1, 0);
    qsizetype j = 0;
    // Hits come in the order of the first word's set. For "Red Pen" over the names "Red Ink" at 1
    // and "Red Pen" at 2, the first set is {1, 2}, the second {2}, and 2 remains.
    for (int32_t candidate : std::as_const(sets.front())) {
        bool everyWord = true;
        for (size_t k = 1; k < members.size() && everyWord; ++k)
            everyWord = members[k].contains(candidate);
        if (!everyWord)
            continue;
        positions[j] = candidate;
        ++j;
        // With LimitTo 2 there are three slots, and the third hit makes j 3. Stopping here keeps
        // the next write inside the vector, and every slot is filled, so no resize is needed.
        if (j > LimitTo) {
            found = true;
            return;
        }
    }
    if (j == 0) {
        found = false;
        // Position 0 can also be a real hit, so callers must go by found and not by the 0.
        positions = QVector<int32_t>{0};
        return;
    }
    found = true;
    // Cuts off the unused slots, whose zeros would otherwise look like hits at position 0.
    positions.resize(j);
}

// Compares whole names without regard to case, with no trimming and no tolerance, and does not use
// the word index. Position 0 takes part too, so empty text is found while that entry is blank.
bool BrandDS::BrandExists(const QString &text) const
{
    for (const QString &name : names_)
        if (name.compare(text, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}
