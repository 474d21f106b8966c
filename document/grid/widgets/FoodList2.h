// The food list the grid's in-cell editor pops up, in its least form: it keeps
// the settings the grid gives it (options key, options button, mode, status
// filters, header prompt, interview look, database) and lists nothing. The food
// search builds the list that searches the database; until then no entry is
// under the cursor, so its values are 0.
#pragma once

#include <QListWidget>
#include <QString>
#include <cstdint>

class DBCC;

class FoodList2 : public QListWidget {
    Q_OBJECT
public:
    explicit FoodList2(QWidget *parent = nullptr);

    QString RegKey() const { return mRegKey; }
    void setRegKey(const QString &key) { mRegKey = key; }
    bool IsShowOptionsButton() const { return mShowOptionsButton; }
    void setIsShowOptionsButton(bool show) { mShowOptionsButton = show; }
    // 0 lists names only.
    int16_t Mode() const { return mMode; }
    void setMode(int16_t mode) { mMode = mode; }
    int16_t SearchExcludeStatusSettings() const { return mExcludeStatus; }
    void setSearchExcludeStatusSettings(int16_t bits) { mExcludeStatus = bits; }
    int32_t SearchIncludeStatusSettings() const { return mIncludeStatus; }
    void setSearchIncludeStatusSettings(int32_t bits) { mIncludeStatus = bits; }
    QString HeaderPrompt() const { return mHeaderPrompt; }
    void setHeaderPrompt(const QString &prompt) { mHeaderPrompt = prompt; }
    bool IsInterviewMode() const { return mInterviewMode; }
    void setIsInterviewMode(bool on) { mInterviewMode = on; }
    DBCC *DatabaseControl() const { return mDatabase; }
    void SetDatabaseControl(DBCC *control) { mDatabase = control; }
    // Empties the list and its search text.
    void Clear();
    QString SearchText() const { return mSearchText; }
    // The food under the cursor in a unit; there is none, so 0.
    Q_INVOKABLE double NutrientValue(int32_t NutId, const QString &perunit) const;

private:
    QString mRegKey;
    bool mShowOptionsButton = false;
    int16_t mMode = 0;
    int16_t mExcludeStatus = 0;
    int32_t mIncludeStatus = 0;
    QString mHeaderPrompt;
    bool mInterviewMode = false;
    DBCC *mDatabase = nullptr;
    QString mSearchText;
};
