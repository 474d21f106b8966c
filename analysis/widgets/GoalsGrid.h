// The goals pane: the document's minimum and maximum goal per nutrient, kept in
// the document property "Goals", edited in a grid of the database's nutrients
// beside the person's reference values.
#pragma once

#include <QString>
#include <QWidget>
#include <cstdint>

class DocumentControl;

class GoalsGrid : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)
    Q_PROPERTY(bool Dirty READ Dirty WRITE setDirty)
    Q_PROPERTY(bool Dirty2 READ Dirty2)

public:
    explicit GoalsGrid(QWidget *parent = nullptr);
    ~GoalsGrid() override;

    // ---- Binding
    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &name) { dataSource_ = name; }
    bool Dirty() const { return dirty_; }
    void setDirty(bool value) { dirty_ = value; }
    bool Dirty2() const { return dirty_; }
    Q_INVOKABLE virtual void Update(DocumentControl *doc, bool save = false, bool force = false);
    // Fills the reference-value columns from the person details pane.
    virtual void Refresh() {}

    // ---- The goals, as the facades and the analysis pane ask them by name
    Q_INVOKABLE virtual float MinGoal(int32_t nutId) { return (void)nutId, -32.0f; }
    Q_INVOKABLE virtual float MaxGoal(int32_t nutId) { return (void)nutId, -32.0f; }
    Q_INVOKABLE virtual int16_t MinGoalCount() const { return 0; }
    Q_INVOKABLE virtual int16_t MaxGoalCount() const { return 0; }

signals:
    // A goal was edited.
    void Change();

private:
    QString dataSource_;
    bool dirty_ = false;
};
