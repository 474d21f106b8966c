// The goals pane: the document's minimum and maximum goal per nutrient, kept in
// the document property "Goals", edited in a grid of the database's nutrients
// beside the person's reference values. Goal cells are edited through one
// borderless text box laid over the cell; the sets and their value live in
// GoalSets.
#pragma once

#include "analysis/reference/GoalSets.h"
#include "ui/controls/UserControl.h"

#include <QString>
#include <cstdint>
#include <memory>

class DBClass;
class DocumentControl;
class GridView;
class Nutrients;
class QLineEdit;

class GoalsGrid : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)
    Q_PROPERTY(QString RDISource READ RDISource WRITE setRDISource)
    Q_PROPERTY(bool Dirty READ Dirty WRITE setDirty)
    Q_PROPERTY(bool Dirty2 READ Dirty2)

public:
    explicit GoalsGrid(QWidget *parent = nullptr);
    ~GoalsGrid() override;

    // ---- Binding
    // Reading Dirty commits a goal being typed first; Dirty2 does not.
    bool Dirty();
    void setDirty(bool value) { dirty_ = value; }
    bool Dirty2() const { return dirty_; }
    // Load (save false): the sets from the document's "Goals" and the rows
    // again. Store (save true): an open edit committed, then "Goals" written.
    // Either way the pane is clean afterwards; force changes nothing.
    Q_INVOKABLE virtual void Update(DocumentControl *doc, bool save = false, bool force = false);
    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &name);
    // The person details pane whose reference values the grid shows.
    QString RDISource() const { return rdiSource_; }
    void setRDISource(const QString &name) { rdiSource_ = name; }

    // ---- The goals, as the facades and the analysis pane ask them by name
    Q_INVOKABLE virtual float MinGoal(int32_t nutId) { return sets_.MinGoal(nutId); }
    Q_INVOKABLE virtual float MaxGoal(int32_t nutId) { return sets_.MaxGoal(nutId); }
    Q_INVOKABLE virtual int16_t MinGoalCount() const { return sets_.MinGoalCount(); }
    Q_INVOKABLE virtual int16_t MaxGoalCount() const { return sets_.MaxGoalCount(); }
    // Sets a goal and marks the pane changed; the cells keep their text.
    Q_INVOKABLE void SetMinGoal(int32_t nutId, float value);
    Q_INVOKABLE void SetMaxGoal(int32_t nutId, float value);
    // Empties both sets and marks the pane changed; the cells keep their text
    // until the next load.
    Q_INVOKABLE void Clear();

    // Fills the reference-value columns from the person details pane.
    Q_INVOKABLE virtual void Refresh2();
    // The editor's name for Refresh2.
    virtual void Refresh() { Refresh2(); }

    GridView *NutrientsList() const { return grid_; }
    QLineEdit *GoalGridEditCtrl() const { return editor_; }

signals:
    // A goal cell's edit was committed.
    void Change();

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetupGoalColumns();
    // The saved widths of the bound database, once one is reachable; false
    // while none is.
    bool ReadSavedWidths();
    void FillGoalRows(const Nutrients *nutrients);
    void ShadeReferenceColumns();
    void BeginGoalEdit(const QString &initialText);
    void CommitGoalEdit();
    // The focus to the grid, which commits an open edit; committed here as well
    // when the focus cannot move (the window is not active).
    void FocusGrid();

    void NutrientsList_KeyDown(int &keyCode, int shift);
    void NutrientsList_KeyPress(int &keyAscii);
    void NutrientsList_MouseDown(int button, int shift);
    void NutrientsList_AfterUserResize();
    void NutrientsList_AfterEdit();
    bool GoalGridEditCtrl_KeyDown(int keyCode, int shift);
    bool GoalGridEditCtrl_KeyPress(int keyAscii);

    DocumentControl *BoundDocument() const;
    ::DBClass *Session() const;
    std::shared_ptr<Nutrients> NutrientsOf(DocumentControl *doc) const;
    QObject *PersonPane() const;
    // The first control of the name among those of the pane's containers, the
    // nearest container first.
    QObject *FindOnContainers(const QString &name, const QString &typeName) const;

    GoalSets sets_;
    bool dirty_ = false;
    QString dataSource_;
    QString rdiSource_;
    bool widthsRead_ = false;
    GridView *grid_ = nullptr;
    QLineEdit *editor_ = nullptr;
    int32_t editRow_ = 0;
    int32_t editCol_ = 0;
    int32_t mouseRow_ = 0;
    int32_t mouseCol_ = 0;
};
