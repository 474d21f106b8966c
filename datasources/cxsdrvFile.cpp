// Opening a data-source file: the header, metadata and indexes checked against
// the bytes the file holds before anything is sized by them, the food records on
// first use, the two bisections over the stored indexes and the data source's
// properties. Every refusal leaves the object empty and raises ReadErrorNumber.
#include "datasources/cxsdrv.h"

#include "common/BinaryCodec.h"
#include "common/Cp1252.h"
#include "common/FilesAndPaths.h"
#include "common/IdPairs.h"
#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <cmath>

using BinaryCodec::BinaryReader;

namespace {

const QString kEmpty = QStringLiteral(": file is empty.");
const QString kInvalidSize = QStringLiteral(": file has an invalid size.");
const QString kInvalidHeader = QStringLiteral(": file has an invalid header.");

// Bytes one food takes at least in the sections after the metadata: two index
// entries, an empty name, its id and flags record, and the smallest food record
// of the layout (current: 44 bytes; older: 151 values and more, 634 bytes).
constexpr int64_t kFoodEntryBytes = 2 + 2 + 2 + 4 + FoodFlags::Bytes;
constexpr int64_t kRecordBytes = 4 + 2 + 4 + 4 + 4 + 4 + 4 + 2 * 7 + 2 + 2;
constexpr int64_t kOldRecordBytes = 4 + 2 + 4 + 4 + 4 + 4 + 4 + 4 * OldFoodRecord::ValueCount + 2 + 2;

// Ids 0 to 69 are all an older-layout record is read for.
constexpr int kOldLayoutIds = 70;

// Windows-1252 is Latin-1 but for 0x80 to 0x9F; names in that range alone take
// the slower converter, so that opening ten thousand names stays quick.
QString DecodeName(const QByteArray &bytes)
{
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80 && u < 0xA0)
            return Cp1252::Decode(bytes);
    }
    return QString::fromLatin1(bytes);
}

QByteArray EncodeName(const QString &text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80 && (u < 0xA0 || u > 0xFF))
            return Cp1252::Encode(text);
    }
    return text.toLatin1();
}

// The order of the stored name index: bytes unsigned, A to Z folded to lower
// case, a name that ends first (or at a zero byte) first. QByteArray keeps a
// zero byte after its data, which ends both loops.
inline unsigned char FoldAscii(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
}

int CompareFolded(const QByteArray &a, const QByteArray &b)
{
    const auto *pa = reinterpret_cast<const unsigned char *>(a.constData());
    const auto *pb = reinterpret_cast<const unsigned char *>(b.constData());
    for (;; ++pa, ++pb) {
        const unsigned char ca = FoldAscii(*pa);
        const unsigned char cb = FoldAscii(*pb);
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
}

// (lo + hi) / 2 with a half rounded to the even neighbour; lo + hi is never negative here.
int MidPoint(int lo, int hi)
{
    const int sum = lo + hi;
    const int down = sum / 2;
    if (sum % 2 == 0)
        return down;
    return down % 2 == 0 ? down : down + 1;
}

// A bisection over an index whose entries are positions 0 to count - 1.
template <class Compare>
bool Bisect(const std::vector<int16_t> &index, int count, Compare compareAt, int16_t &position)
{
    int lo = 0;
    int hi = count - 1;
    int mid = 0;
    bool found = false;
    while (lo <= hi && !found) {
        mid = MidPoint(lo, hi);
        const int c = compareAt(index[static_cast<size_t>(mid)]);
        if (c < 0)
            hi = mid - 1;
        else if (c > 0)
            lo = mid + 1;
        else
            found = true;
    }
    position = index.empty() ? 0 : index[static_cast<size_t>(mid)];
    return found;
}

} // namespace

QString cxsdrv::Signature()
{
    return QStringLiteral("Ombrix_DS_B");
}

QString cxsdrv::ReadErrorSource()
{
    return QStringLiteral("cxDataSvr.DataSource");
}

cxsdrv::cxsdrv()
{
    clear();
}

cxsdrv::~cxsdrv() = default;

void cxsdrv::clear()
{
    signature_.clear();
    version_ = 0;
    meta_ = Metadata{};
    count_ = 0;
    idIndex_.assign(1, 0);
    nameIndex_.assign(1, 0);
    names_ = QStringList{QString()};
    nameBytes_.assign(1, QByteArray());
    ids_.assign(1, 0);
    flags_.assign(1, FoodFlags{});
    records_.assign(1, FoodRecord{});
    oldRecords_.assign(1, OldFoodRecord{});
    loaded_ = false;
    recordsLoaded_ = false;
}

void cxsdrv::refuse(const QString &what) const
{
    throw CxError(ReadErrorNumber, QStringLiteral("Cannot read ") + defaultName_ + what, ReadErrorSource());
}

// What every Init starts from: an empty data source named after the path,
// reading its file or the bytes given for it.
void cxsdrv::begin(const QString &path, const QByteArray &bytes, bool fromBytes)
{
    clear();
    QString base = GlobalX::FileBaseName(path);
    defaultName_ = GlobalX::SentenceCase(base);
    availability_.clear();
    path_ = path;
    bytes_ = bytes;
    fromBytes_ = fromBytes;
    fileTime_ = QDateTime();
}

void cxsdrv::Init(const QString &path, bool isnew, bool IsPreloadAllData)
{
    begin(path, QByteArray(), false);

    if (isnew) {
        signature_ = Signature();
        version_ = CurrentVersion;
        meta_.reserved1 = 0;
        meta_.id = NewDataSourceID();
        recordsLoaded_ = true;
        return;
    }
    if (IsPreloadAllData)
        LoadAllData(path);
    else
        OpenIndexes(path);
    if (version_ < 4) {
        const QString crlf = QStringLiteral("\r\n");
        GlobalX::ShowError(QStringLiteral("The data source ") + defaultName_ + QStringLiteral(" could") + crlf
                               + QStringLiteral("not be loaded.") + crlf + crlf
                               + QStringLiteral("This data source was created using an earlier version") + crlf
                               + QStringLiteral("of Cibolux. It will need to be published again using") + crlf
                               + QStringLiteral("the current version of Cibolux. Please contact the") + crlf
                               + QStringLiteral("the author of the data source for more information, or") + crlf
                               + QStringLiteral("contact Ombrix Software technical support.") + crlf,
                           QString());
    }
}

void cxsdrv::InitFromBytes(const QByteArray &bytes, const QString &path, bool IsPreloadAllData)
{
    begin(path, bytes, true);
    loadFrom(bytes_, IsPreloadAllData);
}

void cxsdrv::openToRead(QFile &file, QIODevice::OpenMode mode)
{
    if (!file.open(mode)) {
        const QFileInfo info(file.fileName());
        if (!info.exists())
            throw CxError(info.absoluteDir().exists() ? CxErr::FileNotFound : CxErr::PathNotFound);
        throw CxError(file.error() == QFileDevice::PermissionsError ? CxErr::PermissionDenied
                                                                    : CxErr::PathFileAccessError);
    }
    fileTime_ = QFileInfo(file).lastModified();
}

QByteArray cxsdrv::readSource(const QString &path)
{
    if (fromBytes_)
        return bytes_;
    QFile file(path);
    openToRead(file, QIODevice::ReadOnly);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw CxError(CxErr::DeviceIOError);
    return bytes;
}

void cxsdrv::OpenIndexes(const QString &path)
{
    loadFrom(readSource(path), false);
}

void cxsdrv::LoadAllData(const QString &path)
{
    loadFrom(readSource(path), true);
}

void cxsdrv::loadFrom(const QByteArray &bytes, bool withRecords)
{
    try {
        BinaryReader file(bytes);
        ReadHeaderAndIndexes(file);
        if (withRecords) {
            if (loaded_)
                readRecords(file);
            recordsLoaded_ = true;
        }
    } catch (...) {
        clear();
        throw;
    }
}

void cxsdrv::ReadHeaderAndIndexes(BinaryReader &file)
{
    readHead(file, 0);
}

void cxsdrv::readHead(BinaryReader &file, qint64 beyond)
{
    loaded_ = false;
    if (file.Size() == 0)
        refuse(kEmpty);
    if (file.Size() < MinimumFileSize)
        refuse(kInvalidSize);
    try {
        signature_ = file.ReadFixedText(12);
        if (GlobalX::TrimBlanks(signature_).compare(Signature(), Qt::CaseInsensitive) != 0)
            refuse(kInvalidHeader);
        version_ = file.ReadInt16();

        Metadata m;
        const int16_t n = file.ReadInt16();
        m.reserved1 = file.ReadInt16();
        m.id = file.ReadInt32();
        m.reserved2 = file.ReadInt32();
        m.reserved3 = file.ReadCountedText();
        m.VersionMajor = file.ReadInt16();
        m.Revision = file.ReadInt16();
        m.Country = file.ReadInt32();
        m.ReleaseDate = file.ReadDate();
        m.Description = file.ReadCountedText();
        for (int i = 0; i < 8; ++i)
            file.ReadCountedText();
        m.InfoWebSiteURL = file.ReadCountedText();
        m.RequestInfoURL = file.ReadCountedText();
        m.RequestInfoEmailAddress = file.ReadCountedText();
        m.RequestServiceFlags = file.ReadInt32();
        m.name = file.ReadCountedText();
        for (int i = 0; i < 5; ++i)
            file.ReadCountedText();
        file.Skip(24);
        meta_ = m;

        if (version_ < 4) {
            count_ = 0;
            return;
        }

        // Every per-food section holds n + 1 entries; the bytes left must hold
        // them all, records included, before anything is sized by n.
        const int64_t entries = static_cast<int64_t>(n) + 1;
        const int64_t entryBytes = kFoodEntryBytes + (version_ < 6 ? kOldRecordBytes : kRecordBytes);
        if (n < 0 || entries > (file.Remaining() + beyond) / entryBytes)
            refuse(kInvalidSize);

        const auto size = static_cast<size_t>(entries);
        std::vector<int16_t> idIndex(size);
        for (int16_t &e : idIndex)
            e = file.ReadInt16();
        std::vector<int16_t> nameIndex(size);
        for (int16_t &e : nameIndex)
            e = file.ReadInt16();
        QStringList names;
        names.reserve(static_cast<qsizetype>(size));
        std::vector<QByteArray> nameBytes;
        nameBytes.reserve(size);
        for (size_t i = 0; i < size; ++i) {
            QByteArray bytes = file.ReadBytes(file.ReadUInt16());
            names.push_back(DecodeName(bytes));
            nameBytes.push_back(std::move(bytes));
        }
        std::vector<int32_t> ids(size);
        for (int32_t &id : ids)
            id = file.ReadInt32();
        std::vector<FoodFlags> flags;
        flags.reserve(size);
        for (size_t i = 0; i < size; ++i)
            flags.push_back(FoodFlags::Read(file));

        // The bisections index the foods by these entries.
        for (int16_t k = 0; k < n; ++k) {
            const int16_t byId = idIndex[static_cast<size_t>(k)];
            const int16_t byName = nameIndex[static_cast<size_t>(k)];
            if (byId < 0 || byId >= n || byName < 0 || byName >= n)
                refuse(kInvalidSize);
        }

        count_ = n;
        idIndex_ = std::move(idIndex);
        nameIndex_ = std::move(nameIndex);
        names_ = std::move(names);
        nameBytes_ = std::move(nameBytes);
        ids_ = std::move(ids);
        flags_ = std::move(flags);
        recordsLoaded_ = false;
        loaded_ = true;
    } catch (const CxError &e) {
        // Bytes beyond those held may still hold what ran out: the caller
        // holds more of the file and reads again.
        if (!BinaryCodec::IsReadError(e) || beyond > 0)
            throw;
        refuse(kInvalidSize);
    }
}

void cxsdrv::readRecords(BinaryReader &file)
{
    const auto size = static_cast<size_t>(count_) + 1;
    try {
        if (version_ < 6) {
            std::vector<OldFoodRecord> old;
            old.reserve(size);
            for (size_t i = 0; i < size; ++i)
                old.push_back(OldFoodRecord::Read(file));
            oldRecords_ = std::move(old);
            records_.assign(1, FoodRecord{});
        } else {
            std::vector<FoodRecord> records;
            records.reserve(size);
            for (size_t i = 0; i < size; ++i)
                records.push_back(FoodRecord::Read(file));
            records_ = std::move(records);
            oldRecords_.assign(1, OldFoodRecord{});
        }
    } catch (const CxError &e) {
        if (!BinaryCodec::IsReadError(e))
            throw;
        refuse(kInvalidSize);
    }
}

void cxsdrv::PreLoad()
{
    if (recordsLoaded_)
        return;
    try {
        LoadAllData(path_);
    } catch (const CxError &e) {
        // The file opened but its records cannot be read (damaged or gone since):
        // the data source answers as one without foods from now on, and says so once.
        recordsLoaded_ = true;
        DebugMod::LogLine(QStringLiteral("Data source unloaded: ") + e.Description());
        GlobalX::ErrorBox(e.Description());
    }
}

FoodRecord &cxsdrv::record(int16_t position)
{
    PreLoad();
    if (position < 0 || position >= count_)
        throw CxError(CxErr::SubscriptOutOfRange);
    if (!IsOldRecordLayout())
        return records_[static_cast<size_t>(position)];

    const OldFoodRecord &old = oldRecords_[static_cast<size_t>(position)];
    oldView_ = FoodRecord{};
    oldView_.DefMeas = old.DefMeas;
    oldView_.IsLiquid = old.IsLiquid;
    oldView_.VolumeML = old.VolumeML;
    oldView_.VolumeG = old.VolumeG;
    oldView_.ServeWt = old.ServeWt;
    oldView_.MeasNames = old.MeasNames;
    oldView_.MeasFactors = old.MeasFactors;
    oldView_.Nutrients.form = FoodNutrients::Form::Full;
    oldView_.Nutrients.full.assign(old.Nutrients.begin(), old.Nutrients.begin() + kOldLayoutIds);
    return oldView_;
}

int16_t cxsdrv::findById(int32_t foodId)
{
    PreLoad();
    int16_t position = 0;
    return LookupID(foodId, position) ? position : int16_t(-1);
}

bool cxsdrv::LookupName(const QString &name, int16_t &position) const
{
    const QByteArray sought = EncodeName(name);
    const int n = std::min<int>(count_, static_cast<int>(nameBytes_.size()));
    return Bisect(nameIndex_, n,
                  [&](int16_t at) { return CompareFolded(sought, nameBytes_[static_cast<size_t>(at)]); }, position);
}

bool cxsdrv::LookupID(int32_t foodId, int16_t &position) const
{
    const int n = std::min<int>(count_, static_cast<int>(ids_.size()));
    return Bisect(idIndex_, n,
                  [&](int16_t at) {
                      const int32_t here = ids_[static_cast<size_t>(at)];
                      return foodId < here ? -1 : (foodId > here ? 1 : 0);
                  },
                  position);
}

int32_t cxsdrv::NewDataSourceID()
{
    return static_cast<int32_t>(std::nearbyint(GlobalX::Rnd() * 2147483391.0 + 256.0));
}

// ---- Properties

QString cxsdrv::name() const
{
    return meta_.name.isEmpty() ? defaultName_ : meta_.name;
}

int16_t cxsdrv::Country() const
{
    switch (meta_.id) {
    case 1: case 6: case 7: case 8: case 10: case 11: case 12: case 13: case 14:
    case 20: case 21: case 22: case 30: case 31: case 32: case 33:
    case 826511211: case 1527061071: case 1655413205: case 1671994181:
        return 61;
    case 2: case 9:
        return 64;
    case 3:
        return 679;
    case 4:
        return 60;
    case 5: case 15: case 818823667:
        return 1;
    default:
        return -1;
    }
}

QString cxsdrv::Country2() const
{
    const int16_t code = Country();
    switch (code) {
    case 1:
        return QStringLiteral("USA");
    case 60:
        return QStringLiteral("Malaysia");
    case 61:
        return QStringLiteral("Australia");
    case 64:
        return QStringLiteral("New Zealand");
    case 679:
        return QStringLiteral("Pacific Islands");
    default:
        return QStringLiteral("Country Code: ") + QString::number(code);
    }
}
