// The "Allergen Bolding" dialog: the words of a declaration name and its two
// sub-ingredient statements as a check list, the ticked words previewed in
// bold, and on OK the three texts handed back with exactly those words in
// braces. It stores nothing; the declaration pane opens it modally.
#pragma once

#include "labelediting/AllergenBolding.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class CXPrinter;
class QLabel;
class QListWidget;
class QPushButton;

class AllergenStatementDlg : public QDialog {
    Q_OBJECT

public:
    explicit AllergenStatementDlg(QWidget *owner = nullptr);

    // Each set keeps the text as given and rebuilds the list from all three.
    QString DeclarationName() const;
    void setDeclarationName(const QString &text);
    QString AllergenStatementGE5() const;
    void setAllergenStatementGE5(const QString &text);
    QString AllergenStatementLT5() const;
    void setAllergenStatementLT5(const QString &text);

    // True until OK is pressed; the close box leaves it set.
    bool IsCancelled = true;

    Q_INVOKABLE void DisableUI();
    QListWidget *List() const { return list_; }
    CXPrinter *Preview() const { return printer_; }
    QString PreviewText() const { return previewText_; }

private:
    void FillWordList();
    void UpdatePreview();
    std::vector<AllergenBolding::WordEntry> Words() const;
    QString Marked(const QString &text) const;
    void Guarded(const char *procedure, const std::function<void()> &body);

    QString declarationName_;
    QString statementGE5_;
    QString statementLT5_;
    QString previewText_;
    bool filling_ = false;

    QLabel *label2_;
    QListWidget *list_;
    QLabel *label3_;
    CXPrinter *printer_;
    QPushButton *okCmd_;
    QPushButton *cancelCmd_;
};
