// The panes the document editor hosts: the goals grid and the person details
// come from the analysis library, the status box from this library; the
// ingredient declarations belong to another part of the program, and the form
// here is its least version, which shows that the pane is not available and
// stores nothing (the editor makes the overrides and measures panes itself).
// The part that builds a pane installs its maker
// at start-up (SetEditorPanes), and every editor made afterwards hosts it.
#pragma once

#include "analysis/reference/ReferenceFacades.h"
#include "analysis/widgets/GoalsGrid.h"
#include "analysis/widgets/PersonInfo.h"
#include "common/Variant.h"
#include "document/gridcalc/GridHosts.h"
#include "editor/widgets/DocStatus.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class Composition;
class DatabaseControl;
class DocumentControl;
class FooditemsArray;

// A pane the document control binds by its DataSource: it loads from the
// document in Update and stores into it with save set. The least form loads and
// stores nothing, so the document keeps what it holds.
class BoundLeastPane : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)
    Q_PROPERTY(bool Dirty READ Dirty WRITE setDirty)
    Q_PROPERTY(bool Dirty2 READ Dirty2)

public:
    BoundLeastPane(const QString &notice, QWidget *parent = nullptr);

    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &value) { dataSource_ = value; }
    bool Dirty() const { return dirty_; }
    void setDirty(bool value) { dirty_ = value; }
    bool Dirty2() const { return dirty_; }
    Q_INVOKABLE virtual void Update(DocumentControl *doc, bool save = false, bool force = false);

private:
    QString dataSource_;
    bool dirty_ = false;
};

// The ingredient declarations of a recipe on its general pane.
class LabelIngredientsCtl : public BoundLeastPane {
    Q_OBJECT
public:
    explicit LabelIngredientsCtl(QWidget *parent = nullptr);

signals:
    // The pane changed its height.
    void Resized();
};

// The makers of the hosted panes; the least forms until their parts install theirs.
class EditorPanes {
public:
    virtual ~EditorPanes() = default;
    virtual GoalsGrid *NewGoalsGrid(QWidget *parent) { return new GoalsGrid(parent); }
    virtual PersonInfo *NewPersonInfo(QWidget *parent) { return new PersonInfo(parent); }
    virtual LabelIngredientsCtl *NewIngredientDeclarations(QWidget *parent) { return new LabelIngredientsCtl(parent); }
    virtual DocStatus *NewDocStatus(QWidget *parent) { return new DocStatus(parent); }
    // The analyses facade over the editor's grid.
    virtual std::shared_ptr<AnalysesClass> NewAnalyses() { return std::make_shared<AnalysesClass>(); }
};

EditorPanes &InstalledEditorPanes();
// Null goes back to the least forms.
void SetEditorPanes(std::shared_ptr<EditorPanes> panes);
