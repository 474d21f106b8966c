// What a report reads of the document editor it is bound to: the document's
// name, pane set, texts, pane captions, grid view, nutrients, analysis, database
// control, document and facades. The report library knows no editor widget; the
// report control's library answers this from the editor, and tests bind a fake.
// The graphs read the nutrients, document and facades by member name.
#pragma once

#include "analysis/graphs/GraphPlotSource.h"
#include "analysis/reference/ReferenceFacades.h"
#include "common/Variant.h"

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>

class AnalysesClass;
class Composition;
class DatabaseControl;
class DocumentClass;
class DocumentControl;
class maxgoals;
class mingoals;
class Nutrients;
class RDIS;
class fi;

class ReportEditor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ReportEditor() override;

    // The name as typed in the editor, trimmed.
    virtual QString DocName() const = 0;
    // 1 recipe or food product panes, 2 food record panes.
    virtual int32_t Style() const = 0;
    // The pane texts without their line feeds.
    virtual QString Description() const = 0;
    virtual QString Method() const = 0;
    virtual QString Notes() const = 0;
    // The caption and the visibility of pane 0 to 8 from the document's lists;
    // a pane the list lacks is not visible.
    virtual QString TabName(int32_t index) const = 0;
    virtual bool IsTabVisible(int32_t index) const = 0;
    // The food-items grid's view for reports, made and bound on first use.
    virtual ::fi *FoodItems() = 0;
    // The nutrients of the editor's database control; none without one.
    Q_INVOKABLE virtual std::shared_ptr<::Nutrients> Nutrients() const = 0;
    // The document's live analysis; none before a calculation.
    virtual std::shared_ptr<Composition> Analysis() const = 0;
    // The database control the editor's document is bound to; null without one.
    virtual DatabaseControl *DB() const = 0;
    // The editor's document control (a widget the report library only passes on).
    virtual DocumentControl *DocControl() const = 0;
    // The open document; none without one.
    Q_INVOKABLE virtual std::shared_ptr<DocumentClass> DocC() const = 0;
    // One value of the document's property store ("NutLabelDefs" holds the
    // label's nutrient list).
    virtual Variant Properties(const QString &key) const = 0;
    // Ends the food-items grid's selection.
    virtual void CancelSelection() = 0;
    // Refreshes the overrides and has the grid recalculate every row, at once
    // when IsImmediate; reports pass false and true.
    virtual void Refresh2(bool IsDatabaseRefresh, bool IsImmediate) = 0;
    // The editor's facades, each made on first use.
    Q_INVOKABLE virtual AnalysesClass *Analyses() = 0;
    Q_INVOKABLE virtual std::shared_ptr<::RDIS> RDIS() = 0;
    Q_INVOKABLE virtual std::shared_ptr<::mingoals> mingoals() = 0;
    Q_INVOKABLE virtual std::shared_ptr<::maxgoals> maxgoals() = 0;
    // The document's switch for the daily-intake column of the nutrition panel.
    virtual bool IsShowDIInNIP() const = 0;

signals:
    // The document's analysis changed.
    void AnalysisChanged();
};
