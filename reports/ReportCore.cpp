// The report control's state, its build of a document on the two surfaces and
// the commands around it. What needs a window (showing surface A, the timer,
// the warning strip, dialogs) goes through the host and the installed dialogs,
// so that every rule here runs in a test without one.
#include "reports/ReportCore.h"

#include "reports/FoodLabel.h"
#include "reports/NutritionPanel.h"
#include "reports/PrinterCatalogue.h"
#include "reports/PrinterDialogs.h"
#include "reports/ReportEditor.h"
#include "reports/ReportHeading.h"
#include "reports/ReportSections.h"
#include "reports/surface/SurfaceWriters.h"

#include "common/CxError.h"
#include "common/MessageBoxes.h"
#include "common/ProductIdentity.h"
#include "common/ProductVariant.h"
#include "common/ProgramFolders.h"
#include "common/TextConversions.h"
#include "common/WindowPlacement.h"
#include "common/diagnostics/DebugMod.h"
#include "common/diagnostics/WER.h"
#include "nutrients/composition/Composition.h"
#include "nutrients/model/Nutrient.h"
#include "nutrients/model/Nutrients.h"
#include "session/DatabaseControls.h"
#include "document/DocumentClass.h"
#include "document/ReferenceGoals.h"
#include "labels/LabelSpec.h"
#include "values/NutValArithmetic.h"
#include "values/NutValText.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cmath>
#include <optional>

namespace {

// Renders the bound editor's document into pages on a print surface and serves the preview,
// printing and file exports from them. BuildReport runs RenderPass, which sets font, device and
// page size, and that runs RenderDocument, which prints a standard report or a label according to
// reportType_. In screen view surface B measures the height first and surface A is then rendered
// to it; otherwise A alone is rendered. Printing and the picture and PDF exports read the pages A
// has kept, so a build has to come before them. The label model in labelSpec_ exists only during a
// build.
const QString kWMFMime = QStringLiteral("image/x-wmf");

// A scope that gives the hourglass back however the command ends.
class Hourglass {
public:
    Hourglass(ReportCore::Host &host, QWidget *form) : host_(host), form_(form) { host_.SetHourglass(form_, true); }
    ~Hourglass() { host_.SetHourglass(form_, false); }
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;

private:
    ReportCore::Host &host_;
    QWidget *form_;
};

int32_t toInteger(const QString &text, int32_t fallback)
{
    bool ok = false;
    // Read as a double in the C locale, so a stored decimal point works whatever the user's
    // locale: "1440.5" gives 1441, while "" or "abc" gives the fallback.
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? int32_t(std::lround(value)) : fallback;
}

} // namespace

// Without a window: surface A's visibility is remembered, nothing else happens.
class ReportCore::NoHost : public ReportCore::Host {
public:
    void ShowSurfaceA(bool visible) override { visible_ = visible; }
    bool IsSurfaceAVisible() const override { return visible_; }
    void Resize() override {}
    void RaisePageChanged() override {}
    void RestartUpdateTimer(int) override {}
    void SetWarnings(const KeyedCollection<QString> *) override {}
    QWidget *OwnerWindow() const override { return nullptr; }
    void Repaint(QWidget *) override {}
    void SetHourglass(QWidget *, bool) override {}

private:
    bool visible_ = false;
};

ReportCore::ReportCore(QObject *parent)
    : QObject(parent), noHost_(std::make_unique<NoHost>()), host_(noHost_.get())
{
    // The slot is asked at each check, so a catalogue installed after this control was made counts
    // too.
    const auto known = [](const QString &name) { return InstalledPrinterCatalogue().Contains(name); };
    for (PrintSurface *surface : {&surfaceA_, &surfaceB_}) {
        surface->setDeviceCheck(known);
        // The lambda carries its surface along, so MarkNewPage draws on the one whose page has
        // just begun.
        connect(surface, &PrintSurface::NewPageStarted, this, [this, surface] { MarkNewPage(*surface); });
    }
}

ReportCore::~ReportCore() = default;

void ReportCore::SetHost(Host *host)
{
    // Null puts the built-in host back, which is why the other methods call host_ without a test.
    // A host set here is not owned and has to be taken out again before it is destroyed.
    host_ = host ? host : noHost_.get();
}

void ReportCore::setShowDesigner(bool value)
{
    showDesigner_ = value;
    host_->Resize();
}

void ReportCore::setDoc(ReportEditor *editor)
{
    mDoc_ = editor;
    // The settings take their template and database from the editor, so both pointers have to
    // change together.
    settings_.SetEditor(editor);
}

// ---- Preview state

int16_t ReportCore::PageCount() const
{
    return int16_t(surfaceA_.PageCount());
}

int16_t ReportCore::PreviewPage() const
{
    return int16_t(surfaceA_.PreviewPage());
}

void ReportCore::setPreviewPage(int16_t New_PreviewPage)
{
    surfaceA_.setPreviewPage(New_PreviewPage);
    host_->RaisePageChanged();
}

int16_t ReportCore::CurrentPage() const
{
    return int16_t(surfaceA_.CurrentPage());
}

bool ReportCore::Preview() const
{
    // Answers from the host's visibility of surface A, while setPreview writes to the surface
    // itself; it is showSurfaceA that changes this answer.
    return host_->IsSurfaceAVisible();
}

void ReportCore::setPreview(bool New_Preview)
{
    surfaceA_.setPreview(New_Preview);
}

void ReportCore::showSurfaceA(bool visible)
{
    host_->ShowSurfaceA(visible);
}

// ---- Commands

bool ReportCore::hasPrinter() const
{
    // The system catalogue lists "PDF" even on a machine without printers, so in practice only a
    // catalogue installed in its place can make this false.
    return !InstalledPrinterCatalogue().PrinterNames().isEmpty();
}

QWidget *ReportCore::owner(QWidget *f) const
{
    return f ? f : host_->OwnerWindow();
}

void ReportCore::PrintDoc(QWidget *f, bool IsShowDlg, bool IsRecalcDoc)
{
    if (!hasPrinter()) {
        GlobalX::ErrorBox(QStringLiteral("Unable to print: no printer is installed."));
        return;
    }
    QWidget *form = owner(f);
    // The two ways differ in where the choices travel. The Print dialog saves printer and copies
    // in the settings, which are read back after it; the smaller dialog further down returns them,
    // and only the printer is stored.
    if (IsShowDlg) {
        // The binding is checked first, so an unbound control says so plainly
        // instead of failing the settings' assertion.
        if (!mDoc_) {
            GlobalX::ShowMessage(QStringLiteral("DataSource property is invalid."), GlobalX::Msg::Critical);
            return;
        }
        ApplyPageSetup(surfaceA_);
        ApplyPageSetup(surfaceB_);
        const bool ok = InstalledPrinterDialogs().ShowPrintDlg(*mDoc_, QStringLiteral("Print"), form);
        if (ok) {
            host_->Repaint(form);
            Hourglass busy(*host_, form);
            BuildReport(IsRecalcDoc, QString(), 0);
            // Read after the dialog, whose OK has stored the new count. A stored count of 0 or
            // less prints nothing, yet the report is built and shown.
            const int32_t copies = settings_.Copies();
            if (copies > 0)
                printKeptPages(form, copies);
        }
        showSurfaceA(true);
        return;
    }

    const PrinterAndCopies choice = InstalledPrinterDialogs().AskPrinterAndCopies(GetPrinterName(), form);
    if (choice.IsCancelled)
        return;
    // Has to be stored before the build: outside screen view RenderPass applies the page setup,
    // which reads this name back. Stored later, the job would go to the previous printer.
    settings_.SavePrinterSetting(QString(), QStringLiteral("DeviceName"), choice.PrinterName);
    const int32_t copies = choice.NumCopies == 0 ? 1 : choice.NumCopies;
    host_->Repaint(form);
    BuildReport(IsRecalcDoc, QString(), 0);
    printKeptPages(form, copies);
}

// Sends surface A's kept pages to its device with the copies asked for; "PDF"
// writes them to a file the user names, beside any old one and renamed over it.
// The copies are the job's: the surface takes them only once the user has named
// the file, since a refresh that comes due inside the file dialog builds the
// pages again, one copy of them.
void ReportCore::printKeptPages(QWidget *form, int32_t copies)
{
    // Also protects Pages().front() further down, which needs at least one page.
    if (surfaceA_.PageCount() <= 0)
        return;
    // Taken once, so that the branch and its messages speak of the same device even if a refresh
    // rebuilds the surface behind the file dialog.
    const QString device = surfaceA_.Device();
    QString failure;
    bool ok = true;
    if (device == PrinterCatalogue::PdfPrinterName) {
        const QString path = InstalledPrinterDialogs().AskPDFFileName(surfaceA_.DocName(), form);
        surfaceA_.setCopies(copies);
        if (!path.isEmpty()) {
            QSaveFile file(path);
            ok = file.open(QIODevice::WriteOnly);
            if (ok) {
                {
                    // The inner block ends the writer's life before commit closes the file it
                    // writes to.
                    QPdfWriter writer(&file);
                    writer.setTitle(surfaceA_.DocName());
                    writer.setCreator(GlobalX::ProductTitle());
                    writer.setResolution(1200);
                    ok = surfaceA_.PrintDoc(writer, &failure);
                }
                // Without the commit QSaveFile discards what was written and leaves the old file
                // in place, so a failed print never reaches it.
                ok = ok && file.commit();
            }
            // The surface's own reason comes first; the file's error text fills in when open or
            // commit failed, or when the surface gave none.
            if (!ok && failure.isEmpty())
                failure = file.errorString();
            if (!ok)
                GlobalX::ErrorBox(QStringLiteral("Unable to create file: ") + failure);
        }
    } else {
        surfaceA_.setCopies(copies);
        PrinterCatalogue &catalogue = InstalledPrinterCatalogue();
        std::unique_ptr<QPrinter> printer = catalogue.NewPrinter(device);
        if (!printer) {
            GlobalX::ErrorBox(QStringLiteral("Unable to print: the printer ") + device + QStringLiteral(" is not available."));
        } else {
            printer->setDocName(surfaceA_.DocName());
            printer->setCopyCount(surfaceA_.Copies());
            printer->setCollateCopies(surfaceA_.Collate());
            printer->setFullPage(true);
            // Set before the job starts, since the painter opens on page 1 straight away.
            printer->setPageLayout(ReportSurface::PageLayoutOf(surfaceA_.Pages().front()));
            const PrintSurface &surface = surfaceA_;
            ok = catalogue.PrintPages(*printer, surface.PageCount(), [&surface, &printer](QPainter &painter, int page) {
                // Pages count from 1 and the kept list from 0, so page 3 takes the layout in
                // Pages()[2].
                if (page > 1)
                    printer->setPageLayout(ReportSurface::PageLayoutOf(surface.Pages()[size_t(page - 1)]));
                const QRectF sheet = printer->paperRect(QPrinter::DevicePixel);
                surface.PaintPage(painter, page, QRectF(QPointF(0, 0), sheet.size()));
            });
            if (!ok)
                GlobalX::ErrorBox(QStringLiteral("Unable to print: the printer ") + device +
                                  QStringLiteral(" did not take the job."));
        }
    }
    // Reached after a cancelled file dialog or a failed job as well, so the count of one job never
    // carries over to the next.
    surfaceA_.setCopies(1);
}

bool ReportCore::readyForOptionsDialog()
{
    // As for the print dialog: the binding first, so an unbound control says so
    // plainly instead of failing the settings' assertion.
    if (!mDoc_) {
        GlobalX::ShowMessage(QStringLiteral("DataSource property is invalid."), GlobalX::Msg::Critical);
        return false;
    }
    // Skipped while surface A is shown, so the pages the user is looking at keep the device and
    // margins they were built with.
    if (!Preview()) {
        ApplyPageSetup(surfaceA_);
        ApplyPageSetup(surfaceB_);
    }
    return true;
}

void ReportCore::ShowPrintDlg()
{
    if (!readyForOptionsDialog())
        return;
    const bool previewing = Preview();
    const QString caption = previewing ? QStringLiteral("Print Preview") : QStringLiteral("Print");
    const bool ok = InstalledPrinterDialogs().ShowPrintDlg(*mDoc_, caption, owner(nullptr));
    // The visibility is asked again instead of taken from previewing, so a preview that was hidden
    // during the dialog is not rebuilt.
    if (ok && Preview())
        BuildReport(true, QString(), 0);
}

void ReportCore::ShowReportDesignerWindow()
{
    if (!readyForOptionsDialog())
        return;
    const bool ok = InstalledPrinterDialogs().ShowReportDesignWindow(*mDoc_, owner(nullptr));
    if (ok && Preview())
        BuildReport(true, QString(), 0);
}

void ReportCore::PreviewDoc(bool IsRecalcDoc, bool IsImmediate)
{
    if (!hasPrinter()) {
        GlobalX::ErrorBox(QStringLiteral("No printer is installed."));
        return;
    }
    // With neither flag set the build is left to the host's timer, which ends in UpdateTimer_Timer
    // and builds without recalculating. Either flag builds at once, and without an editor the
    // surface is only shown.
    if (mDoc_ && !IsRecalcDoc && !IsImmediate)
        host_->RestartUpdateTimer(400);
    else if (mDoc_)
        BuildReport(IsRecalcDoc, QString(), 0);
    showSurfaceA(true);
}

void ReportCore::UpdateTimer_Timer()
{
    if (!mDoc_)
        return;
    // The database can be closed between the start of the timer and its tick, so the session is
    // tested here before the document is touched.
    const bool open = mDoc_->DB() && mDoc_->DB()->DBClass();
    WER::ReportAssert(open, QStringLiteral("CXP8273872"));
    if (open)
        BuildReport(false, QString(), 0);
}

// ---- Printer and page settings

QString ReportCore::GetPrinterName() const
{
    // A surface no page setup has reached yet is on the system's default printer.
    const QString device = surfaceA_.Device();
    return device.isEmpty() ? InstalledPrinterCatalogue().DefaultPrinterName() : device;
}

void ReportCore::ApplyPageSetup(PrintSurface &surface)
{
    try {
        QString name = settings_.GetPrinterSetting(QString(), QStringLiteral("DeviceName"), QString(),
                                                   PrintSettings::TypeText);
        if (name.isEmpty()) {
            // Nothing chosen yet: the system's default printer, else the PDF file.
            if (!surface.setDevice(InstalledPrinterCatalogue().DefaultPrinterName()))
                surface.setDevice(PrinterCatalogue::PdfPrinterName);
        } else if (!surface.setDevice(name)) {
            // Error 380: the catalogue has no such device; the surface keeps its own.
            GlobalX::ShowMessage(QStringLiteral("Unable to use device ") + name + QLatin1Char('.'),
                                 GlobalX::Msg::Information, QString(),
                                 QStringLiteral("This device does not exist or is unavailable.") +
                                     QStringLiteral(" Cibolux will use the default device instead."));
        }
    } catch (const CxError &) {
        // A settings error leaves the device as it was; the page setup goes on.
    }

    // One surface serves the documents of every template, and a build changes
    // its margins too: a template with nothing stored takes the page a new
    // surface starts with, never the one another template or report left.
    const PrintSurface starting;
    // One stored page setting: the key it is kept under, its name in a warning, the type it is
    // read as, the value of a new surface, and the setter, whose false means that the surface
    // refused the value.
    struct Step {
        const char *key;
        const char *what;
        int16_t type;
        double initial;
        std::function<bool(int32_t)> set;
    };
    const std::vector<Step> steps = {
        {"MarginBottom", "bottom margin", PrintSettings::TypeLong, starting.MarginBottom(),
         [&](int32_t v) { return surface.setMarginBottom(v); }},
        {"MarginLeft", "left margin", PrintSettings::TypeLong, starting.MarginLeft(),
         [&](int32_t v) { return surface.setMarginLeft(v); }},
        {"MarginRight", "right margin", PrintSettings::TypeLong, starting.MarginRight(),
         [&](int32_t v) { return surface.setMarginRight(v); }},
        {"MarginTop", "top margin", PrintSettings::TypeLong, starting.MarginTop(),
         [&](int32_t v) { return surface.setMarginTop(v); }},
        {"Orientation", "orientation", PrintSettings::TypeLong, double(starting.Orientation()),
         [&](int32_t v) { return surface.setOrientation(v); }},
        {"PaperSize", "paper size", PrintSettings::TypeInteger, double(starting.PaperSize()),
         [&](int32_t v) { return surface.setPaperSize(v); }},
        {"PaperBin", "paper bin", PrintSettings::TypeInteger, double(starting.PaperBin()),
         [&](int32_t v) {
             // The step counts as done whatever the surface makes of the value, so a paper bin
             // leads to a warning only when something throws.
             surface.setPaperBin(v);
             return true;
         }},
    };
    for (const Step &step : steps) {
        // The try stands inside the loop so that one unreadable or refused setting costs a warning
        // and the remaining ones are still applied.
        try {
            // Serves twice, as the default of the read and as the fallback for text that is not a
            // number. With nothing stored, a margin of 1440 goes out as "1440" and comes back as
            // 1440.
            const int32_t initial = RoundTwips(step.initial);
            const QString stored = settings_.GetPrintSetting(QString(), QLatin1String(step.key),
                                                             QString::number(initial), step.type);
            if (!step.set(toInteger(stored, initial)))
                GlobalX::WarningBox(QStringLiteral("Unable to set ") + QLatin1String(step.what) + QLatin1Char('.'));
        } catch (const CxError &) {
            GlobalX::WarningBox(QStringLiteral("Unable to set ") + QLatin1String(step.what) + QLatin1Char('.'));
        }
    }
}

void ReportCore::SavePageSetup(PrintSurface *surface)
{
    WER::ReportAssert(surface != nullptr, QStringLiteral("CXP83748478"));
    if (!surface)
        return;
    settings_.SavePrinterSetting(QString(), QStringLiteral("DeviceName"), surface->Device());
    // These keys have to match the ones ApplyPageSetup reads. They belong to the database and
    // template, while the device name above belongs to the user.
    const auto save = [this](const char *key, double value) {
        settings_.SavePrintSetting(QString(), QLatin1String(key), QString::number(RoundTwips(value)));
    };
    save("MarginBottom", surface->MarginBottom());
    save("MarginLeft", surface->MarginLeft());
    save("MarginRight", surface->MarginRight());
    save("MarginTop", surface->MarginTop());
    save("Orientation", surface->Orientation());
    save("PaperSize", surface->PaperSize());
    save("PaperBin", surface->PaperBin());
}

void ReportCore::ShowLabelPrintDlg()
{
    // The stored setup is loaded first, so the dialog opens with it and the save at the end writes
    // back unchanged whatever the user left alone.
    ApplyPageSetup(surfaceA_);
    PrinterCatalogue &catalogue = InstalledPrinterCatalogue();
    // When the catalogue cannot make the printer, the dialog is left out and the setup just
    // applied is still saved.
    if (std::unique_ptr<QPrinter> printer = catalogue.NewPrinter(surfaceA_.Device())) {
        // In the unit the dialog shows (millimetres where the user's locale is
        // metric, else inches), each margin as the user typed it.
        printer->setPageLayout(surfaceA_.PageLayoutIn(QLocale().measurementSystem() == QLocale::MetricSystem
                                                          ? QPageLayout::Millimeter
                                                          : QPageLayout::Inch));
        // The answer is not consulted: Cancel leaves the printer as it was set,
        // and that is what is stored.
        catalogue.ShowPageSetupDialog(*printer, owner(nullptr));
        surfaceA_.setPageLayout(printer->pageLayout());
    }
    SavePageSetup(&surfaceA_);
}

void ReportCore::ShowPageSetupDlg()
{
    ShowLabelPrintDlg();
    // Follows the save because the build reads the page setup from the store again. The first
    // argument makes PreviewDoc build at once instead of waiting for the timer.
    if (Preview())
        PreviewDoc(true, false);
}

// ---- Pipeline

void ReportCore::BuildReport(bool preview, const QString &, bool recalculate, const QString &exportFile,
                             int32_t exportFormat)
{
    // The unnamed text argument is not used. The flag lasts only until RenderPass, which sets it
    // to true on the surface it renders.
    surfaceA_.setPreview(preview);
    BuildReport(recalculate, exportFile, exportFormat);
}

void ReportCore::BuildReport(bool recalculate, const QString &exportFile, int32_t exportKind)
{
    WER::ReportAssert(mDoc_ != nullptr, QStringLiteral("93493211w"));
    if (!mDoc_)
        return;
    // The label model lives exactly as long as the build, also when it fails.
    struct Release {
        std::unique_ptr<LabelSpec> &spec;
        ~Release() { spec.reset(); }
    } release{labelSpec_};
    // Can be null, and the build then goes on: RenderPass keeps its default font, and the layout
    // functions that take a pointer receive the null.
    labelSpec_ = newLabelSpec();
    // Cleared for each build, since the export commands read it afterwards to learn how this one
    // ended.
    lastExportFailed_ = false;

    if (isScreenView_) {
        // Preview() answers false from here until the surface is shown again, as it asks for this
        // very visibility.
        showSurfaceA(false);
        // The measuring pass does the recalculation and gets no export file. The second pass must
        // not recalculate, or it could print other data than was measured, and it alone writes the
        // export, at the final height.
        RenderPass(surfaceB_, recalculate, QString(), exportKind, true, 0);
        const double h = measuredHeight_;
        if (DebugMod::DeveloperMode)
            WER::ReportAssert(h > 0, QStringLiteral("CXP09090330"));
        RenderPass(surfaceA_, false, exportFile, exportKind, false, h);
        // The page was made exactly as high as the first pass measured, so a single page has to
        // measure the same again; a difference means that the two passes laid the content out
        // differently.
        if (surfaceA_.PageCount() == 1)
            WER::ReportAssert(measuredHeight_ == h, QStringLiteral("CXP837443783-") + QString::number(h) +
                                                        QLatin1Char('/') + QString::number(measuredHeight_));
        showSurfaceA(true);
    } else {
        RenderPass(surfaceA_, recalculate, exportFile, exportKind, false, 0);
    }
    host_->RaisePageChanged();
    refreshWarnings();
}

std::unique_ptr<LabelSpec> ReportCore::newLabelSpec() const
{
    // A document outside a database has no label options to read.
    const std::shared_ptr<DocumentClass> document = mDoc_->DocC();
    if (!document || !document->db2())
        return nullptr;
    auto spec = std::make_unique<LabelSpec>();
    try {
        spec->setDoc(document);
    } catch (const CxError &error) {
        // The options cannot be read (a read-only database without its row):
        // the rendering goes on as one without a label model.
        GlobalX::ErrorBox(error.Description());
        return nullptr;
    }
    return spec;
}

void ReportCore::refreshWarnings()
{
    const std::shared_ptr<Composition> analysis = mDoc_->Analysis();
    std::optional<KeyedCollection<QString>> warnings;
    if (analysis) {
        const std::shared_ptr<::Nutrients> nutrients = mDoc_->Nutrients();
        warnings = analysis->GetWarnings(nutrients.get(), false);
    }
    // The host is given a pointer to a local, valid only during this call, so it has to copy what
    // it wants to keep. Null stands for no analysis, an empty collection for an analysis without
    // warnings.
    host_->SetWarnings(warnings ? &*warnings : nullptr);
    const bool shown = warnings && warnings->Count() > 0;
    // The layout is redone only when warnings appear or disappear, not at each build.
    if (shown != isWarningsShown_) {
        isWarningsShown_ = shown;
        host_->Resize();
    }
}

void ReportCore::RenderPass(PrintSurface &surface, bool recalculate, const QString &exportFile, int32_t exportKind,
                            bool measuring, double height)
{
    WER::ReportAssert(mDoc_ != nullptr, QStringLiteral("CXP347387"));
    if (!mDoc_)
        return;
    WER::ReportAssert(!measuring || isScreenView_, QStringLiteral("CXP9344983"));

    // A title that is already set wins over the document's name.
    if (title_.isEmpty())
        title_ = mDoc_->DocName();

    QString fontName = QStringLiteral("Arial");
    double fontSize = 10;
    bool bold = false;
    bool italic = false;
    // Only report type 1 takes its font from the label options. The other types, and a label
    // without a model, keep Arial 10.
    if (reportType_ == 1 && labelSpec_) {
        fontName = labelSpec_->FontNAme();
        fontSize = labelSpec_->FontSize();
        bold = labelSpec_->FontBold();
        italic = labelSpec_->FontItalic();
    }
    surface.setFontName(fontName);
    surface.setFontSize(fontSize);
    surface.setFontBold(bold);
    surface.setFontItalic(italic);
    // Comes after the four font setters, because it copies the font they have just put together.
    surface.setHdrFont(surface.Font());

    surface.setCopies(1);
    surface.setCollate(settings_.Collate());
    setPreview(true);
    surface.setPreview(true);
    surface.setDocName(title_);

    // A pass that fails leaves no export target behind for the next one.
    struct ClearExport {
        PrintSurface &surface;
        ~ClearExport() { surface.setExportFile(QString()); }
    } clearExport{surface};
    if (!exportFile.isEmpty()) {
        // The surface writes beside any old file and renames over it, so the
        // old one stays when the write fails: nothing is deleted first.
        surface.setExportFile(exportFile);
        // Kind 0 is HTML and any other number is RTF; RTFStr and SaveAsRTFFile pass 1.
        surface.setExportFormat(exportKind == 0 ? SurfaceExportFormat::HTML : SurfaceExportFormat::RTF);
    }

    if (isScreenView_) {
        // Screen view leaves the stored page setup alone and uses fixed margins. They have to be
        // in place before the paper width is worked out, which adds them.
        surface.setDevice(QStringLiteral("Display"));
        surface.setMarginLeft(50);
        surface.setMarginRight(50);
        surface.setMarginTop(50);
        surface.setMarginBottom(50);
        // The paper is made just wide enough: a measured width of 3000 and two margins of 50 give
        // 3100, which leaves exactly 3000 between the margins.
        const double paperWidth = MeasureNIPWidth(surface) + surface.MarginLeft() + surface.MarginRight();
        surface.setPaperWidth(paperWidth);
        surface.setPageWidth(paperWidth);
        // The measuring pass has 28800 to print into and the second pass takes the height that
        // came out of it. A measured height of 0 falls back to 28800, so the page is never without
        // height.
        const double paperHeight = (!measuring && height != 0) ? height : 28800;
        surface.setPaperHeight(paperHeight);
        surface.setPageHeight(paperHeight);
    } else {
        ApplyPageSetup(surface);
    }

    if (surface.PageHeight() == 0) {
        surface.setPageHeight(surface.PaperHeight());
        return;
    }

    // Stands after the early returns, so a pass that is not going to render does not recalculate
    // the document either.
    if (recalculate) {
        mDoc_->CancelSelection();
        mDoc_->Refresh2(false, true);
    }
    RenderDocument(surface);
}

void ReportCore::RenderDocument(PrintSurface &surface)
{
    surface.StartDoc();
    // The surface is used again for every build, so a label printed after a standard report would
    // otherwise carry that report's footer.
    surface.setHeader(QString());
    surface.setFooter(QString());
    switch (reportType_) {
    case 0:
    case 2:
        surface.setZoom(100);
        surface.setZoomMode(0);
        surface.setPageBorder(1);
        // Standard reports replace the bottom margin that RenderPass set, the stored one included,
        // while a label keeps it. The height taken at the end counts this margin.
        surface.setMarginBottom(1440);
        SetPageFooter(surface);
        PrintReportHeading(surface);
        PrintReportSections(*this, surface);
        break;
    case 1:
        surface.setPageBorder(0);
        if (isScreenView_)
            surface.setZoom(100);
        PrintLabel(surface);
        break;
    default:
        WER::ReportAssert(false, QStringLiteral("CXP991"));
        break;
    }
    surface.setCalcParagraph(QStringLiteral(" "));
    // Y2 is read after the blank paragraph has been measured, so it marks the end of the content.
    // With the bottom margin added it becomes the page height of the second pass: 5000 and 50 give
    // 5050.
    measuredHeight_ = surface.Y2() + surface.MarginBottom();
    // Copied before EndDoc, so the check and the message below do not depend on what the surface
    // still holds afterwards.
    const QString exportFile = surface.ExportFile();
    const bool ended = surface.EndDoc();
    if (reportType_ == 1 && !isScreenView_)
        FitLabelZoom(surface);
    // Both tests are needed: an older file may still be there after a failed write, so its
    // existence alone does not prove success.
    if (!exportFile.isEmpty() && (!ended || !QFile::exists(exportFile))) {
        lastExportFailed_ = true;
        GlobalX::ErrorBox(QStringLiteral("Unable to create file:"), QString(),
                          exportFile + (surface.ExportFailure().isEmpty() ? QString()
                                                                          : QStringLiteral(" (") +
                                                                                surface.ExportFailure() +
                                                                                QStringLiteral(")")));
    }
    surface.setExportFile(QString());
    // The report's font gives way to the control's own. A QFont sized in pixels reports a point
    // size of -1, and 8 is used for it.
    surface.setFontName(controlFont_.family());
    surface.setFontSize(controlFont_.pointSizeF() > 0 ? controlFont_.pointSizeF() : 8);
}

// ---- Page furniture

void ReportCore::SetPageFooter(PrintSurface &surface)
{
    const QDate today = Today();
    // The bars part the footer into title, date and page. The "%d" stays in the text for the
    // surface to fill in, since one footer serves all pages.
    surface.setFooter(title_ + QLatin1Char('|') + QLocale().toString(today, QStringLiteral("dd-MMM-yy")) +
                      QStringLiteral("| Page %d"));
}

void ReportCore::MarkNewPage(PrintSurface &surface)
{
    surface.setPageBorder(surface.CurrentPage() == 1 ? 1 : 3);
    if (!MainModule::IsMenuvo())
        return;
    // A new page can begin in the middle of a section, so position, colour and size are kept here
    // and put back at the end. Without that the text after the break would go on in the mark's
    // style and place.
    const double x = std::round(surface.CurrentX());
    const double y = std::round(surface.CurrentY());
    const QColor colour = surface.TextColor();
    const double size = surface.FontSize();
    surface.setFontSize(20);
    surface.setTextColor(QColor(150, 150, 100));
    const QString mark = QStringLiteral("Analysed with ") + GlobalX::ProductTitle();
    // Measured at the mark's size before anything is drawn, because TextHei and TextWid in the
    // next two lines come from this call.
    surface.setCalcParagraph(mark);
    surface.setCurrentX(surface.MarginLeft() - 1.2 * surface.TextHei());
    // The mark runs up the page, so its width counts along the height and half of it below the
    // middle centres it. A page of 15840, a width of 4000 and a top margin of 1440 give 7920 +
    // 2000 - 1440 = 8480.
    surface.setCurrentY(surface.PageHeight() / 2 + surface.TextWid() / 2 - surface.MarginTop());
    surface.setTextAngle(900);
    surface.setParagraph(mark);
    surface.setFontSize(size);
    surface.setCurrentX(x);
    surface.setCurrentY(y);
    surface.setTextAngle(0);
    surface.setTextColor(colour);
}

void ReportCore::FitLabelZoom(PrintSurface &surface)
{
    const int32_t pages = surface.PageCount();
    // Stays 1 for three or more pages and also for none; one page gives 0, together with a zoom of
    // 100, and two give 2. RenderDocument calls this after EndDoc, when the page count is final.
    int32_t mode = 1;
    if (pages == 1) {
        if (surface.Zoom() != 100)
            surface.setZoom(100);
        mode = 0;
    } else if (pages == 2) {
        mode = 2;
    }
    if (surface.ZoomMode() != mode)
        surface.setZoomMode(mode);
}

// ---- Helpers

int32_t ReportCore::TextHeightOf(const PrintSurface &surface, const QString &text) const
{
    return RoundTwips(surface.TextHeight(text));
}

int32_t ReportCore::TextWidthOf(const PrintSurface &surface, const QString &text) const
{
    return RoundTwips(surface.TextWidth(text));
}

// The caller's string is changed through the reference as well as returned, so pass a copy where
// the original text is still needed.
QString ReportCore::ApplyCase(QString &text, int32_t caseCode)
{
    ::ApplyCase(text, caseCode);
    return text;
}

void ReportCore::MarkSectionArea(PrintSurface &surface, const QString &name, double width, double top, double bottom)
{
    // -1 means "not given" for top, bottom and width. Without a top the area starts where the
    // previous one ended, because SectionTop moves to the current position at the end: with
    // SectionTop 1000 and the position at 1600, the area covers 1000 to 1600 and the next begins
    // at 1600.
    if (top != -1)
        labelHitMap_.SectionTop = top;
    // An unnamed stretch without height is dropped and leaves SectionTop as it is; a named one is
    // recorded even then.
    if (name.isEmpty() && labelHitMap_.SectionTop >= surface.CurrentY())
        return;
    const double left = surface.MarginLeft();
    // By default the area spans the space between the margins: a page of 12240 with margins of
    // 1440 gives 9360.
    const double w = width != -1 ? width : surface.PageWidth() - surface.MarginLeft() - surface.MarginRight();
    const double b = bottom != -1 ? bottom : surface.CurrentY();
    surface.StartArea(name, left, labelHitMap_.SectionTop, left + w, b);
    surface.EndArea();
    labelHitMap_.SectionTop = surface.CurrentY();
}

int32_t ReportCore::MeasureNIPWidth(PrintSurface &surface)
{
    return LabelLayout::MeasureNIPWidth(labelSpec_.get(), *this, surface);
}

void ReportCore::PrintLabel(PrintSurface &surface)
{
    LabelLayout::PrintLabel(labelSpec_.get(), *this, surface);
}

void ReportCore::PrintNutritionPanel(PrintSurface &surface, double width)
{
    // The panel layout takes the model by reference, so outside a build, or in one without a
    // model, nothing is printed.
    if (labelSpec_)
        LabelLayout::PrintNutritionPanel(*labelSpec_, *this, surface, float(width));
}

double ReportCore::NutritionPanelHeight(const PrintSurface &surface, double width)
{
    if (!labelSpec_)
        return 0;
    // The panel is really printed, on a surface of its own, and its height is the distance the
    // position moved. This surface is not connected to MarkNewPage, so no product mark gets into
    // the measurement.
    PrintSurface scratch;
    // A page as wide as the surface's and tall enough for any panel, so that
    // no page break splits what is measured.
    scratch.setOrientation(0);
    // All margins are 0 while the paper size changes, and the side margins follow on the final
    // width. Top and bottom stay 0, which leaves the full height to the panel.
    scratch.setMarginLeft(0);
    scratch.setMarginRight(0);
    scratch.setMarginTop(0);
    scratch.setMarginBottom(0);
    scratch.setPaperWidth(surface.PageWidth());
    // Twenty times the page height, taken as at least 1440: a page of 15840 gives 316800, and a
    // surface without a height still gives 28800.
    scratch.setPaperHeight(std::max(surface.PageHeight(), 1440.0) * 20);
    scratch.setMarginLeft(surface.MarginLeft());
    scratch.setMarginRight(surface.MarginRight());
    scratch.setFontName(surface.FontName());
    scratch.setFontSize(surface.FontSize());
    scratch.setFontBold(surface.FontBold());
    scratch.setFontItalic(surface.FontItalic());
    scratch.setColorMode(surface.ColorMode());
    // Printing the panel can change the hit map and these two flags. They are copied here and put
    // back afterwards, so that measuring does not affect the areas and the panel of the real
    // report.
    const LabelHitMapRecord hitMap = labelHitMap_;
    const bool lessThan = panel_.mIsShowLessThan;
    const bool calories = panel_.mIsShowCalories;
    scratch.StartDoc();
    // Taken after StartDoc, which sets the starting position, so only what the panel itself uses
    // is counted.
    const double top = scratch.CurrentY();
    LabelLayout::PrintNutritionPanel(*labelSpec_, *this, scratch, float(width));
    const double height = scratch.CurrentY() - top;
    labelHitMap_ = hitMap;
    panel_.mIsShowLessThan = lessThan;
    panel_.mIsShowCalories = calories;
    return std::max(0.0, height);
}

QDate ReportCore::Today() const
{
    // A function set in clock_ decides the date, and the page footer takes its date from here.
    return clock_ ? clock_() : QDate::currentDate();
}

QString ReportCore::LogonName() const
{
    return logonName_ ? logonName_() : Win32API::GetLogonName();
}

void ReportCore::PrintReportHeading(PrintSurface &surface)
{
    ::PrintReportHeading(*this, surface);
}

void ReportCore::AppendReferenceCells(QString &row, const Nutrient &nutrient, float amount, float reference)
{
    row += QLatin1Char('|') + CalcFunctions::FormatNutVal(reference, QString(), nutrient.DecimalPlaces, -1);
    // An amount of 5 against a reference of 20, without decimals, adds "|20|25%". When no
    // percentage can be given the text is empty and gets no percent sign, but its bar is still
    // added, so the row keeps its number of columns.
    const QString percent =
        CalcFunctions::NutValToText(CalcFunctions::PercentNutVal(amount, reference), QString(), QStringLiteral("0"), -1);
    row += QLatin1Char('|') + percent;
    if (!percent.isEmpty())
        row += QLatin1Char('%');
}

// ---- Exports and what the hosts read

void ReportCore::GetNutrientList(std::vector<int32_t> &nl, bool IsAll, bool IsIncludeRDIsAndGoals) const
{
    // Whatever the caller's list held is dropped. Element 0 is a filler of 0 and the ids start at
    // index 1, so a list of size 1 means no nutrients, also when no editor is bound.
    nl.assign(1, 0);
    if (!mDoc_)
        return;
    const std::shared_ptr<::Nutrients> nutrients = mDoc_->Nutrients();
    if (!nutrients)
        return;
    std::shared_ptr<::RDIS> rdis;
    std::shared_ptr<::mingoals> minGoals;
    std::shared_ptr<::maxgoals> maxGoals;
    // Left out when IsAll is set, since every enabled nutrient is then taken without a look at its
    // goals.
    if (!IsAll && IsIncludeRDIsAndGoals) {
        rdis = mDoc_->RDIS();
        minGoals = mDoc_->mingoals();
        maxGoals = mDoc_->maxgoals();
    }
    const auto known = [](float value) { return !CalcFunctions::IsUnknownNutVal(value); };
    for (int16_t i = 0; i < nutrients->count(); ++i) {
        const NutrientRef nutrient = nutrients->items(i);
        // Comes before the choice, so IsAll does not bring back a nutrient that is disabled for
        // the view or for the database.
        if (!nutrient || !nutrient->IsEnabledForView || !nutrient->IsEnabledForDB)
            continue;
        bool take = IsAll || nutrient->ShowInSummaryView;
        // A nutrient outside the summary still gets in when one of its three reference values is
        // known. Each table can be missing, so its pointer is tested before the lookup.
        if (!take && IsIncludeRDIsAndGoals)
            take = (rdis && known(rdis->rdi(nutrient->id))) || (minGoals && known(minGoals->MinGoal(nutrient->id))) ||
                   (maxGoals && known(maxGoals->MaxGoal(nutrient->id)));
        if (take)
            nl.push_back(nutrient->id);
    }
}

QPicture ReportCore::Pic() const
{
    // A preview page of 0 counts as the first page. Without any pages 1 is already beyond the
    // count, and an empty picture comes back.
    const int32_t page = surfaceA_.PreviewPage() > 0 ? surfaceA_.PreviewPage() : 1;
    if (page > surfaceA_.PageCount())
        return QPicture();
    return ReportSurface::PagePicture(surfaceA_.Pages()[size_t(page - 1)]);
}

QString ReportCore::RTFStr()
{
    const QString folder = Win32API::TempFolder();
    if (folder.isEmpty())
        return QString();
    QString path;
    {
        // Made exclusively under a fresh name in the private folder, so no file
        // another user planted is read or written.
        QTemporaryFile file(folder + QStringLiteral("XXXXXXXX.rtf"));
        // The file has to outlive this block: it only reserves the name, and leaving the block
        // closes it before the build puts the export in its place.
        file.setAutoRemove(false);
        if (!file.open())
            return QString();
        path = file.fileName();
    }
    BuildReport(true, QString(), false, path, 1);
    QString text;
    QFile file(path);
    // The file was created empty above and exists in any case, so only lastExportFailed_ tells
    // whether it holds the report.
    if (!lastExportFailed_ && file.open(QIODevice::ReadOnly))
        text = QString::fromLatin1(file.readAll());
    // Closed first, because Windows does not delete a file that is still open. The removal also
    // runs after a failed export, so no temporary file stays behind.
    file.close();
    QFile::remove(path);
    return text;
}

void ReportCore::SaveAsHTMLFile(const QString &HTMLFIle)
{
    BuildReport(true, QString(), false, HTMLFIle, 0);
    // RenderDocument has already named the file and the reason of a failed write; this adds the
    // command's own message.
    if (lastExportFailed_ || !QFile::exists(HTMLFIle))
        GlobalX::ErrorBox(QStringLiteral("Unable to create HTML document (102)."));
}

void ReportCore::SaveAsRTFFile(const QString &RTFFIle)
{
    BuildReport(true, QString(), false, RTFFIle, 1);
    if (lastExportFailed_ || !QFile::exists(RTFFIle))
        GlobalX::ErrorBox(QStringLiteral("Unable to create RTF document."));
}

void ReportCore::SaveAsEMFFile(const QString &EMFFIle)
{
    // Built without an export file, so the 0 for the kind has no effect: the picture is drawn from
    // the kept page afterwards.
    BuildReport(true, QString(), false, QString(), 0);
    const int32_t page = surfaceA_.PreviewPage() > 0 ? surfaceA_.PreviewPage() : 1;
    // The page is tested against the new build's count before it is used as an index; the && keeps
    // a page beyond the end from being read.
    bool ok = page <= surfaceA_.PageCount() &&
              ReportSurface::WriteEMFFile(EMFFIle, surfaceA_.Pages()[size_t(page - 1)]);
    if (!ok || !QFile::exists(EMFFIle))
        GlobalX::ErrorBox(QStringLiteral("Unable to create image file (109)."));
}

void ReportCore::SaveAsWMFFile(const QString &WMFFIle)
{
    BuildReport(true, QString(), false, QString(), 0);
    const int32_t page = surfaceA_.PreviewPage() > 0 ? surfaceA_.PreviewPage() : 1;
    bool ok = false;
    if (page <= surfaceA_.PageCount()) {
        const ReportSurface::KeptPage &kept = surfaceA_.Pages()[size_t(page - 1)];
        // These bytes go to the file unchanged when there is no GUI application or when the
        // clipboard does not give the format back.
        QByteArray bytes = ReportSurface::WMFBytes(kept);
        // The page goes on the clipboard as a picture and is read back from it,
        // as the user's paste would; it stays there whether or not the save works.
        if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
            // Not deleted here, because the clipboard takes ownership in setMimeData. It carries
            // an image beside the WMF bytes, for programs that cannot paste the latter.
            auto *data = new QMimeData;
            data->setImageData(ReportSurface::PageImage(kept));
            data->setData(kWMFMime, bytes);
            app->clipboard()->setMimeData(data);
            if (const QMimeData *back = app->clipboard()->mimeData(); back && back->hasFormat(kWMFMime))
                bytes = back->data(kWMFMime);
        }
        ok = ReportSurface::ReplaceFile(WMFFIle, bytes);
    }
    if (!ok || !QFile::exists(WMFFIle))
        GlobalX::ErrorBox(QStringLiteral("Unable to create image file (119)."));
}

void ReportCore::SaveAsPDFFile(const QString &PDFFIle)
{
    BuildReport(true, QString(), false, QString(), 0);
    QString failure;
    // Writes all the pages the build has kept, while the EMF and WMF commands save only the
    // previewed one.
    if (!ReportSurface::WritePDFFile(PDFFIle, surfaceA_.Pages(), surfaceA_.DocName(), &failure))
        GlobalX::ErrorBox(QStringLiteral("Unable to create file: ") + failure);
}
