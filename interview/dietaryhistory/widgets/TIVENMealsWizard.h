// The frame of the dietary-history interview: a tab strip of "Welcome" and
// the meals (and "Additions" in design mode), a welcome page with Start, and
// one meal page per meal tab, each given the host's document and the meal's
// name. The host places it, calls Init with its document control and calls
// Update and Save as for any document pane; the meal pages are built, and the
// wizard follows its size, only while the program runs with "-tiven".
#pragma once

#include "document/widgets/DocumentControl.h"
#include "ui/controls/UserControl.h"

#include <QPointer>
#include <vector>

class QLabel;
class QPushButton;
class QTabBar;
class TIVENMeals2;

class TIVENMealsWizard : public UserControl {
    Q_OBJECT
    Q_PROPERTY(bool Dirty READ Dirty WRITE setDirty)
    Q_PROPERTY(bool Dirty2 READ Dirty2)
    Q_PROPERTY(bool IsDesignMode READ IsDesignMode WRITE setIsDesignMode)

public:
    explicit TIVENMealsWizard(QWidget *parent = nullptr);

    DocumentControl *Doc() const { return doc_.data(); }
    bool IsDesignMode() const { return designMode_; }
    // A new value adds or removes the "Additions" tab and rebuilds the pages.
    void setIsDesignMode(bool value);

    // The pane protocol: with save false the pages are built again from the
    // document (answers not saved are dropped); either way the dirty flag is
    // cleared. Nothing without "-tiven".
    Q_INVOKABLE void Update(DocumentControl *doc, bool save = false, bool force = false);
    bool Dirty() const { return dirty_; }
    void setDirty(bool value) { dirty_ = value; }
    bool Dirty2() const { return dirty_; }
    // Writes every meal page's answers, in page order; failures reach the caller.
    Q_INVOKABLE void Save();
    // Keeps the document control and builds the meal pages.
    Q_INVOKABLE void Init(DocumentControl *doc);

    QTabBar *TabStrip() const { return tabStrip_; }
    QWidget *Welcome() const { return welcome_; }
    QPushButton *StartCmd() const { return startCmd_; }
    QLabel *Label1() const { return label1_; }
    // The meal pages; page k belongs to the tab at position k + 2.
    int PageCount() const { return int(pages_.size()); }
    TIVENMeals2 *MealCtl(int index) const { return pages_.at(size_t(index)); }
    // The page of the meal of that name, or null.
    TIVENMeals2 *MealPage(const QString &meal) const;

protected:
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;
    void Layout() override;

private:
    void buildMealPages();
    void layoutPages();
    TIVENMeals2 *newPage();

    QPointer<DocumentControl> doc_;
    bool designMode_ = false;
    bool dirty_ = false;
    QTabBar *tabStrip_ = nullptr;
    std::vector<TIVENMeals2 *> pages_;
    QWidget *welcome_ = nullptr;
    QPushButton *startCmd_ = nullptr;
    QLabel *label1_ = nullptr;
};
