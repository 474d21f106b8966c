// libFuzzer target for the older program's dump. Any input gives a read that
// ends: the whole dump walked section by section as the conversion walks it,
// every failure named by a field the reader had reached, and nothing read once
// a read has failed.
#include "exchange/import/RovaniDump.h"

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

bool Walk(RovaniDump::FieldReader &reader)
{
    using namespace RovaniDump;
    QString country;
    if (!ReadHead(reader, country))
        return false;
    CountryDataSourceID(country);
    const struct {
        const char16_t *section;
        const char16_t *record;
    } sections[] = {{u"FOODS", u"FOOD"}, {u"RECIPES", u"RECIPE"}};
    for (const auto &s : sections) {
        int16_t n = 0;
        if (!ReadSectionHead(reader, QStringView(s.section), n))
            return false;
        for (int i = 0; i < n; ++i) {
            FoodRecord record;
            if (!ReadFoodRecord(reader, QStringView(s.record), record))
                return false;
            StandardDataSourceID(record.nutrientTable);
            for (Ingredient &line : record.ingredients) {
                MapMeasureName(line.measure);
                CapitaliseInPlace(line.foodName);
            }
            Check(TrimCapitalised(record.name).size() <= record.name.size());
        }
    }
    int16_t n = 0;
    if (!ReadSectionHead(reader, u"PERSONS", n))
        return false;
    for (int i = 0; i < n; ++i) {
        Person person;
        if (!ReadPerson(reader, person))
            return false;
        Check(ActivityText(person.activity).size() > 0);
        PregnancyText(person.pregnancy);
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    RovaniDump::FieldReader reader(bytes);
    const bool ok = Walk(reader);
    Check(ok != reader.Failed());
    if (!ok) {
        Check(reader.Error().startsWith(QStringLiteral("Field ")));
        // The failing field is one past those read, never beyond the input.
        Check(reader.FieldNumber() <= static_cast<int>(size) + 1);
        QString text;
        Check(!reader.ReadText(text));
    }
    return 0;
}
