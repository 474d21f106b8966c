// libFuzzer target for the drag payload, whose bytes come from whatever is
// dropped on the program. Reading never fails; a payload read as valid writes a
// block of the padded size, and that block reads back to a payload that writes
// the very same block.
#include "common/OLEDragDropObject.h"

#include <cstdint>
#include <cstdlib>

namespace {

void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    OLEDragDropObject first;
    first.FromVarByteArray(QVariant(input));
    if (!first.IsValid()) {
        require(first.count() == 0 && first.dbpath().isEmpty());
        return 0;
    }
    for (int32_t i = 1; i <= first.count(); ++i)
        require(!first.id(i).isEmpty() && !first.id(i).contains(QLatin1Char('\n')));

    QByteArray block;
    first.ToByteArray(block);
    const qsizetype textLength = first.value().size();
    // 1000 × k + 1 bytes, k the least with 1000 × k >= the length + 2.
    const qsizetype k = (block.size() - 1) / 1000;
    require(block.size() % 1000 == 1 && 1000 * k >= textLength + 2 && 1000 * (k - 1) < textLength + 2);
    require(block.mid(textLength) == QByteArray(block.size() - textLength, '\0'));

    // A byte Windows-1252 leaves undefined may come back as "?" once; after that
    // the payload and its bytes stay as they are.
    OLEDragDropObject second;
    second.FromByteArray(block);
    require(second.IsValid() && second.count() == first.count());
    QByteArray again;
    second.ToByteArray(again);
    require(again == block);
    return 0;
}
