// The "Weight Change" dialog: the yield of a recipe worked out from its raw and
// final weights, or the final weight from a yield, each box following the others
// as the user types.
#pragma once

#include <QDialog>
#include <cstdint>

class DBCC;
class QLineEdit;
class QPushButton;

class YieldWizardFrm : public QDialog {
    Q_OBJECT
public:
    explicit YieldWizardFrm(QWidget *parent = nullptr);

    // Shows the raw weight and, when known, the final weight the yield gives;
    // returns the yield percent when the dialog closes, -32 after Cancel or
    // with an empty box.
    float GetYield(DBCC *db, float rawWeight, float yieldPercent);
    void PercentFromWeights();
    void FinalWeightFromPercent();
    Q_INVOKABLE void DisableUI();

protected:
    // Escape and the close box press Cancel.
    void reject() override;

private:
    void SetBox(QLineEdit *box, float value);
    void UpdateOK();

    DBCC *mDB = nullptr;
    bool mBusy = false;
    QLineEdit *mRawWeight = nullptr;
    QLineEdit *mFinalWeight = nullptr;
    QLineEdit *mYieldPercent = nullptr;
    QPushButton *mOKCmd = nullptr;
    QPushButton *mCancelCmd = nullptr;
};
