// The tree's top document: the editor's, kept while the editor shows a part of
// the tree, and a stored document calculated on its own.
#include "links/tree/IngredientTreeRoot.h"

#include "document/calc/DocCalc.h"
#include "session/DBClass.h"

namespace IngredientTree {

int32_t ChooseShownDocument(const Composition *root, int32_t shownId, int32_t editorDocId)
{
    if (!root)
        return editorDocId;
    if (shownId != editorDocId && !root->IsFoodInCalcList(QString::number(editorDocId)))
        return editorDocId;
    return shownId;
}

void NameEditorAnalysis(Composition &analysis, const QString &docName, int32_t docId)
{
    analysis.SetLabel(docName);
    if (analysis.foodid().isEmpty())
        analysis.Setfoodid(QString::number(docId));
}

CompositionRef CalculateStoredDocument(DBClass &session, int32_t docId)
{
    DocCalc calculator;
    calculator.Init(session);
    auto document = std::make_shared<Composition>();
    const QString foodKey = QString::number(docId);
    QString newFoodName;
    QString newIngredientId;
    int32_t mapStatus = 0;
    int32_t errorCode = 0;
    calculator.CalcAmtRec(*document, QString(), foodKey, QStringLiteral("100"), QStringLiteral("%"), QString(),
                          newFoodName, newIngredientId, mapStatus, errorCode, false);
    document->SetLabel(session.DocName(docId));
    document->Setfoodid(foodKey);
    return document;
}

} // namespace IngredientTree
