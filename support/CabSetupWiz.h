// The Package and Deployment Wizard: a welcome page, the choice of installed
// data sources, a page for recipe folders, the cabinet's path, a ready page
// and the build page, where the cabinet builder shows its progress. The
// wizard keeps its choices in a settings file of its own, not in the
// program's store. The common-dialogs control opens it through the help and
// installation services.
#pragma once

#include "support/CabinetBuilder.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

class ProgressBarEx;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStackedWidget;

namespace CabinetWizardSettings {
// The runtime settings' application and section, and the wizard's title.
inline constexpr char Application[] = "Cibolux Cabinet File Setup";
inline constexpr char Section[] = "CabinetWizard";
} // namespace CabinetWizardSettings

class CabSetupWiz : public QDialog, public CabinetBuildHost {
    Q_OBJECT
public:
    static constexpr int16_t kComponentsPage = 1;
    static constexpr int16_t kRecipeFoldersPage = 2;
    static constexpr int16_t kCabinetPage = 3;
    static constexpr int16_t kReadyPage = 4;
    static constexpr int16_t kBuildPage = 5;

    explicit CabSetupWiz(QWidget *parent = nullptr);
    ~CabSetupWiz() override;

    // Prepares the wizard and shows it modally, owned by the owner window;
    // returns once the wizard is hidden.
    void StartWizard(QWidget *owner);
    // The preparation alone: the lists filled from the data folders, the
    // choices of the last run, and the first page ("SkipIntro" skips the
    // welcome page).
    void Prepare();

    // The only way the wizard changes pages: the checks of a move forward
    // from the components and cabinet pages, what leaving a page remembers
    // and what entering the recipe-folders page fills.
    void ShowPage(int16_t page);
    int16_t CurrentPage() const { return currentPage_; }
    void FillRecipeFolders();
    Q_INVOKABLE void DisableUI();

    // Builds the selected data sources into the cabinet path on the build page.
    void BuildCabinet();
    QString cabfilepath() const;
    void setcabfilepath(const QString &path);
    const CabinetBuilder &Builder() const { return builder_; }

    // The save dialog of "&Browse..." (title, starting path, filter); "" when
    // cancelled. Tests replace it.
    using SaveDialog = std::function<QString(QWidget *, const QString &title, const QString &start, const QString &filter)>;
    void SetSaveDialog(SaveDialog dialog) { saveDialog_ = std::move(dialog); }

    // CabinetBuildHost
    void ShowBuildPage() override;
    void BuildPageChanged(const CabinetBuildPage &page) override;
    bool IsBuildShown() const override { return isVisible(); }
    QWidget *BusyWindow() override { return this; }

private:
    void buildControls();
    void formLoad();
    void listComponents();
    void turnTo(int16_t page);
    bool mayMoveForward();
    bool cabinetPathAccepted();
    void rememberPage(int16_t page);
    bool hasUnchosenRecipeFolder() const;
    void writeSettings();
    void updateFinish();
    void nextClick();
    void previousClick();
    void finishClick();
    void browseClick();
    void foldersClick();
    void skipIntroClick();

    CabinetBuilder builder_;
    SaveDialog saveDialog_;
    int16_t currentPage_ = -1;
    QString rememberedComponents_;
    QString rememberedRecipeFolders_;
    bool barStarted_ = false;

    QStackedWidget *panes_;
    QCheckBox *skipIntro_;
    QListWidget *folders_;
    QListWidget *components_;
    QListWidget *databases_;
    QListWidget *cxsFolders_;
    QLineEdit *cabinetFile_;
    QPushButton *browse_;
    QLineEdit *info_;
    ProgressBarEx *progressBar_;
    QPushButton *previousBtn_;
    QPushButton *nextBtn_;
    QPushButton *finishCmd_;
    QPushButton *cancelCmd_;
};
