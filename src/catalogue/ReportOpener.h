#pragma once

#include "catalogue/ServiceAddresses.h"

#include <QLocale>

struct PendingPdf;
struct Preferences;
struct UserAccount;
class AccessToken;
class Browser;
class ErrorTrap;
class Pump;
class ReportMarks;
class ReportKindTable;
class StatusLine;

// Opens the report of a clicked tree node in the reading pane: its page, or in PDF mode the
// service's access check, after which the PDF waits to be saved. An opened report is read.
class ReportOpener
{
public:
    // `displayLanguage` is the language the trees' day texts are written in.
    ReportOpener(const ReportKindTable &reportKinds, const Preferences &preferences,
                 const UserAccount &account, PendingPdf &pendingPdf, AccessToken &tokens,
                 Browser &browser, StatusLine &status, Pump &pump, ErrorTrap &trap,
                 ReportMarks &marks, ServiceAddresses service, QLocale displayLanguage = QLocale());

    // A click on a node: its text and its full path, the texts from the top down joined by "\".
    void TViewRecent_NodeClick(const QString &text, const QString &fullPath);
    void TViewArchive_NodeClick(const QString &text, const QString &fullPath);

    // PDF mode only when PDFs are asked for and pages are not.
    static bool pdfMode(const Preferences &preferences);

private:
    void openReports(const QString &text, const QString &fullPath, bool recentTree, qint32 &line);

    const ReportKindTable &m_reportKinds;
    const Preferences &m_preferences;
    const UserAccount &m_account;
    PendingPdf &m_pendingPdf;
    AccessToken &m_tokens;
    Browser &m_browser;
    StatusLine &m_status;
    Pump &m_pump;
    ErrorTrap &m_trap;
    ReportMarks &m_marks;
    const ServiceAddresses m_service;
    const QLocale m_displayLanguage;
};
