#pragma once
// Texts of the About window and of its picture-code window. The tooltips of
// the clickable texts and of the buttons start with ClickHereTo; the Close
// button has CloseCaption and CloseHint.

#include "localisation/VornLanguageEx.h"

namespace lt {

// The title replaces %s.
inline constexpr LangText AboutCaptionFormat{{"About for ”%s”...", "О ”%s”..."}};
inline constexpr LangText btnQRCaption{{"QR-cod", "QR-код"}};
inline constexpr LangText AboutQRCaption{{"About author in QR-code", "Об авторе в QR-коде"}};
// Shown on the SysInfo button in both languages.
inline constexpr char btnSysInfoCaption[] = "SysInfo...";
inline constexpr char lblVMCaption[] = "v.m. ";
inline constexpr char lblBetaCaption[] = " BETA";

// Ends of the tooltips, after ClickHereTo.
inline constexpr LangText lblCopyrightHintEnd{{"open the homepage |", "открыть домашнюю страницу |"}};
inline constexpr LangText lblTelephoneHintEnd{{"send eMail |", "отправить eMail |"}};
inline constexpr LangText btnQRHintEnd{
    {"view information \r about the author in the QR-code |", "посмотреть \r информацию об авторе в QR-коде |"}};
inline constexpr LangText btnSysInfoHintEnd{
    {"view Microsoft System Information |", "просмотреть Сведения о Системе |"}};

}  // namespace lt
