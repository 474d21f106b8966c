// The document editor: one document of the open program database (a recipe or
// food product, or a food record) in nine panes behind a tab strip, with its
// title bar, its warnings and the analysis panel beside it. The main window
// hosts one as "Doc"; reports, graphs and labels call its members directly.
//
// The editor is written in several files, one for each side of it:
//   CiboluxCC1.cpp          children, fields, property bag, Init, binding, Refresh2,
//                           properties, style, analysis panel switch, facades;
//   CiboluxCC1Layout.cpp    the layout and the splitter;
//   CiboluxCC1Tabs.cpp      the panes and the tabs, the tab menu and the rename box;
//   CiboluxCC1Events.cpp    the answers to the panes' events, templates, autosave tick;
//   CiboluxCC1Edit.cpp      the Edit commands, routed to the focused pane;
//   CiboluxCC1Documents.cpp open, new, save, save as and autosave;
//   CiboluxCC1Services.cpp  binding to the database, the document's accessors, the
//                           analysis fan-out and the small services others call;
//   CiboluxCC1Label.cpp     the label and nutrition-panel properties;
//   CiboluxCC1DietHistory.cpp the dietary-history wizard over the food items;
//   TransferFileImport.cpp  the transfer-file import, handed to its importer.
#pragma once

#include "common/Variant.h"
#include "document/gridcalc/GridHosts.h"
#include "ui/controls/UserControl.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

class AnalysesClass;
class AppEvents;
class Composition;
class CxTextBox;
class CxTitle;
class CXTabStrip;
class cxObjectsComboBox;
class DatabaseControl;
class DBClass;
class DocInfo;
class DocStatus;
class DocumentClass;
class DocumentControl;
class FooditemsArray;
class GoalsGrid;
class LabelIngredientsCtl;
class maxgoals;
class MeasuresDefinitionGrid;
class mingoals;
class NutList;
class Nutrients;
class NutrientTabButton;
class Overrides;
class PersonInfo;
class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QComboBox;
class QTimer;
class RDIS;
class TIVENMealsWizard;
class ResizerBar;
class Summaries2;
class WarningsCtl;
class fi;

class CiboluxCC1 : public UserControl, public DocumentEditorHost {
    Q_OBJECT
    Q_PROPERTY(int View READ View WRITE setView)
    Q_PROPERTY(QString DataSource READ DataSource WRITE setDataSource)
    Q_PROPERTY(bool Dirty READ Dirty WRITE setDirty)
    Q_PROPERTY(bool Dirty2 READ Dirty2)
    Q_PROPERTY(bool ShowSummary READ ShowSummary WRITE setShowSummary)
    Q_PROPERTY(bool ShowTabstrip READ ShowTabstrip WRITE setShowTabstrip)
    Q_PROPERTY(bool ShowTitleBar READ ShowTitleBar WRITE setShowTitleBar)
    Q_PROPERTY(int Style READ Style WRITE setStyle)

public:
    // Pane indexes, as the tab keys "0" to "8" and View use them.
    enum Pane : int32_t {
        PaneGeneral = 0,
        PaneFoodItems = 1,
        PaneMethod = 2,
        PaneOverrides = 3,
        PaneMeasures = 4,
        PaneGoals = 5,
        PaneDescription = 6,
        PaneNotes = 7,
        PaneAdvanced = 8,
    };
    static constexpr int kPaneCount = 9;

    explicit CiboluxCC1(QWidget *parent = nullptr);
    ~CiboluxCC1() override;

    // ---- Composition, initialisation and properties (CiboluxCC1.cpp)
    QString DataSource() const { return dataSource_; }
    // Binds the document, the folder box, the person pane and the analysis
    // panel to the database control of that name on the parent form, then
    // refreshes the panes.
    void setDataSource(const QString &name);
    Q_INVOKABLE void Clear() {}
    bool Dirty2() const;
    bool Dirty() const;
    void setDirty(bool value);
    // Refreshes the panes after the database or the document's place in it
    // changed; the modified flag stays as it was. The first flag plays no part.
    Q_INVOKABLE void Refresh2(bool first = false, bool recalculateAll = false);
    // Run once by the host before it opens a database.
    Q_INVOKABLE void Init();
    Variant Properties(const QString &name) const;
    // Sets the document property and marks the document modified.
    void setProperties(const QString &name, const Variant &value);
    bool ShowSummary() const { return showSummary_; }
    void setShowSummary(bool value);
    bool ShowTabstrip() const { return showTabstrip_; }
    void setShowTabstrip(bool value);
    bool ShowTitleBar() const { return showTitleBar_; }
    void setShowTitleBar(bool value);
    int32_t Style() const { return style_; }
    void setStyle(int32_t value);
    std::shared_ptr<::RDIS> RDIS();
    std::shared_ptr<::mingoals> mingoals();
    std::shared_ptr<::maxgoals> maxgoals();
    float MinGoal(int32_t nutrientId);
    float MaxGoal(int32_t nutrientId);

    ::fi &FoodItems();
    AnalysesClass &Analyses();
    // The grid's live analysis of the whole document; none before a calculation.
    std::shared_ptr<Composition> Analysis() const;
    bool IsRecalculating() const;
    // The text panes with every line feed removed (carriage returns stay).
    QString Method() const;
    QString Description() const;
    QString Notes() const;
    QString UserID() const;
    QString UserID2() const;
    // The nutrients of the database control named by DataSource; none without one.
    std::shared_ptr<::Nutrients> Nutrients() const;
    // The database control of the document control; asserts that there is one.
    DBCC *DB() const override;
    // The database control announces its open database: the editor and its
    // panes bind to it; the document is not reopened.
    Q_INVOKABLE void Update(DBCC *db);
    // The document control's interview flag; False without one.
    bool IsInterviewMode() const;

    // ---- The grid's host
    DocumentControl *DocControl() const override;
    QList<::OverridesPane *> OverridesPanes() const override;

    // ---- Transfer files (TransferFileImport.cpp): the installed importer reads them
    Q_INVOKABLE void ImportCASTTransferData(const QString &path);
    void ImportCASTVersion10(const QStringList &lines);
    void ImportCASTVersion11(const QStringList &lines);

    // ---- Layout (CiboluxCC1Layout.cpp)
    // Places every child from the editor's size and state; nothing before Init
    // or without an open database.
    void Resize();

    // ---- Panes and tabs (CiboluxCC1Tabs.cpp)
    int32_t View() const { return view_; }
    // Selects the tab of that pane, or the first tab when it has none.
    void setView(int32_t index);
    QString TabName(int32_t index) const;
    bool IsTabVisible(int32_t index) const;
    bool ShowHiddenTabs() const { return showHiddenTabs_; }
    void setShowHiddenTabs(bool value);
    bool IsPaneTabShown(int32_t index) const;
    bool IsPaneAllowed(int32_t index) const;
    void InitTabs();
    void ShowCurrentPane();
    // The keyboard to the General pane's first box (the name, or in an interview
    // the first user id), its text selected.
    void FocusGeneralBox();
    // Takes a document's tab captions and visibility (each an array 0 to 8) as
    // they are loaded; the tabs follow at the next rebuild.
    void SetTabSettings(const Variant &tabNames, const Variant &isTabVisible);

    // ---- Events of the panes (CiboluxCC1Events.cpp)
    // Asks the host to open a document (the ingredient tree and the relationships panel).
    void RaiseRequestOpenDocument(QString &documentId, bool &newWindow);

    // ---- Edit commands (CiboluxCC1Edit.cpp)
    Q_INVOKABLE void EditCopy();
    Q_INVOKABLE void EditPaste();
    Q_INVOKABLE void EditDelete();
    Q_INVOKABLE void EditDeleteRow();
    Q_INVOKABLE void EditInsert();
    Q_INVOKABLE void EditCut();
    Q_INVOKABLE void EditUndo();
    Q_INVOKABLE void EditRedo();
    Q_INVOKABLE QString RedoCaption();
    Q_INVOKABLE QString UndoCaption();
    Q_INVOKABLE bool CanCopy();
    Q_INVOKABLE bool CanPaste();
    Q_INVOKABLE bool CanInsert();
    Q_INVOKABLE bool CanDelete();
    Q_INVOKABLE bool CanUndo();
    Q_INVOKABLE bool CanRedo();
    Q_INVOKABLE bool CanCut();
    Q_INVOKABLE bool CanInsertRow();
    Q_INVOKABLE bool CanDeleteRow();

    // ---- Open, new, save and autosave (CiboluxCC1Documents.cpp)
    // Opens the stored document of that id, or with isnew a new document from
    // the template of that id, proposing its name and folder.
    // interview opens the document for a recall interview.
    Q_INVOKABLE void OpenDoc(int32_t docid, bool isnew = false, bool interview = false);
    // A new document from the database's start-up template.
    Q_INVOKABLE void NewDoc();
    // The title bar: the name, then " (New)" or " - " and the folder.
    void UpdateTitle();
    // The header (tabs, analysis panel, pane set, user IDs, food group) into the document.
    void StoreEditorProperties();
    // The document's tabs, pane set, user IDs and food group into the header.
    void LoadEditorProperties();
    // Saves under the header's name and folder after its checks and questions,
    // asking for a name first while a new document has only the proposed one.
    Q_INVOKABLE void Save2(QWidget *owner, bool &success);
    // Saves a copy under a name and folder the user chooses; the editor then shows the copy.
    Q_INVOKABLE void SaveAs2(QWidget *owner, bool &success);
    // Older entries without messages.
    void Save();
    void SaveAs(QString &name, int32_t &folderId);
    // With unsaved changes: the autosave file, then the recovery keys.
    Q_INVOKABLE void AutoSave();
    // The header into the document and the document into the autosave file.
    Q_INVOKABLE void AutoSave2();

    // ---- Binding, accessors, fan-out and services (CiboluxCC1Services.cpp)
    Q_PROPERTY(QString DocName READ DocName WRITE setDocName)
    Q_PROPERTY(int docid READ docid)
    Q_PROPERTY(bool isnew READ isnew WRITE setisnew)
    Q_PROPERTY(bool IsReadOnly READ IsReadOnly)
    Q_PROPERTY(bool IsFile READ IsFile)
    Q_PROPERTY(bool ShowMenuBar READ ShowMenuBar WRITE setShowMenuBar)
    Q_PROPERTY(bool IsShowTIVEN READ IsShowTIVEN WRITE setIsShowTIVEN)
    bool IsLoading() const override { return loading_; }
    // Brings every pane that shows the analysis up to date, tells the document
    // and then the host (AnalysisChanged, once, last). A label-only change
    // leaves the overrides and the goals alone.
    // afterPass: the grid's finished pass asks, which already waited for the
    // typing; the summary then refreshes at the next turn of the event loop.
    void RefreshAnalysisPanes(bool fullRefresh, bool labelOnly, bool afterPass = false);
    void UpdateInterviewButton();
    // The template's ID titles on the General pane: the titled fields in one row
    // from the name field's left edge, and the food group where it belongs.
    void ApplyUserIdConfig();
    // The header boxes' maximum lengths from the Documents table's column sizes.
    void ApplyFieldLengths();
    // The name as the user sees it in the Name box, saved or not, without the
    // blanks at its ends. Writing it leaves the modified flag as it was.
    QString DocName() const;
    void setDocName(const QString &value);
    int32_t docid() const;
    bool isnew() const;
    void setisnew(bool value);
    bool IsReadOnly() const;
    bool IsFile() const;
    Q_INVOKABLE void CancelSelection();
    // Starts the Word publisher's tool window for this editor, or brings the
    // open one to the front; a window that cannot start is unloaded again.
    Q_INVOKABLE void PublishWithMSWord(bool automatic = false);
    void RaiseWord97PublisherChange(int16_t &status, Variant &value);
    // Members nothing in the program calls.
    void SetDB(DBCC *&db);
    QString FilePath() const;
    DBCC *DB2() const { return DB(); }
    int32_t Icon() const;
    void setIcon(int32_t value);
    bool ShowAllPanes() const { return ShowHiddenTabs(); }
    void setShowAllPanes(bool value);
    // The database control named by DataSource on the editor's form; null
    // without one (and with an empty DataSource).
    DBCC *FindDatabaseControl() const;
    DBCC *FindDatabaseControlByName(const QString &name) const;
    static bool IsValidName(const QString &text);
    void xxxShowEditLabelPropertiesDlg();
    // The open document.
    std::shared_ptr<DocumentClass> DocC() const;
    // The container that holds the editor.
    Q_INVOKABLE QObject *Parent() const;
    // The container's answer to the same question (the main window answers
    // with itself); null when the container has no answer or fails.
    Q_INVOKABLE QWidget *GetParentForm();
    // Forwards to the food-items grid.
    Q_INVOKABLE void FindFood(const QString &foodKey);
    Q_INVOKABLE void CreateMissingDocuments(QObject *form, bool &cancel);
    // Shows the dietary-history wizard for the document (under "-tiven");
    // the document is not marked modified.
    Q_INVOKABLE void ShowDietHistoryWizard();
    Q_INVOKABLE void SortFoodsIntoTimeOrder();
    Q_INVOKABLE void RestartInterview();
    bool ShowMenuBar() const;
    // Hides the editor's own Edit menu whatever the value; the grid's menu bar follows it.
    void setShowMenuBar(bool value);
    bool IsShowTIVEN() const;
    // Marks the document modified and shows the food items, with the
    // dietary-history wizard over them while the value is True (under "-tiven").
    void setIsShowTIVEN(bool value);
    // Stops the autosave timer and switches the editor and every control on it off.
    void DisableUI() override;
    // The stress test's walks over the tabs and the controls on the editor.
    Q_INVOKABLE void TestModify();
    Q_INVOKABLE void TestModifyQuick();
    Q_INVOKABLE void TestCyleTabs();
    // Text helpers of the transfer-file import.
    static QString NullTextToEmpty(const QString &text);
    static QString IndentSpaces(int16_t count);

    // ---- Label and nutrition-panel properties (CiboluxCC1Label.cpp)
    Q_PROPERTY(QString LabelName READ LabelName WRITE setLabelName)
    Q_PROPERTY(QString StorageInstructions READ StorageInstructions WRITE setStorageInstructions)
    Q_PROPERTY(QString PreparationInstructions READ PreparationInstructions WRITE setPreparationInstructions)
    Q_PROPERTY(QString LabelFootnotes READ LabelFootnotes WRITE setLabelFootnotes)
    Q_PROPERTY(QString LabelDescription READ LabelDescription WRITE setLabelDescription)
    Q_PROPERTY(QString ServingSizeDescription READ ServingSizeDescription WRITE setServingSizeDescription)
    Q_PROPERTY(QString IngredientStatementOverride READ IngredientStatementOverride WRITE setIngredientStatementOverride)
    Q_PROPERTY(bool IsShowServesPerPackInNIP READ IsShowServesPerPackInNIP WRITE setIsShowServesPerPackInNIP)
    Q_PROPERTY(bool IsShowPerServeInNIP READ IsShowPerServeInNIP WRITE setIsShowPerServeInNIP)
    Q_PROPERTY(bool IsShowServeSizeInNIP READ IsShowServeSizeInNIP WRITE setIsShowServeSizeInNIP)
    Q_PROPERTY(bool IsShowDIInNIP READ IsShowDIInNIP WRITE setIsShowDIInNIP)
    Q_PROPERTY(bool IsShowPer100gInNIP READ IsShowPer100gInNIP WRITE setIsShowPer100gInNIP)
    Q_PROPERTY(bool IsShowPer100mlInNIP READ IsShowPer100mlInNIP WRITE setIsShowPer100mlInNIP)
    Q_PROPERTY(bool IsAutoUseDocNameForCI READ IsAutoUseDocNameForCI WRITE setIsAutoUseDocNameForCI)
    Q_PROPERTY(bool IsLiquid READ IsLiquid)
    Q_PROPERTY(bool IsForceBackgroundCalc READ IsForceBackgroundCalc WRITE setIsForceBackgroundCalc)
    Q_PROPERTY(bool IsShowLabelWindow READ IsShowLabelWindow)
    // The label's texts, kept in the open document; a set refreshes the
    // analysis panes for the label (the ingredient statement override does not).
    QString LabelName() const;
    void setLabelName(const QString &value);
    QString StorageInstructions() const;
    void setStorageInstructions(const QString &value);
    QString PreparationInstructions() const;
    void setPreparationInstructions(const QString &value);
    QString LabelFootnotes() const;
    void setLabelFootnotes(const QString &value);
    QString LabelDescription() const;
    void setLabelDescription(const QString &value);
    QString ServingSizeDescription() const;
    void setServingSizeDescription(const QString &value);
    QString IngredientStatementOverride() const;
    void setIngredientStatementOverride(const QString &value);
    // The nutrition panel's switches, through the document control: a set marks
    // the document modified and refreshes the analysis panes for the label.
    bool IsShowServesPerPackInNIP() const;
    void setIsShowServesPerPackInNIP(bool value);
    bool IsShowPerServeInNIP() const;
    void setIsShowPerServeInNIP(bool value);
    bool IsShowServeSizeInNIP() const;
    void setIsShowServeSizeInNIP(bool value);
    bool IsShowDIInNIP() const;
    void setIsShowDIInNIP(bool value);
    bool IsShowPer100gInNIP() const;
    void setIsShowPer100gInNIP(bool value);
    bool IsShowPer100mlInNIP() const;
    void setIsShowPer100mlInNIP(bool value);
    bool IsAutoUseDocNameForCI() const;
    void setIsAutoUseDocNameForCI(bool value);
    // The label's nutrients and characterising components; none without a document control.
    std::shared_ptr<NutList> NutLabelDefs() const;
    void setNutLabelDefs(std::shared_ptr<NutList> list);
    std::shared_ptr<NutList> CharacterisingComponentsDefs() const;
    void setCharacterisingComponentsDefs(std::shared_ptr<NutList> list);
    bool IsLiquid() const;
    // Kept for old callers: always False, and a set changes nothing.
    bool IsForceBackgroundCalc() const { return false; }
    void setIsForceBackgroundCalc(bool value) { (void)value; }
    // A recipe whose food-items pane has a tab: the main window offers the label window.
    bool IsShowLabelWindow() const;

    // ---- The children, by their names
    DocumentControl *Doc() const { return doc_; }
    FooditemsArray *FoodItemsGrid() const { return foodItemsGrid_; }
    WarningsCtl *Warnings() const { return warnings_; }
    CxTitle *TitleBar() const { return label_; }
    CXTabStrip *TabStrip() const { return tabStrip_; }
    ResizerBar *MoveSlider() const { return moveSlider_; }
    Summaries2 *Summaries() const { return summaries_; }
    QWidget *General() const { return general_; }
    QLineEdit *NameBox() const { return nameBox_; }
    cxObjectsComboBox *FolderBox() const { return folderBox_; }
    QLineEdit *BasedOnBox() const { return basedOnBox_; }
    QPushButton *ChangeTemplateCmd() const { return changeTemplateCmd_; }
    QLineEdit *UserIDBox(int index) const { return userIdBox_[index]; }
    QLabel *UserIDLabel(int index) const { return userIdLabel_[index]; }
    QLineEdit *FoodGroupBox() const { return foodGroupBox_; }
    CxTextBox *MethodBox() const { return methodBox_; }
    CxTextBox *NotesBox() const { return notesBox_; }
    CxTextBox *DescriptionBox() const { return descriptionBox_; }
    ::Overrides *OverridesGrid() const { return overridesGrid_; }
    ::GoalsGrid *GoalsGrid() const { return goalsGrid_; }
    ::PersonInfo *PersonInfo() const { return personInfo_; }
    ::MeasuresDefinitionGrid *MeasuresCC() const { return measuresCC_; }
    LabelIngredientsCtl *IListPane() const { return iListPane_; }
    ::DocInfo *DocInfo() const { return docInfo_; }
    QTimer *AutoSaveTimer() const { return autoSaveTimer_; }
    QMenu *EditMenu() const { return editMenu_; }
    QMenu *TabStripPopupMenu() const { return tabStripPopupMenu_; }
    QMenu *TemplatesMenu() const { return templatesMenu_; }
    QLineEdit *RenameTabBox() const { return renameTabBox_; }
    QPushButton *StartInterviewCmd() const { return startInterviewCmd_; }
    // The pane widget of an index (FoodItemsGrid for any other value).
    QWidget *PaneWidget(int32_t index) const;

    // ---- The dietary-history wizard (CiboluxCC1DietHistory.cpp)
    TIVENMealsWizard *DietHistoryWizard() const { return dietHistoryWizard_; }
    // The open document shows the wizard, over the food items whenever that
    // pane is on: its IsShowTIVEN is True, the program runs with "-tiven" and
    // the database holds a checklist.
    bool IsDietHistoryWizardShown() const { return dietHistoryWizardWanted_; }

signals:
    void Change();
    void AnalysisChanged();
    void SelectedNutrientChanged(int32_t &nutrientId);
    void RequestOpenDocument(QString &documentId, bool &newWindow);
    void Word97PublisherChange(int16_t &status, Variant &value);
    void StatusMessageChange(QString &message);
    void RequestSaveChanges(bool &cancel, bool &prompt);
    void RequestSaveAndClose();
    void BeforeRecalc(bool &cancel);
    void ShowAnalysisChange();
    void BeforeOpenDocument();
    void AfterOpenDocument();

protected:
    void InitProperties() override;
    void ReadProperties(const PropertyBag &bag) override;
    void WriteProperties(PropertyBag &bag) override;
    void Layout() override;
    void AmbientChanged(const QString &propertyName) override;

private:
    // ---- Building (CiboluxCC1.cpp)
    void buildChildren();
    void buildGeneral();
    void buildMenus();
    void connectChildren();
    void BindAnalysisPanel(DatabaseControl *control);
    void bindFacades();

    // ---- Layout (CiboluxCC1Layout.cpp)
    void MoveSlider_MouseDown(short button, short shift, float x, float y);
    void MoveSlider_MouseMove(short button, short shift, float x, float y);
    void MoveSlider_MouseUp(short button, short shift, float x, float y);

    // ---- Panes and tabs (CiboluxCC1Tabs.cpp)
    // After the tab menu's commands rebuild the tabs: the selection follows the pane shown.
    void followShownPane();
    // Run once by the constructor, after the children are made and connected.
    void setUpTabs();
    void CXTabStrip_Click(int32_t position);
    void cxTabStrip_MouseDown(int16_t button, int16_t shift, float x, float y);
    void RenamePaneCmd_Click();
    void HidePaneCmd_Click();
    void ShowPaneCmd_Click(int32_t index);
    void ShowAllPanesCmd_Click();
    void RenameTabBox_KeyUp(int16_t keyCode, int16_t shift);
    void RenameTabBox_LostFocus();
    QAction *renamePaneCmd_ = nullptr;
    QAction *hidePaneCmd_ = nullptr;
    QMenu *showPaneMenu_ = nullptr;
    QAction *showAllPanesCmd_ = nullptr;
    std::array<QAction *, kPaneCount> showPaneCmd_{};
    // Set while a write of View runs, so that a nested one is ignored.
    bool writingView_ = false;

    // ---- Events of the panes (CiboluxCC1Events.cpp)
    // Run once by the constructor, after the children are made and connected.
    void setUpEvents();
    // Run by Init once the editor is linked to the program's event hub.
    void connectAppEvents();
    void NameBox_Change();
    void FolderBox_Change();
    void ChangeTemplateCmd_Click();
    void TemplateCmd_Click(int index);
    // The element of the templates menu at that index, made when missing.
    QAction *templateCmd(int index);
    void FoodItemsGrid_BeforeRecalc(bool &cancel);
    void Doc_RequestFindQty(int32_t nutrientId, float target, int32_t row, bool &success, bool &processed);
    void Summaries_Change();
    void AutoSaveTimer_Timer();
    void mAppEvents_RequestDoc(int32_t documentId, QObject *&document);
    void mAppEvents_RequestRecoveryDBPath(QString &databasePath);
    // The templates menu's elements, element 0 made with the menu; never removed.
    QList<QAction *> templateCmds_;
    // The editor's links to the hub, dropped when Init links it again.
    QList<QMetaObject::Connection> appEventLinks_;

    // ---- Edit commands (CiboluxCC1Edit.cpp)
    // Run once by the constructor, after the children are made and connected.
    void setUpEditMenu();
    // The editor's direct child that holds the keyboard focus; null with none.
    QWidget *focusedChild() const;
    // The editor's text box that holds the focus and takes the Edit commands
    // itself (not a grid's cell editor); null with none.
    QWidget *focusedTextBox() const;
    // Calls the member of that name, without arguments, on the focused child.
    // False when there is no focused child, it has no such member or the member
    // failed; the failure is only logged.
    bool routeToFocusedChild(const char *member, QVariant *answer = nullptr);
    bool routedBool(const char *member);
    QString routedCaption(const char *member, const QString &neutral);
    void EditMenu_Click();
    // Runs one of the editor's Edit commands from its own Edit menu.
    void editMenuCommand(const QString &procedureName, void (CiboluxCC1::*command)());
    QAction *undoCmd_ = nullptr;
    QAction *redoCmd_ = nullptr;
    QAction *cutCmd_ = nullptr;
    QAction *copyCmd_ = nullptr;
    QAction *pasteCmd_ = nullptr;
    QAction *deleteCmd_ = nullptr;
    QAction *insertCmd_ = nullptr;

    // ---- Open, new, save and autosave (CiboluxCC1Documents.cpp)
    // Run once by the constructor, after the children are made and connected.
    void setUpDocuments();
    // The header of a new document: proposed folder and name, empty user IDs.
    void proposeNewDocumentHeader(int32_t templateDocId);
    // The header of a stored document: its name and the folder box's kind.
    void showStoredDocumentHeader();
    // The folder box's kind and state for a document in that folder.
    void showFolderOf(int32_t folderId);
    // The name box's text without blanks at either end, written back when it had any.
    QString trimNameBox();
    // The checks after a successful save, and the folder remembered for the template.
    void afterSave(const QString &tagDocument, const QString &tagFolder, const QString &tagName,
                   const QString &tagStoredName);

    // ---- Binding, accessors, fan-out and services (CiboluxCC1Services.cpp)
    // Run once by the constructor, after the children are made and connected.
    void setUpServices();
    void GoalsGrid_Change();
    // The analysis of the open document; none while it has not been calculated.
    std::shared_ptr<Composition> documentAnalysis() const;
    // Calls a member without arguments by name on a control, when it has one.
    static bool callByName(QObject *control, const char *member);
    // The stress test's walk over the tabs, calling the member on each visible control.
    void walkTabs(const char *member, bool quick);
    // A Ctrl-press on an ID label of a template asks for the template's ID titles.
    void UserIDLabel_MouseDown(Qt::KeyboardModifiers shift);
    void UserIDBox_Change();
    void UserIDBox_GotFocus(int index);
    QPointer<QWidget> wordPublisher_;

    // ---- The dietary-history wizard (CiboluxCC1DietHistory.cpp)
    void buildDietHistoryWizard();
    // Whether the wizard is to be shown for the open document; when it is, its
    // pages are built for that document once. A database without a checklist
    // shows no wizard and, with announce, says so.
    void syncDietHistoryWizard(bool announce);
    // Sets the document's flag and shows the food items with or without the wizard.
    void applyIsShowTIVEN(bool value);
    // Lays the wizard over the food items while it is shown.
    void placeDietHistoryWizard();
    // After the document's own save succeeded: the wizard's answers.
    void saveDietHistoryAnswers();
    TIVENMealsWizard *dietHistoryWizard_ = nullptr;
    bool dietHistoryWizardWanted_ = false;
    // The document the wizard's pages were built for.
    QPointer<DocumentClass> dietHistoryDocument_;

    // ---- Label and nutrition-panel properties (CiboluxCC1Label.cpp)
    // The open document; a text property without one fails.
    DocumentClass &openDocument() const;

    // ---- Children
    NutrientTabButton *nutrientBtn_ = nullptr;
    WarningsCtl *warnings_ = nullptr;
    FooditemsArray *foodItemsGrid_ = nullptr;
    QTimer *autoSaveTimer_ = nullptr;
    ::MeasuresDefinitionGrid *measuresCC_ = nullptr;
    CxTitle *label_ = nullptr;
    ResizerBar *moveSlider_ = nullptr;
    QPushButton *analysisBarCloseBtn_ = nullptr;
    QWidget *descriptionPane_ = nullptr;
    QWidget *advanced_ = nullptr;
    QLineEdit *renameTabBox_ = nullptr;
    QWidget *general_ = nullptr;
    ::Overrides *overridesGrid_ = nullptr;
    CxTextBox *methodBox_ = nullptr;
    CxTextBox *notesBox_ = nullptr;
    Summaries2 *summaries_ = nullptr;
    QWidget *settings_ = nullptr;
    ::GoalsGrid *goalsGrid_ = nullptr;
    CXTabStrip *tabStrip_ = nullptr;
    QFrame *rect_ = nullptr;
    DocumentControl *doc_ = nullptr;

    // The general pane's children.
    QLineEdit *nameBox_ = nullptr;
    cxObjectsComboBox *folderBox_ = nullptr;
    QLineEdit *basedOnBox_ = nullptr;
    QPushButton *changeTemplateCmd_ = nullptr;
    QLineEdit *uid_ = nullptr;
    std::array<QLineEdit *, 4> userIdBox_{};
    std::array<QLabel *, 4> userIdLabel_{};
    QLineEdit *foodGroupBox_ = nullptr;
    QPushButton *setFoodGroupCmd_ = nullptr;
    QLabel *foodGroupLabel_ = nullptr;
    QList<QWidget *> costRow_;
    LabelIngredientsCtl *iListPane_ = nullptr;
    ::PersonInfo *personInfo_ = nullptr;
    QWidget *interviewFrame_ = nullptr;
    QPushButton *startInterviewCmd_ = nullptr;
    QLabel *info_ = nullptr;
    CxTextBox *descriptionBox_ = nullptr;
    ::DocInfo *docInfo_ = nullptr;
    DocStatus *docStatus_ = nullptr;
    QLabel *nLabel_ = nullptr;
    QLabel *fLabel_ = nullptr;
    QLabel *bLabel_ = nullptr;
    QLabel *dLabel_ = nullptr;

    // Menus.
    QMenu *editMenu_ = nullptr;
    QMenu *tabStripPopupMenu_ = nullptr;
    QMenu *templatesMenu_ = nullptr;
    QMenu *nutrientsMenu_ = nullptr;

    // ---- Fields
    int32_t view_ = 0;
    QString dataSource_;
    bool showSummary_ = false;
    bool showTabstrip_ = true;
    bool showTitleBar_ = false;
    int32_t style_ = 0;
    // The captions and visibility of the nine panes, as the document holds them.
    Variant tabNames_;
    Variant isTabVisible_;
    bool showHiddenTabs_ = false;
    int32_t splitterGrab_ = 0;
    bool loading_ = false;
    // The user typed in the header since the last open or save.
    bool IsHeaderEdited = false;
    std::unique_ptr<::fi> fi_;
    std::shared_ptr<AnalysesClass> analyses_;
    std::shared_ptr<::mingoals> mingoals_;
    std::shared_ptr<::maxgoals> maxgoals_;
    std::shared_ptr<::RDIS> rdis_;
    QPointer<AppEvents> mAppEvents;
};
