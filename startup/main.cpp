// The program: the GUI runtime with the program's fonts, the message-box
// presenter, the data sources, the document store, the document calculation, the
// food-items grid, the UI support library's shared windows and publishing as
// the session and the panes reach them, then the entry routine; the message
// loop runs while the main window is up.
#include "common/widgets/MessageBoxPresenter.h"
#include "common/widgets/ProgramFonts.h"
#include "datasources/services/DataSourceServices.h"
#include "document/calc/DocumentCalculationService.h"
#include "document/DocumentStoreService.h"
#include "document/grid/widgets/FoodItemsGridService.h"
#include "exchange/ExchangeServices.h"
#include "startup/MainModule.h"
#include "ui/support/widgets/UiSupportService.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ProgramFonts::Install();
    GlobalX::InstallMessageBoxPresenter();
    InstallDataSourceServices();
    InstallDocumentStore();
    InstallDocumentCalculation();
    InstallFoodItemsGrid();
    InstallUiSupport();
    InstallExchangeServices();

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const MainModule::StartOutcome outcome = MainModule::Main(arguments);
    if (!outcome.runMessageLoop)
        return outcome.exitStatus;
    return QApplication::exec();
}
