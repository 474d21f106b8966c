// libFuzzer target for a recall program's transfer file. Any input gives an
// import that ends: at most one error, followed by nothing but the outline's
// rebuild; rows numbered 1, 2, 3 on in file order; name and modified mark
// first whenever anything is written; and only the reader's own messages.
#include "exchange/import/CastTransferFile.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

bool KnownMessage(const QString &text)
{
    static const char *const starts[] = {
        "Error: Empty CAST file: ",      "Error: Invalid CAST header: ", "Error: Invalid CAST file: ",
        "Error: Invalid Version: ",      "Error: Incomplete CAST file: ", "Error: Invalid date format: ",
        "Error: Invalid personal details: ", "Invalid type for gender: ", "Invalid type in age: ",
        "Invalid type for weight: ",     "Invalid type for height: ",    "Error: Invalid CAST profile: ",
        "Error: Invalid activity details: ", "Error: Too few fields on line ", "Invalid row header: ",
    };
    for (const char *start : starts)
        if (text.startsWith(QLatin1String(start)))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const CastTransferFile reader(QLocale::c());
    const CastEffects effects = reader.ImportBytes(bytes, QStringLiteral("fuzz.cxv"));
    Check(!effects.isEmpty());

    int16_t nextRow = 1;
    bool ended = false;
    bool named = false;
    for (int i = 0; i < effects.size(); ++i) {
        const CastEffect &e = effects[i];
        // After an error only the outline is rebuilt.
        Check(!ended || e.kind == CastEffect::Kind::Outline);
        switch (e.kind) {
        case CastEffect::Kind::NameAndID:
            Check(i == 0);
            named = true;
            break;
        case CastEffect::Kind::Modified:
            Check(i == 1 && named);
            break;
        case CastEffect::Kind::Error:
            ended = true;
            [[fallthrough]];
        case CastEffect::Kind::Warning:
            Check(KnownMessage(e.text));
            break;
        case CastEffect::Kind::Person:
        case CastEffect::Kind::Description:
            Check(named);
            break;
        case CastEffect::Kind::Row:
            Check(named && e.row == nextRow && e.rowKind != CastEffect::RowKind::None);
            ++nextRow;
            Check(e.quantity.isEmpty() || e.quantity.endsWith(QLatin1Char('g')));
            break;
        case CastEffect::Kind::Outline:
            Check(i == effects.size() - 1);
            break;
        }
    }
    // A refusal before the version routines changes nothing at all.
    if (!named && effects.last().kind != CastEffect::Kind::Outline)
        Check(effects.size() == 1 && effects[0].kind == CastEffect::Kind::Error);
    return 0;
}
