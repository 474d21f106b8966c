// libFuzzer target for the binary codec that every reader of the system's own
// file formats decodes through. An input is read as a tagged value, then texts
// from what is left; whatever decodes must encode again, and its encoding must
// decode to the same bytes. Only the reader's own error may stop a read.
#include "common/BinaryCodec.h"

#include <cstdint>
#include <cstdlib>

using namespace BinaryCodec;

namespace {

QByteArray Encode(const Variant &value)
{
    QByteArray bytes;
    BinaryWriter(bytes).WriteTaggedValue(value);
    return bytes;
}

void CheckReEncoding(const Variant &value)
{
    QByteArray once;
    try {
        once = Encode(value);
    } catch (const CxError &e) {
        // A read text of 65535 bytes is the one thing the writer may refuse.
        if (e.Number() != CxErr::Overflow)
            std::abort();
        return;
    }
    BinaryReader again(once);
    if (Encode(again.ReadTaggedValue()) != once || !again.AtEnd())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    BinaryReader reader(bytes);
    try {
        CheckReEncoding(reader.ReadTaggedValue());
        reader.ReadCountedText();
        reader.ReadFixedText(reader.ReadUInt8());
        while (!reader.AtEnd())
            CheckReEncoding(reader.ReadTaggedValue());
    } catch (const CxError &e) {
        if (!IsReadError(e))
            std::abort();
    }
    return 0;
}
