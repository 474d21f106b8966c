// The brands whose names match a search text, for a host that owns the search
// box: every change of the text restarts a 200 ms wait, then one search over the
// program's brands file fills the rows, sorted ignoring case, each row carrying
// its brand's id.
#pragma once

#include "ui/controls/UserControl.h"

#include <functional>
#include <memory>

class BrandDS;
class QListWidget;
class QTimer;

class BrandsListBox : public UserControl {
    Q_OBJECT
public:
    explicit BrandsListBox(QWidget *parent = nullptr);

    // Where the brands come from; the program's brands file unless a host gives another.
    using BrandsSource = std::function<std::shared_ptr<BrandDS>()>;
    void SetBrandsSource(BrandsSource source) { mSource = std::move(source); }

    QString Filter() const { return mFilter; }
    void setFilter(const QString &text);
    void MoveDown1();
    void MoveUp1();
    QString Text() const;
    QString List(int16_t index) const;
    int16_t ListCount() const;
    int16_t ListIndex() const;
    void setListIndex(int16_t index);
    QString EAN(int16_t index) const;

    QListWidget *ListBox() const { return mList; }
    QTimer *FilterTimer() const { return mTimer; }

    // The most rows a search asks for; the source gives one more.
    static constexpr int16_t MatchLimit = 200;

signals:
    void Change();
    void AfterUpdate();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void search();

    QListWidget *mList = nullptr;
    QTimer *mTimer = nullptr;
    QString mFilter;
    BrandsSource mSource;
    bool mFilling = false;
};
