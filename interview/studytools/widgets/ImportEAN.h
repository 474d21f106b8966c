// The "Manage EAN Data" window: a developer's window of six buttons over the
// EAN data manager's steps (import the product text files, compile the base
// products, compile the brands file), the reference database opened in the
// database program, the brand finder tried out, and Stop; two bars show the
// folder's files and one file's rows. The utilities window shows it modally.
#pragma once

#include "interview/studytools/EanProductCodes.h"

#include <QDialog>
#include <memory>

class ProgressBarEx;
class QPushButton;
class QWidget;

class ImportEAN : public QDialog {
    Q_OBJECT
public:
    explicit ImportEAN(QWidget *owner = nullptr);
    ~ImportEAN() override;

    // Shows a new window modally over the owner and releases it when it closes.
    static void ShowDlg(QObject *owner);

    Q_INVOKABLE void DisableUI();

    // The buttons' handlers. While a step runs only Stop is offered.
    void StartImportEANCmd_Click();
    void CompileBaseProductsCmd_Click();
    void CompileCmd_Click();
    void Command2_Click();
    void Command1_Click();
    void StopCmd_Click();

    QPushButton *StartImportEANCmd() const { return mImport; }
    QPushButton *CompileBaseProductsCmd() const { return mCompileBase; }
    QPushButton *CompileCmd() const { return mCompile; }
    QPushButton *Command1() const { return mTest; }
    QPushButton *StopCmd() const { return mStop; }
    QPushButton *Command2() const { return mOpenMdb; }
    ProgressBarEx *Progress() const { return mProgress; }
    ProgressBarEx *ProgressBar2() const { return mProgressBar2; }
    EanProductCodes &Steps() { return mSteps; }

    // The close box during a step asks the step to stop instead.
    void reject() override;

private:
    void run(const QString &procedure, void (ImportEAN::*handler)());
    // Runs a step with the other buttons off, whatever way it ends.
    void runStep(void (EanProductCodes::*step)());

    QWidget *mPane = nullptr;
    QPushButton *mImport = nullptr;
    QPushButton *mCompileBase = nullptr;
    QPushButton *mCompile = nullptr;
    QPushButton *mTest = nullptr;
    QPushButton *mStop = nullptr;
    QPushButton *mOpenMdb = nullptr;
    ProgressBarEx *mProgress = nullptr;
    ProgressBarEx *mProgressBar2 = nullptr;
    std::unique_ptr<EanStepBar> mProgressBinding;
    std::unique_ptr<EanStepBar> mProgressBar2Binding;
    EanProductCodes mSteps;
    bool mStepRunning = false;
};
