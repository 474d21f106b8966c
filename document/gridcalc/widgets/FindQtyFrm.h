// The "Find Quantity" dialog: a nutrient and its wanted value per 100 g of the
// recipe. Find hands the request to the document, whose editor lets the grid
// search the cursor row's quantity; the dialog closes when one was found.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

class DocumentClass;
class NutrientChooser;
class QLabel;
class QLineEdit;
class QPushButton;

class FindQtyFrm : public QDialog {
    Q_OBJECT
public:
    explicit FindQtyFrm(QWidget *parent = nullptr, std::shared_ptr<NutrientChooser> chooser = {});
    ~FindQtyFrm() override;

    // Starts on total fat with an empty value box and shows the dialog modally;
    // returns when it is hidden.
    void Find(DocumentClass *doc);
    // Shows the nutrient's name, or "Component:" and the id for one the open
    // database does not define.
    void SetNutrient(int32_t NutId);
    int32_t NutrientId() const { return mNutId; }
    Q_INVOKABLE void DisableUI();

protected:
    // Escape and the close box press Cancel.
    void reject() override;

private:
    void NutValChanged();
    void SelectNutrientClicked();
    void FindClicked();

    std::shared_ptr<NutrientChooser> mChooser;
    DocumentClass *mDoc = nullptr;
    int32_t mNutId = -1;
    QLineEdit *mNutrientBox = nullptr;
    QLineEdit *mNutVal = nullptr;
    QPushButton *mFindCmd = nullptr;
    QPushButton *mCancelCmd = nullptr;
    QPushButton *mSelectNutrientBtn = nullptr;
};
