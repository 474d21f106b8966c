// libFuzzer target for the reader of a USDA Standard Reference release's ASCII
// tables. The first byte picks the table, the rest are its file's bytes. Only
// the reader's own refusal may stop a read, and every row it hands over has
// one value per column, of the column's kind, from within one line: a code
// of digits within its width, a text without a character that does not show
// as itself, a name the import needs that is not blanks alone.
#include "common/CxError.h"
#include "common/NameRules.h"
#include "exchange/import/UsdaAsciiRelease.h"

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const auto &tables = UsdaAscii::Tables();
    const UsdaAscii::Table &table = tables.at(data[0] % tables.size());
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const qsizetype lines = bytes.count("\r\n") + 1;
    qsizetype rows = 0;
    try {
        UsdaAscii::ReadTable(bytes, table, QStringLiteral("table.txt"), [&](const QVector<JetValues::Stored> &row) {
            ++rows;
            if (row.size() != table.columns.size() || rows > lines)
                std::abort();
            for (qsizetype c = 0; c < row.size(); ++c) {
                const JetValues::Stored &v = row.at(c);
                switch (table.columns.at(c).kind) {
                case UsdaAscii::ColumnKind::Text:
                case UsdaAscii::ColumnKind::Date:
                    if (v.kind != JetValues::Stored::Null &&
                        (v.kind != JetValues::Stored::Text || v.text.isEmpty() || v.text.contains(QLatin1Char('~')) ||
                         NameRules::FirstUnshownCharacter(v.text) >= 0))
                        std::abort();
                    if (table.columns.at(c).required && (v.kind != JetValues::Stored::Text || v.text.trimmed().isEmpty()))
                        std::abort();
                    break;
                case UsdaAscii::ColumnKind::Code:
                    if (v.kind != JetValues::Stored::Null &&
                        (v.kind != JetValues::Stored::Text || v.text.isEmpty() ||
                         v.text.size() > table.columns.at(c).size ||
                         std::any_of(v.text.cbegin(), v.text.cend(), [](QChar ch) { return ch < QLatin1Char('0') || ch > QLatin1Char('9'); })))
                        std::abort();
                    break;
                case UsdaAscii::ColumnKind::Whole:
                    if (v.kind != JetValues::Stored::Null && v.kind != JetValues::Stored::Integer)
                        std::abort();
                    break;
                case UsdaAscii::ColumnKind::Real:
                    if (v.kind != JetValues::Stored::Null && v.kind != JetValues::Stored::Integer &&
                        v.kind != JetValues::Stored::Real)
                        std::abort();
                    break;
                case UsdaAscii::ColumnKind::Single:
                    if (v.kind != JetValues::Stored::Null && v.kind != JetValues::Stored::Integer &&
                        (v.kind != JetValues::Stored::Real || !(std::fabs(v.d) <= std::numeric_limits<float>::max())))
                        std::abort();
                    break;
                }
            }
        });
    } catch (const CxError &e) {
        if (e.Number() != UsdaAscii::BadFormatNumber)
            std::abort();
    }
    return 0;
}
