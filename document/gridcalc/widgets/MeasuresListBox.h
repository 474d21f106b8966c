// The measure picker: the measures of one food in the program grid, narrowed by
// the typed measure and rebuilt 200 ms after the last change, with the question
// above the list and a shape's help in place of it in interview mode. The
// food-items grid pops it up under the Quantity column; the scale dialog shows
// it without a database control, where it offers "g" alone.
#pragma once

#include "document/grid/MeasurePicker.h"
#include "ui/controls/UserControl.h"

#include <functional>

class GridView;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimer;

class MeasuresListBox : public UserControl, public MeasurePickerList {
    Q_OBJECT
public:
    explicit MeasuresListBox(QWidget *parent = nullptr);

    // The list's enabled state.
    bool Enabled() const;
    void SetEnabled(bool on);
    void setIsButtonStyle(bool on) override;
    void setIsInterviewMode(bool on) override;
    void setPrompt(const QString &text) override;

    // Twips in the owner's client area; the owner converts them (its grid's
    // conversion), else the control's own resolution does.
    void Place(const QRect &twips) override;
    void SetTwipsToPixels(std::function<QRect(const QRect &)> convert) { mToPixels = std::move(convert); }
    void setVisible(bool on) override;
    bool Visible() const override { return !isHidden(); }

    // The list itself, for hosts and tests that look at its rows.
    GridView *List() const { return mList; }
    QTimer *RefreshTimer() const { return mTimer; }
    // The pixel rectangle of a row in the list, in the list's viewport.
    QRect RowRectPixels(int32_t row) const;

signals:
    void ListIndexChanged();
    // Declared for the hosts that connect it; the picker has no amount box and never raises it.
    void AmountChanged(const QString &text);
    void Click();
    void DblClick();

protected:
    void StartRebuildTimer() override;
    void StopRebuildTimer() override;
    void RowsChanged() override;
    void CurrentRowChanged(bool scrollIntoView) override;
    void ShapeHelpChanged() override;
    void HintChanged() override;
    void OnListIndexChanged() override;
    int32_t MeasureTextTwips(const QString &text) const override;
    void resizeEvent(QResizeEvent *event) override;
    void AmbientChanged(const QString &propertyName) override;

private:
    void arrangeControls();

    GridView *mList = nullptr;
    QTimer *mTimer = nullptr;
    QFrame *mGuides = nullptr;
    QLabel *mGuideLabel = nullptr;
    QPlainTextEdit *mGuideInfo = nullptr;
    QFrame *mBottom = nullptr;
    QPushButton *mOptions = nullptr;
    QLineEdit *mInfo = nullptr;
    QLabel *mPromptMsg = nullptr;
    QFrame *mBorder = nullptr;
    std::function<QRect(const QRect &)> mToPixels;
    bool mFilling = false;
};
