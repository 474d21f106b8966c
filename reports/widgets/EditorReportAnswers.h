// The document editor as a report sees it: each member of the report's editor
// interface answered from one CiboluxCC1, and its AnalysisChanged passed on.
// Once the editor is gone every member gives its least answer.
#pragma once

#include "editor/widgets/CiboluxCC1.h"
#include "reports/ReportEditor.h"

#include <QPointer>

class EditorReportAnswers : public ReportEditor {
    Q_OBJECT
public:
    explicit EditorReportAnswers(CiboluxCC1 *editor, QObject *parent = nullptr);

    CiboluxCC1 *Editor() const { return editor_; }

    QString DocName() const override;
    int32_t Style() const override;
    QString Description() const override;
    QString Method() const override;
    QString Notes() const override;
    QString TabName(int32_t index) const override;
    bool IsTabVisible(int32_t index) const override;
    ::fi *FoodItems() override;
    std::shared_ptr<::Nutrients> Nutrients() const override;
    std::shared_ptr<Composition> Analysis() const override;
    DatabaseControl *DB() const override;
    DocumentControl *DocControl() const override;
    std::shared_ptr<DocumentClass> DocC() const override;
    Variant Properties(const QString &key) const override;
    void CancelSelection() override;
    void Refresh2(bool IsDatabaseRefresh, bool IsImmediate) override;
    AnalysesClass *Analyses() override;
    std::shared_ptr<::RDIS> RDIS() override;
    std::shared_ptr<::mingoals> mingoals() override;
    std::shared_ptr<::maxgoals> maxgoals() override;
    bool IsShowDIInNIP() const override;

private:
    QPointer<CiboluxCC1> editor_;
};
