// libFuzzer target for the autosave file. An input is read into a store that
// holds a value of its own: a refused input leaves the store and the id as they
// were; a read one writes again, and what it writes must read back and write to
// the same bytes. The reader itself never raises.
#include "common/CxError.h"
#include "document/store/AutoSaveFile.h"
#include "document/store/PropertyStore.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    PropertyStore store;
    store.Set(QStringLiteral("Before"), QStringLiteral("untouched"));
    int32_t docId = -7;
    if (!AutoSaveFile::Read(bytes, docId, store)) {
        if (docId != -7 || store.Count() != 1 || !(store.Peek(QStringLiteral("Before")) == Variant(QStringLiteral("untouched"))))
            std::abort();
        return 0;
    }
    QByteArray once;
    try {
        once = AutoSaveFile::Write(docId, store);
    } catch (const CxError &e) {
        // A read text of 65535 bytes is the one thing the writer may refuse.
        if (e.Number() != CxErr::Overflow)
            std::abort();
        return 0;
    }
    PropertyStore again;
    int32_t againId = 0;
    if (!AutoSaveFile::Read(once, againId, again) || againId != docId || again.Count() != store.Count())
        std::abort();
    if (AutoSaveFile::Write(againId, again) != once)
        std::abort();
    return 0;
}
