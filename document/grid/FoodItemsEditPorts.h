// What the grid's editing side needs of the controls it works through: the
// in-cell text box, the food list, the measures list and the calendar that pop
// up under the edited cell, the clipboard, and the interview's prompt bar and
// verbatim answer dialog. The control hands in its widgets; the forms here keep
// the same state in memory, so that the editing rules run and are tested
// without a window.
#pragma once

#include <QColor>
#include <QDate>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <functional>

class DBCC;

// How the text box looks over its cell.
struct EditBoxLook {
    QColor back;
    QColor fore;
    QString fontName;
    double fontSize = 0;
    bool bold = false;
};

// The in-cell text box (FIGridEditCtrl). Setting its text here raises no
// change: the editor runs its own change handling where the box would.
class GridEditBox {
public:
    virtual ~GridEditBox() = default;
    // Lays the box over the cell (twips, in the control's client area), with the
    // cell's look, shows it and brings it to the front.
    virtual void Show(const QRect &twips, const EditBoxLook &look)
    {
        mGeometry = twips;
        mLook = look;
        mVisible = true;
    }
    virtual void Hide() { mVisible = false; }
    virtual bool Visible() const { return mVisible; }
    virtual QRect Geometry() const { return mGeometry; }
    virtual EditBoxLook Look() const { return mLook; }
    virtual QString Text() const { return mText; }
    virtual void SetText(const QString &text)
    {
        mText = text;
        mSelStart = int32_t(text.size());
        mSelLength = 0;
    }
    // The selection: its start (0-based caret position) and length.
    virtual int32_t SelStart() const { return mSelStart; }
    virtual int32_t SelLength() const { return mSelLength; }
    // Clamped to the text, as a text box does.
    virtual void SetSelection(int32_t start, int32_t length)
    {
        const int32_t size = int32_t(mText.size());
        mSelStart = start < 0 ? 0 : (start > size ? size : start);
        mSelLength = length < 0 ? 0 : (mSelStart + length > size ? size - mSelStart : length);
    }
    virtual QString SelText() const { return mText.mid(mSelStart, mSelLength); }
    // Gives the box the focus; false when it cannot take it (hidden, disabled).
    virtual bool SetFocus()
    {
        mFocused = mVisible;
        return mFocused;
    }
    virtual bool HasFocus() const { return mFocused && mVisible; }
    // The focus went elsewhere (the grid took it).
    virtual void LoseFocus() { mFocused = false; }

private:
    QRect mGeometry;
    EditBoxLook mLook;
    QString mText;
    int32_t mSelStart = 0;
    int32_t mSelLength = 0;
    bool mVisible = false;
    bool mFocused = false;
};

// One entry of the food list: entry 0 is the list's heading, the foods follow.
struct FoodListEntry {
    // The kind the list reports for a food or a "New ..." entry.
    static constexpr int32_t FoodKind = 1;
    // The kind of an entry that names no food: a choice among words ("Same As
    // Above" among them), which narrows the search.
    static constexpr int32_t WordChoiceKind = -1;

    QString name;
    QString foodKey;
    // A "New ..." entry that starts a document wizard.
    bool wizard = false;
    // The kind stored with an entry that names no food: WordChoiceKind, or
    // another number for a description of a known kind ("bread, commercial").
    int32_t kind = WordChoiceKind;
};

// The food search list under the Food column (FIEditLB). The control's widget
// side puts the food search list behind it; the form here, for the editor without
// a window, lists the foods of the shared food-name cache whose names hold every
// word of the filter, after having a database control bring the cache up to date.
class GridFoodList {
public:
    virtual ~GridFoodList() = default;
    virtual void SetDatabaseControl(DBCC *control) { mDatabase = control; }
    DBCC *DatabaseControl() const { return mDatabase; }

    virtual void setIsShowWizards(bool on) { mShowWizards = on; }
    virtual bool isShowWizards() const { return mShowWizards; }
    virtual void setIsSetAsAbove(bool on) { mSetAsAbove = on; }
    virtual bool isSetAsAbove() const { return mSetAsAbove; }
    virtual void setIsSetAsBelow(bool on) { mSetAsBelow = on; }
    virtual bool isSetAsBelow() const { return mSetAsBelow; }
    virtual void setHeaderPrompt(const QString &prompt) { mHeaderPrompt = prompt; }
    virtual QString HeaderPrompt() const { return mHeaderPrompt; }
    virtual void setSearchExcludeStatusSettings(int32_t bits) { mExclude = bits; }
    virtual int32_t SearchExcludeStatusSettings() const { return mExclude; }
    virtual void setSearchIncludeStatusSettings(int32_t bits) { mInclude = bits; }
    virtual int32_t SearchIncludeStatusSettings() const { return mInclude; }
    virtual void setIsInterviewMode(bool on) { mInterview = on; }
    virtual bool IsInterviewMode() const { return mInterview; }
    // A document left out of the hits (a recipe never lists itself); -1 none.
    virtual void setExcludeDocID(int32_t docId) { mExcludeDocId = docId; }
    virtual int32_t ExcludeDocID() const { return mExcludeDocId; }
    // The interview question's base name (empty outside an interview).
    virtual QString BaseQName() const { return QString(); }

    // The search text; setting it searches again and selects the first food.
    virtual void setFilter(const QString &filter);
    virtual QString Filter() const { return mFilter; }
    // Empties the list and its search text.
    virtual void Clear();
    virtual QVector<FoodListEntry> Entries() const { return mEntries; }
    // How many entries there are, heading included, without building them.
    virtual int32_t EntryCount() const { return int32_t(mEntries.size()); }
    // The selected entry: 0 the heading, 1 the first food, -1 none.
    virtual int32_t ListIndex() const { return mListIndex; }
    virtual void setListIndex(int32_t index);
    // The selected entry's name and key ("" for the heading or none).
    virtual QString value() const;
    virtual QString foodid() const;
    // The kind of the selected entry: 0 when none or the heading is chosen,
    // FoodKind for a food or a "New ..." entry, else the entry's own kind.
    virtual int32_t TType() const;
    virtual bool IsWizardSelected() const;
    // Makes a document from the selected "New ..." entry through the "Create
    // New" dialog, the search text proposed as its name; the new document's
    // key, which the list then holds as its chosen food, or "" when none was
    // made. The form here offers no such entries and makes nothing.
    virtual QString OpenWizard() { return QString(); }
    // Moves the selection by a number of entries (the editor's arrow and page
    // keys); stays inside the list.
    virtual void MoveSelection(int32_t by);
    // The distinct words of the food names, in name order, that speech input
    // listens for; built once from the shared food-name cache, and again at the
    // next read while the cache holds none.
    virtual QStringList words();

    // Placement under or over the edited cell (twips), shown or hidden.
    virtual void Place(const QRect &twips) { mGeometry = twips; }
    virtual QRect Geometry() const { return mGeometry; }
    virtual void setVisible(bool on) { mVisible = on; }
    virtual bool Visible() const { return mVisible; }

    // The foods of the shared food-name cache that hold every word of the
    // filter (case-blind), at most limit of them, in the cache's order.
    static QVector<FoodListEntry> MatchFoodNames(const QString &filter, int32_t includeStatus, int limit = 200,
                                                 int32_t excludeDocId = -1);

protected:
    // Fills the entries for the filter (heading first); the widget shows them.
    virtual void Search();
    QVector<FoodListEntry> mEntries;
    int32_t mListIndex = -1;

private:
    DBCC *mDatabase = nullptr;
    bool mShowWizards = false;
    bool mSetAsAbove = false;
    bool mSetAsBelow = false;
    QString mHeaderPrompt;
    int32_t mExclude = 0;
    int32_t mInclude = 0;
    int32_t mExcludeDocId = -1;
    bool mInterview = false;
    QString mFilter;
    QRect mGeometry;
    bool mVisible = false;
    QStringList mWords;
};

// The measure picker under the Quantity column (FIMeasuresLB). The form here
// offers the measures of the program's least list (the units every food can
// take) filtered by the typed measure, until the measures list is built.
class GridMeasuresList {
public:
    virtual ~GridMeasuresList() = default;
    virtual void SetDatabaseControl(DBCC *control) { mDatabase = control; }
    DBCC *DatabaseControl() const { return mDatabase; }

    virtual void setIsButtonStyle(bool on) { mButtonStyle = on; }
    virtual bool IsButtonStyle() const { return mButtonStyle; }
    virtual void setIsShowPercentOnly(bool on) { mPercentOnly = on; }
    virtual bool IsShowPercentOnly() const { return mPercentOnly; }
    virtual void setIsAllowPercents(bool on) { mAllowPercents = on; }
    virtual bool IsAllowPercents() const { return mAllowPercents; }
    virtual void setIsIncludeCommonMeasures(bool on) { mCommon = on; }
    virtual bool IsIncludeCommonMeasures() const { return mCommon; }
    virtual void setIsShowCommonMeasuresFirst(bool on) { mCommonFirst = on; }
    virtual bool IsShowCommonMeasuresFirst() const { return mCommonFirst; }
    virtual void setIsInterviewMode(bool on) { mInterview = on; }
    virtual bool IsInterviewMode() const { return mInterview; }
    // The food whose measures are offered.
    virtual void setfoodid(const QString &key) { mFoodId = key; }
    virtual QString foodid() const { return mFoodId; }
    // The interview's questions the list shows.
    virtual void setPrompt(const QString &text) { mPrompt = text; }
    virtual QString Prompt() const { return mPrompt; }
    virtual void setHowMuchPrompt(const QString &text) { mHowMuch = text; }
    virtual QString HowMuchPrompt() const { return mHowMuch; }
    virtual void setHowManyPrompt(const QString &text) { mHowMany = text; }
    virtual QString HowManyPrompt() const { return mHowMany; }

    // The typed measure text; the list narrows to the measures that start with it.
    virtual void setFilter(const QString &filter);
    virtual QString Filter() const { return mFilter; }
    virtual QStringList Measures() const { return mShown; }
    // Selects the entry that matches the measure (case-blind); none when no entry does.
    virtual void Find(const QString &measure);
    // The selected entry: -1 none.
    virtual int32_t ListIndex() const { return mListIndex; }
    virtual void setListIndex(int32_t index);
    // The selected measure ("" when none).
    virtual QString Measure() const;
    // The amount the list holds for the row (its own amount box); "" when none.
    virtual QString Amount() const { return QString(); }
    virtual void MoveSelection(int32_t by);
    // Enter found no measure to take: the list says that one must be chosen.
    virtual void SayChoiceNeeded() {}
    // Whether the entries are offered for the typed measure, so that Enter
    // waits for one of them to be chosen.
    virtual bool OffersMeasuresForTheTyping() const { return !Measures().isEmpty(); }
    // The width its widest entry needs, in twips.
    virtual int32_t TextWidth() const;

    virtual void Place(const QRect &twips) { mGeometry = twips; }
    virtual QRect Geometry() const { return mGeometry; }
    virtual void setVisible(bool on) { mVisible = on; }
    virtual bool Visible() const { return mVisible; }

    // The least list's measures, in the order offered.
    static QStringList LeastMeasures();

protected:
    QStringList mShown;
    int32_t mListIndex = -1;

private:
    DBCC *mDatabase = nullptr;
    bool mButtonStyle = false;
    bool mPercentOnly = false;
    bool mAllowPercents = false;
    bool mCommon = false;
    bool mCommonFirst = false;
    bool mInterview = false;
    QString mFoodId;
    QString mPrompt;
    QString mHowMuch;
    QString mHowMany;
    QString mFilter;
    QRect mGeometry;
    bool mVisible = false;
};

// The month calendar under the Day column.
class GridCalendar {
public:
    virtual ~GridCalendar() = default;
    virtual QDate value() const { return mValue; }
    virtual void setValue(const QDate &date) { mValue = date; }
    virtual QDate MinDate() const { return mMin; }
    // False when the control refuses the date.
    virtual bool setMinDate(const QDate &date)
    {
        mMin = date;
        return true;
    }
    virtual QDate MaxDate() const { return mMax; }
    // Its size in twips.
    virtual QRect Geometry() const { return mGeometry; }
    virtual void Move(int32_t left, int32_t top) { mGeometry.moveTo(left, top); }
    virtual void setVisible(bool on) { mVisible = on; }
    virtual bool Visible() const { return mVisible; }

private:
    QDate mValue = QDate::currentDate();
    QDate mMin = QDate(1753, 1, 1);
    QDate mMax = QDate(9999, 12, 31);
    QRect mGeometry = QRect(0, 0, 3600, 2700);
    bool mVisible = false;
};

// The clipboard's plain text. The form here is one clipboard for the process.
class GridClipboard {
public:
    virtual ~GridClipboard() = default;
    virtual bool HasText() const;
    virtual QString Text() const;
    // Empties the clipboard and puts the text on it; false when that failed, with
    // the reason in error.
    virtual bool SetText(const QString &text, QString &error);
};

// The interview's prompt bar (the control's child "Prompt"): a message, an
// information line under it and two answer buttons, each keeping an action code
// for the grid. Sizes and places in twips of the control's client area. Button
// indexes are 0 and 1. The form here keeps the state; its size is what a test
// gives it (SetSize), as it measures no text.
class GridPromptBar {
public:
    virtual ~GridPromptBar() = default;
    virtual bool Visible() const { return mVisible; }
    virtual void SetVisible(bool on) { mVisible = on; }
    virtual QString ButtonAction(int16_t index) const { return mButtons[slot(index)].action; }
    virtual void SetButtonAction(int16_t index, const QString &action) { mButtons[slot(index)].action = action; }
    virtual QString Buttontext(int16_t index) const { return mButtons[slot(index)].caption; }
    virtual void SetButtontext(int16_t index, const QString &caption) { mButtons[slot(index)].caption = caption; }
    virtual bool ButtonVisible(int16_t index) const { return mButtons[slot(index)].visible; }
    virtual void SetButtonVisible(int16_t index, bool on) { mButtons[slot(index)].visible = on; }
    // Both texts at once, then one layout.
    virtual void SetPrompt(const QString &message, const QString &info)
    {
        mMessage = message;
        mInfo = info;
    }
    virtual QString Message() const { return mMessage; }
    virtual QString Info() const { return mInfo; }
    virtual void Move(int32_t left, int32_t top)
    {
        mLeft = left;
        mTop = top;
    }
    virtual int32_t Left() const { return mLeft; }
    virtual int32_t Top() const { return mTop; }
    virtual int32_t Width() const { return mWidth; }
    virtual int32_t Height() const { return mHeight; }
    // Brings the bar in front of the grid.
    virtual void ZOrder() {}
    void SetSize(int32_t width, int32_t height)
    {
        mWidth = width;
        mHeight = height;
    }
    // A button's click, with its index; the grid sets what it does.
    std::function<void(int16_t)> ButtonClick;
    void Click(int16_t index)
    {
        if (ButtonClick)
            ButtonClick(index);
    }

private:
    struct Button {
        QString caption;
        QString action;
        bool visible = false;
    };
    // An index other than 0 or 1 is outside the bar's two buttons.
    static int slot(int16_t index);
    Button mButtons[2];
    QString mMessage;
    QString mInfo;
    bool mVisible = false;
    int32_t mLeft = 0;
    int32_t mTop = 0;
    int32_t mWidth = 3000;
    int32_t mHeight = 900;
};

// The modal dialog that takes an answer in the respondent's words: the row's
// note one entry a line, the caret after the asked entry's ":". The form here
// shows nothing and is cancelled, as a dialog closed without Close is; tests
// script it.
class GridVerbatimDialog {
public:
    virtual ~GridVerbatimDialog() = default;
    // The text, the caret's position (from 0) and whether an answer is required.
    virtual void Init(const QString &text, int16_t position, bool required)
    {
        mText = text;
        mPosition = position;
        mRequired = required;
    }
    virtual void SetPrompt(const QString &text) { mPrompt = text; }
    // Shows the dialog modally over the main window; returns when it hides.
    virtual void ShowModal() { mCancelled = true; }
    virtual bool IsCancelled() const { return mCancelled; }
    // The answer box's text.
    virtual QString Text() const { return mText; }
    // What it was given.
    QString Prompt() const { return mPrompt; }
    int16_t Position() const { return mPosition; }
    bool IsResponseRequired() const { return mRequired; }

protected:
    QString mText;
    QString mPrompt;
    int16_t mPosition = 0;
    bool mRequired = false;
    bool mCancelled = true;
};

// The "Find Brand" dialog the interview's brand question opens over the main
// window: its search box starts with the text given; afterwards it was
// cancelled, or it answers with the brand chosen in its list, else the text
// typed (empty after a cancel). The form here shows nothing and is cancelled;
// tests script it.
class GridBrandFinder {
public:
    virtual ~GridBrandFinder() = default;
    // Shows the dialog modally; returns when it hides.
    virtual void ShowFindDlg(const QString &startText, bool required)
    {
        mStartText = startText;
        mRequired = required;
        mBrandName.clear();
        mCancelled = true;
    }
    virtual bool IsCancelled() const { return mCancelled; }
    virtual QString BrandName() const { return mBrandName; }
    // What it was given.
    QString StartText() const { return mStartText; }
    bool IsResponseRequired() const { return mRequired; }

protected:
    QString mStartText;
    QString mBrandName;
    bool mRequired = false;
    bool mCancelled = true;
};
