// The person details pane of a diet record: the person's sex, age or date of
// birth, weight, height, pregnancy, lactation, activity level, measured resting
// metabolic rate and energy method, kept in the document property
// "PersonInfo", and from them the person's energy requirements and reference
// values, which the analysis, the goals grid and the reports read.
#pragma once

#include "analysis/reference/PersonRecord.h"
#include "ui/controls/UserControl.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>

class DatabaseControl;
class DBClass;
class DocumentControl;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class PersonInfo : public UserControl {
    Q_OBJECT
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)
    Q_PROPERTY(bool Dirty READ Dirty WRITE setDirty)
    Q_PROPERTY(bool Dirty2 READ Dirty2)

public:
    // Asks the user for an activity level for the sex, starting from the
    // current one; "" when none was chosen.
    using ActivityDialog =
        std::function<QString(DBClass *session, const QString &sex, const QString &current, QWidget *owner)>;
    // The name of the reference-values file the database names that is missing; "" when none is.
    using MissingReferenceFinder = std::function<QString(DatabaseControl *control)>;

    explicit PersonInfo(QWidget *parent = nullptr);
    ~PersonInfo() override;

    // The form that holds the pane's host: the first ancestor that answers
    // GetParentForm by name; none when none does.
    Q_INVOKABLE QWidget *GetParentForm();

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
    // The one-line description of the person (the age box is trimmed on the way).
    Q_INVOKABLE QString PersonDetails();
    Q_INVOKABLE QString PersonDetails2() { return PersonDetails(); }

    // ---- Look
    QColor BackColor() const;
    void setBackColor(const QColor &colour);
    int16_t BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int16_t style) { borderStyle_ = style; }

    // ---- Dates, measures and binding
    Variant str2date(const QString &text) const { return PersonRecord::str2date(text); }
    QString Date2Str(const Variant &value) const { return PersonRecord::Date2Str(value); }
    QString DataSource() const { return dataSource_; }
    void setDataSource(const QString &name);
    // As the last computation left them.
    Q_INVOKABLE float BMR() const { return values_.BMR; }
    Q_INVOKABLE float PAL() const { return values_.PAL; }
    // Of the weight and height boxes as they read now.
    Q_INVOKABLE float BMI() const;
    bool Dirty2() const { return dirty_; }
    bool Dirty() const { return dirty_; }
    void setDirty(bool value) { dirty_ = value; }
    // Loads the fields from the document control's "PersonInfo", or with save
    // stores them there; the pane is clean afterwards.
    Q_INVOKABLE virtual void Update(DocumentControl *doc, bool save = false, bool force = false);
    Q_INVOKABLE void Refresh() {}
    // Computes the reference values again and refills the lists, keeping their texts.
    Q_INVOKABLE void Refresh2();
    virtual void SetDB(DatabaseControl *control);
    // -1 leaves a box empty; a gender "M" (any case) is male, anything else female.
    void SetAgeWeightSex(float age, float weight, float height, const QString &gender);
    bool IsDOB() const;
    bool IsValidDOB() const;
    bool IsGender() const;

    // The name of the reference-values file the database names but that is
    // missing; empty when there is none to report.
    Q_INVOKABLE QString MissingReferenceFile() const { return missingReferenceFile_; }

    // The fields as the controls hold them now.
    PersonFields Fields() const;

    // ---- Hooks: the activity level dialog, the session's answer on a missing
    // reference file (null puts back the default), and today's date for tests.
    static void SetActivityDialog(ActivityDialog dialog);
    static void SetMissingReferenceFinder(MissingReferenceFinder finder);
    void SetClock(std::function<QDate()> today);

signals:
    // The person's reference values were computed again.
    void DataChange();
    // A person field was edited.
    void Change();
    void KeyDown(int &KeyCode, int &Shift);
    void KeyPress(int &KeyAscii);
    void KeyUp(int &KeyCode, int &Shift);

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

    PersonReferenceValues values_;

private:
    void buildControls();
    void connectControls();
    // The pane's change routine: keeps the fields consistent, restarts the
    // refresh timer, shows the BMI, marks the pane dirty and raises Change.
    void InputChanged();
    void RefreshTimerTick();
    void LoadReferenceValues();
    void PersonInfoFromVariant(const Variant &value);
    void UpdateRMRRow();
    void ApplyInterviewLayout();
    void ApplyAgeOrDOB();
    void ShowActivityDialog();
    bool FilterKey(QObject *watched, int keyAscii);
    bool TakesTyped(const QObject *box, int16_t keyAscii, const QString &text) const;
    static void SelectListItem(QComboBox *list, const QString &text);
    std::shared_ptr<ReferenceSource> Source() const;
    QDate Today() const;

    QLineEdit *dob_ = nullptr;
    QLineEdit *age_ = nullptr;
    QComboBox *sex_ = nullptr;
    QLineEdit *weight_ = nullptr;
    QLineEdit *height_ = nullptr;
    QComboBox *activity_ = nullptr;
    QPushButton *activityCmd_ = nullptr;
    QComboBox *pregnancy_ = nullptr;
    QCheckBox *lactating_ = nullptr;
    QLineEdit *rmr_ = nullptr;
    QComboBox *method_ = nullptr;
    QLineEdit *bmiBox_ = nullptr;
    QLineEdit *palBox_ = nullptr;
    QLineEdit *bmrBox_ = nullptr;
    QLineEdit *eeBox_ = nullptr;
    QTimer *refreshTimer_ = nullptr;
    QLabel *dobLabel_ = nullptr;
    QLabel *rmrLabel_ = nullptr;
    QLabel *missingLabel_ = nullptr;
    QFrame *line1_ = nullptr;
    QFrame *line2_ = nullptr;
    QFrame *line3_ = nullptr;

    DatabaseControl *db_ = nullptr;
    QString dataSource_;
    QString missingReferenceFile_;
    std::function<QDate()> today_;
    int16_t borderStyle_ = 0;
    bool dirty_ = false;
    bool interview_ = false;
    bool loading_ = false;
    // Set while InputChanged runs, so its own corrections to the fields do not
    // start it again.
    bool changing_ = false;
};
