// What the two label publishing pages share on the wizard frame: the nine
// steps behind a tab control without headers, the frame's state, stop request
// and captions reached by name through the page's container, and the page
// switch's passing over of hidden steps.
#pragma once

#include "labelpublishing/PublishLabels.h"
#include "ui/support/widgets/Wizard.h"

#include <QWidget>
#include <cstdint>

class DBClass;
class ProgressBarEx;
class QLabel;
class QTabWidget;

class LabelWizardPage : public QWidget, public WizardPage {
    Q_OBJECT

public:
    static constexpr int kSteps = 9;

    explicit LabelWizardPage(QWidget *parent = nullptr);

    // Sets the container's state by name; a container without one is passed over.
    void setCurrentState(int32_t state);
    // The container's stop request; false without one.
    bool IsCancel() const;
    Q_INVOKABLE void DisableUI();

    // The last step's line after a publication, and after one that stopped short.
    static QString FinishedLine() { return QStringLiteral("Finished publishing data."); }
    static QString NotCompletedLine() { return QStringLiteral("Publishing did not complete."); }

    QTabWidget *Panes() const { return panes_; }
    int CurrentStep() const;

protected:
    QWidget *Step(int index) const;
    // The step a move from the current one towards n lands on: below 0 is 0,
    // hidden steps are passed over in the direction of travel.
    int TargetStep(int n) const;
    // The window caption and the frame's main instruction.
    void SetCaptions(const QString &caption, const QString &instruction);
    // The frame this page sits on, found by its state member.
    QWidget *Host() const;
    // The publishing run over the session, its progress on the bar and its
    // cancel question this page's.
    PublishLabelsResult RunPublishLabels(DBClass &session, PublishLabelsSettings settings, ProgressBarEx *bar);

    // A line of text on a step.
    QLabel *AddText(QWidget *step, const char *name, const QString &text);
    template <class Control>
    Control *Add(QWidget *step, const char *name, Control *control)
    {
        control->setObjectName(QString::fromLatin1(name));
        addToStep(step, control);
        return control;
    }

private:
    void addToStep(QWidget *step, QWidget *control);

    QTabWidget *panes_;
};
