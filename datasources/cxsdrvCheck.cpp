// The whole-file check of a data-source file that is about to be installed:
// the file is read through a piece at a time, its header and indexes as a load
// reads them, then every food record, each decoded and let go, so that however
// many bytes the file holds or its fields claim, no more of it is held than
// its indexes and one record.
#include "datasources/cxsdrv.h"

#include "common/BinaryCodec.h"

#include <QFile>
#include <algorithm>

using BinaryCodec::BinaryReader;

namespace {

// Read from the file at a time.
constexpr qsizetype kCheckPiece = qsizetype(1) << 20;
// The most the header, metadata, indexes, names, ids and flags may take: 32,767
// foods with names of some 400 bytes each. The data sources the program
// publishes take a few hundred kilobytes.
constexpr qsizetype kMostHeadBytes = qsizetype(16) << 20;
// The most one food record may take. The largest a publisher writes, every text
// at its longest, takes about a megabyte; real ones take well under a kilobyte.
constexpr qsizetype kMostRecordBytes = qsizetype(4) << 20;

const QString kCheckInvalidSize = QStringLiteral(": file has an invalid size.");
const QString kIndexesAmiss = QStringLiteral(": file's indexes do not list each of its foods once.");
const QString kMoreThanDeclared = QStringLiteral(": file holds more than the foods its header declares.");

// The file's bytes from where the reading stands: what is held, and how many
// bytes of the file follow it unread.
class Pieces {
public:
    explicit Pieces(QFile &file) : file_(file), size_(file.size()) {}

    const QByteArray &Held() const { return held_; }
    qsizetype At() const { return at_; }
    qsizetype HeldFromAt() const { return held_.size() - at_; }
    qint64 Beyond() const { return size_ - read_; }

    // At least `bytes` held from where the reading stands, or the rest of the
    // file; the file is read a piece at a time.
    void Hold(qsizetype bytes)
    {
        if (HeldFromAt() >= bytes || Beyond() == 0)
            return;
        // What was read is let go before more is held.
        held_.remove(0, at_);
        at_ = 0;
        while (HeldFromAt() < bytes && Beyond() > 0) {
            const qsizetype had = held_.size();
            const auto wanted =
                static_cast<qsizetype>(std::min<qint64>(std::max(bytes - HeldFromAt(), kCheckPiece), Beyond()));
            held_.resize(had + wanted);
            const qint64 got = file_.read(held_.data() + had, wanted);
            held_.resize(had + std::max<qint64>(got, 0));
            if (got <= 0)
                throw CxError(CxErr::DeviceIOError);
            read_ += got;
        }
    }
    void Pass(qsizetype bytes) { at_ += bytes; }

private:
    QFile &file_;
    qint64 size_;
    qint64 read_ = 0;
    QByteArray held_;
    qsizetype at_ = 0;
};

// Decodes one part of the file from where the reading stands, given how many
// bytes of the file follow those held, holding more of the file while the part
// runs on past what is held, up to `most` bytes, and passes over it. The codec's
// read error reaches the caller when the part runs past the file's end or past
// `most` bytes.
template <class Decode>
void decodePart(Pieces &pieces, qsizetype most, Decode decode)
{
    qsizetype hold = std::min(kCheckPiece, most);
    for (;;) {
        pieces.Hold(hold);
        {
            BinaryReader reader(pieces.Held(), pieces.At());
            try {
                decode(reader, pieces.Beyond());
                pieces.Pass(reader.Position() - pieces.At());
                return;
            } catch (const CxError &e) {
                if (!BinaryCodec::IsReadError(e) || pieces.Beyond() == 0 || pieces.HeldFromAt() >= most)
                    throw;
            }
        }
        hold = std::min(most, pieces.HeldFromAt() * 2);
    }
}

} // namespace

void cxsdrv::InitChecked(const QString &path)
{
    begin(path, QByteArray(), false);
    QFile file(path);
    openToRead(file, QIODevice::ReadOnly | QIODevice::Unbuffered);
    try {
        // A file shorter than a piece is held whole, so an empty or short one
        // is refused as a load refuses it.
        Pieces pieces(file);
        try {
            decodePart(pieces, kMostHeadBytes,
                       [this](BinaryReader &reader, qint64 beyond) { readHead(reader, beyond); });
        } catch (const CxError &e) {
            if (!BinaryCodec::IsReadError(e))
                throw;
            refuse(kCheckInvalidSize);
        }
        if (version_ < 4)
            return;

        // The bisections find every food only when each index lists each
        // position once; the entry after the last is the writer's own.
        std::vector<bool> byId(static_cast<size_t>(count_));
        std::vector<bool> byName(static_cast<size_t>(count_));
        for (int16_t k = 0; k < count_; ++k) {
            const auto id = static_cast<size_t>(idIndex_[static_cast<size_t>(k)]);
            const auto name = static_cast<size_t>(nameIndex_[static_cast<size_t>(k)]);
            if (byId[id] || byName[name])
                refuse(kIndexesAmiss);
            byId[id] = byName[name] = true;
        }

        const bool oldLayout = IsOldRecordLayout();
        try {
            for (int32_t i = 0; i <= count_; ++i) {
                decodePart(pieces, kMostRecordBytes, [oldLayout](BinaryReader &reader, qint64) {
                    if (oldLayout)
                        (void)OldFoodRecord::Read(reader);
                    else
                        (void)FoodRecord::Read(reader);
                });
            }
        } catch (const CxError &e) {
            if (!BinaryCodec::IsReadError(e))
                throw;
            refuse(kCheckInvalidSize);
        }
        pieces.Hold(1);
        if (pieces.HeldFromAt() > 0)
            refuse(kMoreThanDeclared);
    } catch (...) {
        clear();
        throw;
    }
}
