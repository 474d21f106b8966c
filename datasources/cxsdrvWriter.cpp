// Building a data source in memory (Alloc, Add) and writing it: the name and id
// indexes sorted as the calculation library sorts them, every section encoded in
// memory first, then one temporary file in the target's folder renamed over the
// target, so that a failure never leaves a half-written file or touches the old one.
#include "datasources/cxsdrv.h"

#include "calcbinding/CalcLib.h"
#include "common/BinaryCodec.h"
#include "common/Cp1252.h"
#include "common/MessageBoxes.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "datasources/RecipeInfoClass.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

using BinaryCodec::BinaryWriter;

namespace {

// Ids whose values Add takes from the caller's list.
constexpr int kAddedIds = 300;
// The advanced information is written with bounds 0 to 10.
constexpr int32_t kInfoUpper = 10;
// The largest value an int16_t holds; count_ and the entries of both indexes are of that type, so
// a higher position could not be stored.
constexpr int16_t kHighestCount = 32767;

// Wraps the texts in a string array with bounds 0 to size - 1. An empty list would give the upper
// bound -1; Add avoids that by passing a list of one empty text instead.
Variant TextList(const QStringList &texts)
{
    VariantArray array(VarType::String, 0, static_cast<int32_t>(texts.size()) - 1);
    for (qsizetype i = 0; i < texts.size(); ++i)
        array.Set(static_cast<int32_t>(i), Variant(texts[i]));
    return Variant(std::move(array));
}

// Writes a two-byte length and then the bytes. The length is tested before the cast, so an
// overlong name raises an error rather than being written with a wrong length, and nothing of it
// reaches the output.
void WriteName(BinaryWriter &out, const QByteArray &bytes)
{
    if (bytes.size() > BinaryCodec::MaxTextBytes)
        throw CxError(CxErr::Overflow, QStringLiteral("A food name of %1 bytes is too long.").arg(bytes.size()));
    out.WriteUInt16(static_cast<uint16_t>(bytes.size()));
    out.WriteBytes(bytes);
}

// Turns a sort routine's non-zero result into a CxError, which ends ToBytes and makes SaveAs
// report failure before it opens a file.
void CheckSorted(int16_t result)
{
    if (result != 0)
        throw CxError(result);
}

// The runtime's description of why the file could not be made.
QString OpenFailure(const QString &path, const QSaveFile &file)
{
    // Tested first because a folder that does not exist is not writable either and would otherwise
    // be reported as a refused permission.
    if (!QFileInfo(path).absoluteDir().exists())
        return CxError::StandardDescription(CxErr::PathNotFound);
    // The folder's own permission counts as well as the file's, since the temporary file is
    // created there.
    if (file.error() == QFileDevice::PermissionsError || !QFileInfo(QFileInfo(path).absolutePath()).isWritable())
        return CxError::StandardDescription(CxErr::PermissionDenied);
    return CxError::StandardDescription(CxErr::PathFileAccessError);
}

// Tells a full disk from other write errors by the file's error state, so it has to be called
// while that state still describes the failed write.
QString WriteFailure(const QSaveFile &file)
{
    return CxError::StandardDescription(file.error() == QFileDevice::ResourceError ? CxErr::DiskFull
                                                                                   : CxErr::DeviceIOError);
}

void ShowUnableToCreate(const QString &path, const QString &reason)
{
    GlobalX::ErrorBox(QStringLiteral("Unable to create file ") + path + QLatin1Char('\r') + reason);
}

} // namespace

// Sizes every parallel list to sz + 1 and clears what it held. Alloc(3) gives slots 0 to 3: foods
// go in 0 to 2 and slot 3 stays a blank spare that ToBytes writes too. It must run before Add,
// which accepts only positions below count_.
void cxsdrv::Alloc(int32_t sz)
{
    // Both limits are tested before the cast to int16_t below, which would otherwise turn 32768
    // into a negative count.
    if (sz > kHighestCount)
        throw CxError(CxErr::Overflow);
    if (sz < 0)
        throw CxError(CxErr::SubscriptOutOfRange);
    const auto size = static_cast<size_t>(sz) + 1;
    count_ = static_cast<int16_t>(sz);
    idIndex_.assign(size, 0);
    nameIndex_.assign(size, 0);
    names_ = QStringList(static_cast<qsizetype>(size));
    nameBytes_.assign(size, QByteArray());
    ids_.assign(size, 0);
    flags_.assign(size, FoodFlags{});
    records_.assign(size, FoodRecord{});
}

// Fills one slot made by Alloc. Positions may come in any order, and filling one again replaces
// its food. The indexes are left alone here; ToBytes builds them from the names and ids.
void cxsdrv::Add(int32_t position, const QString &name, int32_t foodId, const QString &RefID1,
                 const QString &RefId2, const QString &sourceid, bool IsInUse, float VolumeML, float VolumeG,
                 float ServeWt, const std::vector<float> &Nutrients, const QString &DeclarationName,
                 const QString &IListStr, const QStringList &MeasNames, const QVector<float> &MeasFactors,
                 const QString &DefMeas, bool IsLiquid, int16_t CalcMethod, const QString &maptoid,
                 int32_t questions, const std::shared_ptr<RecipeInfoClass> &RecipeInfo, const QString &FoodGroup)
{
    // The spare slot at count_ is refused as well. The size of records_ is tested separately
    // because count_ does not prove it: foods of the old layout are kept in oldRecords_.
    if (position < 0 || position >= count_ || static_cast<size_t>(position) >= records_.size())
        throw CxError(CxErr::SubscriptOutOfRange);
    const auto p = static_cast<size_t>(position);
    names_[position] = name;
    nameBytes_[p] = Cp1252::Encode(name);
    ids_[p] = foodId;

    FoodRecord r;
    // A list of one value (upper bound 0) stores none, as an empty one does;
    // ids the list does not reach are unknown.
    if (Nutrients.size() > 1) {
        for (int id = 0; id < kAddedIds && id < static_cast<int>(Nutrients.size()); ++id) {
            // Only known values are stored, as parallel lists of ids and values. {5, -32, 0} gives
            // ids 0 and 2 with values 5 and 0: a zero is a value and is kept, while -32 is
            // dropped. The number is exact in a float, so the plain comparison is reliable.
            if (Nutrients[static_cast<size_t>(id)] != -32.0f) {
                r.Nutrients.ids.push_back(static_cast<int16_t>(id));
                r.Nutrients.values.push_back(Nutrients[static_cast<size_t>(id)]);
            }
        }
        // When every value was unknown the form keeps its default, the same as for an empty list.
        if (!r.Nutrients.ids.empty())
            r.Nutrients.form = FoodNutrients::Form::Packed;
    }
    r.CalcMethod = CalcMethod;
    r.maptoid = maptoid;
    r.ServeWt = ServeWt;
    r.DefMeas = DefMeas;
    r.IsLiquid = IsLiquid ? -1 : 0;
    r.VolumeG = VolumeG;
    r.VolumeML = VolumeML;
    r.IListStr = Variant(IListStr);
    r.DeclarationName = Variant(DeclarationName);

    VariantArray info(VarType::String, 0, kInfoUpper);
    const QString recipe = RecipeInfo ? RecipeInfo->ToStr() : QString();
    // The position in this list is the element number in the stored array: 0 is sourceid, 3 the
    // questions, 5 the food group. A new entry belongs at the end, or the existing ones shift.
    const QString entries[] = {sourceid, RefID1, RefId2, QString::number(questions), recipe, FoodGroup};
    // Elements 6 to 10 have no entry and are set to empty text, so all eleven hold a string.
    for (int32_t i = 0; i <= kInfoUpper; ++i)
        info.Set(i, Variant(i < static_cast<int32_t>(std::size(entries)) ? entries[i] : QString()));
    r.Info = Variant(std::move(info));

    // A food without measures still has element 0; the weights run parallel
    // to the names, so that every name has its weight.
    const QStringList names = MeasNames.isEmpty() ? QStringList{QString()} : MeasNames;
    r.MeasNames = TextList(names);
    VariantArray weights(VarType::Single, 0, static_cast<int32_t>(names.size()) - 1);
    // Stops at the shorter list. With three names and two factors, weight 2 keeps the array's
    // initial value; factors beyond the last name are dropped.
    for (qsizetype i = 0; i < names.size() && i < MeasFactors.size(); ++i)
        weights.Set(static_cast<int32_t>(i), Variant(MeasFactors[i]));
    r.MeasFactors = Variant(std::move(weights));

    records_[p] = std::move(r);
    // The flag is the reverse of the argument: a food in use gets 0, one not in use gets -1.
    flags_[p].hidden = IsInUse ? 0 : -1;
}

// Encodes the whole data source in file order. It also changes the object: both indexes are
// rebuilt, empty names are filled in, and the names and signature are normalised.
QByteArray cxsdrv::ToBytes()
{
    const int16_t n = count_;
    const auto size = static_cast<size_t>(n) + 1;
    const bool oldLayout = version_ <= 5;
    // All lists must have count_ + 1 entries, since the loops below index them side by side and
    // the file gives one count for all. Only the record list that belongs to the layout being
    // written is tested.
    if (idIndex_.size() != size || nameIndex_.size() != size || static_cast<size_t>(names_.size()) != size
        || nameBytes_.size() != size || ids_.size() != size || flags_.size() != size
        || (oldLayout ? oldRecords_.size() : records_.size()) != size)
        throw CxError(CxErr::SubscriptOutOfRange);

    // Both indexes start as 0, 1, 2 and so on, whatever order they had, because the sorts
    // rearrange positions and leave the names and ids where they are.
    for (int16_t i = 0; i < n; ++i) {
        idIndex_[static_cast<size_t>(i)] = i;
        nameIndex_[static_cast<size_t>(i)] = i;
    }
    idIndex_[size - 1] = 0;
    nameIndex_[size - 1] = 0;

    // Unnamed foods get a placeholder; every name becomes what the file can hold.
    QList<QByteArray> keys;
    keys.reserve(static_cast<qsizetype>(size));
    for (size_t j = 0; j < size; ++j) {
        // An unnamed food at position 4 becomes "?Item4?". The spare last slot is excluded and
        // keeps its empty name.
        if (j < size - 1 && names_[static_cast<qsizetype>(j)].isEmpty())
            names_[static_cast<qsizetype>(j)] = QStringLiteral("?Item%1?").arg(j);
        nameBytes_[j] = Cp1252::Encode(names_[static_cast<qsizetype>(j)]);
        // Decoding the bytes again makes the name in memory equal to the one written.
        names_[static_cast<qsizetype>(j)] = Cp1252::Decode(nameBytes_[j]);
        keys.push_back(nameBytes_[j]);
    }
    // The sort works on a copy, taken back only after its result has been tested. It is given n,
    // not n + 1, as the count, which leaves the spare entry out.
    QList<int16_t> byName(nameIndex_.begin(), nameIndex_.end());
    CheckSorted(CalcLib::QSortIdxStr(byName, keys, n));
    std::copy(byName.begin(), byName.end(), nameIndex_.begin());

    // Ids 30, 10, 20 give the index 1, 2, 0: the ids stay in place and are in rising order when
    // read through the index.
    QList<int32_t> idKeys(ids_.begin(), ids_.end());
    QList<int16_t> byId(idIndex_.begin(), idIndex_.end());
    CheckSorted(CalcLib::QSortIdxLong(byId, idKeys, n));
    std::copy(byId.begin(), byId.end(), idIndex_.begin());

    if (DebugMod::DeveloperMode) {
        // Equal ids are neighbours after sorting, so comparing each with the one before finds
        // every duplicate in one pass.
        for (int16_t k = 1; k < n; ++k)
            WER::ReportAssert(ids_[static_cast<size_t>(idIndex_[static_cast<size_t>(k) - 1])]
                                  < ids_[static_cast<size_t>(idIndex_[static_cast<size_t>(k)])],
                              QStringLiteral("DS-duplicate food id"));
    }

    signature_ = signature_.trimmed();

    QByteArray bytes;
    BinaryWriter out(bytes);
    out.WriteFixedText(signature_, 12);
    out.WriteInt16(version_);

    // The count leaves out the spare slot, while each list further down is written with n + 1
    // entries.
    out.WriteInt16(n);
    out.WriteInt16(meta_.reserved1);
    out.WriteInt32(meta_.id);
    out.WriteInt32(meta_.reserved2);
    out.WriteCountedText(meta_.reserved3);
    out.WriteInt16(meta_.VersionMajor);
    out.WriteInt16(meta_.Revision);
    out.WriteInt32(meta_.Country);
    out.WriteDate(meta_.ReleaseDate);
    out.WriteCountedText(meta_.Description);
    // Eight empty texts hold their places in the header; leaving one out would shift every field
    // after it.
    for (int i = 0; i < 8; ++i)
        out.WriteCountedText(QString());
    out.WriteCountedText(meta_.InfoWebSiteURL);
    out.WriteCountedText(meta_.RequestInfoURL);
    out.WriteCountedText(meta_.RequestInfoEmailAddress);
    out.WriteInt32(meta_.RequestServiceFlags);
    out.WriteCountedText(meta_.name);
    for (int i = 0; i < 5; ++i)
        out.WriteCountedText(QString());
    out.WriteZeros(24);

    for (int16_t e : idIndex_)
        out.WriteInt16(e);
    for (int16_t e : nameIndex_)
        out.WriteInt16(e);
    // The encoded names are written in position order, like the ids, flags and records after them;
    // only the two indexes carry a sorted order.
    for (const QByteArray &name : nameBytes_)
        WriteName(out, name);
    for (int32_t id : ids_)
        out.WriteInt32(id);
    for (const FoodFlags &f : flags_)
        f.Write(out);
    if (oldLayout) {
        for (const OldFoodRecord &r : oldRecords_)
            r.Write(out);
    } else {
        for (const FoodRecord &r : records_)
            r.Write(out);
    }
    return bytes;
}

bool cxsdrv::SaveAs(const QString &path)
{
    QByteArray bytes;
    try {
        bytes = ToBytes();
    } catch (const CxError &e) {
        // A text the format cannot hold: refused before any file is made.
        ShowUnableToCreate(path, e.Description());
        return false;
    }

    // Until commit succeeds the bytes go to a temporary file, so returning early leaves the target
    // as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        ShowUnableToCreate(path, OpenFailure(path, file));
        return false;
    }
    // commit is reached only when every byte was accepted, so a short write can never replace the
    // target.
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        // The reason is read before cancelWriting, while the error is still that of the failed
        // write or commit.
        const QString reason = WriteFailure(file);
        file.cancelWriting();
        ShowUnableToCreate(path, reason);
        return false;
    }
    return true;
}
