// The Publish Database wizard: the state of the last publication, the folders
// and nutrients to publish, an optional cabinet file, and the page that runs the
// publication with its status line and bar. It is also the window the nutrient
// cache's rebuild shows its progress in. The engine it runs is a value the
// caller may replace, so the pages can be driven without a real publication.
#pragma once

#include "exchange/publish/Publishing.h"

#include <QDialog>
#include <QVector>
#include <functional>
#include <memory>

class DBClass;
class ProgressBarEx;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class cxObjectsSelListBox;
class QPushButton;
class QStackedWidget;
class cxsdrv;

// What the wizard runs: the publication, the nutrient list's lines and the
// build of data-source foods for the nutrient cache.
struct PublishEngine {
    std::function<bool(DBClass &, const Publishing::PublishChoices &, Publishing::PublishPorts &)> publish;
    std::function<QVector<Publishing::NutrientLine>(DBClass &)> nutrientLines;
    std::function<std::shared_ptr<cxsdrv>(DBClass &, Publishing::PublishPorts &)> build;
    // The program's own engine.
    static PublishEngine Standard();
};

class DataPublisherWiz : public QDialog, public Publishing::PublishPorts {
    Q_OBJECT
public:
    static constexpr int kPageCount = 8;
    static constexpr int kRunPage = 7;

    // The program passes PublishEngine::Standard().
    explicit DataPublisherWiz(PublishEngine engine, QWidget *parent = nullptr);
    ~DataPublisherWiz() override;

    // Fills the wizard from the database's publishing state and shows it
    // modally; true once the publication's main file was written.
    bool PublishData(DBClass &session);
    // The wizard as the progress window of the database's build into a new
    // data source (over the disabled main window when there is one); null when
    // cancelled (IsCancelled) or failed.
    std::shared_ptr<cxsdrv> BuildCXS(DBClass &session);
    bool IsCancelled() const { return cancelRequested_; }

    // The page handler the wizard's buttons use.
    void GoToPage(int page);
    int CurrentPage() const;
    // The publication's choices as the controls hold them.
    Publishing::PublishChoices Choices() const;
    // A whole number from lower to 2147483647, drawn afresh.
    static int32_t RandomID(int32_t lower);
    Q_INVOKABLE void DisableUI();

    // The developer's input boxes (prompt, current text; cancel gives "").
    // Tests replace them.
    using InputBox = std::function<QString(QWidget *, const QString &prompt, const QString &text)>;
    void SetInputBox(InputBox box) { inputBox_ = std::move(box); }
    // The cabinet's Save dialog (title, starting name, filter); "" when cancelled.
    using SaveDialog = std::function<QString(QWidget *, const QString &title, const QString &start, const QString &filter)>;
    void SetSaveDialog(SaveDialog dialog) { saveDialog_ = std::move(dialog); }

    // Publishing::PublishPorts
    void SetStatus(const QString &text) override;
    void ShowBar(int32_t max) override;
    void SetBarValue(int32_t value) override;
    void HideBar() override;
    void Pump() override;
    bool CancelRequested() const override { return cancelRequested_; }
    bool Visible() const override { return isVisible(); }
    void SetBusy(bool busy) override;

    bool PumpingEvents() const { return pumping_; }

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void reject() override;

private:
    void buildControls();
    void formLoad();
    void fill(DBClass &session);
    void fillFolders(DBClass &session);
    bool cabinetPathAccepted();
    void startPublishing();
    void cancelClick();
    void showChanges();
    void showInterviewChanges();
    void openReport(const QString &file);
    void includeAllClick();
    void createCabinetClick();
    void browseCabinet();
    void setPublishIdClick();
    void setPage(int page);

    PublishEngine engine_;
    InputBox inputBox_;
    SaveDialog saveDialog_;
    DBClass *session_ = nullptr;
    bool cancelRequested_ = false;
    bool pumping_ = false;
    bool escapeCancels_ = true;
    bool published_ = false;
    QVector<bool> hidden_;

    QFrame *picture1_;
    QLabel *mainInstruction_;
    QStackedWidget *panes_;
    QPushButton *previousBtn_;
    QPushButton *nextBtn_;
    QPushButton *cancelCmd_;
    // Page 0 and its status panel
    QFrame *statusPane_;
    QLineEdit *revision_;
    QLineEdit *lastPublished_;
    QLineEdit *firstPublished_;
    QLineEdit *publishId_;
    QLineEdit *countryId_;
    QPushButton *showChanges_;
    QPushButton *setPublishIdCmd_;
    ProgressBarEx *progress_;
    // Pages 3 to 7
    cxObjectsSelListBox *folders_;
    QCheckBox *includeAll_;
    QListWidget *nutrients_;
    QCheckBox *createCabFile_;
    QLabel *cabLabel1_;
    QLineEdit *cabFileName_;
    QPushButton *cabFileBrowse_;
    QLineEdit *msg_;
    ProgressBarEx *progressBar_;
};

// Loads the wizard with the program's engine, lets it publish the session's
// database and unloads it; true once the publication's main file was written.
bool PublishData(DBClass &session);
// The same wizard as the progress window of the build into a new data source;
// null when cancelled (cancelled is then true) or failed.
std::shared_ptr<cxsdrv> BuildCXS(DBClass &session, bool &cancelled);
