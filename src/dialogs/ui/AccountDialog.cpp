/*
 * A base for dialogs that save an account through AccountSaver. m_saving blocks Escape and close
 * events from the moment saveEntry starts a save until saveFinished clears it; a successful save
 * then accepts the dialog.
 */
#include "dialogs/ui/AccountDialog.h"

#include <QCloseEvent>
#include <QPointer>

AccountDialog::AccountDialog(AccountSaver saver, QWidget *owner)
    : QDialog(owner,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                  | Qt::WindowCloseButtonHint)
    , m_saver(saver)
{
}

void AccountDialog::reject()
{
    if (!m_saving)
        QDialog::reject();
}

void AccountDialog::closeEvent(QCloseEvent *event)
{
    if (m_saving)
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void AccountDialog::saveEntry(const UserAccount &entered, AccountSaver::PasswordRule rule,
                              const QString &routineTag)
{
    if (m_saving)
        return;
    m_saving = true;
    setCursor(Qt::BusyCursor);
    // The callback checks this guard, so it does nothing if the dialog was deleted before the
    // saver answered.
    const QPointer<AccountDialog> self(this);
    const bool started = m_saver.save(entered, rule, routineTag, [self](bool saved) {
        if (self)
            self->saveFinished(saved);
    });
    // If the save never starts, no callback will come, so the flag is cleared here and the dialog
    // is not left locked.
    if (!started && self)
        saveFinished(false);
}

void AccountDialog::saveFinished(bool saved)
{
    m_saving = false;
    unsetCursor();
    if (saved)
        accept();
}
