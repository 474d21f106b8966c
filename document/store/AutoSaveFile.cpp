// Building and reading the autosave snapshot of a property store.
#include "document/store/AutoSaveFile.h"

#include "common/BinaryCodec.h"
#include "common/CxError.h"
#include "common/FileInUseMark.h"
#include "document/store/PropertyStore.h"
#include "nutrients/model/NutList.h"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace AutoSaveFile {

namespace {

std::function<void()> &halfWrittenHook()
{
    static std::function<void()> hook;
    return hook;
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

bool writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

QByteArray temporaryName(const QByteArray &target)
{
    static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray name = target + '.';
    for (int i = 0; i < 6; ++i)
        name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
    return name;
}

// A new file beside the target, named target + "." + six letters and marked in
// use while it is open, so that a session starting meanwhile (in this or
// another running copy) leaves it alone and deletes it only once its writer is
// gone. Where the file system allows, the file is made without a name, marked,
// and only then named, so that no one ever finds it unmarked; elsewhere it is
// created under its name, exclusively. Read and write: the mark is a read
// lock, which a descriptor opened only for writing cannot take.
int createTemporary(const QByteArray &target, QByteArray &temporary)
{
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.left(slash);
    const int unnamed = ::open(folder.constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
    if (unnamed >= 0) {
        FileInUseMark::Set(unnamed);
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(unnamed);
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary = temporaryName(target);
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, temporary.constData(), AT_SYMLINK_FOLLOW) == 0)
                return unnamed;
            if (errno != EEXIST)
                break;
        }
        ::close(unnamed);
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = temporaryName(target);
        const int fd = ::open(temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0) {
            FileInUseMark::Set(fd);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// The keys under which the store keeps nutrient lists, which come back as lists.
bool holdsNutList(const QString &key)
{
    return key.compare(QStringLiteral("NutLabelDefs"), Qt::CaseInsensitive) == 0 ||
           key.compare(QStringLiteral("CharacterisingComponentsDefs"), Qt::CaseInsensitive) == 0;
}

// The value in a form the file can hold: objects have none, so a nutrient list
// becomes the array of its ids and anything else without a form becomes Null.
Variant forFile(const Variant &value)
{
    if (value.IsObject()) {
        if (const auto list = value.ObjectAs<NutList>()) {
            VariantArray ids(VarType::Long, 0, list->count() - 1);
            for (int32_t i = 0; i < list->count(); ++i)
                ids.Set(i, list->NutId(i));
            return Variant(std::move(ids));
        }
        return Variant::Null();
    }
    if (value.Type() == VarType::Error)
        return Variant::Null();
    if (!value.IsArray())
        return value;
    const VariantArray &array = value.Array();
    if (array.ElementType() != VarType::Variant && array.ElementType() != VarType::Object)
        return value;
    VariantArray converted(VarType::Variant, array.Bounds());
    for (size_t i = 0; i < array.Size(); ++i)
        converted.SetItem(i, forFile(array.Items()[i]));
    return Variant(std::move(converted));
}

Variant fromFile(const QString &key, Variant value)
{
    if (!holdsNutList(key) || !value.IsArray())
        return value;
    const VariantArray &array = value.Array();
    if (array.ElementType() != VarType::Long || array.Dimensions() != 1)
        return value;
    auto list = std::make_shared<NutList>();
    for (const Variant &id : array.Items())
        if (!list->Exists(id.ToInt32()))
            list->Add(id.ToInt32());
    return Variant(std::shared_ptr<CxObject>(std::move(list)));
}

} // namespace

QByteArray Write(int32_t docId, const PropertyStore &store)
{
    VariantArray keys(VarType::Variant, 0, store.Count() - 1);
    for (int i = 0; i < store.Count(); ++i)
        keys.Set(i, store.KeyAt(i));

    QByteArray bytes;
    BinaryCodec::BinaryWriter out(bytes);
    out.WriteInt32(Magic);
    out.WriteInt32(docId);
    out.WriteTaggedValue(Variant(std::move(keys)));
    for (int i = 0; i < store.Count(); ++i)
        out.WriteTaggedValue(forFile(store.ValueAt(i)));
    return bytes;
}

bool Read(const QByteArray &bytes, int32_t &docId, PropertyStore &store)
{
    PropertyStore read;
    int32_t id = 0;
    try {
        BinaryCodec::BinaryReader in(bytes);
        if (in.ReadInt32() != Magic)
            return false;
        id = in.ReadInt32();
        const Variant keyList = in.ReadTaggedValue();
        if (!keyList.IsArray() || keyList.Array().ElementType() != VarType::Variant ||
            keyList.Array().Dimensions() != 1)
            return false;
        for (const Variant &key : keyList.Array().Items()) {
            if (key.Type() != VarType::String || read.Contains(key.ToString()))
                return false;
            read.Set(key.ToString(), fromFile(key.ToString(), in.ReadTaggedValue()));
        }
        if (!in.AtEnd())
            return false;
    } catch (const CxError &e) {
        if (BinaryCodec::IsReadError(e))
            return false;
        throw;
    }
    docId = id;
    store = std::move(read);
    return true;
}

void ReplaceFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray target = QFile::encodeName(path);
    QByteArray temporary;
    const int fd = createTemporary(target, temporary);
    if (fd < 0)
        throw CxError(CxErr::PathFileAccessError, errorText(errno));
    // The file a snapshot replaces keeps its permissions.
    struct stat old {};
    if (::stat(target.constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    const qsizetype half = bytes.size() / 2;
    bool written = writeAll(fd, bytes.constData(), half);
    if (written && halfWrittenHook())
        halfWrittenHook()();
    written = written && writeAll(fd, bytes.constData() + half, bytes.size() - half) && ::fsync(fd) == 0 &&
              ::rename(temporary.constData(), target.constData()) == 0;
    const int error = errno;
    // The mark goes with the descriptor, after the rename.
    ::close(fd);
    if (!written) {
        ::unlink(temporary.constData());
        throw CxError(CxErr::DeviceIOError, errorText(error));
    }
}

void SetHalfWrittenHook(std::function<void()> hook)
{
    halfWrittenHook() = std::move(hook);
}

} // namespace AutoSaveFile
