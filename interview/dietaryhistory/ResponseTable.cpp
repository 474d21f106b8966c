// The answer summary's rows in DocTIVENResponsesD: one row per node of one
// meal's tree, in the tree's node collection order (parents before children,
// siblings in their order), so that loading them again in SeqNo order rebuilds
// the same tree. The tick and the record are not kept.
#include "interview/dietaryhistory/AnswerSummary.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/TextConversions.h"
#include "common/diagnostics/DebugMod.h"
#include "data/access/GlobalDBFunctions.h"
#include "data/access/MyField.h"
#include "data/access/MyRecordset.h"
#include "data/access/TransactionScope.h"
#include "document/DocumentClass.h"
#include "interview/dietaryhistory/DietHistoryTables.h"
#include "interview/dietaryhistory/MealChecklist.h"
#include "session/DBClass.h"
#include "session/ProgramSchema.h"

namespace {

constexpr int32_t kResponseRowId = 100;

struct ResponseSource {
    DBClass &session;
    int32_t docId;
    QString meal;
};

ResponseSource responseSource(MealChecklist *checklist, DBClass *session)
{
    DocumentClass *doc = checklist ? checklist->Doc() : nullptr;
    if (!doc || !session || !session->DB())
        throw CxError(91);
    return {*session, doc->docid(), checklist->MealName()};
}

QString responsesOfMeal(const ResponseSource &source)
{
    return QStringLiteral(" WHERE DocID=") + QString::number(source.docId) + QStringLiteral(" AND Meal=") +
           GlobalDBFunctions::SQLQuote(source.meal);
}

} // namespace

void AnswerSummary::LoadData()
{
    const ResponseSource source = responseSource(checklist_, DB());
    if (!GlobalDBFunctions::TableExists(*source.session.DB(), DietHistoryTables::Responses)) {
        if (DebugMod::IdeMode)
            GlobalX::ErrorBox(QStringLiteral("Create new tables?"));
        ProgramSchema::CreateTable(*source.session.DB(), DietHistoryTables::ResponsesTable());
    }

    tree_.Clear();
    auto rows = source.session.OpenRecordset(QStringLiteral("SELECT * FROM ") + DietHistoryTables::Responses +
                                             responsesOfMeal(source) + QStringLiteral(" ORDER BY SeqNo;"));
    auto fields = rows->Fields();
    auto nodeId = fields->Item(QStringLiteral("NodeID"));
    auto parentId = fields->Item(QStringLiteral("ParentNodeID"));
    auto name = fields->Item(QStringLiteral("Name"));
    for (; !rows->EOF_(); rows->MoveNext())
        addStoredNode(GlobalX::NullToText(nodeId->value()), GlobalX::NullToText(parentId->value()),
                      GlobalX::NullToText(name->value()));
    rows->CloseRS();
}

void AnswerSummary::addStoredNode(const QString &key, const QString &parentKey, const QString &caption)
{
    // A row whose parent is not in the tree (rows edited or lost elsewhere) is
    // restored at the top level, so that no answer disappears from view.
    InterviewNode *parent = parentKey.isEmpty() ? nullptr : tree_.FindNode(parentKey);
    InterviewNode *node = tree_.Add(parent, key, caption);
    // A row without a key, or with a key restored already, is passed over.
    if (!node)
        return;
    node->SetRecord(CheckListNode());
    node->SetChecked(true);
    tellChecklist(node);
    node->SetExpanded(node->Checked());
    emit NodeCheck(node);
}

void AnswerSummary::Save()
{
    const ResponseSource source = responseSource(checklist_, DB());
    TransactionScope<DBClass> transaction(source.session);
    source.session.ExecuteSQL(QStringLiteral("DELETE FROM ") + DietHistoryTables::Responses +
                              responsesOfMeal(source));
    auto rows = source.session.OpenRecordset(DietHistoryTables::Responses);
    auto fields = rows->Fields();
    auto docId = fields->Item(QStringLiteral("DocID"));
    auto seqNo = fields->Item(QStringLiteral("SeqNo"));
    auto nodeId = fields->Item(QStringLiteral("NodeID"));
    auto parentId = fields->Item(QStringLiteral("ParentNodeID"));
    auto meal = fields->Item(QStringLiteral("Meal"));
    auto name = fields->Item(QStringLiteral("Name"));
    auto rowId = fields->Item(QStringLiteral("RowID"));
    for (int i = 0; i < tree_.Count(); ++i) {
        const InterviewNode *node = tree_.At(i);
        rows->AddNew();
        docId->setValue(Variant(source.docId));
        seqNo->setValue(Variant(int32_t(i)));
        nodeId->setValue(Variant(node->Key()));
        parentId->setValue(node->Parent() ? Variant(node->Parent()->Key()) : Variant::Null());
        meal->setValue(Variant(source.meal));
        // A caption longer than the column is cut to it rather than failing
        // the whole meal's save.
        GlobalDBFunctions::SetFieldString(*name, node->Text());
        rowId->setValue(Variant(kResponseRowId));
        source.session.UpdateRecord(*rows);
    }
    transaction.Commit();
    rows->CloseRS();
}
