// What the brands-file tests share: a brands list built in memory as the
// data-manager tool builds one (position 0 left empty, names from 1), and the
// check that a load was refused with the data-source reader's error.
#pragma once

#include "../common/CommonTestSupport.h"
#include "common/CxError.h"
#include "datasources/BrandDS.h"
#include "datasources/cxsdrv.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace BrandsTest {

// Entry k + 1 holds names[k], with id 1000 + k + 1.
inline void FillBrands(BrandDS &brands, const QStringList &names)
{
    brands.Init(QStringLiteral("/nowhere/brands.cxp"), true, false);
    brands.Alloc(static_cast<int32_t>(names.size()));
    for (qsizetype k = 0; k < names.size(); ++k)
        brands.Add(static_cast<int32_t>(k + 1), names.at(k), QString(), QString(), static_cast<int32_t>(1001 + k));
}

// The bytes as the writer makes them for these names.
inline QByteArray BrandsFileBytes(const QStringList &names)
{
    BrandDS brands;
    FillBrands(brands, names);
    return brands.ToBytes();
}

// Loads the bytes, expecting the reader's refusal with this ending ("file has
// an invalid size." ...), naming the file "Brands".
inline ::testing::AssertionResult RefusedAs(const QByteArray &bytes, const QString &ending)
{
    BrandDS brands;
    try {
        brands.LoadFromBytes(bytes, QStringLiteral("/some/folder/brands.cxp"));
    } catch (const CxError &e) {
        const QString wanted = QStringLiteral("Cannot read Brands: ") + ending;
        if (e.Number() != cxsdrv::ReadErrorNumber || e.Source() != QStringLiteral("cxDataSvr.DataSource")
            || e.Description() != wanted)
            return ::testing::AssertionFailure() << "error " << e.Number() << " from " << e.Source().toStdString()
                                                 << ": " << e.Description().toStdString();
        if (brands.count() != 0 || brands.BrandNames(0) != QString())
            return ::testing::AssertionFailure() << "refused, but entries were kept";
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "loaded " << brands.count() << " entries";
}

} // namespace BrandsTest
