// The food label's texts and the nutrition panel's switches of the open document
// as properties of the editor, so that the label pane, the reports and the main
// window read and set them without reaching into the document. A change the
// label shows refreshes the analysis panes for the label at once.
#include "editor/widgets/CiboluxCC1.h"

#include "common/CxError.h"
#include "common/diagnostics/WER.h"
#include "document/DocumentClass.h"
#include "document/widgets/DocumentControl.h"
#include "nutrients/model/NutList.h"

namespace {

const QString kNutLabelDefs = QStringLiteral("NutLabelDefs");
const QString kCharacterisingComponentsDefs = QStringLiteral("CharacterisingComponentsDefs");

std::shared_ptr<NutList> StoredList(const Variant &value)
{
    return value.IsObject() ? value.ObjectAs<NutList>() : nullptr;
}

Variant ListValue(std::shared_ptr<NutList> list)
{
    return list ? Variant(std::static_pointer_cast<CxObject>(std::move(list))) : Variant::Null();
}

} // namespace

DocumentClass &CiboluxCC1::openDocument() const
{
    const std::shared_ptr<DocumentClass> document = doc_ ? doc_->Doc() : nullptr;
    if (!document)
        throw CxError(CxErr::ObjectNotSet);
    return *document;
}

// ---- The label's texts: stored in the document, then the label-only fan-out

#define CX_LABEL_TEXT(Name)                                                                                           \
    QString CiboluxCC1::Name() const { return openDocument().Name(); }                                               \
    void CiboluxCC1::set##Name(const QString &value)                                                                 \
    {                                                                                                                \
        openDocument().set##Name(value);                                                                             \
        RefreshAnalysisPanes(false, true);                                                                           \
    }

CX_LABEL_TEXT(LabelName)
CX_LABEL_TEXT(StorageInstructions)
CX_LABEL_TEXT(PreparationInstructions)
CX_LABEL_TEXT(LabelFootnotes)
CX_LABEL_TEXT(LabelDescription)
CX_LABEL_TEXT(ServingSizeDescription)

#undef CX_LABEL_TEXT

// The label pane builds the statement from it when it draws; the analysis does not change.
QString CiboluxCC1::IngredientStatementOverride() const
{
    return openDocument().IngredientStatementOverride();
}

void CiboluxCC1::setIngredientStatementOverride(const QString &value)
{
    openDocument().setIngredientStatementOverride(value);
}

// ---- The panel's switches: through the document control, which marks itself
// modified on a set; then the label-only fan-out

#define CX_PANEL_SWITCH(Name, ControlName)                                                                            \
    bool CiboluxCC1::Name() const { return doc_->ControlName(); }                                                    \
    void CiboluxCC1::set##Name(bool value)                                                                           \
    {                                                                                                                \
        doc_->set##ControlName(value);                                                                               \
        RefreshAnalysisPanes(false, true);                                                                           \
    }

CX_PANEL_SWITCH(IsShowServesPerPackInNIP, IsShowServesPerPackInNIP)
CX_PANEL_SWITCH(IsShowPerServeInNIP, IsShowPerServeInNIP)
CX_PANEL_SWITCH(IsShowServeSizeInNIP, IsShowServeSizeInNIP)
CX_PANEL_SWITCH(IsShowDIInNIP, IsShowDIInNIP)
CX_PANEL_SWITCH(IsShowPer100gInNIP, IsShowPer100gInNIP)
CX_PANEL_SWITCH(IsShowPer100mlInNIP, IsShowPer100mlInNIP)
CX_PANEL_SWITCH(IsAutoUseDocNameForCI, IsAutoUseDocNameInCI)

#undef CX_PANEL_SWITCH

// ---- The label's lists: stored, marked modified, no fan-out

std::shared_ptr<NutList> CiboluxCC1::NutLabelDefs() const
{
    return doc_ ? StoredList(doc_->DataProperty(kNutLabelDefs)) : nullptr;
}

void CiboluxCC1::setNutLabelDefs(std::shared_ptr<NutList> list)
{
    WER::ReportAssert(doc_ != nullptr, QStringLiteral("FIA120934381"));
    if (!doc_)
        return;
    doc_->setDataProperty(kNutLabelDefs, ListValue(list));
    // The document builds its panel rows again from the new list.
    openDocument().setNutLabelDefs(list);
    setDirty(true);
}

std::shared_ptr<NutList> CiboluxCC1::CharacterisingComponentsDefs() const
{
    return doc_ ? StoredList(doc_->DataProperty(kCharacterisingComponentsDefs)) : nullptr;
}

void CiboluxCC1::setCharacterisingComponentsDefs(std::shared_ptr<NutList> list)
{
    WER::ReportAssert(doc_ != nullptr, QStringLiteral("FIA120934381"));
    if (!doc_)
        return;
    doc_->setDataProperty(kCharacterisingComponentsDefs, ListValue(std::move(list)));
    setDirty(true);
}

// ---- Answers about the document

bool CiboluxCC1::IsLiquid() const
{
    return doc_ ? doc_->IsLiquid() : false;
}

bool CiboluxCC1::IsShowLabelWindow() const
{
    return style_ == 1 && IsPaneTabShown(PaneFoodItems);
}
