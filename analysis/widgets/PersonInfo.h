// The person details pane of a diet record: the person's sex, age or date of
// birth, weight, height, pregnancy, lactation, activity level, measured resting
// metabolic rate and energy method, kept in the document property
// "PersonInfo", and from them the person's energy requirements and reference
// values, which the analysis, the goals grid and the reports read.
#pragma once

#include "analysis/reference/PersonRecord.h"

#include <QString>
#include <QWidget>
#include <cstdint>

class DatabaseControl;
class DocumentControl;

class PersonInfo : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)
    Q_PROPERTY(bool Dirty READ Dirty WRITE setDirty)
    Q_PROPERTY(bool Dirty2 READ Dirty2)

public:
    explicit PersonInfo(QWidget *parent = nullptr);
    ~PersonInfo() override;

    // ---- Binding
    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &name) { dataSource_ = name; }
    bool Dirty() const { return dirty_; }
    void setDirty(bool value) { dirty_ = value; }
    bool Dirty2() const { return dirty_; }
    Q_INVOKABLE virtual void Update(DocumentControl *doc, bool save = false, bool force = false);
    virtual void SetDB(DatabaseControl *control) { (void)control; }

    // ---- The person's reference values, as the facades ask them by name
    Q_INVOKABLE bool IsEAR(int32_t nutId) const { return values_.EAR.contains(QString::number(nutId)); }
    Q_INVOKABLE float EAR(int32_t nutId) const { return values_.EAR.value(QString::number(nutId), -32.0f); }
    Q_INVOKABLE bool IsRDI(int32_t nutId) const { return values_.RDI.contains(QString::number(nutId)); }
    Q_INVOKABLE float rdi(int32_t nutId) const { return values_.RDI.value(QString::number(nutId), -32.0f); }
    Q_INVOKABLE bool IsAI(int32_t nutId) const { return values_.AI.contains(QString::number(nutId)); }
    Q_INVOKABLE float AI(int32_t nutId) const { return values_.AI.value(QString::number(nutId), -32.0f); }
    Q_INVOKABLE bool IsUL(int32_t nutId) const { return values_.UL.contains(QString::number(nutId)); }
    Q_INVOKABLE float ul(int32_t nutId) const { return values_.UL.value(QString::number(nutId), -32.0f); }
    Q_INVOKABLE bool IsSDTMin(int32_t nutId) const { return values_.SDTMin.contains(QString::number(nutId)); }
    Q_INVOKABLE float SDTMin(int32_t nutId) const { return values_.SDTMin.value(QString::number(nutId), -32.0f); }
    Q_INVOKABLE bool IsSDTMax(int32_t nutId) const { return values_.SDTMax.contains(QString::number(nutId)); }
    Q_INVOKABLE float SDTMax(int32_t nutId) const { return values_.SDTMax.value(QString::number(nutId), -32.0f); }
    Q_INVOKABLE float EERM() const { return values_.EERM; }
    Q_INVOKABLE float DEER() const { return values_.DEER; }
    Q_INVOKABLE float EER() const { return values_.EER; }
    Q_INVOKABLE bool IsEERM() const { return values_.IsEERM; }
    Q_INVOKABLE bool IsDI(int32_t nutId) const { return values_.DI.contains(QString::number(nutId)); }
    Q_INVOKABLE float di(int32_t nutId) const { return values_.DI.value(QString::number(nutId), -32.0f); }
    // The one-line description of the person.
    Q_INVOKABLE QString PersonDetails();
    Q_INVOKABLE QString PersonDetails2() { return PersonDetails(); }
    // The name of the reference-values file the database names but that is
    // missing; empty when there is none to report.
    Q_INVOKABLE QString MissingReferenceFile() const { return QString(); }

signals:
    // A person field was edited.
    void Change();
    // The person's reference values were computed again.
    void DataChange();

protected:
    PersonReferenceValues values_;

private:
    QString dataSource_;
    bool dirty_ = false;
};
