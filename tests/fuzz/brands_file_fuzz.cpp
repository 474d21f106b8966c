// libFuzzer target for the brands file. An input is loaded as "brands.cxp";
// whatever loads is searched by fixed texts and by its own first names, asked
// for every entry, and written again: the written bytes must load to the same
// bytes. Only the reader's own refusal may stop a load.
#include "common/CxError.h"
#include "common/TextConversions.h"
#include "datasources/BrandDS.h"
#include "datasources/cxsdrv.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// A search for an entry's own name (entry >= 0) must find that entry unless
// the limit cut the results short.
void Search(BrandDS &brands, const QString &text, int32_t entry = -1)
{
    const QVector<int32_t> untouched{-1};
    QVector<int32_t> positions = untouched;
    bool found = false;
    brands.FindMatches(text, positions, found, 200);
    if (GlobalX::TrimBlanks(text).isEmpty()) {
        if (found || positions != untouched)
            std::abort();
        return;
    }
    if (found ? positions.isEmpty() || positions.size() > 201 : positions != QVector<int32_t>{0})
        std::abort();
    for (int32_t position : std::as_const(positions))
        if (position < 0 || position > brands.count())
            std::abort();
    if (entry >= 0 && positions.size() <= 200 && !(found && positions.contains(entry)))
        std::abort();
}

void CheckReWriting(BrandDS &brands)
{
    QByteArray once;
    try {
        once = brands.ToBytes();
    } catch (const CxError &e) {
        // A read text of 65535 bytes is the one thing the writer may refuse.
        if (e.Number() != CxErr::Overflow)
            std::abort();
        return;
    }
    // A file below the minimum size is refused however well formed it is;
    // bytes after the ids are ignored, so padding lets a small one load.
    BrandDS again;
    const qsizetype padding = std::max<qsizetype>(0, BrandDS::MinimumFileSize - once.size());
    again.LoadFromBytes(once + QByteArray(padding, '\0'), QStringLiteral("brands.cxp"));
    if (again.ToBytes() != once || again.count() != brands.count())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    BrandDS brands;
    try {
        brands.LoadFromBytes(bytes, QStringLiteral("brands.cxp"));
    } catch (const CxError &e) {
        if (e.Number() != cxsdrv::ReadErrorNumber)
            std::abort();
        return 0;
    }
    for (int32_t k = 0; k <= brands.count(); ++k) {
        (void)brands.BrandNames(k);
        (void)brands.BrandIDs(k);
        (void)brands.xBrands(k);
        (void)brands.xKeyWords(k);
    }
    for (const char *text : {"diet cola", "  a  ", "chocolates", "xx yy zz"})
        Search(brands, QString::fromLatin1(text));
    for (int32_t k = 0; k <= std::min(brands.count(), 3); ++k) {
        Search(brands, brands.BrandNames(k), k);
        if (!brands.BrandExists(brands.BrandNames(k)))
            std::abort();
    }
    CheckReWriting(brands);
    return 0;
}
