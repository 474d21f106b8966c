// The program's pictures of documents by their icon number, 16 pixels square:
// the where-used tree and the Food/Ingredient Tree draw their nodes with them.
#pragma once

#include <QIcon>
#include <QVector>

// A page for a document of no template (0), a recipe or food (1), a food
// record (2), a template (3), a data-source food (4), and a key that names no
// food (5).
QVector<QIcon> DocumentIcons();
