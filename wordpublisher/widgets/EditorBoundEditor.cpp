// An editor that has gone raises "Object variable not set", which the update
// shows as its reason, as it does for a facade that fails.
#include "wordpublisher/widgets/EditorBoundEditor.h"

#include "editor/widgets/CiboluxCC1.h"
#include "ui/support/widgets/ProgressMod.h"

#include "common/CxError.h"
#include "common/Variant.h"

namespace WordPublisher {

EditorBoundEditor::EditorBoundEditor(CiboluxCC1 &editor) : editor_(&editor), source_(editor) {}

// The QPointer turns null when the editor is destroyed, so each forward asks here afresh; a
// reference kept from an earlier call would dangle.
CiboluxCC1 &EditorBoundEditor::editor() const
{
    if (!editor_)
        throw CxError(CxErr::ObjectNotSet);
    return *editor_;
}

int32_t EditorBoundEditor::docid()
{
    return editor().docid();
}

bool EditorBoundEditor::isnew()
{
    return editor().isnew();
}

QString EditorBoundEditor::DocName()
{
    return editor().DocName();
}

QString EditorBoundEditor::UserID()
{
    return editor().UserID();
}

void EditorBoundEditor::RefreshForUpdate()
{
    editor().CancelSelection();
    editor().Refresh2(false, false);
}

void EditorBoundEditor::RaiseWord97PublisherChange(int16_t status, int32_t value)
{
    // The listener gets a local Variant, so nothing it writes there comes back to the caller.
    Variant carried(value);
    editor().RaiseWord97PublisherChange(status, carried);
}

// No check through editor() is needed here, as source_ tracks the same editor and raises the same
// error itself.
void EditorBoundEditor::BuildValues(DocumentVariableStore &document, FieldValueTable &table)
{
    BuildFieldValues(source_, document, table);
}

// Opened with no text, then given its text. Neither this nor CloseProgress touches the editor, so
// the window can still be closed after the editor has gone.
void EditorBoundEditor::ShowProgress(const QString &text)
{
    ProgressMod::ShowProgress(1, QString());
    ProgressMod::SetProgressText(text);
}

void EditorBoundEditor::CloseProgress()
{
    ProgressMod::CloseProgress();
}

} // namespace WordPublisher
