#pragma once
// The maker's details shown by the About window and carried by its picture
// code. They stand in one place so the labels, the links and the code agree.

#include "localisation/LangText.h"

#include <QString>

namespace maker {

inline constexpr char Name[] = "Example Maker";
inline constexpr char Telephone[] = "+1 555 0100";
inline constexpr char Mail[] = "maker@example.org";
inline constexpr char WebPage[] = "https://example.org/glimmerset";
// The credit line: a name, ": " and a telephone number.
inline constexpr char CreditName[] = "Example Co-author";
inline constexpr char CreditTelephone[] = "+1 555 0101";
// The notice line; the years replace %s.
inline constexpr char NoticeFormat[] = "Copyright © %s Example Maker";
inline constexpr LangText Licence{{"Freeware: free for personal and commercial use",
                                   "Бесплатная программа для любого использования"}};

inline QString CreditLine()
{
    return QString::fromUtf8(CreditName) + QStringLiteral(": ") + QString::fromUtf8(CreditTelephone);
}

inline QString Notice(const QString& years)
{
    return QString::fromUtf8(NoticeFormat).replace(QLatin1String("%s"), years);
}

// What the picture code holds: a contact card any code reader understands.
inline QString ContactCard()
{
    return QStringLiteral("MECARD:N:%1;TEL:%2;EMAIL:%3;URL:%4;;")
        .arg(QString::fromUtf8(Name), QString::fromUtf8(Telephone).remove(QLatin1Char(' ')),
             QString::fromUtf8(Mail), QString::fromUtf8(WebPage));
}

}  // namespace maker
