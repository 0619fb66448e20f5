/*
 * Prints what a web engine view shows on a printer the user picks. A shown PDF can be fetched
 * again into a temporary folder and printed from that file before print returns. Anything else
 * goes to the engine, which prints in the background and reports back through printFinished to
 * onPrintFinished. m_printer is held from that hand-over until the signal arrives, and while it is
 * held no new print starts.
 */
#include "platform/qt/WebPagePrinting.h"

#include "platform/UrlDownloader.h"
#include "platform/qt/PdfPrinting.h"

#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWebEngineView>
#include <utility>

WebPagePrinting::WebPagePrinting(QWebEngineView &view, PrinterChoice choosePrinter)
    : m_view(view)
    , m_choosePrinter(std::move(choosePrinter))
{
    // Every engine print ends here, so the printer is released and any failure reported in one
    // place.
    connect(&m_view, &QWebEngineView::printFinished, this, &WebPagePrinting::onPrintFinished);
}

WebPagePrinting::~WebPagePrinting() = default;

bool WebPagePrinting::askWithPrintDialog(QPrinter &printer, QWidget *owner)
{
    QPrintDialog dialog(&printer, owner ? owner->window() : nullptr);
    return dialog.exec() == QDialog::Accepted;
}

void WebPagePrinting::tellPrintFailed(QWidget *owner)
{
    QMessageBox::warning(owner->window(), QStringLiteral("Orvane"),
                         QStringLiteral("The report could not be printed. Please check that the "
                                        "printer is ready and try again."));
}

void WebPagePrinting::print()
{
    // A held printer means the engine is still printing, so a second call returns before the print
    // dialog opens.
    if (m_printer)
        return;
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!m_choosePrinter(*printer, &m_view))
        return;
    // Only a set downloader and a URL path ending in .pdf, case ignored (e.g. /r/Q3.PDF), take
    // this route. It keeps no printer, so it is finished when print returns.
    if (m_documents && m_view.url().path().endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        if (!printShownPdf(*printer))
            tellPrintFailed(&m_view);
        return;
    }
    // The printer must outlive the background print, so it is kept here until printFinished.
    m_printer = std::move(printer);
    m_view.print(m_printer.get());
}

void WebPagePrinting::onPrintFinished(bool printed)
{
    m_printer.reset();
    if (!printed)
        tellPrintFailed(&m_view);
}

bool WebPagePrinting::printShownPdf(QPrinter &printer)
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("report.pdf"));
    // The chain stops at the first step that fails. The temporary folder and the downloaded copy
    // are removed when `folder` goes out of scope, after the print has run.
    return folder.isValid() && m_documents->download(m_view.url().toString(), file)
        && printPdfFile(file, printer);
}
