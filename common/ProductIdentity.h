// The texts that name the running program: program name, product title of the
// variant, full name with its year, version text, the APPTITLE environment
// variable, and the product-name substitution for user-facing texts.
#pragma once

#include "common/Variant.h"

#include <QString>

namespace GlobalX {

constexpr int VersionMajor = 6;
constexpr int VersionMinor = 0;
constexpr int VersionRevision = 2562;

QString ExeName();
Variant ProductTitleById();
// "Cibolux", "Menuvo", or "" for an unknown program name.
QString ProductTitle();
QString ProductYearText();
QString ProductFullName();
// "6.0.2562": minor with at least one digit, revision with at least two.
QString VersionText();
QString VersionText(int major, int minor, int revision);
void SetAppTitleEnvironment(const QString &title);
// In the Menuvo variant every "Cibolux", in any case, becomes "Menuvo".
QString SubstituteProductName(const QString &text);

} // namespace GlobalX
