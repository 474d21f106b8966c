// Which document stands at the top of the Food/Ingredient Tree. The tree follows
// the editor's document, except while the editor shows a document that is part
// of the tree (an ingredient recipe opened from it): then the tree keeps its
// top. A top other than the editor's document is calculated afresh from the
// database's saved state, as the whole of it (100 %).
#pragma once

#include "nutrients/composition/Composition.h"

#include <cstdint>

class DBClass;

namespace IngredientTree {

// The document the tree shows next: the editor's when there is no top yet or
// when the editor's document has nothing to do with the present top.
int32_t ChooseShownDocument(const Composition *root, int32_t shownId, int32_t editorDocId);

// The editor's live analysis made the top: named after the document, and its
// food id set to the document's id when it has none. These writes change the
// editor's own composition.
void NameEditorAnalysis(Composition &analysis, const QString &docName, int32_t docId);

// The whole of a stored document, calculated by a calculator of its own bound
// to the session, named after the document.
CompositionRef CalculateStoredDocument(DBClass &session, int32_t docId);

} // namespace IngredientTree
