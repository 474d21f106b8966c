// libFuzzer target for the older program's document files. An input is read
// over a store that holds a template's values: a read either fails with one of
// the reader's own errors and leaves every value as it was, or succeeds with
// only the keys the format supplies, in their shapes, and only the reader's own
// notices on the way.
#include "common/CxError.h"
#include "document/store/LegacyDocumentFile.h"
#include "document/store/PropertyStore.h"

#include <QSet>
#include <QString>
#include <cstdint>
#include <cstdlib>

namespace {

const QStringList kTemplateKeys{QStringLiteral("Foods"), QStringLiteral("Notes"), QStringLiteral("Goals"),
                                QStringLiteral("Overrides"), QStringLiteral("Method")};

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

void CheckFoods(const Variant &foods)
{
    if (foods.IsNull())
        return;
    Check(foods.IsArray());
    const VariantArray &rows = foods.Array();
    Check(rows.ElementType() == VarType::String && rows.Dimensions() == 1 && rows.LBound() == 0);
    Check(rows.At(0).ToString() == QStringLiteral("1"));
}

// Ids and values side by side from 0, element 0 unused.
void CheckLists(const Variant &value, int16_t layout, int lists)
{
    if (value.Type() == VarType::String)
        return; // the template's, untouched
    Check(value.IsArray() && value.Array().UBound() == lists);
    Check(value.Array().At(0) == Variant(layout));
    const int32_t upper = value.Array().At(1).Array().UBound();
    for (int i = 1; i <= lists; ++i)
        Check(value.Array().At(i).Array().LBound() == 0 && value.Array().At(i).Array().UBound() == upper);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QSet<QString> notices{
        QStringLiteral("Invalid version."),
        QStringLiteral("Cannot read food items (data is Beta verson format)"),
        QStringLiteral("Invalid version: The document you are opening was created with an earlier version of Cibolux."),
        QStringLiteral("Invalid version"),
        QStringLiteral("Invalid Version (OVR4343)"),
        QStringLiteral("invalid version"),
    };
    static const QSet<QString> keys{
        QStringLiteral("Foods"),     QStringLiteral("PersonInfo"), QStringLiteral("Method"),
        QStringLiteral("Description"), QStringLiteral("VolumeG"),  QStringLiteral("VolumeML"),
        QStringLiteral("YieldType"), QStringLiteral("YieldValue"), QStringLiteral("ServeType"),
        QStringLiteral("ServeValue"), QStringLiteral("ServesPerPack"), QStringLiteral("Overrides"),
        QStringLiteral("Notes"),     QStringLiteral("Goals"),
    };

    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    PropertyStore store;
    for (const QString &key : kTemplateKeys)
        store.Set(key, QStringLiteral("template ") + key);
    int shown = 0;
    try {
        LegacyDocumentFile::ReadLegacyFile(bytes, store, [&](LegacyDocumentFile::Notice, const QString &text) {
            Check(notices.contains(text));
            ++shown;
        });
    } catch (const CxError &e) {
        Check(e.Number() == LegacyDocumentFile::EmptyFileError || e.Number() == LegacyDocumentFile::InvalidFormatError ||
              e.Number() == LegacyDocumentFile::IncompatibleVersionError);
        Check(store.Count() == kTemplateKeys.size());
        for (const QString &key : kTemplateKeys)
            Check(store.Peek(key) == Variant(QStringLiteral("template ") + key));
        return 0;
    }
    // One unknown section ends the read: at most one notice beside the pre-release food one.
    Check(shown <= 2);
    for (int i = 0; i < store.Count(); ++i)
        Check(keys.contains(store.KeyAt(i)));
    CheckFoods(store.Peek(QStringLiteral("Foods")));
    CheckLists(store.Peek(QStringLiteral("Overrides")), 1, 2);
    CheckLists(store.Peek(QStringLiteral("Goals")), 2, 3);
    return 0;
}
