// QSortIdxStr and QSortIdxLong: fill an index array with 0 .. count-1 and order it by
// the keys it points at, so the caller can reorder its own arrays. Only the first
// count elements are touched, and only when both arrays hold that many.
#include "calclib/cxcalc20.h"
#include "calclib/LibraryText.h"

#include <algorithm>

using namespace cxcalc;

namespace {

constexpr int16_t kSubscriptOutOfRange = 9;
constexpr int16_t kTypeMismatch = 13;

// The data of a one-dimensional array that holds at least count elements of the
// given size, or a status code.
int16_t ArrayData(CxArrayDesc **ref, int16_t count, uint32_t elementSize, void **data)
{
    if (!ref || !*ref)
        return kSubscriptOutOfRange;
    const CxArrayDesc *desc = *ref;
    if (desc->cDims != 1)
        return kSubscriptOutOfRange;
    if (desc->cbElements != elementSize)
        return kTypeMismatch;
    if (static_cast<uint32_t>(count) > desc->rgsabound[0].cElements)
        return kSubscriptOutOfRange;
    if (count > 0 && !desc->pvData)
        return kSubscriptOutOfRange;
    *data = desc->pvData;
    return 0;
}

// Text keys compare byte by byte as unsigned values with A-Z folded to a-z; a text
// that ends first sorts first.
bool TextLess(const char *a, const char *b)
{
    const auto *pa = reinterpret_cast<const unsigned char *>(a ? a : "");
    const auto *pb = reinterpret_cast<const unsigned char *>(b ? b : "");
    for (;; ++pa, ++pb) {
        const unsigned char ca = FoldAscii(*pa);
        const unsigned char cb = FoldAscii(*pb);
        if (ca != cb)
            return ca < cb;
        if (ca == 0)
            return false;
    }
}

template <typename Key, typename Less>
int16_t SortIndex(CxArrayDesc **index, CxArrayDesc **keys, int16_t count, Less less)
{
    if (count < 0)
        return kSubscriptOutOfRange;
    void *indexData = nullptr;
    void *keyData = nullptr;
    if (int16_t rc = ArrayData(index, count, sizeof(int16_t), &indexData))
        return rc;
    if (int16_t rc = ArrayData(keys, count, sizeof(Key), &keyData))
        return rc;

    auto *ix = static_cast<int16_t *>(indexData);
    const auto *k = static_cast<const Key *>(keyData);
    for (int16_t i = 0; i < count; ++i)
        ix[i] = i;
    std::sort(ix, ix + count, [k, less](int16_t a, int16_t b) { return less(k[a], k[b]); });
    return 0;
}

} // namespace

extern "C" CXCALC20_API int16_t QSortIdxStr(CxArrayDesc **index, CxArrayDesc **keys, int16_t count)
{
    return SortIndex<const char *>(index, keys, count, TextLess);
}

extern "C" CXCALC20_API int16_t QSortIdxLong(CxArrayDesc **index, CxArrayDesc **keys, int16_t count)
{
    return SortIndex<int32_t>(index, keys, count, [](int32_t a, int32_t b) { return a < b; });
}
