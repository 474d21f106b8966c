// The "Find Brand" dialog: a search box over the brand list; the user picks a
// brand or keeps the typed text, or cancels. ShowBrandsDlg shows a fresh one
// modally and leaves the answer in its two fields.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class BrandDS;
class BrandsListBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class FindBrandsDlg2 : public QDialog {
    Q_OBJECT
public:
    explicit FindBrandsDlg2(QWidget *parent = nullptr);
    ~FindBrandsDlg2() override;

    // The starting text, caret at its end; the list shows its matches once the dialog runs.
    void Init(const QString &text, bool responseRequired);
    bool IsCancelled() const { return mCancelled; }
    bool IsResponseRequired() const { return mResponseRequired; }
    void setIsResponseRequired(bool on) { mResponseRequired = on; }
    Q_INVOKABLE void DisableUI();
    void reject() override;

    QLineEdit *FilterBox() const { return mFilter; }
    BrandsListBox *Brands() const { return mBrands; }
    QPushButton *OKButton() const { return mOK; }
    QPushButton *CancelButton() const { return mCancel; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:

    QLabel *mPrompt = nullptr;
    QLineEdit *mFilter = nullptr;
    BrandsListBox *mBrands = nullptr;
    QPushButton *mOK = nullptr;
    QPushButton *mCancel = nullptr;
    QTableWidget *mWordList = nullptr;
    bool mCancelled = true;
    bool mResponseRequired = false;
};

class ShowBrandsDlg {
public:
    QString BrandName;
    bool IsCancelled = false;

    // An answer is required unless told otherwise.
    void ShowFindDlg(QWidget *owner, const QString &startText, bool required = true);

    // Given the dialog before it is shown (tests answer it; a host may give it its brands).
    static std::function<void(FindBrandsDlg2 &)> &BeforeShowHook();
};
