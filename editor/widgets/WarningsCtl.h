// The warnings list under an analysis: a one-line strip that counts the errors
// and warnings, which the user clicks to unfold the list of messages above it.
// It shows exactly what the last SetWarnings passed and never reads a document.
#pragma once

#include "common/KeyedCollection.h"
#include "ui/controls/UserControl.h"

#include <QString>
#include <cstdint>

class QFrame;
class QLabel;
class QListWidget;

class WarningsCtl : public UserControl {
    Q_OBJECT
    Q_PROPERTY(int count READ countRows)
    Q_PROPERTY(int CurrentNutID READ CurrentNutID)

public:
    explicit WarningsCtl(QWidget *parent = nullptr);

    // Refills the list from an analysis's warnings (null stands for none): the
    // items' texts, each one message or several joined by "|"; keys are not
    // read. None or no items leave the list empty and the counts and caption
    // as they were.
    void SetWarnings(const KeyedCollection<QString> *warnings);
    void SetWarnings(const KeyedCollection<QString> &warnings) { SetWarnings(&warnings); }

    // The number of rows in the list.
    int16_t count() const;
    // The item number of the selected row (every row's is 0); -1 with none selected.
    int32_t CurrentNutID() const;

    bool Unfolded() const { return unfolded_; }
    int32_t ErrorCount() const { return errorCount_; }
    int32_t WarningCount() const { return warningCount_; }

signals:
    // The user clicked the list.
    void Click();
    // The user folded or unfolded the list: the host lays out again and reads the new height.
    void Resized();

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void AmbientChanged(const QString &propertyName) override;
    void Layout() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int countRows() const { return count(); }
    void refreshSummary();
    void toggleFold();
    void setColours();
    // The strip's height in twips: the label's line with a little room.
    int32_t stripHeightTwips() const;

    QFrame *lbFrame_;
    QListWidget *list_;
    QFrame *summaryPane_;
    QLabel *summaryMsg_;
    bool unfolded_ = false;
    int32_t unfoldedHeight_;
    int32_t errorCount_ = 0;
    int32_t warningCount_ = 0;
    int16_t nesting_ = 0;
};
