#include "listingcommands.h"

#include "common/childform.h"
#include "common/picturecommands.h"
#include "common/pictureprinter.h"
#include "common/picturesaver.h"
#include "common/translations.h"
#include "listfile.h"
#include "listingbrowser.h"
#include "listingsource.h"
#include "listingview.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QStandardPaths>
#include <QTimer>

#include <chrono>

namespace {

using Command = PictureCommands::Command;

// A slice of writing between two looks at the events: short enough that
// Cancel answers at once, long enough that the events cost nothing.
constexpr std::chrono::milliseconds WritingSlice(25);
constexpr int ProgressSteps = 1000;

QString extension(ExportForm form)
{
    return form == ExportForm::Csv ? QStringLiteral("csv") : QStringLiteral("txt");
}

std::optional<ExportForm> formOf(const QString &fileName)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const ExportForm form : {ExportForm::Text, ExportForm::Csv}) {
        if (suffix == extension(form))
            return form;
    }
    return std::nullopt;
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

ListingCommands::ListingCommands(ChildForm &window, ListingBrowser &browser)
    : QObject(&browser)
    , m_window(window)
    , m_browser(browser)
    , m_commands(new PictureCommands(&window, window.host().preferences()))
{
    connect(m_commands, &PictureCommands::copyRequested, this, &ListingCommands::copy);
    connect(m_commands, &PictureCommands::saveRequested, this, &ListingCommands::savePicture);
    connect(m_commands, &PictureCommands::printRequested, this, &ListingCommands::print);
    // The listing first, where the wheel turns, then whatever part of the
    // window passes it on.
    m_commands->zoomWithWheelOver(browser.view());
    m_commands->zoomWithWheelOver(&window);

    m_export = new QAction(tr("&Export the whole list..."), &window);
    m_export->setObjectName(QStringLiteral("exportList"));
    m_export->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    m_export->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    window.addAction(m_export);
    connect(m_export, &QAction::triggered, this, &ListingCommands::exportList);
    setListingShown(false);
}

void ListingCommands::setListingShown(bool shown)
{
    m_commands->setPictureShown(shown);
    m_export->setEnabled(shown);
}

void ListingCommands::addTo(QMenu *menu) const
{
    menu->addSeparator();
    menu->addActions({m_commands->action(Command::Copy), m_export, m_commands->action(Command::SavePicture),
                      m_commands->action(Command::Print)});
    menu->addSeparator();
    menu->addActions({m_commands->action(Command::ZoomIn), m_commands->action(Command::ZoomOut),
                      m_commands->action(Command::ActualSize)});
}

void ListingCommands::setSecondView(QWidget *view, std::function<QString()> text, std::function<Picture()> picture,
                                    QString suffix)
{
    m_secondView = view;
    m_secondText = std::move(text);
    m_secondPicture = std::move(picture);
    m_secondSuffix = std::move(suffix);
}

bool ListingCommands::secondViewHasFocus() const
{
    return m_secondView && m_secondView->isVisible() && m_secondView->hasFocus();
}

void ListingCommands::copy()
{
    if (!m_browser.listingShown())
        return;
    QGuiApplication::clipboard()->setText(secondViewHasFocus() ? m_secondText() : m_browser.view()->rowsText());
}

void ListingCommands::savePicture()
{
    if (!m_browser.listingShown())
        return;
    if (secondViewHasFocus())
        PictureSaver::saveWithDialog(&m_window, m_secondPicture(), m_browser.source()->exportName() + m_secondSuffix);
    else
        PictureSaver::saveWithDialog(&m_window, m_browser.pagePicture(), m_browser.source()->exportName());
}

void ListingCommands::print()
{
    if (m_browser.listingShown())
        PicturePrinter::printWithPreview(&m_window, secondViewHasFocus() ? m_secondPicture() : m_browser.pagePicture());
}

// The file is written in slices from a timer while the progress dialog
// runs its own event loop; the dialog ends when the list is written, when
// the writing fails or when the user cancels.
void ListingCommands::exportList()
{
    if (!m_browser.listingShown())
        return;
    // Kept until the end: the entries are read from it while they are written.
    const std::shared_ptr<const ListingSource> source = m_browser.source();
    const auto chosen = askForExportFile(source->exportName());
    if (!chosen)
        return;
    ListFile file(source->exportList(chosen->second), chosen->first);
    if (const std::optional<QString> problem = file.spaceProblem()) {
        if (QMessageBox::question(&m_window, m_window.windowTitle(), tr("%1 Export all the same?").arg(*problem))
            != QMessageBox::Yes)
            return;
    }
    if (const std::optional<QString> failure = file.open())
        return warn(*failure);

    const QLocale numbers = Translations::numberLocale(m_window.texts().language());
    QProgressDialog progress(tr("Writing %1 entries, %2 bytes, to %3")
                                 .arg(numbers.toString(qint64(file.count())), numbers.toString(qint64(file.fileBytes())),
                                      QDir::toNativeSeparators(file.fileName())),
                             tr("Cancel"), 0, ProgressSteps, &m_window);
    progress.setObjectName(QStringLiteral("exportProgress"));
    progress.setWindowTitle(m_window.windowTitle());
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);

    std::optional<QString> failure;
    QTimer writer;
    connect(&writer, &QTimer::timeout, &progress, [&] {
        failure = file.writeFor(WritingSlice);
        progress.setValue(int(file.entriesWritten() * ProgressSteps / std::max<std::int64_t>(1, file.count())));
        if (failure || file.finished()) {
            writer.stop();
            progress.accept();
        }
    });
    connect(&progress, &QProgressDialog::canceled, &writer, &QTimer::stop);
    writer.start(0);
    progress.exec();
    writer.stop();

    // Cancelled, or closed by any other way than the end of the writing.
    if (!failure && !file.finished())
        return file.cancel();
    if (!failure)
        failure = file.commit();
    if (failure) {
        file.cancel();
        warn(*failure);
    }
}

std::optional<std::pair<QString, ExportForm>> ListingCommands::askForExportFile(const QString &suggestedName) const
{
    QFileDialog dialog(&m_window, tr("Export the whole list"), documentsFolder());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const QList<ExportForm> forms {ExportForm::Text, ExportForm::Csv};
    const QStringList filters {tr("Text, one entry a line (*.txt)"), tr("CSV, with the positions (*.csv)")};
    dialog.setNameFilters(filters);
    // The dialog adds the type's extension to a name without one, so that it
    // asks before replacing the file that will really be written.
    dialog.setDefaultSuffix(extension(ExportForm::Text));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        dialog.setDefaultSuffix(extension(forms.value(filters.indexOf(filter), ExportForm::Text)));
    });
    dialog.selectFile(suggestedName + u'.' + extension(ExportForm::Text));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The name is written as confirmed; an extension the form does not
    // know leaves the form to the chosen type.
    const QString chosen = dialog.selectedFiles().constFirst();
    return std::pair(chosen, formOf(chosen).value_or(
                                 forms.value(filters.indexOf(dialog.selectedNameFilter()), ExportForm::Text)));
}

void ListingCommands::warn(const QString &message) const
{
    QMessageBox::warning(&m_window, m_window.windowTitle(), message);
}
