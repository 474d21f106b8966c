// The catalogue source generator, a developer tool: from the definitions a
// collection has loaded it writes the catalogue's row table as C++ source in the
// row form, with the label nutrient list, so that a changed definitions database
// can be carried into the built-in catalogue.
#pragma once

#include "nutrients/model/Nutrients.h"

#include <QString>
#include <QTextStream>

namespace CatalogueGenerator {
// The file the generator writes into the chosen folder.
inline const QString ModuleFileName = QStringLiteral("LoadNutrients.cpp");

// Writes the whole module into folder/LoadNutrients.cpp, replacing an older file
// only once the new one is complete; a file that cannot be written raises 75.
void GenerateCode(const Nutrients &nutrients, const QString &folder);
// The module's text.
QString GenerateCodeText(const Nutrients &nutrients);
// One row: a comment with the nutrient's name and the row in the row form. A
// definition that the row form cannot reproduce field for field raises 5.
void GenerateCodeForNutrient(int position, const Nutrient &nutrient, QTextStream &out);
// The row line alone, as the catalogue's tables hold it.
QString RowLine(int position, const Nutrient &nutrient);
// The builder of the label nutrient list, one id a line in the list's order.
void GenerateCodeForLabelNuts(const Nutrients &nutrients, QTextStream &out);
} // namespace CatalogueGenerator
