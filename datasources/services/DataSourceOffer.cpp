// The offer rules of one database and the running variant, and the test of one
// data source against them.
#include "datasources/services/DataSourceOffer.h"

#include "common/ProductVariant.h"
#include "session/DBClass.h"
#include "session/StartupHooks.h"

#include <array>

namespace {
// Data sources that a QPK-edition database never offers, whatever their id.
constexpr std::array<int32_t, 4> QpkRefused = {1527061071, 826511211, 1671994181, 818823667};
// Data sources of the other variant.
constexpr std::array<int32_t, 2> CiboluxRefused = {14, 1655413205};

template <size_t N>
bool IsAmong(int32_t id, const std::array<int32_t, N> &ids)
{
    for (int32_t each : ids)
        if (each == id)
            return true;
    return false;
}
} // namespace

DataSourceOfferRules DataSourceOfferRulesFor(DBClass *session, int32_t country)
{
    DataSourceOfferRules rules;
    if (session) {
        const Variant publishId = session->PublishID();
        if (!publishId.IsNull() && !publishId.IsEmpty())
            rules.publishId = publishId.ToString();
        rules.isQpkEditionDatabase = MainModule::IsQPKEditionDatabase(session);
    }
    rules.isCibolux = MainModule::IsCibolux();
    rules.country = country;
    return rules;
}

bool DataSourceIsOffered(int32_t id, int16_t dataSourceCountry, const DataSourceOfferRules &rules)
{
    if (!rules.publishId.isEmpty() && QString::number(id) == rules.publishId)
        return false;
    bool offered = true;
    if (rules.isQpkEditionDatabase)
        offered = (id >= 2048 || id == 11 || id == 12 || id == 14) && !IsAmong(id, QpkRefused);
    else if (rules.isCibolux)
        offered = !IsAmong(id, CiboluxRefused);
    if (offered && rules.country > 0 && dataSourceCountry != rules.country)
        offered = id > 1024 && dataSourceCountry == -1;
    return offered;
}
