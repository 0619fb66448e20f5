#include "Mailbox.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

Mailbox::Mailbox(const QString &folder)
    : m_folder(folder)
{
}

bool Mailbox::keep(const QString &sender, const std::vector<std::pair<QString, QString>> &fields)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QJsonArray list;
    for (const auto &[name, value] : fields)
        list.append(QJsonObject {{QStringLiteral("name"), name}, {QStringLiteral("value"), value}});
    const QJsonObject message {{QStringLiteral("time"), now.toString(Qt::ISODateWithMs)},
                               {QStringLiteral("sender"), sender},
                               {QStringLiteral("fields"), list}};
    if (!QDir().mkpath(m_folder))
        return false;
    const QString name = QStringLiteral("%1-%2.json")
                             .arg(now.toString(QStringLiteral("yyyyMMdd-HHmmsszzz")))
                             .arg(++m_sequence, 6, 10, QLatin1Char('0'));
    QSaveFile file(QDir(m_folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(message).toJson());
    return file.commit();
}
