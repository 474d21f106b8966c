// The editor's answers to a report. The editor's own Refresh2 always refreshes
// at once; its second flag asks the grid to recalculate every row, which is
// what a report's immediate refresh wants.
#include "reports/widgets/EditorReportAnswers.h"

#include "dbcontrol/DBCC.h"
#include "document/DocumentClass.h"
#include "document/ReferenceGoals.h"
#include "document/widgets/DocumentControl.h"
#include "editor/widgets/CiboluxCC1.h"
#include "nutrients/model/NutList.h"

// The editor is held by a guarded pointer and not owned, so it may be destroyed first; each member
// tests the pointer before using it. Its signal is joined straight to this object's own, and Qt
// drops the connection when either object goes.
EditorReportAnswers::EditorReportAnswers(CiboluxCC1 *editor, QObject *parent) : ReportEditor(parent), editor_(editor)
{
    if (editor)
        connect(editor, &CiboluxCC1::AnalysisChanged, this, &ReportEditor::AnalysisChanged);
}

QString EditorReportAnswers::DocName() const
{
    return editor_ ? editor_->DocName() : QString();
}

int32_t EditorReportAnswers::Style() const
{
    // Without an editor the answer is 0, which a caller cannot tell from an editor whose style is
    // 0.
    return editor_ ? editor_->Style() : 0;
}

QString EditorReportAnswers::Description() const
{
    return editor_ ? editor_->Description() : QString();
}

QString EditorReportAnswers::Method() const
{
    return editor_ ? editor_->Method() : QString();
}

QString EditorReportAnswers::Notes() const
{
    return editor_ ? editor_->Notes() : QString();
}

QString EditorReportAnswers::TabName(int32_t index) const
{
    return editor_ ? editor_->TabName(index) : QString();
}

bool EditorReportAnswers::IsTabVisible(int32_t index) const
{
    return editor_ && editor_->IsTabVisible(index);
}

::fi *EditorReportAnswers::FoodItems()
{
    // This points into the editor itself, so it is valid only as long as the editor lives and
    // should be fetched anew rather than kept.
    return editor_ ? &editor_->FoodItems() : nullptr;
}

std::shared_ptr<::Nutrients> EditorReportAnswers::Nutrients() const
{
    // Shared ownership: a caller holding the result keeps the object alive even if the editor goes
    // meanwhile.
    return editor_ ? editor_->Nutrients() : nullptr;
}

std::shared_ptr<Composition> EditorReportAnswers::Analysis() const
{
    return editor_ ? editor_->Analysis() : nullptr;
}

DatabaseControl *EditorReportAnswers::DB() const
{
    return editor_ ? editor_->DB() : nullptr;
}

DocumentControl *EditorReportAnswers::DocControl() const
{
    return editor_ ? editor_->DocControl() : nullptr;
}

std::shared_ptr<DocumentClass> EditorReportAnswers::DocC() const
{
    return editor_ ? editor_->DocC() : nullptr;
}

Variant EditorReportAnswers::Properties(const QString &key) const
{
    if (!editor_)
        return Variant();
    // The label's nutrients come as the list object the editor keeps, not as
    // the stored property.
    if (key.compare(QLatin1String("NutLabelDefs"), Qt::CaseInsensitive) == 0) {
        // The list is cast to its CxObject base so that the Variant carries an object. An editor
        // without a list answers Null, whereas no editor at all answers a default Variant.
        std::shared_ptr<NutList> list = editor_->NutLabelDefs();
        return list ? Variant(std::static_pointer_cast<CxObject>(std::move(list))) : Variant::Null();
    }
    return editor_->Properties(key);
}

void EditorReportAnswers::CancelSelection()
{
    if (editor_)
        editor_->CancelSelection();
}

void EditorReportAnswers::Refresh2(bool IsDatabaseRefresh, bool IsImmediate)
{
    // Both flags go through unchanged, and without an editor the request is dropped silently.
    if (editor_)
        editor_->Refresh2(IsDatabaseRefresh, IsImmediate);
}

AnalysesClass *EditorReportAnswers::Analyses()
{
    // Like FoodItems, this is the address of the editor's own object and ends with the editor.
    return editor_ ? &editor_->Analyses() : nullptr;
}

std::shared_ptr<::RDIS> EditorReportAnswers::RDIS()
{
    return editor_ ? editor_->RDIS() : nullptr;
}

std::shared_ptr<::mingoals> EditorReportAnswers::mingoals()
{
    return editor_ ? editor_->mingoals() : nullptr;
}

std::shared_ptr<::maxgoals> EditorReportAnswers::maxgoals()
{
    return editor_ ? editor_->maxgoals() : nullptr;
}

bool EditorReportAnswers::IsShowDIInNIP() const
{
    return editor_ && editor_->IsShowDIInNIP();
}
