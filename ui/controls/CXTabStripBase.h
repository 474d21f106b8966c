// What the two tab strips share: a row of tabs counted from 0 over a framed
// client area, keys of any text kept behind the letter "K", trimmed captions, a
// list that grows to the position written, one Click for every selection, and
// the selected tab's place and the client area in whole twips.
#pragma once

#include "ui/controls/UserControl.h"

#include <QRect>
#include <QString>
#include <cstdint>

class QTabBar;

class CXTabStripBase : public UserControl {
    Q_OBJECT
    Q_PROPERTY(int SelectedTab READ SelectedTab WRITE SetSelectedTab)
    Q_PROPERTY(int TabCount READ TabCount WRITE SetTabCount)

public:
    // The selected position, -1 when none. Writing selects it and raises one
    // Click, also for the tab that is selected already; a position that does not
    // exist raises 9.
    int16_t SelectedTab() const;
    void SetSelectedTab(int16_t position);

    // Writing adds blank tabs or removes tabs at the end; a negative count raises 380.
    int32_t TabCount() const;
    void SetTabCount(int32_t count);

    // Reading a position that does not exist raises 9. Writing first appends
    // blank tabs until the position exists, then sets the trimmed text.
    QString TabCaption(int16_t position) const;
    void SetTabCaption(int16_t position, const QString &caption);
    // The key as the host gave it ("" for a tab without one). A key another tab
    // holds already raises 457 before anything changes.
    QString TabKey(int16_t position) const;
    void SetTabKey(int16_t position, const QString &key);

    void RemoveAllTabs();
    // The position of the tab with exactly this key; -1 when there is none.
    int32_t TabIndexFromKey(const QString &key) const;

    // The selected tab in twips of the control; 0 while no tab is selected.
    int32_t SelectedTabTop() const;
    int32_t SelectedTabLeft() const;
    int32_t SelectedTabWidth() const;
    int32_t SelectedTabHeight() const;

    // The area inside the frame under the tabs, in twips of the control.
    int32_t Clientleft() const;
    int32_t ClientTop() const;
    int32_t ClientWidth() const;
    int32_t ClientHeight() const;

signals:
    // The position now selected.
    void Click(int32_t position);
    // A press on the tabs: button 1 left, 2 right, 4 middle; shift 1 Shift,
    // 2 Ctrl, 4 Alt; the place in twips of the inner strip.
    void MouseDown(int16_t button, int16_t shift, float x, float y);

protected:
    CXTabStripBase(const QString &errorTag, QWidget *parent);

    // Places the inner strip (the row of tabs with the frame under it) at a
    // rectangle in twips of the control.
    void PlaceInnerStrip(const QRect &twips);
    QRect InnerStripTwips() const { return innerTwips_; }
    // From the inner strip's top to the top of its client area, in twips.
    int32_t ClientTopWithinStrip() const;
    // Whether a caption equal to the tab's current one is written all the same.
    virtual bool WritesEqualCaptions() const = 0;

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A position that does not exist, or a negative one to write, raises 9.
    void checkPosition(int position) const;
    void checkWritable(int position) const;
    // Appends blank tabs until the position exists.
    void growTo(int16_t position);
    QRect selectedTabPixels() const;
    int rowHeight() const;

    QTabBar *tabs_;
    QWidget *pane_;
    QRect innerTwips_;
    // Set while the strip changes its own tab list: the bar's selection moves
    // then without anyone choosing a tab, and no Click is raised.
    int listChanges_ = 0;
};
