#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QPrinter;
class QWebEngineView;
class QWidget;
class UrlDownloader;

// Prints what a web engine view shows on the printer the user picks. The page goes to the
// printer in the background; a print that fails is told to the user. A shown PDF prints its own
// pages rather than the viewer around them when a downloader can fetch it again.
class WebPagePrinting : public QObject
{
    Q_OBJECT

public:
    // Sets up the printer the user picks, owned by `owner`'s window; false when the user cancels.
    using PrinterChoice = std::function<bool(QPrinter &printer, QWidget *owner)>;

    WebPagePrinting(QWebEngineView &view, PrinterChoice choosePrinter);
    ~WebPagePrinting() override;

    // The system's print dialog.
    static bool askWithPrintDialog(QPrinter &printer, QWidget *owner);
    // Tells the user, over `owner`'s window, that a print failed.
    static void tellPrintFailed(QWidget *owner);

    // Where a shown PDF is fetched from to print its own pages; without it a PDF prints as the
    // engine shows it.
    void setDocumentDownloader(UrlDownloader *documents) { m_documents = documents; }

    // Nothing happens while an earlier print is still with the engine.
    void print();

private:
    void onPrintFinished(bool printed);
    bool printShownPdf(QPrinter &printer);

    QWebEngineView &m_view;
    PrinterChoice m_choosePrinter;
    UrlDownloader *m_documents = nullptr;
    // Alive from the start of a print until the engine has finished with it.
    std::unique_ptr<QPrinter> m_printer;
};
