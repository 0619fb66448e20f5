#pragma once

#include <QString>

class QPrinter;

// Prints the pages of a PDF file, each rendered at the printer's own resolution. False when the
// file is no readable PDF or the printer cannot start.
bool printPdfFile(const QString &pdfFile, QPrinter &printer);
