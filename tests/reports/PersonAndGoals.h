// A person and goals for the report's analysis tables, as the editor's panes
// answer the facades by member name: the grid's amounts by unit code, the person
// details pane's values by kind with the person's description, and the goals
// pane's minimum and maximum goals. An editor binds the real facades to them.
#pragma once

#include "ReportFakes.h"

#include "analysis/reference/ReferenceFacades.h"

#include <QMap>
#include <QObject>
#include <QString>

namespace ReportTest {

// The food-items grid: the document's amounts by unit code ("" the document's
// own, "PerServe", "Per100g", "Per100ml"), -32 for any it has not.
class AmountsGrid : public QObject {
    Q_OBJECT
public:
    QMap<QString, QMap<int32_t, double>> values;
    Q_INVOKABLE double NutrientValue(int32_t NutId, const QString &perunit) const;
};

// The person details pane: a table per kind ("RDI", "EAR", "AI", "UL",
// "SDTMin", "SDTMax"); a kind's test holds for the nutrients in its table.
class PersonPane : public QObject {
    Q_OBJECT
public:
    QMap<QString, QMap<int32_t, float>> kinds;
    QString details;

    Q_INVOKABLE float rdi(int32_t id) const { return value("RDI", id); }
    Q_INVOKABLE float EAR(int32_t id) const { return value("EAR", id); }
    Q_INVOKABLE float AI(int32_t id) const { return value("AI", id); }
    Q_INVOKABLE float ul(int32_t id) const { return value("UL", id); }
    Q_INVOKABLE float SDTMin(int32_t id) const { return value("SDTMin", id); }
    Q_INVOKABLE float SDTMax(int32_t id) const { return value("SDTMax", id); }
    Q_INVOKABLE bool IsRDI(int32_t id) const { return has("RDI", id); }
    Q_INVOKABLE bool IsEAR(int32_t id) const { return has("EAR", id); }
    Q_INVOKABLE bool IsAI(int32_t id) const { return has("AI", id); }
    Q_INVOKABLE bool IsUL(int32_t id) const { return has("UL", id); }
    Q_INVOKABLE bool IsSDTMin(int32_t id) const { return has("SDTMin", id); }
    Q_INVOKABLE bool IsSDTMax(int32_t id) const { return has("SDTMax", id); }
    Q_INVOKABLE QString PersonDetails() const { return details; }

private:
    float value(const char *kind, int32_t id) const;
    bool has(const char *kind, int32_t id) const;
};

// The goals pane.
class GoalsPane : public QObject {
    Q_OBJECT
public:
    QMap<int32_t, float> minimums;
    QMap<int32_t, float> maximums;
    Q_INVOKABLE float MinGoal(int32_t id) const { return minimums.value(id, -32.0f); }
    Q_INVOKABLE float MaxGoal(int32_t id) const { return maximums.value(id, -32.0f); }
    Q_INVOKABLE int16_t MinGoalCount() const { return int16_t(minimums.size()); }
    Q_INVOKABLE int16_t MaxGoalCount() const { return int16_t(maximums.size()); }
};

// The fake editor with its facades over the panes above, as the document
// editor binds them in its initialisation.
class PersonAndGoalsEditor : public FakeReportEditor {
public:
    PersonAndGoalsEditor();
    AnalysesClass *Analyses() override { return &analyses_; }

    AmountsGrid grid;
    PersonPane person;
    GoalsPane goals;

private:
    AnalysesClass analyses_;
};

} // namespace ReportTest
