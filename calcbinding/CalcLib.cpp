// Loading cxcalc20 by name with QLibrary and passing the program's values in the
// library's argument forms: paths in the file system's encoding, sort keys as
// Windows-1252 bytes, arrays through descriptors, texts through fixed buffers.
#include "calcbinding/CalcLib.h"

#include "calclib/cxcalc20.h"
#include "common/Cp1252.h"
#include "common/CxError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibrary>

#include <memory>
#include <vector>

namespace CalcLib {

namespace {

// Wraps calls into the cxcalc20 library: Entry finds the function through Library, the arguments
// become C strings, fixed buffers or array descriptors, and what the library wrote is turned back
// into the caller's types. The loaded library and the folder to search first live in one shared
// Binding, which Library fills on the first call and SetLibraryFolder empties. Each wrapper
// resolves its function before it touches an argument, so a missing library or function throws a
// CxError with the caller's values unchanged.
const QString kLibraryName = QStringLiteral("cxcalc20");

struct Binding {
    QString folder;
    std::unique_ptr<QLibrary> library;
};

Binding &State()
{
    static Binding binding;
    return binding;
}

// Full paths in the order they are tried. The program's own folder can be asked for only while a
// QCoreApplication exists; with neither that nor a named folder the list is empty and Library
// throws.
QStringList Candidates()
{
    QStringList candidates;
    const QString &folder = State().folder;
    if (!folder.isEmpty())
        candidates << QDir(folder).filePath(kLibraryName);
    if (QCoreApplication::instance()) {
        const QDir programFolder(QCoreApplication::applicationDirPath());
        candidates << programFolder.filePath(kLibraryName)
                   << programFolder.filePath(QStringLiteral("../lib/") + kLibraryName);
    }
    return candidates;
}

// The binding is replaced only by a library that has loaded. A failed search leaves nothing
// behind, so the next call searches again.
QLibrary &Library()
{
    Binding &state = State();
    if (state.library && state.library->isLoaded())
        return *state.library;
    for (const QString &candidate : Candidates()) {
        auto library = std::make_unique<QLibrary>(candidate);
        if (library->load()) {
            state.library = std::move(library);
            return *state.library;
        }
    }
    throw CxError(CxErr::FileNotFound, QStringLiteral("File not found: ") + kLibraryName);
}

template <typename Function>
Function *Entry(const char *name)
{
    QFunctionPointer entry = Library().resolve(name);
    if (!entry) {
        throw CxError(CxErr::DllEntryNotFound,
                      QStringLiteral("Can't find DLL entry point %1 in %2").arg(QLatin1String(name), kLibraryName));
    }
    return reinterpret_cast<Function *>(entry);
}

// The :: picks the C declaration from the library's header rather than the wrapper of the same
// name in this namespace. Type and looked-up name come from one token and cannot drift apart.
#define CX_ENTRY(name) Entry<decltype(::name)>(#name)

// The library is not told this size and fills up to 256 bytes of error text, so the buffer must
// not be smaller.
constexpr int kTextBuffer = 256;
// The largest size an int16_t can pass to the library.
constexpr int kListBuffer = 32767;
constexpr int kLinkTargetBuffer = 260;

// A fixed buffer holding text (cut to fit), as the program's fixed-length texts are.
QByteArray TextBuffer(const QString &text, int size)
{
    // Leaves room for at least one zero byte: with size 256, a text of 300 bytes keeps 255, and
    // one of 10 is followed by 246 zeros.
    QByteArray buffer = QFile::encodeName(text).left(size - 1);
    buffer.resize(size, '\0');
    return buffer;
}

QString FromBuffer(const QByteArray &buffer)
{
    return QFile::decodeName(QByteArray(buffer.constData(), qstrnlen(buffer.constData(), buffer.size())));
}

// The descriptor borrows data, which must stay alive and unmoved until the library call returns.
// Fields not set here are zero.
CxArrayDesc Describe(void *data, qsizetype count, uint32_t elementSize)
{
    CxArrayDesc desc{};
    desc.cDims = 1;
    desc.cbElements = elementSize;
    desc.pvData = data;
    desc.rgsabound[0].cElements = static_cast<uint32_t>(count);
    return desc;
}

} // namespace

void SetLibraryFolder(const QString &folder)
{
    State().folder = folder;
    // Destroying a QLibrary leaves its library mapped, so pointers resolved from it
    // stay valid.
    State().library.reset();
}

int16_t CABExtract(const QString &cabinet, const QString &target, int16_t &code, QString &text)
{
    auto *extract = CX_ENTRY(CABExtract);
    QByteArray buffer = TextBuffer(text, kTextBuffer);
    const int16_t result =
        extract(QFile::encodeName(cabinet).constData(), QFile::encodeName(target).constData(), &code, buffer.data());
    text = FromBuffer(buffer);
    return result;
}

int16_t CABGetFolders(const QString &cabinet, int16_t &count, QString &list, int16_t &code, QString &text)
{
    auto *getFolders = CX_ENTRY(CABGetFolders);
    QByteArray listBuffer = TextBuffer(list, kListBuffer);
    QByteArray textBuffer = TextBuffer(text, kTextBuffer);
    int16_t size = kListBuffer;
    const int16_t result =
        getFolders(QFile::encodeName(cabinet).constData(), &size, listBuffer.data(), &code, textBuffer.data());
    // The library reads size as the room in the list and overwrites it with the folder count on
    // success. After a failure it still holds 32767, so count and list keep the caller's values.
    if (code == 0) {
        count = size;
        list = FromBuffer(listBuffer);
    }
    text = FromBuffer(textBuffer);
    return result;
}

int16_t QSortIdxStr(QList<int16_t> &index, const QList<QByteArray> &keys, int16_t count)
{
    auto *sort = CX_ENTRY(QSortIdxStr);
    // These pointers borrow the bytes of keys, and the library gets an array of C strings.
    std::vector<const char *> texts;
    texts.reserve(keys.size());
    for (const QByteArray &key : keys)
        texts.push_back(key.constData());
    CxArrayDesc indexDesc = Describe(index.data(), index.size(), sizeof(int16_t));
    CxArrayDesc keyDesc = Describe(texts.data(), static_cast<qsizetype>(texts.size()), sizeof(const char *));
    CxArrayDesc *indexRef = &indexDesc;
    CxArrayDesc *keyRef = &keyDesc;
    return sort(&indexRef, &keyRef, count);
}

int16_t QSortIdxStr(QList<int16_t> &index, const QStringList &keys, int16_t count)
{
    QList<QByteArray> encoded;
    encoded.reserve(keys.size());
    for (const QString &key : keys)
        encoded.push_back(Cp1252::Encode(key));
    return QSortIdxStr(index, encoded, count);
}

int16_t QSortIdxLong(QList<int16_t> &index, const QList<int32_t> &keys, int16_t count)
{
    auto *sort = CX_ENTRY(QSortIdxLong);
    // The descriptor needs a writable pointer; data() on the copy detaches it, so the caller's
    // keys stay untouched.
    QList<int32_t> copy = keys;
    CxArrayDesc indexDesc = Describe(index.data(), index.size(), sizeof(int16_t));
    CxArrayDesc keyDesc = Describe(copy.data(), copy.size(), sizeof(int32_t));
    CxArrayDesc *indexRef = &indexDesc;
    CxArrayDesc *keyRef = &keyDesc;
    return sort(&indexRef, &keyRef, count);
}

int32_t CreateLink(const QString &target, const QString &linkPath, const QString &description)
{
    auto *create = CX_ENTRY(CreateLink);
    return create(QFile::encodeName(target).constData(), QFile::encodeName(linkPath).constData(),
                  Cp1252::Encode(description).constData());
}

int32_t ResolveLink(int32_t hwnd, const QString &linkPath, QString &target)
{
    auto *resolve = CX_ENTRY(ResolveLink);
    QByteArray buffer(kLinkTargetBuffer, '\0');
    const int32_t result = resolve(hwnd, QFile::encodeName(linkPath).constData(), buffer.data());
    // Taken over whatever the result is; if nothing was written, the zeroed buffer makes target
    // empty.
    target = FromBuffer(buffer);
    return result;
}

} // namespace CalcLib
