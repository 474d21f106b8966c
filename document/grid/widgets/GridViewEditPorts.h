// The in-cell editor's text box, calendar and clipboard as the control's
// widgets: the QLineEdit laid over the cell, the QCalendarWidget under the Day
// column and the application's clipboard. Positions the editor gives are twips
// in the control's client area; the control converts them with its grid's
// conversion.
#pragma once

#include "document/grid/FoodItemsEditPorts.h"

#include <functional>

class QCalendarWidget;
class QLineEdit;

using TwipsRectToPixels = std::function<QRect(const QRect &)>;

class GridViewEditBox : public GridEditBox {
public:
    GridViewEditBox(QLineEdit &box, TwipsRectToPixels toPixels) : mBox(box), mToPixels(std::move(toPixels)) {}

    void Show(const QRect &twips, const EditBoxLook &look) override;
    void Hide() override;
    bool Visible() const override;
    QRect Geometry() const override { return mGeometry; }
    EditBoxLook Look() const override { return mLook; }
    QString Text() const override;
    void SetText(const QString &text) override;
    int32_t SelStart() const override;
    int32_t SelLength() const override;
    void SetSelection(int32_t start, int32_t length) override;
    QString SelText() const override;
    bool SetFocus() override;
    bool HasFocus() const override;
    void LoseFocus() override {}

private:
    QLineEdit &mBox;
    TwipsRectToPixels mToPixels;
    QRect mGeometry;
    EditBoxLook mLook;
};

class GridViewCalendar : public GridCalendar {
public:
    GridViewCalendar(QCalendarWidget &calendar, TwipsRectToPixels toPixels, TwipsRectToPixels toTwips)
        : mCalendar(calendar), mToPixels(std::move(toPixels)), mToTwips(std::move(toTwips))
    {
    }

    QDate value() const override;
    void setValue(const QDate &date) override;
    QDate MinDate() const override;
    bool setMinDate(const QDate &date) override;
    QDate MaxDate() const override;
    QRect Geometry() const override;
    void Move(int32_t left, int32_t top) override;
    void setVisible(bool on) override;
    bool Visible() const override;

private:
    QCalendarWidget &mCalendar;
    TwipsRectToPixels mToPixels;
    TwipsRectToPixels mToTwips;
};

// The application's clipboard, plain text only.
class GridViewClipboard : public GridClipboard {
public:
    bool HasText() const override;
    QString Text() const override;
    bool SetText(const QString &text, QString &error) override;
};
