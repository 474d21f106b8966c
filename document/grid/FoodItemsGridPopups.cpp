// The pop-ups under the edited cell (the food search list and the measures list)
// and the room the grid makes for them, the calendar, the shade of the
// selected-nutrient column, the column-visibility test, the speech flag and the
// recall interview's step kept in the caption cell of the Spare column.
#include "document/grid/FooditemsArrayCore.h"

#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "document/DocumentClass.h"
#include "document/grid/FoodItemsGridEditor.h"
#include "document/grid/SpeechRecognition.h"
#include "document/widgets/DocumentControl.h"
#include "ui/grid/GridColourScheme.h"
#include "ui/support/Monitor.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int32_t PopupLines = 25;
constexpr int32_t MostPopupRoomRows = 25;
constexpr int32_t SpareRowsBeyondRoom = 10;
constexpr int32_t OnlyDocumentFoods = 128;
constexpr int StatusShade = 3;
constexpr int PromptTimerDesignInterval = 200;
constexpr int PromptKickInterval = 100;

} // namespace

void FooditemsArrayCore::MakePopupRoom()
{
    int32_t firstShown = 9999;
    int32_t lastShown = 0;
    for (int32_t row = 1; row < RowCount(); ++row) {
        if (!Screen().RowIsVisible(row))
            continue;
        firstShown = std::min(firstShown, row);
        lastShown = std::max(lastShown, row);
    }
    // Three quarters of the rows shown, halves rounded to even; none shown gives
    // no room below rather than a jump upwards.
    const double quarters = lastShown >= firstShown ? 0.75 * (lastShown - firstShown) : 0.0;
    const int32_t below = std::min(int32_t(std::nearbyint(quarters)), MostPopupRoomRows);

    const bool editing = Editing().IsEditing();
    const int32_t editRow = editing ? Editing().EditRow() : Model().Row();
    const int32_t editCol = editing ? Editing().EditCol() : Model().Col();
    const int32_t target = editRow + below;
    if (target > RowCount() - 1)
        SetRowCount(target + SpareRowsBeyondRoom);
    Screen().ShowCell(target, editCol);
}

void FooditemsArrayCore::ShowFoodListPopup()
{
    DocumentControl *docControl = BoundDocumentControl();
    const std::shared_ptr<DocumentClass> doc = docControl ? docControl->Doc() : nullptr;
    const bool fromDataSources = doc && doc->AllowFoodSelectionsFromDatasources();
    GridFoodList &list = Editor().FoodList();
    list.setSearchExcludeStatusSettings(0);
    list.setSearchIncludeStatusSettings(fromDataSources ? 0 : OnlyDocumentFoods);
    list.Clear();
    MakePopupRoom();
    list.setHeaderPrompt(QString());
    list.setIsInterviewMode(IsInterviewMode());
    const int32_t aWidth = Screen().TextWidth(QStringLiteral("A"));
    Editing().PlacePopup(QStringLiteral("FIEditLB"), 40 * aWidth, PopupLines, 55 * aWidth);
}

void FooditemsArrayCore::ShowMeasuresPopup()
{
    MakePopupRoom();
    GridMeasuresList &list = Editor().MeasuresList();
    list.setIsInterviewMode(IsInterviewMode());
    const int32_t textWidth = list.TextWidth();
    Editing().PlacePopup(QStringLiteral("FIMeasuresLB"), textWidth + 400, PopupLines,
                         std::max(textWidth, 2000) + 1440);
}

void FooditemsArrayCore::DatabaseBound(DBCC *control)
{
    Editor().FoodList().SetDatabaseControl(control);
    Editor().MeasuresList().SetDatabaseControl(control);
}

void FooditemsArrayCore::HideCalendar()
{
    Editor().Calendar().setVisible(false);
}

void FooditemsArrayCore::ShadeNutrientColumn(int32_t row)
{
    // The shade is the same for every row in the one scheme the program uses.
    (void)row;
    WER::ReportAssert(GridColourScheme::Current() == 0, QStringLiteral("FIA873872"));
    GridModel &m = Model();
    if (m.Rows() <= 1 || m.Cols() <= SelectedNutrient)
        return;
    m.SetRangeBackColor(1, SelectedNutrient, m.Rows() - 1, SelectedNutrient,
                        Monitor::StatusColour(StatusShade, Screen().ColourDepth()));
}

bool FooditemsArrayCore::IsColVisible(int32_t col) const
{
    const GridModel &m = Model();
    return col >= 0 && col < m.Cols() && m.ColWidth(col) > 0 && !m.ColHidden(col);
}

bool FooditemsArrayCore::SpeechEnabled() const
{
    const SpeechRecogniser *speech = Editor().Speech();
    return speech && speech->SpeechEnabled();
}

// Speech input is a developer's tool: switching it on is reported as a failed
// check, and the recogniser is made only then, listening for the food list's
// words. Switching off before that has nothing to stop.
void FooditemsArrayCore::SetSpeechEnabled(bool enabled)
{
    DebugMod::RunEntryPoint(-1, QStringLiteral("FooditemsArray"), QStringLiteral("SpeechEnabled"), [&] {
        WER::ReportAssert(!enabled, QStringLiteral("FIA.SpeechEnabled"));
        FoodItemsGridEditor &editor = Editor();
        if (!editor.Speech() && enabled) {
            auto speech = std::make_unique<SpeechRecogniser>(editor.SpeechInputEngine());
            speech->setwords(editor.FoodList().words());
            editor.SetSpeech(std::move(speech));
        }
        if (SpeechRecogniser *speech = editor.Speech())
            speech->SetSpeechEnabled(enabled);
    });
}

int16_t FooditemsArrayCore::RecallPass0() const
{
    bool ok = false;
    const int32_t step = QLocale::c().toInt(Model().TextMatrix(0, Spare).trimmed(), &ok);
    if (!ok || step == 0 || step < -32768 || step > 32767)
        return 1;
    return int16_t(step);
}

void FooditemsArrayCore::SetRecallPass0(int16_t step)
{
    if (IsInterviewMode())
        Model().SetTextMatrix(0, Spare, QString::number(step));
}

int16_t FooditemsArrayCore::RecallPass() const
{
    return int16_t(std::min(std::abs(int32_t(RecallPass0())), 32767));
}

void FooditemsArrayCore::SetRecallPass(int32_t step)
{
    // A stored step beyond the 16-bit range is no step of the interview: the
    // load goes on and the step stays as it was.
    if (step >= -32768 && step <= 32767)
        SetRecallPass0(int16_t(step));
    Screen().Repaint();
}

bool FooditemsArrayCore::IsRecallRunning() const
{
    return RecallPass0() > 0;
}

void FooditemsArrayCore::SetRecallRunning(bool running)
{
    if (running && !IsRecallRunning())
        SetRecallPass0(RecallPass());
    else if (!running && IsRecallRunning())
        SetRecallPass0(int16_t(-RecallPass()));
}

int16_t FooditemsArrayCore::PassEditColumn() const
{
    switch (RecallPass()) {
    case 1:
    case 2:
    case 4:
    case 8:
    case 16:
    case 32:
    case 64:
    case 128:
    case 256:
    case 8192:
    case 16384:
        return Description;
    default:
        // 1024, 2048 and 4096 edit no column; no other step is ever set.
        return -1;
    }
}

void FooditemsArrayCore::KickPromptTimer()
{
    GridTimer &timer = UpdatePromptTimer();
    timer.Stop();
    timer.SetInterval(PromptKickInterval);
    timer.Start(PromptKickInterval);
}

GridTimer &FooditemsArrayCore::UpdatePromptTimer()
{
    if (!mUpdatePromptTimer) {
        mUpdatePromptTimer = MakeTimer();
        mUpdatePromptTimer->SetInterval(PromptTimerDesignInterval);
        // Each tick stops the timer and rebuilds the interview's prompt.
        connect(mUpdatePromptTimer.get(), &GridTimer::Timeout, this, [this] { Editor().UpdatePromptTimer_Timer(); });
    }
    return *mUpdatePromptTimer;
}
