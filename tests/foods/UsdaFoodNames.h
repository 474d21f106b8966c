// The real food names of a published food table, read in place as one data
// source's foods: the long description of every record of FOOD_DES.txt ("~"
// around texts, "^" between fields, CR LF between records, none after the last).
#pragma once

#include "common/ControlLookups.h"

#include <QFile>
#include <QString>
#include <QStringDecoder>

namespace UsdaFoodNames {

constexpr int32_t DataSourceFoodStatus = 0xD01;

inline QString unquoted(const QString &field)
{
    if (field.size() >= 2 && field.startsWith(QLatin1Char('~')) && field.endsWith(QLatin1Char('~')))
        return field.mid(1, field.size() - 2);
    return field;
}

// Slot 0 unused, foods from 1; empty arrays when the file cannot be read.
inline Publics::FoodNameArrays Read(const QString &path)
{
    Publics::FoodNameArrays arrays;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return arrays;
    QStringDecoder decode("windows-1252");
    if (!decode.isValid())
        decode = QStringDecoder(QStringDecoder::Latin1);
    const QString text = decode(file.readAll());
    arrays.names.append(QString());
    arrays.keys.append(QString());
    arrays.folders.append(QString());
    arrays.dataSources.append(QString());
    arrays.status.push_back(0);
    arrays.icons.push_back(0);
    for (const QString &record : text.split(QStringLiteral("\r\n"))) {
        if (record.isEmpty())
            continue;
        const QStringList fields = record.split(QLatin1Char('^'));
        if (fields.size() < 3)
            continue;
        arrays.names.append(unquoted(fields.at(2)));
        arrays.keys.append(QStringLiteral("SR28|") + unquoted(fields.at(0)));
        arrays.folders.append(QString());
        arrays.dataSources.append(QStringLiteral("USDA SR28"));
        arrays.status.push_back(DataSourceFoodStatus);
        arrays.icons.push_back(0);
    }
    return arrays;
}

} // namespace UsdaFoodNames
