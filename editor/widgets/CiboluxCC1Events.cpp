// The editor's answers to the events of its panes and of the program's event hub:
// the header boxes mark the document modified, the "..." button offers the other
// templates and a chosen one is saved and reopened by the host, the grid's and the
// title bar's requests reach the host as the editor's own events, the autosave tick.
#include "editor/widgets/CiboluxCC1.h"

#include "analysis/widgets/Summaries2.h"
#include "common/MessageBoxes.h"
#include "common/diagnostics/AppEvents.h"
#include "common/diagnostics/WER.h"
#include "dbcontrol/DBCC.h"
#include "document/grid/widgets/FooditemsArray.h"
#include "document/widgets/DocumentControl.h"
#include "editor/widgets/EditorPanes.h"
#include "dbadmin/lists/widgets/cxObjectsComboBox.h"
#include "overrides/widgets/Overrides.h"
#include "ui/controls/CxTitle.h"
#include "ui/controls/NutrientTabButton.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

void CiboluxCC1::setUpEvents()
{
    // Element 0 of the templates menu is there from the start; the others come on demand.
    templateCmd(0)->setText(QStringLiteral("TemplateCmd"));

    connect(nameBox_, &QLineEdit::textChanged, this,
            [this] { Guard(QStringLiteral("NameBox_Change"), [this] { NameBox_Change(); }); });
    connect(folderBox_, &cxObjectsComboBox::Change, this,
            [this] { Guard(QStringLiteral("FolderBox_Change"), [this] { FolderBox_Change(); }); });
    // The box also raises Click when code selects a folder (opening a document,
    // a refill); only the user's own choice changes the document.
    connect(folderBox_->Combo(), &QComboBox::activated, this,
            [this] { Guard(QStringLiteral("FolderBox_Click"), [this] { FolderBox_Change(); }); });
    connect(changeTemplateCmd_, &QPushButton::clicked, this,
            [this] { Guard(QStringLiteral("ChangeTemplateCmd_Click"), [this] { ChangeTemplateCmd_Click(); }); });
    connect(startInterviewCmd_, &QPushButton::clicked, this,
            [this] { Guard(QStringLiteral("StartInterviewCmd_Click"), [this] { setView(PaneFoodItems); }); });

    connect(doc_, &DocumentControl::RequestAnalysis, this,
            [this](DocumentClass &, std::shared_ptr<Composition> &analysis) {
                Guard(QStringLiteral("Doc_RequestAnalysis"), [&] { analysis = Analysis(); });
            });
    connect(doc_, &DocumentControl::RequestFindQty, this,
            [this](int32_t nutrientId, float target, int32_t row, bool &success, bool &processed) {
                Guard(QStringLiteral("Doc_RequestFindQty"),
                      [&] { Doc_RequestFindQty(nutrientId, target, row, success, processed); });
            });

    connect(foodItemsGrid_, &FooditemsArray::AnalysisChanged, this, [this] {
        Guard(QStringLiteral("FoodItemsGrid_AnalysisChanged"), [this] { RefreshAnalysisPanes(false, false, true); });
    });
    connect(foodItemsGrid_, &FooditemsArray::AnalysisChangedA, this, [this] {
        Guard(QStringLiteral("FoodItemsGrid_AnalysisChangedA"),
              [this] { overridesGrid_->SetDefaultAnalysesA(Analysis()); });
    });
    connect(foodItemsGrid_, &FooditemsArray::BeforeRecalc, this, [this](bool &cancel) {
        Guard(QStringLiteral("FoodItemsGrid_BeforeRecalc"), [&] { FoodItemsGrid_BeforeRecalc(cancel); });
    });
    connect(foodItemsGrid_, &FooditemsArray::RequestOpenDocument, this,
            [this](const QString &documentId, bool newWindow) {
                Guard(QStringLiteral("FoodItemsGrid_RequestOpenDocument"), [&] {
                    QString id = documentId;
                    bool inNewWindow = newWindow;
                    emit RequestOpenDocument(id, inNewWindow);
                });
            });
    connect(foodItemsGrid_, &FooditemsArray::RequestSaveAndClose, this, [this] {
        Guard(QStringLiteral("FoodItemsGrid_RequestSaveAndClose"), [this] { emit RequestSaveAndClose(); });
    });
    connect(foodItemsGrid_, &FooditemsArray::SelectedNutrientChanged, this, [this](int32_t nutrientId) {
        Guard(QStringLiteral("FoodItemsGrid_SelectedNutrientChanged"), [&] {
            int32_t id = nutrientId;
            emit SelectedNutrientChanged(id);
        });
    });
    connect(foodItemsGrid_, &FooditemsArray::StatusMsgChanged, this, [this](QString &message) {
        Guard(QStringLiteral("FoodItemsGrid_StatusMsgChanged"), [&] { emit StatusMessageChange(message); });
    });

    connect(iListPane_, &LabelIngredientsCtl::Resized, this,
            [this] { Guard(QStringLiteral("IListPane_Resized"), [this] { Resize(); }); });
    connect(label_, &CxTitle::RequestOpenDocument, this, [this](int32_t &documentId) {
        Guard(QStringLiteral("Label_RequestOpenDocument"), [&] {
            QString id = QString::number(documentId);
            bool newWindow = false;
            emit RequestOpenDocument(id, newWindow);
        });
    });
    connect(nutrientBtn_, &NutrientTabButton::NutrientChanged, this, [this] {
        Guard(QStringLiteral("NutrientBtn_NutrientChanged"), [this] {
            foodItemsGrid_->Core().setNutrient(nutrientBtn_->NutrientId());
            Resize();
        });
    });
    connect(personInfo_, &PersonInfo::Change, this, [this] {
        Guard(QStringLiteral("PersonInfo_Change"), [this] {
            UpdateInterviewButton();
            setDirty(true);
        });
    });
    connect(personInfo_, &PersonInfo::DataChange, this, [this] {
        Guard(QStringLiteral("PersonInfo_DataChange"), [this] {
            UpdateInterviewButton();
            RefreshAnalysisPanes(true, false);
        });
    });
    connect(summaries_, &Summaries2::Change, this,
            [this] { Guard(QStringLiteral("Summaries_Change"), [this] { Summaries_Change(); }); });
    connect(autoSaveTimer_, &QTimer::timeout, this,
            [this] { Guard(QStringLiteral("AutoSaveTimer_Timer"), [this] { AutoSaveTimer_Timer(); }); });
}

void CiboluxCC1::connectAppEvents()
{
    for (const QMetaObject::Connection &link : appEventLinks_)
        disconnect(link);
    appEventLinks_.clear();
    if (!mAppEvents)
        return;
    appEventLinks_ << connect(mAppEvents, &AppEvents::RequestDoc, this,
                              [this](int32_t documentId, QObject *&document) {
                                  Guard(QStringLiteral("mAppEvents_RequestDoc"),
                                        [&] { mAppEvents_RequestDoc(documentId, document); });
                              });
    appEventLinks_ << connect(mAppEvents, &AppEvents::RequestRecoveryDBPath, this, [this](QString &databasePath) {
        Guard(QStringLiteral("mAppevents_RequestRecoveryDBPath"),
              [&] { mAppEvents_RequestRecoveryDBPath(databasePath); });
    });
}

void CiboluxCC1::AmbientChanged(const QString &propertyName)
{
    if (propertyName.compare(QLatin1String("Font"), Qt::CaseInsensitive) == 0)
        FollowContainerFont();
}

void CiboluxCC1::RaiseRequestOpenDocument(QString &documentId, bool &newWindow)
{
    emit RequestOpenDocument(documentId, newWindow);
}

// ---- The header boxes

void CiboluxCC1::NameBox_Change()
{
    setDirty(true);
    IsHeaderEdited = true;
    UpdateTitle();
    // A change of letter case alone stays in the box; the save takes the name from there.
    const QString name = nameBox_->text();
    if (name.compare(doc_->DocName(), Qt::CaseInsensitive) != 0)
        doc_->setDocName(name);
}

void CiboluxCC1::FolderBox_Change()
{
    setDirty(true);
    UpdateTitle();
}

// ---- The template a document is based on

QAction *CiboluxCC1::templateCmd(int index)
{
    while (templateCmds_.size() <= index) {
        const int element = templateCmds_.size();
        QAction *action = templatesMenu_->addAction(QString());
        action->setObjectName(QStringLiteral("TemplateCmd%1").arg(element));
        connect(action, &QAction::triggered, this, [this, element] {
            Guard(QStringLiteral("TemplateCmd_Click"), [this, element] { TemplateCmd_Click(element); });
        });
        templateCmds_ << action;
    }
    return templateCmds_.at(index);
}

void CiboluxCC1::ChangeTemplateCmd_Click()
{
    if (Dirty() || doc_->isnew()) {
        GlobalX::InformationBox(QStringLiteral("You must save this document before changing the Based On property."));
        return;
    }
    DBCC *db = DB();
    const std::optional<KeyedCollection<QString>> templates = db ? db->GetTemplates(style_) : std::nullopt;

    templateCmd(0)->setVisible(true);
    for (int k = 1; k < templateCmds_.size(); ++k)
        templateCmds_.at(k)->setVisible(false);
    if (templates) {
        for (int k = 0; k < templates->Count(); ++k) {
            QAction *element = templateCmd(k);
            element->setText(templates->At(k));
            element->setData(templates->KeyAt(k));
            element->setVisible(true);
        }
        // The current template is not offered.
        if (templateCmds_.size() > 1)
            for (int k = 0; k < templates->Count(); ++k)
                templateCmds_.at(k)->setVisible(
                    templateCmds_.at(k)->text().compare(basedOnBox_->text(), Qt::CaseInsensitive) != 0);
    }

    if (templateCmds_.size() > 1) {
        // At the right edge of the "..." button, level with its top.
        const QPoint place(general_->x() + changeTemplateCmd_->x() + changeTemplateCmd_->width(),
                           general_->y() + changeTemplateCmd_->y());
        templatesMenu_->popup(mapToGlobal(place));
    } else {
        GlobalX::InformationBox(QStringLiteral("There are no additional templates available."));
    }
}

void CiboluxCC1::TemplateCmd_Click(int index)
{
    // The menu is offered only for a saved, unmodified document.
    WER::ReportAssert(!doc_->isnew() && !Dirty(), QStringLiteral("CXCC898988"));
    if (!GlobalX::AskYesNo(QStringLiteral("Changing the template a document is based on will result in the loss of "
                                          "information where properties are no longer visible in the new template. "
                                          "Continue?")))
        return;

    const QString key = QStringLiteral("BasedOnTemplateID");
    const int32_t oldTemplateId = doc_->DataProperty(key).ToInt32();
    doc_->setDataProperty(key, templateCmd(index)->data().toString());
    const bool wasDirty = Dirty();
    setDirty(true);

    bool cancel = false;
    bool prompt = false;
    emit RequestSaveChanges(cancel, prompt);
    if (cancel) {
        // Not saved: the editor goes on showing the document as it was.
        doc_->setDataProperty(key, oldTemplateId);
        setDirty(wasDirty);
        return;
    }
    // The host opens the saved document again, with the new template's panes.
    QString id = QString::number(doc_->docid());
    bool newWindow = false;
    emit RequestOpenDocument(id, newWindow);
}

// ---- The document control, the grid and the panes

void CiboluxCC1::Doc_RequestFindQty(int32_t nutrientId, float target, int32_t row, bool &success, bool &processed)
{
    // The grid works on row numbers of 16 bits; a larger one is an overflow.
    int32_t gridRow = Variant(row).ToInt16();
    foodItemsGrid_->FindQty(nutrientId, target, gridRow, success);
    processed = true;
}

void CiboluxCC1::FoodItemsGrid_BeforeRecalc(bool &cancel)
{
    bool hostCancel = false;
    emit BeforeRecalc(hostCancel);
    // While the analysis panel is shown the grid always recalculates.
    cancel = !showSummary_ && hostCancel;
}

void CiboluxCC1::Summaries_Change()
{
    const Variant nutrientId = summaries_->NutrientId();
    if (!nutrientId.IsNull() && !nutrientId.IsEmpty() && !nutrientId.ToString().isEmpty())
        foodItemsGrid_->Core().setNutrient(nutrientId.ToInt32());
    const QString ingredient = summaries_->iname();
    if (!ingredient.isEmpty())
        foodItemsGrid_->Core().setiname(ingredient);
}

// ---- Autosave and the hub

void CiboluxCC1::AutoSaveTimer_Timer()
{
    // No tick arrives while an autosave runs; after an error the timer stays off.
    autoSaveTimer_->stop();
    if (Dirty())
        AutoSave();
    autoSaveTimer_->start();
}

void CiboluxCC1::mAppEvents_RequestDoc(int32_t documentId, QObject *&document)
{
    if (documentId == doc_->docid() && !doc_->isnew())
        document = this;
}

void CiboluxCC1::mAppEvents_RequestRecoveryDBPath(QString &databasePath)
{
    // Without a database the caller's path stays as it was.
    if (DBCC *db = DB())
        databasePath = db->DatabasePath();
}
