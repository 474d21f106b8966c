// The food search list's user options, kept per user under the section its host
// names (RegKey) and read again at every use, so lists that share a section share
// them; the run-time switches hosts set; DisableUI; and the developer-mode check
// that every cell of the hit grid uses the grid's own font.
#include "foods/widgets/FoodList2.h"

#include "common/MessageBoxes.h"
#include "common/ProductVariant.h"
#include "common/Publics.h"
#include "common/SettingsStore.h"
#include "common/diagnostics/DebugMod.h"
#include "common/widgets/ControlHelpers.h"
#include "dbcontrol/DBCC.h"
#include "foods/widgets/FoodListKeywordSide.h"
#include "session/DBClass.h"
#include "ui/grid/widgets/GridView.h"

#include <QLabel>

QString FoodList2::RegKey() const { return regKey_.isEmpty() ? QStringLiteral("FoodList") : regKey_; }

// Interview mode always groups by keyword; a labelling-edition database never does.
bool FoodList2::IsShowKeyWords() const
{
    DBCC *db = const_cast<FoodList2 *>(this)->DatabaseControl();
    if (!db || !db->DBClass())
        return false;
    const bool on = readOption(QStringLiteral("ShowKeyWords"), false) || interviewMode_;
    return on && !db->DBClass()->IsVRTDatabase();
}

// The list regroups at once: the current filter is searched again.
void FoodList2::setIsShowKeyWords(bool on)
{
    writeOption(QStringLiteral("ShowKeyWords"), on);
    Resize();
    setFilter(filter_);
}

bool FoodList2::IsAutoSelectFirst() const
{
    return interviewMode_ || readOption(QStringLiteral("AutoSelectFirst"), true);
}

void FoodList2::setIsAutoSelectFirst(bool on)
{
    if (!interviewMode_)
        writeOption(QStringLiteral("AutoSelectFirst"), on);
}

bool FoodList2::IsSingleClickSelect() const { return readOption(QStringLiteral("SingleClickSelect"), false); }
void FoodList2::setIsSingleClickSelect(bool on) { writeOption(QStringLiteral("SingleClickSelect"), on); }

bool FoodList2::IsShowOptionsButton() const { return showOptionsButton_ && !interviewMode_; }

void FoodList2::setIsShowBorder(bool on)
{
    showBorder_ = on;
    Resize();
}

void FoodList2::Reset() { hasSelectedRow_ = false; }

QStringList &FoodList2::xxKeyWords()
{
    if (!keyWords_)
        keyWords_ = std::make_unique<QStringList>();
    return *keyWords_;
}

// Built once from the cache's names; while the cache holds none the next read
// tries again.
QStringList &FoodList2::words()
{
    if (!words_)
        words_ = std::make_unique<QStringList>();
    if (words_->isEmpty())
        *words_ = keywordSide().BuildWordList(Publics::SharedFoodNames());
    return *words_;
}

void FoodList2::setHeaderPrompt(const QString &text)
{
    headerPrompt_ = text;
    prompt_->setText(QString());
}

// Children without a DisableUI of their own are simply disabled; errors are ignored.
void FoodList2::DisableUI() { GlobalX::DisableControlAndChildren(this); }

// A cell with no font of its own uses the grid's; one with a foreign font is
// reported once, at the first such cell, and every cell is given the grid's font.
void FoodList2::CheckGridFonts()
{
    if (MainModule::BetaNumber() == 0 && !DebugMod::DeveloperMode)
        return;
    GridModel *model = foods_->Model();
    const QFont gridFont = foods_->font();
    const int32_t rows = model->Rows();
    const int32_t cols = model->Cols();
    auto foreign = [&](int32_t row, int32_t col) {
        const QString name = model->CellFontName(row, col);
        const float size = model->CellFontSize(row, col);
        return (!name.isEmpty() && name != gridFont.family()) || (size != 0 && size != float(gridFont.pointSizeF()));
    };
    int32_t firstRow = -1;
    int32_t firstCol = -1;
    for (int32_t row = 0; row < rows && firstRow < 0; ++row)
        for (int32_t col = 0; col < cols; ++col)
            if (foreign(row, col)) {
                firstRow = row;
                firstCol = col;
                break;
            }
    if (firstRow < 0)
        return;
    if (DebugMod::IdeMode)
        Publics::BreakInIDE();
    else
        GlobalX::ErrorBox(QStringLiteral("Invalid font at row ") + QString::number(firstRow) + QStringLiteral(" col ")
                          + QString::number(firstCol));
    for (int32_t row = firstRow; row < rows; ++row)
        for (int32_t col = 0; col < cols; ++col)
            if (foreign(row, col)) {
                model->SetCellFontName(row, col, QString());
                model->SetCellFontSize(row, col, 0);
            }
}

bool FoodList2::readOption(const QString &name, bool defaultValue) const
{
    return Win32API::ReadSettingBool(RegKey(), name, defaultValue);
}

void FoodList2::writeOption(const QString &name, bool value) { Win32API::WriteSettingBool(RegKey(), name, value); }

FoodListKeywordSide &FoodList2::keywordSide() { return InstalledFoodListKeywordSide(); }
