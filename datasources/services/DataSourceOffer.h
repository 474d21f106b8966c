// Which installed data sources a database may offer its user: not the one it was
// published as, only the edition's own in a QPK-edition database, not the other
// variant's in the Cibolux variant, and with a country filter only that country's
// (and the unknown-country ones above 1024). The selector and the data-source lists
// both ask it; a remembered tick is shown whatever it answers, which is theirs.
#pragma once

#include <QString>
#include <cstdint>

class DBClass;

struct DataSourceOfferRules {
    // The database's publish id as text; empty when it is not published.
    QString publishId;
    bool isQpkEditionDatabase = false;
    bool isCibolux = true;
    // 0 or less: every country.
    int32_t country = 0;
};

// The rules of a session (none: no publish id and no edition rule) and the running
// variant, with the given country filter.
DataSourceOfferRules DataSourceOfferRulesFor(DBClass *session, int32_t country);

bool DataSourceIsOffered(int32_t id, int16_t dataSourceCountry, const DataSourceOfferRules &rules);
