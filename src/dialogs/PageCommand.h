#pragma once

// The Help menu's page commands, and the status strip's click, which opens a page too.
enum class PageCommand {
    HelpTopics,
    RetrieveLostPassword,
    ContactCustomerService,
    TechnicalSupport,
    Feedback,
    PrivacyPolicy,
    RequiredDisclaimers,
    VersionInformation,
    StatusStripClick,
};
