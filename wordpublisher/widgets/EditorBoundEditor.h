// The update's view of a document editor: its document's id, state, name and
// user id, its refresh, its publisher event, the field values built from it,
// the document its tables and charts are fitted to, and the shared progress
// window. The tool window makes one for the editor it
// is bound to and hands it to the update and the stamping of a new file.
#pragma once

#include "wordpublisher/DocumentUpdate.h"
#include "wordpublisher/widgets/EditorFieldValueSource.h"
#include "wordpublisher/widgets/GraphProgressDialog.h"
#include "wordpublisher/widgets/ProgramTableProgress.h"

#include <QPointer>

class CiboluxCC1;

namespace WordPublisher {

class EditorBoundEditor : public BoundEditor {
public:
    explicit EditorBoundEditor(CiboluxCC1 &editor);

    int32_t docid() override;
    bool isnew() override;
    QString DocName() override;
    QString UserID() override;
    void RefreshForUpdate() override;
    void RaiseWord97PublisherChange(int16_t status, int32_t value) override;
    void BuildValues(DocumentVariableStore &document, FieldValueTable &table) override;
    FieldValueSource *ValueSource() override { return &source_; }
    TableProgress &TablesProgress() override { return tablesProgress_; }
    GraphProgress *ChartsProgress() override { return &chartsProgress_; }
    void ShowProgress(const QString &text) override;
    void CloseProgress() override;

private:
    CiboluxCC1 &editor() const;

    QPointer<CiboluxCC1> editor_;
    EditorFieldValueSource source_;
    ProgramTableProgress tablesProgress_;
    GraphProgressDialog chartsProgress_;
};

} // namespace WordPublisher
