// Brands built by code for the brand-list and Find Brand tests: entry k + 1
// holds names[k] with the id 1001 + k, and a source that counts its searches.
#pragma once

#include "datasources/BrandDS.h"

#include <QStringList>
#include <memory>

namespace BrandsWidgetTest {

inline std::shared_ptr<BrandDS> MakeBrands(const QStringList &names)
{
    auto brands = std::make_shared<BrandDS>();
    brands->Init(QStringLiteral("/nowhere/brands.cxp"), true, false);
    brands->Alloc(int32_t(names.size()));
    for (qsizetype k = 0; k < names.size(); ++k)
        brands->Add(int32_t(k + 1), names.at(k), QString(), QString(), int32_t(1001 + k));
    return brands;
}

} // namespace BrandsWidgetTest
